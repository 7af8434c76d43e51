// kovatest's ways to the two groups: a division by a class, two data files,
// the number entry and a series of variables.
#include "kovatest_fixture.h"

using namespace kovatest_test;

namespace {

// A division by a two-valued class: no boundary question, the boundary
// 1.5, the sample with a missing class in neither group; then "n" to the
// continue question offers a new division.
TEST_F(Kovatest, DivisionByATwoValuedClass)
{
    hand_over(1, {"class", "v"}, 7, "/d/split", {1, 1, 1, 2, 2, 2, -999, 3, 4, 5, 6, 7, 9, 100});
    ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("で良いですか")) << trace;
    EXPECT_TRUE(has("元のデータファイルで分類を変えて行いますか ?")) << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(lines({"File1 - /d/split", "File2 - /d/split", "",
                                 "            変数 1 のデータで分割（基準値は 1.5 ）", "             ⇒ class", "",
                                 "第１群の変数 (  2): v                      ",
                                 "第２群の変数 (  2): v                      ", ""})),
              std::string::npos)
        << result;
    // 3, 4, 5 against 6, 7, 9: the value 100 of the sample without class is in neither group.
    EXPECT_NE(result.find(lines({"             最 大 値　           5             9  ",
                                 "             サンプル             3             3  "})),
              std::string::npos)
        << result;
}

// Three class values: the midpoint is proposed; a typed boundary equal to
// the maximum is refused, one equal to the minimum accepted.
TEST_F(Kovatest, TypedBoundary)
{
    hand_over(1, {"class", "v"}, 7, "/d/split", {1, 1, 1, 2, 3, 3, 3, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey n\nline 3\nline 1\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("≫ ２群の境界値は 2 で良いですか ？")) << trace;
    EXPECT_TRUE(before("< line 3", "< line 1")) << trace;  // 3 refused: the boundary asked again
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis_line("            変数 1 のデータで分割（基準値は 1 ）")), std::string::npos) << result;
    EXPECT_NE(result.find(sjis_line("             サンプル             3             4  ")), std::string::npos)
        << result;
}

// Esc pressed at the typed boundary asks whether to start over.
TEST_F(Kovatest, EscAtTheTypedBoundary)
{
    hand_over(1, {"class", "v"}, 7, "/d/split", {1, 1, 1, 2, 3, 3, 3, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey n\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("< key ESC", "\"このプログラムを最初から実行しますか\"")) << trace;
}

// Two data files with a paired test and 20 against 21 samples: the box, an
// unpaired comparison, the covariate question, the second prompt proposing
// the first number again, and the caption of 65 bytes.
TEST_F(Kovatest, TwoFilesOfDifferentSizes)
{
    std::vector<double> a, b;
    for (int v = 0; v < 2; ++v)
        for (int i = 1; i <= 20; ++i) a.push_back(i + v);
    for (int v = 0; v < 2; ++v)
        for (int i = 1; i <= 21; ++i) b.push_back(2 * i + v);
    // File names of 20 and 15 bytes and a caption line cut to 30: 65 in all.
    hand_over(1, {"p", "q"}, 20, "/d/abcdefghijklmnopqrst", a);
    hand_over(2, {"r", "s"}, 21, "/d/uvwxyzabcdefghi", b);
    act("kovadore", 1, {{"kovatemp.tmp", sjis_line("abcdefghijklmnopqrstuvwxyz123: rest")}});
    ASSERT_EQ(run("key 1\nkey 3\nkey ENTER\nkey ENTER\nkey ENTER\nanswer OK\nkey n\nkey DOWN\nkey ENTER\nkey ENTER\n"
                  "key n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"対応のある検定は実行できません\" OK exclamation -> OK")) << trace;
    EXPECT_TRUE(has("共変量(交絡変数)を１個設定しますか ?")) << trace;
    EXPECT_TRUE(has("form MAINFORM \"abcdefghijklmnopqrstuvwxyz123: abcdefghijklmnopqrst & uvwxyzabcdefghi\""))
        << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(lines({"File1 - /d/abcdefghijklmnopqrst", "File2 - /d/uvwxyzabcdefghi", "",
                                 "第１群の変数 (  2): q                      ",
                                 "第２群の変数 (  2): s                      ", ""})),
              std::string::npos)
        << result;
    EXPECT_NE(result.find(sjis_line(" [ 対応のないｔ検定 ]")), std::string::npos);
}

