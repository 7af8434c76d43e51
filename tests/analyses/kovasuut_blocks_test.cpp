// kovasuut at its bounds: fourteen solutions reported in two blocks of 7,
// and the 255 response columns that still go on.
#include "kovasuut_fixture.h"

#include <algorithm>

using kovacomp_test::block_after;
using kovacomp_test::contains_block;
using kovasuut_test::Kovasuut;
using kovasuut_test::names;

namespace {

const std::string kNoPlotsNoSaving = "key n\nkey n\nkey n\nkey n\n";

std::string dashes(size_t n) { return std::string(n, '-'); }

// Four items of 60 samples with 4, 4, 5 and 5 categories: 18 columns and
// 14 roots, in two blocks of seven solutions that keep within 80 columns.
// X <- sapply(1:4, function(j) { i <- 1:60; ((i*i*(j+3) + 7*i*j + j^3) %% 97) %% (if (j <= 2) 4 else 5) })
TEST_F(Kovasuut, FourteenSolutionsInTwoBlocksOfSeven)
{
    std::vector<double> values;
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 60; ++i) values.push_back(((i * i * (j + 3) + 7 * i * j + j * j * j) % 97) % (j <= 2 ? 4 : 5));
    hand_over(1, names(4), 60, "C:\\data\\survey", values);
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\n" + kNoPlotsNoSaving), 0) << trace;
    const std::vector<std::string> text = result_lines();
    // Z the response table, s <- svd(diag(1/sqrt(rs)) %*% Z %*% diag(1/sqrt(cs))),
    // r <- s$d[-1]^2: sprintf("%8.3f", r[8:14]); sprintf("%7.2f%%", 100 * r / sum(r))[8:14];
    // sprintf("%7.2f%%", cumsum(100 * r / sum(r)))[8:14]: the cumulation of
    // the second block goes on from the first.
    EXPECT_TRUE(contains_block(text, {dashes(70), "Factor      8        9       10       11       12       13       14  ", dashes(70),
                                      "固有値    0.227    0.186    0.173    0.149    0.140    0.115    0.100",
                                      "寄与率    6.48%    5.33%    4.94%    4.26%    4.00%    3.28%    2.86%",
                                      "累積値   75.33%   80.66%   85.60%   89.86%   93.86%   97.14%  100.00%", dashes(70), ""}))
        << trace;
    // sprintf("%7.2f%%", cumsum(100 * r / sum(r)))[7]
    EXPECT_TRUE(line_starting("累積値").ends_with("   68.85%")) << line_starting("累積値");
    EXPECT_EQ(line_starting("Factor").size(), 6 + 9 * 7u);
    // The quantities: 18 rows of solutions 1-7 and an empty line, then 18
    // rows of 8-14 closed by a dash line.
    const std::vector<std::string> m = block_after(text, "  Categories / Factors", 2 * (2 + 18) + 3);
    ASSERT_EQ(m.size(), 43u);
    EXPECT_EQ(m[0], "   No.       1         2         3         4         5         6         7  ");
    EXPECT_EQ(m[1], dashes(77));
    EXPECT_EQ(m[19].substr(0, 6), "   18 ");
    EXPECT_EQ(m[20], "");
    EXPECT_EQ(m[21], "   No.       8         9        10        11        12        13        14  ");
    EXPECT_EQ(m[22], dashes(77));
    EXPECT_EQ(m[41], dashes(77));
    EXPECT_EQ(m[42], "");
    // The summaries show 9 and 10 solutions, in blocks of 7 and the rest,
    // and the note of those left out.
    EXPECT_TRUE(has("|  固有値    0.447    0.409    0.373    0.333    0.302    0.293    0.254\n")) << trace;
    EXPECT_TRUE(has("|  固有値    0.227    0.186\n")) << trace;
    EXPECT_TRUE(has("|   No.       1         2         3         4         5         6         7  \n")) << trace;
    EXPECT_TRUE(has("|   No.       8         9        10  \n")) << trace;
    EXPECT_TRUE(has("| 数量11以上は表示されません\n")) << trace;
    // The root summary's second block takes the place of the empty lines
    // after the table: the summary ends at its rule, as high as one block
    // with them, so that the box that shows its end keeps its heading in view.
    EXPECT_TRUE(has("|  " + dashes(25) + "\n[kovasuut] edit EDIT1 shown")) << trace;
}

// Twelve samples; 23 items of all 11 codes (0 to 10) and one item of 2 or
// 3 codes: 23 * 11 + 2 = 255 columns go on, 256 stop.
TEST_F(Kovasuut, AtMost255Columns)
{
    for (int last : {2, 3}) {
        SCOPED_TRACE(last);
        std::vector<double> values;
        for (int j = 1; j <= 24; ++j)
            for (int i = 0; i < 12; ++i) values.push_back(j < 24 ? (i + j) % 11 : i % last);
        hand_over(last - 1, names(24), 12, "C:\\data\\wide", values);
        const std::string end = last == 2 ? kNoPlotsNoSaving : "answer OK\nanswer NO\n";
        ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\n" + end), 0) << trace;
        const std::vector<std::string> text = result_lines();
        EXPECT_EQ(std::any_of(text.begin(), text.end(), [](const std::string& l) { return l.find("255: 24-1") != std::string::npos; }),
                  last == 2);
        EXPECT_EQ(has("総項目数が256個以上のため解析続行が不能"), last == 3) << trace;
        EXPECT_EQ(line_starting("    << 使用サンプル数") == "    << 使用サンプル数 12 >>", last == 2);
        EXPECT_EQ(has("\"このプログラムを最初から行いますか\" YES/NO stop -> NO"), last == 3) << trace;
    }
}

}  // namespace
