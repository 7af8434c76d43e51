// Prefecture map tables of kovatevi, through the binder.
#include "kovatevi.h"

#include "text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Codes 1 and 47 reach both ends of the table, which is indexed by code - 1; 13 and 14 differ only
// by 4 in y.
TEST(PrefectureMap, JmapPositions)
{
    const struct {
        int16_t code;
        float x, y;
    } cases[] = {{1, 511, 86}, {13, 358, 330}, {14, 358, 334}, {46, 74, 362}, {47, 533, 338}};
    for (const auto& c : cases) {
        float x = 0, y = 0;
        kovatevi::jmap(c.code, x, y);
        EXPECT_EQ(x, c.x) << c.code;
        EXPECT_EQ(y, c.y) << c.code;
    }
    // The codes just outside 1 to 47, and a negative one. The starting values occur nowhere in the
    // table, so finding them again proves nothing was stored.
    for (int16_t code : {0, 48, -1}) {
        float x = -5, y = -6;
        kovatevi::jmap(code, x, y);
        EXPECT_EQ(x, -5) << code;
        EXPECT_EQ(y, -6) << code;
    }
}

TEST(PrefectureMap, KenmNames)
{
    const struct {
        int32_t code;
        const char* name;
    } cases[] = {{1, "北海道"}, {2, "青　森"}, {13, "東　京"}, {30, "和歌山"},
                 {46, "鹿児島"}, {47, "沖　縄"}, {0, "沖　縄"},  {48, "沖　縄"}};
    for (const auto& c : cases) {
        std::string buf(6, '@');
        kovatevi::kenm(c.code, 6, buf.data());
        // The routine delivers Shift-JIS, two bytes per character here, so the six bytes are
        // converted back before comparing.
        EXPECT_EQ(kova::from_sjis(buf), c.name) << c.code;
    }
    // Two bytes: the first character alone; the rest of the buffer is kept.
    std::string buf(8, '@');
    kovatevi::kenm(13, 2, buf.data());
    EXPECT_EQ(buf.substr(0, 2), kova::to_sjis("東"));
    EXPECT_EQ(buf.substr(2), "@@@@@@");
}

}  // namespace