TEST_F(Kovatest, TwoFilesCaptionOfSixtySixBytes)
{
    const std::vector<double> a(6, 1.0), b(6, 2.0);
    hand_over(1, {"p"}, 6, "/d/abcdefghijklmnopqrst", a);
    hand_over(2, {"r"}, 6, "/d/uvwxyzabcdefghij", b);
    act("kovadore", 1, {{"kovatemp.tmp", sjis_line("abcdefghijklmnopqrstuvwxyz123: rest")}});
    ASSERT_EQ(run("key 3\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("form MAINFORM \"abcdefghijklmnopqrstuvwxyz123: Two files\"")) << trace;
    EXPECT_FALSE(has("共変量")) << trace;  // one variable each
}


// Two data files of n samples each, one variable: a_i = (37 i mod 1001) / 4
// and b_i = (53 i mod 997) / 4 + 2, i = 1..n (ties within and across the
// groups); the pooled counts pass 32767. The unpaired tests of 16500
// against 16500 and 32000 against 32000 samples, from R:
//   t.test(a, b, var.equal = TRUE): t -1.875495, df 32998, p 0.06073352;
//     n 32000: t -2.635067, df 63998, p 0.008414101;
//   the median m <- median(c(a, b)) = 125.75; the counts of a and b above m
//     ("Median <") 8192, 8289 and below it 8292, 8194;
//     chisq.test(matrix(c(8292, 8192, 8194, 8289), 2)) 1.129886, p 0.2877997;
//     n 32000: above 15887, 16080, below 16081, 15888, 2.306306, p 0.1288499;
//   median(a) 125, median(b) 126.5; r <- rank(c(a, b)): sum(r[1:n]) 270640714.5,
//     sum(r[-(1:n)]) 273875785.5;
//     n 32000: 1017878133, 1030153867;
//   W <- wilcox.test(a, b, exact = FALSE, correct = FALSE)$statistic;
//   (W - n^2 / 2) / sqrt(n^2 / 12 * (2n + 1 - sum(t^3 - t) / (2n (2n - 1)))), t the tie
//   sizes of c(a, b): -1.8694, p 0.0615702; n 32000: -2.6264, p 0.00862871.
TEST_F(Kovatest, TwoFilesPastThe16BitCounts)
{
    struct Case {
        int n;
        std::vector<std::string> lines;
    } cases[] = {
        {16500,
         {"       |   ｔ値   |       -1.875       |",
          "       |  確  率  |      P=0.0607      |",
          "           Median <    8192       8289",
          "           Median >    8292       8194",
          "           χ2値 (Yates) =      1.13   P=0.2878",
          "（中央値         125  ）の順位和    270640714.5",
          "（中央値       126.5  ）の順位和    273875785.5",
          "          Mann-Whitney Ｕ検定         Z =   -1.869      P=0.0616"}},
        {32000,
         {"       |   ｔ値   |       -2.635       |",
          "       |  確  率  |      P=0.0084      |",
          "           Median <   15887      16080",
          "           Median >   16081      15888",
          "           χ2値 (Yates) =      2.31   P=0.1288",
          "）の順位和   1017878133.0",
          "）の順位和   1030153867.0",
          "          Mann-Whitney Ｕ検定         Z =   -2.626      P=0.0086"}},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<double> a, b;
        for (int i = 1; i <= c.n; ++i) {
            a.push_back((37L * i % 1001) * 0.25);
            b.push_back((53L * i % 997) * 0.25 + 2);
        }
        hand_over(start, {"a"}, c.n, "/d/first", a);
        hand_over(start + 1, {"b"}, c.n, "/d/second", b);
        start += 2;
        ASSERT_EQ(run("key 3\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
        const std::string result = kova::from_sjis(work("kovatemp.tmp"));
        for (const std::string& line : c.lines) EXPECT_NE(result.find(line), std::string::npos) << line << "\n" << result;
    }
}

// Five variables of four samples.
std::vector<double> five_variables()
{
    std::vector<double> v;
    for (int i = 1; i <= 20; ++i) v.push_back(i % 7);
    return v;
}

// The number entry, step by step: what row 1 shows from column 30 after
// each key, and whether the key beeps.
TEST_F(Kovatest, NumberEntry)
{
    hand_over(1, {"a", "b", "c", "d", "a name longer than twenty-seven bytes"}, 4, "/d/five", five_variables());
    struct Step {
        const char* key;
        const char* row;  // from column 30, without the trailing blanks
        bool beeps;
    } steps[] = {
        {"key DOWN", "2    b", false},
        {"key DOWN", "3    c", false},
        {"key DOWN", "4    d", false},
        {"key DOWN", "5    a name longer than twenty-s", false},
        {"key DOWN", "1    a", false},  // after the upper bound comes 1
        {"key UP", "5    a name longer than twenty-s", false},
        {"key 5", "5    a name longer than twenty-s", false},  // a typed digit replaces the shown number
        {"key 2", "52", false},  // out of range: no name
        {"key ENTER", "5    a name longer than twenty-s", true},
        {"key BS", "", false},  // the only digit deleted: no number, no name
        {"key ENTER", "5    a name longer than twenty-s", true},
        {"type 512", "512", false},
        {"key 3", "1    a", false},  // a fourth digit makes the entry 1
        {"key x", "1    a", true},
    };
    std::string script = "key ENTER\nkey n\n";
    for (const Step& s : steps) script += std::string(s.key) + "\n";
    script += "key ENTER\nkey ENTER\nkey n\n";
    ASSERT_EQ(run(script), 0) << trace;
    size_t at = trace.find("< key n\n");
    for (const Step& s : steps) {
        const std::string taken = std::string("< ") + s.key + "\n";
        at = trace.find(taken, at + 1);
        ASSERT_NE(at, std::string::npos) << s.key;
        const size_t next = trace.find("] < ", at + taken.size());
        const std::string part = trace.substr(at, next - at);
        const size_t row = part.rfind("01|");
        std::string shown = row == std::string::npos ? "" : part.substr(row + 3, part.find('\n', row) - row - 3);
        shown = kova::to_sjis(shown);
        shown = kova::from_sjis(shown.size() > 30 ? shown.substr(30) : "");
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        if (row != std::string::npos) {
            EXPECT_EQ(shown, s.row) << s.key << part;
        }
        EXPECT_EQ(part.find("beep") != std::string::npos, s.beeps) << s.key << part;
    }
    // The accepted 1 is followed by the proposal 2.
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line("第２群の変数 (  2): b                      ")), std::string::npos);
}


