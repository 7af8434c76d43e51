#include "text.h"

#include <gtest/gtest.h>

#include <climits>

using namespace kova;

TEST(Text, ShiftJisConversionBothWays)
{
    EXPECT_EQ(to_sjis("A"), "A");
    EXPECT_EQ(to_sjis("あ"), "\x82\xa0");
    EXPECT_EQ(to_sjis("ｱ"), "\xb1");                     // half-width katakana: one byte
    EXPECT_EQ(to_sjis("ＭＳ ゴシック"), "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e");
    EXPECT_EQ(to_sjis("○●◇"), "\x81\x9b\x81\x9c\x81\x9e");
    EXPECT_EQ(from_sjis("\x95\xcf\x90\x94"), "変数");
    EXPECT_EQ(from_sjis(to_sjis("二元配置分散分析を終了します")), "二元配置分散分析を終了します");
    // What cannot convert becomes "?", one byte for each unit that fails.
    EXPECT_EQ(to_sjis("a😀b"), "a?b");
    EXPECT_EQ(from_sjis("a\x82"), "a?");
    // A second byte in the ASCII range belongs to its character ("表" is
    // 95 5C, "ソ" 83 5C), an ASCII byte after a bad first byte is kept.
    EXPECT_EQ(from_sjis("\x95\x5c\\\x83\x5c" "1"), "表\\ソ1");
    EXPECT_EQ(from_sjis("\x82\x0a" "2"), "?\n2");
    EXPECT_EQ(to_sjis("表\\ソ1 ｱ"), "\x95\x5c\\\x83\x5c" "1 \xb1");
    // Invalid UTF-8: a bad byte, or a lead byte with its continuation bytes
    // as far as they go, is one "?"; the good bytes after it stay.
    const struct {
        const char* utf8;
        const char* sjis;
    } bad[] = {
        {"\xff" "abc", "?abc"},
        {"\xe3" "ab", "?ab"},          // a three-byte lead without its continuation
        {"\xe3\x81" "ab", "?ab"},     // cut after one continuation byte
        {"x\x80" "y", "x?y"},          // a lone continuation byte
        {"\xf0\x9f" "a\xe3\x81\x82", "?a\x82\xa0"},  // cut four-byte lead, then あ
        {"\xc0\xaf" "z", "??z"},      // an overlong form: two bad bytes
    };
    for (const auto& c : bad) EXPECT_EQ(to_sjis(c.utf8), c.sjis) << c.utf8;
}

TEST(Text, WidthsAndCutsNeverSplitACharacter)
{
    EXPECT_EQ(sjis_width("ＭＳ ゴシック"), 13);
    EXPECT_EQ(sjis_width("ｶﾀｶﾅ"), 4);
    EXPECT_EQ(sjis_width("体重kg"), 6);

    struct Case {
        const char* text;
        int width;
        const char* left, *left_padded, *fit;
    } cases[] = {
        {"ab漢字", 3, "ab", "ab ", "ab "},
        {"ab漢字", 4, "ab漢", "ab漢", "ab漢"},
        {"漢字", 3, "漢", "漢 ", "漢 "},
        {"ｱｲ漢", 3, "ｱｲ", "ｱｲ ", "ｱｲ "},
        {"abc", 5, "abc", "abc", "abc  "},
        {"abc", 0, "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sjis_left(c.text, c.width), c.left) << c.text << c.width;
        EXPECT_EQ(sjis_left(c.text, c.width, true), c.left_padded) << c.text << c.width;
        EXPECT_EQ(sjis_fit(c.text, c.width), c.fit) << c.text << c.width;
    }
    // Bytes 2 to 5 of "漢字かな": the halves of 漢 and か become blanks.
    EXPECT_EQ(sjis_mid("漢字かな", 2, 4, true), " 字 ");
    EXPECT_EQ(sjis_mid("漢字かな", 2, 4), "字");
    EXPECT_EQ(sjis_mid("abcdef", 3, 2), "cd");
    EXPECT_EQ(sjis_mid("abcdef", 5, 10), "ef");
    // A start and width whose sum passes the int range.
    EXPECT_EQ(sjis_mid("abcdef", 3, INT_MAX), "cdef");
    EXPECT_EQ(sjis_mid("abcdef", INT_MAX, INT_MAX), "");
}
