// kovacomp on a data set: the choice with an unusable variable, listwise
// deletion, the statistics, the report and the component scores.
#include "kovacomp_fixture.h"

using namespace kovacomp_test;

namespace {

const std::vector<std::string> kNames = {"age", "sbp", "chol", "bmi", "rare"};

// Thirty samples; sbp misses sample 7 (chosen: the sample is dropped), chol
// misses sample 12 (not chosen), rare has four values (unusable).
std::vector<double> data_values()
{
    const std::vector<std::vector<double>> columns = {
        {44, 28, 52, 75, 48, 73, 65, 51, 30, 43, 67, 69, 45, 37, 32, 41, 25, 34, 64, 71, 44, 65, 45, 44, 61, 46, 54, 57, 72, 64},
        {120, 80, 143, 135, 121, 137, -999, 95, 99, 151, 155, 142, 94, 118, 115, 102, 74, 93, 129, 142, 92, 151, 115, 80, 125, 103, 133, 150, 178, 140},
        {71, 59, 77, 92, 73, 88, 83, 76, 68, 85, 88, -999, 75, 85, 78, 76, 61, 73, 71, 91, 68, 84, 77, 75, 73, 82, 77, 80, 102, 98},
        {19, 15, 19, 21, 23, 20, 21, 21, 22, 21, 19, 20, 24, 21, 18, 14, 15, 23, 22, 21, 14, 15, 17, 20, 26, 13, 24, 22, 21, 20},
        {-999, -999, 4, -999, -999, -999, -999, -999, 5, -999, -999, -999, -999, -999, 6, -999, -999, -999, -999, -999, 7, -999, -999, -999, -999, -999, -999, -999, -999, -999}};
    std::vector<double> values;
    for (const auto& c : columns) values.insert(values.end(), c.begin(), c.end());
    return values;
}

// On rare "1", the arrows, "A", the all button and a click on its row
// leave it unusable; then chol off.
const std::string kChoice = "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey 1\nkey RIGHT\nkey LEFT\nkey A\n"
                            "click BUTTON2\nmouse left 200 117\nkey UP\nkey UP\nkey 0\nkey ESC\n";

// The name column is left out only when every name is the default one; a
// name that merely holds "var" keeps it.
class NameColumn : public Kovacomp {
protected:
    void expect_name_column(const std::vector<std::string>& names, bool column)
    {
        hand_over(1, names, 30, "C:\\data\\clinic", data_values());
        ASSERT_EQ(run("key ENTER\n" + kChoice + "key n\nkey n\nkey n\n"), 0) << trace;
        const std::vector<std::string> text = result_lines();
        ASSERT_GE(text.size(), 9u);
        EXPECT_EQ(text[4], std::string(column ? 100 : 64, '-')) << names[0];
        EXPECT_EQ(text[5].find("変数名") != std::string::npos, column) << text[5];
        EXPECT_EQ(text[7].find("covariate") != std::string::npos, column) << text[7];
    }
};

TEST_F(NameColumn, NamesHoldingVarKeepIt)
{
    expect_name_column({"covariate", "variance", "var 3", "var 4", "rare"}, true);
}

TEST_F(NameColumn, DefaultNamesLeaveItOut)
{
    expect_name_column({"var 1", "var 2", "var 3", "var 4", "var 5"}, false);
}

TEST_F(Kovacomp, DataSetWithScores)
{
    hand_over(1, kNames, 30, "C:\\data\\clinic", data_values());
    // Key 3: the scores are printed.
    ASSERT_EQ(run("key 3\nkey ENTER\n" + kChoice + "key n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("06| ﾍﾝｽｳ    5 使用不可  rare")) << trace;
    EXPECT_FALSE(has("06| ﾍﾝｽｳ    5   使用    rare")) << trace;
    const std::vector<std::string> text = result_lines();
    const std::string dashes(100, '-');
    const std::vector<std::string> head = {
        "KOVA V9.6  26/02/03  09:05:07",
        "Principal Component Analysis",
        "File - C:\\data\\clinic",
        "",
        dashes,
        "変  数           平均値      標準偏差     (最小値  -  最大値)      変数名",
        dashes,
        // X <- cbind(age, sbp, bmi)[-7, ]: colMeans(X), apply(X, 2, sd), min, max
        "   1             51.069        14.723          25         75       age",
        "   2            121.103        26.255          74        178       sbp",
        "   4             19.655         3.341          13         26       bmi",
        dashes,
        "               サンプル数 = 29 ",
        "",
        " ( Correlation Matrix )  -----------  * P<0.05    ** P<0.01    \\\\ P<0.001",
        "          1           2           4     ",
        // cor(X); 2*pt(-abs(r)*sqrt(27/(1-r^2)), 27)*100: .763 0.000145, .280 14.1, .278 14.4
        "   1     1.000\\\\",
        "   2     0.763\\\\     1.000\\\\",
        "   4     0.280       0.278       1.000\\\\",
        "",
        "主成分  固有値  寄与率% 累積寄与率%     χ2値  自由度  有意性",
        // e <- eigen(cor(X)); e$values, e$values/3*100, cumsum(e$values)/3*100;
        // the equality tests: 25.83887 df 5, 100*pchisq(., 5, lower = FALSE) = 0.00959;
        // 9.73664 df 2, 0.7686
        "   1     1.931   64.360    64.360     25.839      5   P<0.0001",
        "   2     0.833   27.756    92.116      9.737      2   P=0.0077",
        "   3     0.237    7.884   100.000",
        "",
    };
    ASSERT_GE(text.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(text.begin(), text.begin() + static_cast<long>(head.size())), head);
    // e$vectors and e$vectors %*% diag(sqrt(e$values)), up to the sign of a
    // column; e$vectors[3, 3] = -0.002055315 and its loading -0.0009995401
    // keep three significant digits
    EXPECT_TRUE(same_up_to_column_signs(block_after(text, "変数      Ｖｅｃｔｏｒ", 3, 1),
                                        {"1 -0.651 -0.275 0.707", "2 -0.651 -0.278 -0.707",
                                         "4 -0.390 0.921 -0.00206"}));
    EXPECT_TRUE(same_up_to_column_signs(block_after(text, "変数       主  成  分", 3, 1),
                                        {"1 -0.905 -0.251 0.344", "2 -0.904 -0.253 -0.344",
                                         "4 -0.542 0.840 -1.00E-03"}));
    EXPECT_EQ(block_after(text, " [ 各変数の寄与率 ]", 2), (std::vector<std::string>{"", "       寄与率は全ての変数が 1.000 です"}));
    // (scale(X)*sqrt(29/28)) %*% e$vectors, up to the sign of a column; the
    // scores below 0.1 with three significant digits: -0.03772735 -0.03667361
    // 0.0008168699 0.03448302 0.01847961 -0.06691175
    EXPECT_EQ(block_after(text, "[ 主成分得点 ]  * *  Σ(固有ベクトル)X(基準化観測値)  * *", 2),
              (std::vector<std::string>{"", "  S/N   COMP  1   COMP  2   COMP  3"}));
    EXPECT_TRUE(same_up_to_column_signs(
        block_after(text, "[ 主成分得点 ]  * *  Σ(固有ベクトル)X(基準化観測値)  * *", 29, 2),
        {"1 0.424 -0.0377 -0.315", "2 2.629 -0.426 8.17E-04", "3 -0.516 -0.437 -0.554",
         "4 -1.588 -0.226 0.789", "5 -0.257 0.997 -0.149", "6 -1.429 -0.490 0.637", "7 0.502 0.659 0.711",
         "8 1.227 1.295 -0.426", "9 -0.551 0.209 -1.214", "10 -1.494 -0.851 -0.149", "11 -1.375 -0.468 0.304",
         "12 0.440 1.625 0.443", "13 0.552 0.677 -0.604", "14 1.209 -0.0367 -0.764", "15 1.608 -1.189 0.0345",
         "16 2.915 -0.304 0.0185", "17 1.080 1.564 -0.0669", "18 -1.060 0.327 0.415", "19 -1.584 -0.226 0.401",
         "20 1.725 -1.139 0.455", "21 -0.828 -1.891 -0.135", "22 0.743 -0.564 -0.128", "23 1.314 0.673 0.780",
         "24 -1.300 1.549 0.375", "25 1.476 -1.575 0.252", "26 -0.949 1.035 -0.185", "27 -1.275 0.234 -0.503",
         "28 -2.537 -0.632 -0.536", "29 -1.100 -0.352 0.114"}));
    // The summary box: the eigenvalue table with percentages of two decimals.
    EXPECT_TRUE(has("|     1     1.931    64.36     64.36     25.839        5  P<0.0001\n")) << trace;
    EXPECT_TRUE(has("|     2     0.833    27.76     92.12      9.737        2  P=0.0077\n")) << trace;
    EXPECT_TRUE(has("|     3     0.237     7.88    100.00\n")) << trace;
    EXPECT_TRUE(has("≫ 主成分得点を二次平面にプロットしますか ?")) << trace;
    EXPECT_TRUE(has("≫ 使用する変数を変えて解析しますか ?")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Thirty variables of standard deviations near 0.007: their product
// (2.0e-65) is 0 in single precision, yet the scores are computed. Thirty
// positive eigenvalues: 20 rows in the summary, 11 columns printed.
TEST_F(Kovacomp, ManySmallStandardDeviations)
{
    // X <- sapply(1:30, function(j) { i <- 1:40; ((i*i*(j+3) + 7*i*j + j^3) %% 97) / 4000 })
    std::vector<double> values;
    std::vector<std::string> names;
    for (int j = 1; j <= 30; ++j) {
        names.push_back("x" + std::to_string(j));
        for (int i = 1; i <= 40; ++i) values.push_back(((i * i * (j + 3) + 7 * i * j + j * j * j) % 97) / 4000.0);
    }
    hand_over(1, names, 40, "C:\\data\\small", values);
    ASSERT_EQ(run("key 3\nkey ENTER\nkey A\nkey ESC\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("≫ 主成分得点を二次平面にプロットしますか ?")) << trace;
    EXPECT_TRUE(has("|    20     ")) << trace;
    EXPECT_FALSE(has("|    21     ")) << trace;
    const std::vector<std::string> text = result_lines();
    const std::vector<std::string> head =
        block_after(text, "[ 主成分得点 ]  * *  Σ(固有ベクトル)X(基準化観測値)  * *", 1, 1);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_TRUE(head[0].ends_with("COMP  6   COMP  7")) << head[0];
    EXPECT_NE(std::find(text.begin(), text.end(), "  S/N   COMP  8   COMP  9   COMP 10   COMP 11"), text.end());
    EXPECT_NE(std::find(text.begin(), text.end(), std::string(50, ' ') + "変数番号12以上はプリントされません"), text.end());
    // ((scale(X)*sqrt(40/39)) %*% eigen(cor(X))$vectors)[1:3, 1:2], up to the
    // sign of a column: 1.243289 1.080153 / 0.03489292 -1.665563 / -0.2131041 1.155825
    std::vector<std::string> rows = block_after(text, "[ 主成分得点 ]  * *  Σ(固有ベクトル)X(基準化観測値)  * *", 3, 2);
    for (std::string& row : rows) row = row.substr(0, 25);
    EXPECT_TRUE(same_up_to_column_signs(rows, {"1 1.243 1.080", "2 0.0349 -1.666", "3 -0.213 1.156"}));
}

}  // namespace