// A series over variables 2, 4 and 5 with the class 1 marked too: the class
// is never compared, variable 4 (two valid values in group 1) is skipped,
// and the program ends after variable 5 without a summary or a question.
TEST_F(Kovatest, SeriesOfVariables)
{
    const std::vector<double> values = {
        1, 1, 1, 1, 2, 2, 2, 2,          // class
        1, 2, 3, 4, 5, 6, 7, 9,          // v2
        1, 1, 1, 1, 1, 1, 1, 1,          // v3, not marked
        1, 2, -999, -999, 3, 4, 5, 6,    // v4
        2, 4, 6, 9, 1, 3, 5, 7,          // v5
    };
    hand_over(1, {"class", "v2", "v3", "v4", "v5"}, 8, "/d/series", values);
    ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey n\nkey y\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey DOWN\nkey 1\n"
                  "key DOWN\nkey 1\nkey ESC\n"),
              0)
        << trace;
    const std::string result = work("kovatemp.tmp");
    for (const char* line : {"第１群の変数 (  2): v2                     ", "第１群の変数 (  5): v5                     "})
        EXPECT_NE(result.find(sjis_line(line)), std::string::npos) << line << result;
    for (const char* line : {"第１群の変数 (  1)", "第１群の変数 (  3)", "第１群の変数 (  4)"})
        EXPECT_EQ(result.find(kova::to_sjis(line)), std::string::npos) << line;
    EXPECT_FALSE(has("この解析を続けますか")) << trace;
    EXPECT_FALSE(has("edit EDIT1 shown")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
}


}  // namespace
