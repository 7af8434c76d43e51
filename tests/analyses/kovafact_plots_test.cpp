// kovafact with more factors than two: the loading tables in two blocks
// above 10 factors, the axis questions and the repeated question of the
// loading plot, and the printout of a plot of 40 variables.
#include "kovafact_fixture.h"

#include <algorithm>
#include <iterator>
#include <sstream>

using namespace kovafact_test;

namespace {

// 150 samples of 40 variables: twelve common factors F(k) = (s a(k) + 3k)
// mod 151 with a = 7, 11, 13, ..., 47, each carried by three variables;
// variable j is 2 F((j - 1) %/% 3 + 1) + E(j) for j <= 36 and E(j) alone
// above, with E(j) = (s (53 + 2j) + j^2) mod 151.
std::vector<double> forty_variables()
{
    const int a[12] = {7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    std::vector<double> values;
    for (int j = 1; j <= 40; ++j)
        for (int s = 1; s <= 150; ++s) {
            const int e = (s * (53 + 2 * j) + j * j) % 151;
            const int k = (j - 1) / 3;
            values.push_back(j <= 36 ? 2 * ((s * a[k] + 3 * (k + 1)) % 151) + e : e);
        }
    return values;
}

std::vector<std::string> numbered_names()
{
    std::vector<std::string> out;
    for (int j = 1; j <= 40; ++j) out.push_back("v" + std::to_string(j));
    return out;
}

// The rows 1, 2, 3, 20, 37 and 40 of a block of 40 variables.
std::vector<std::string> six_rows(const std::vector<std::string>& text, const std::string& head)
{
    std::vector<std::string> rows = block_after(text, head, 40, 1);
    if (rows.size() != 40) return rows;
    return {rows[0], rows[1], rows[2], rows[19], rows[36], rows[39]};
}

const std::string kTitle = "因子分析　―  因子負荷量の作図";

// The heading of the second block of a loading table of twelve factors.
const std::string kSecondHead = "変数      7         8         9        10        11        12       共通性";

// A row's number and its last three values (factors 11 and 12 and the
// communality).
std::vector<std::string> number_and_last_three(const std::vector<std::string>& rows)
{
    std::vector<std::string> out;
    for (const std::string& row : rows) {
        std::istringstream in(row);
        std::vector<std::string> words{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
        if (words.size() < 4) return rows;
        out.push_back(words[0] + " " + words[words.size() - 3] + " " + words[words.size() - 2] + " " + words.back());
    }
    return out;
}

// Twelve factors; the loading plot of factors 1 and 2 (Y = 1 asked again),
// printed without numbers, then no further plot. The printout has no table
// (40 variables): the title, 9 empty lines down the figure, 23 more and
// one; with 20 lines a page the 23 end where the page ends (line 20 of the
// count that restarts below the figure: after 13), and the last empty line
// goes on a page of its own.
TEST_F(Kovafact, TwelveFactorsInTwoBlocksAndAPrintedPlotWithoutTable)
{
    const std::string script = "key ENTER\nkey A\nkey ESC\nline 12\nkey y\nline 1\nline 1\nline 2\nkey y\nkey n\n"
                               "key n\nkey n\nkey n\nkey n\n";
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    int start = 0;
    for (const int lines_per_page : {75, 20}) {
        SCOPED_TRACE(lines_per_page);
        put("kova.prn", kova::to_sjis("LPT1\r\nＭＳ ゴシック\r\n10\r\n" + std::to_string(lines_per_page) + "\r\n\r\n"));
        hand_over(++start, numbered_names(), 150, "C:\\data\\forty", forty_variables());
        ASSERT_EQ(run(script), 0) << trace;
        const std::vector<std::vector<std::string>> pages = printed_pages("kovafact");
        std::vector<std::string> first{kTitle};
        first.insert(first.end(), lines_per_page == 75 ? 9 + 23 + 1 : 9 + 13, "");
        ASSERT_EQ(pages.size(), lines_per_page == 75 ? 1u : 2u) << trace;
        EXPECT_EQ(pages[0], first);
        if (lines_per_page == 20) {
            EXPECT_EQ(pages[1], std::vector<std::string>{""});
        }
    }
    // The Y axis asked twice, empty each time.
    EXPECT_TRUE(has("19|    因子番号を入力して下さい\n")) << trace;
    EXPECT_EQ(count("21|          Y-軸  ---------  因 子 #\n"), 2u) << trace;
    EXPECT_EQ(count("≫ X-Y 軸上に因子負荷量(因子数 12個)を表わしますか ?"), 2u) << trace;
    EXPECT_TRUE(has("\"第1因子と第2因子の因子負荷量\"")) << trace;

    // The same iteration in R: R <- cor(X); h <- 1 - 1/diag(solve(R)); repeat { diag(Rh) <- h;
    // e <- eigen(Rh); L <- e$vectors[, 1:12] %*% diag(sqrt(e$values[1:12])); hn <- rowSums(L^2);
    // stop when all |hn - h| < 1e-14 } (74 passes); round(e$values[1:12], 3); signif(L[rows, 11:12], 3), signif(hn, 3)
    // (-0.0264203 -0.155291 0.829492 / -0.045995 -0.111919 0.818035 / -0.0106366 -0.160066 0.80828 /
    // -0.131586 -0.406773 0.788831 / -0.00218663 0.0125986 0.0244564 / 0.00937527 0.0452619 0.0215043)
    const std::vector<std::string> text = result_lines();
    const std::string first_head = "変数      1         2         3         4         5         6   ";
    EXPECT_TRUE(contains_block(text, {"[ Varimax回転前の因子負荷量 ]", "", first_head, std::string(74, '-')}));
    EXPECT_TRUE(contains_block(text, {"ｺﾕｳﾁ     3.113     2.910     2.791     2.694     2.583     2.500",
                                      "", kSecondHead, std::string(74, '-')}));
    EXPECT_TRUE(contains_block(text, {"ｺﾕｳﾁ     2.307     2.232     2.200     2.140     2.038     1.918"}));
    const std::vector<std::string> second = number_and_last_three(six_rows(text, kSecondHead));
    EXPECT_TRUE(same_up_to_column_signs(second, {"1 -0.0264 -0.155 0.829", "2 -0.0460 -0.112 0.818",
                                                 "3 -0.0106 -0.160 0.808", "20 -0.132 -0.407 0.789",
                                                 "37 -0.00219 0.0126 0.0245", "40 0.00938 0.0453 0.0215"}))
        << kovacomp_test::lines(second);
    // The rotated table in two blocks too.
    const auto rotated = std::find(text.begin(), text.end(), "[ Varimax回転後の因子負荷量 ]");
    ASSERT_NE(rotated, text.end());
    EXPECT_NE(std::find(rotated, text.end(), kSecondHead), text.end());
}

// The number of factors: -1 and 21 (above the 20 allowed) are asked again,
// 3.9 gives 3 (floor(3.9) in R). Three factors: the loading plot question
// comes again after each plot until "n".
TEST_F(Kovafact, FactorCountTypedAndThePlotQuestionRepeated)
{
    hand_over(1, numbered_names(), 150, "C:\\data\\forty", forty_variables());
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nline -1\nline 21\nline 3.9\nkey y\nline 1\nline 3\nkey n\n"
                  "key y\nline 2\nline 3\nkey n\nkey n\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_EQ(count("22|        抽出する因子数は ( 1 - 20 )\n"), 3u) << trace;
    const std::vector<std::string> text = result_lines();
    EXPECT_TRUE(contains_block(text, {std::string(20, ' ') + "抽出する因子数 ＝  3 ", ""}));
    EXPECT_EQ(count("≫ X-Y 軸上に因子負荷量(因子数 3個)を表わしますか ?"), 3u) << trace;
    EXPECT_TRUE(before("\"第1因子と第3因子の因子負荷量\"", "\"第2因子と第3因子の因子負荷量\"")) << trace;
}

}  // namespace
