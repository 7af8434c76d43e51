// The analysis guide's example table: every example's program code, the
// widths of its lines in Shift-JIS bytes, and the margins of its first line.
#include "examples.h"

#include "text.h"

#include <gtest/gtest.h>

#include <string>

using kovahint::kGuideExamples;

namespace {

// The lines in use: those before the first empty slot; no line after it.
template <size_t N>
int used_lines(const char* const (&lines)[N])
{
    size_t n = 0;
    while (n < N && lines[n]) ++n;
    for (size_t i = n; i < N; ++i) EXPECT_EQ(lines[i], nullptr);
    return static_cast<int>(n);
}

}  // namespace

TEST(GuideExamples, EachExampleSuggestsItsProgram)
{
    // Example k: code, from the guide's table by example number.
    const int codes[29] = {4, 4, 4, 6, 6, 6, 6, 5, 7, 16, 17, 23, 11, 20, 12, 12, 14, 15, 7, 24, 19, 9, 10, 5, 9, 6, 37, 4, 25};
    for (int k = 1; k <= 29; ++k) EXPECT_EQ(kGuideExamples[k - 1].program_code, codes[k - 1]) << "example " << k;
}

TEST(GuideExamples, LinesFitTheirAreasInShiftJis)
{
    for (int k = 1; k <= 29; ++k) {
        const auto& e = kGuideExamples[k - 1];
        int design = used_lines(e.design), hint = used_lines(e.hint);
        EXPECT_GE(design, 2) << k;
        EXPECT_LE(design, 5) << k;
        EXPECT_GE(hint, 2) << k;
        EXPECT_LE(hint, 6) << k;
        for (int i = 0; i < design; ++i) {
            // Every character has a Shift-JIS form, and the line fits 74 bytes.
            EXPECT_EQ(kova::from_sjis(kova::to_sjis(e.design[i])), e.design[i]) << k;
            EXPECT_LE(kova::sjis_width(e.design[i]), 74) << k << ": " << e.design[i];
        }
        for (int i = 0; i < hint; ++i) {
            EXPECT_EQ(kova::from_sjis(kova::to_sjis(e.hint[i])), e.hint[i]) << k;
            EXPECT_LE(kova::sjis_width(e.hint[i]), 60) << k << ": " << e.hint[i];
        }
    }
}

TEST(GuideExamples, FirstLinesStartTwoBlanksInExceptExample27)
{
    for (int k = 1; k <= 29; ++k) {
        std::string first = kGuideExamples[k - 1].design[0];
        if (k == 27) {
            EXPECT_EQ(first, "　鉛製錬所で働く男子作業者1022名の血中鉛濃度と末梢神経伝導速度が測定され");
            EXPECT_EQ(kova::to_sjis(first).substr(0, 2), "\x81\x40");  // the full-width blank
        } else {
            EXPECT_EQ(first.substr(0, 2), "  ") << k;
            EXPECT_NE(first[2], ' ') << k;
        }
    }
}
