// kovadisc's decrease and increase-decrease methods on a data set of 80
// samples in two groups of 40 with five variables: three carry the
// difference (x1 mostly the sum of x2 and x3, so that it leaves the model
// once both have entered), two are noise.
#include "kovadisc_fixture.h"

#include <algorithm>
#include <cmath>

using namespace kovadisc_test;

namespace {

// Made once in R: set.seed(11); n <- 40; g <- rep(1:2, each = n);
// s <- ifelse(g == 1, 0, 1); x2 <- round(10 + s + rnorm(80, 0, 1.2), 1);
// x3 <- round(20 + 2 * s + rnorm(80, 0, 2.4), 1);
// x1 <- round((x2 + x3 / 2) / 2 + rnorm(80, 0, 0.5), 1);
// x4 <- round(rnorm(80, 50, 8), 1); x5 <- round(rnorm(80, 3, 0.6), 2).
const std::vector<double> kStepwise = {
    9.6, 9.9, 9, 8.7, 11.4, 9.1, 9.3, 10.5, 9.5, 8.5, 10.5, 9.3, 10.1, 9.7, 9.1, 10.3, 10.2, 10.4, 10.9, 9.8,
    9.3, 10.1, 10.4, 9.8, 9.9, 10.2, 10, 8.9, 10.3, 10.2, 9.8, 10.2, 11.1, 7.7, 9.7, 11.4, 10.5, 10.5, 9.7, 10.4,
    11.8, 11.5, 11.6, 11.4, 11.8, 11.7, 10.3, 11.6, 11.7, 10, 11.7, 10.5, 10.3, 10.4, 11.5, 11.1, 10.3, 10.4, 11.2, 11.1,
    9.6, 12.9, 10.2, 9.5, 10.8, 12.1, 10.8, 11.8, 9.6, 11.4, 10.8, 11.4, 9.8, 11.7, 10.1, 11.5, 11.6, 12.9, 9.4, 11.5,
    9.3, 10, 8.2, 8.4, 11.4, 8.9, 11.6, 10.7, 9.9, 8.8, 9, 9.6, 8.2, 9.7, 8.6, 10, 9.7, 11.1, 9.3, 9.2,
    9.2, 10, 9.5, 10.4, 10.1, 10, 9.8, 9.1, 9.7, 8.8, 8.7, 8.9, 10.8, 8.1, 9, 10.6, 9.8, 11.9, 9.3, 9.6,
    9, 11, 12.1, 10, 12.1, 10.6, 8.4, 12.1, 11.9, 11.3, 11.9, 10.7, 10, 11.6, 11.2, 11.7, 10.8, 11.5, 12.8, 11.1,
    10, 13.8, 10.9, 8.7, 11.6, 13, 10.1, 9.7, 10.3, 11.9, 11.5, 10.9, 10.1, 11.3, 12.3, 11.2, 10.2, 11.5, 9.7, 11.5,
    19.8, 20.8, 18.5, 17.8, 25.4, 18.6, 16.9, 21.2, 18, 16.4, 22.9, 17.5, 22.3, 18.7, 21.2, 19.2, 23.2, 17.3, 23.4, 18.6,
    18.9, 20.6, 21.4, 19.7, 15, 21.4, 21.2, 17.6, 23, 22.7, 22, 23.9, 21.1, 14.5, 19.8, 18.7, 19, 20.7, 19.9, 20.3,
    27.9, 20.5, 24.9, 23.7, 21.5, 25.4, 25.1, 23.4, 25.1, 19.9, 21.7, 19.1, 22.8, 19.4, 20.8, 21.8, 21.2, 16.6, 21.3, 22.7,
    18.3, 23.3, 18.3, 21.3, 21.7, 22.6, 22.9, 26.8, 21.2, 22.9, 18.2, 23.6, 23, 23.7, 19.6, 24, 26.1, 25.8, 20.2, 21.3,
    57.7, 55.1, 64.3, 59.4, 61.5, 39.5, 49.8, 53.9, 36.5, 43.4, 48.1, 49.8, 57.2, 61.4, 50.5, 45.6, 56.5, 46.4, 47.1, 48.7,
    52.9, 32.2, 49.1, 40.2, 40.4, 55.1, 36.4, 51.8, 47.5, 59.8, 44.7, 47.4, 71.2, 56.7, 43.6, 48.7, 41.7, 38.7, 57.3, 45.2,
    46.9, 41.8, 48.7, 50.2, 50, 60.7, 36.8, 63.1, 53.9, 36.9, 41.7, 50.6, 51.2, 55.1, 51, 62.6, 51.5, 46.4, 43.4, 52.4,
    37.6, 44.2, 43.6, 66.5, 66.4, 56.3, 51.4, 44.6, 61.7, 53.6, 37.3, 51, 44.2, 45.9, 59.1, 47.5, 50.7, 55, 47.7, 52.2,
    3.22, 2.45, 2.4, 2.83, 3.09, 2.34, 2.92, 3.78, 3.09, 3.08, 2.44, 2.62, 1.57, 3.12, 3.05, 3.4, 1.88, 2.09, 4.33, 1.67,
    2.08, 3.38, 3.25, 2.65, 3.57, 2.68, 2.13, 2.59, 2.95, 2.91, 3.11, 2.87, 3.54, 2.97, 2.74, 3.28, 3.43, 3.12, 2.75, 3.21,
    2.47, 3.71, 3.9, 3.45, 2.16, 2.83, 3.01, 3.33, 2.72, 1.95, 3.33, 3.82, 2.44, 1.69, 3.77, 2.79, 3.58, 2.1, 2.78, 2.87,
    2.45, 2.88, 3.73, 3.34, 3.11, 3.51, 3.9, 3.69, 2.97, 3.64, 3.93, 3.4, 2.8, 4.21, 3.26, 3.3, 3.11, 2.01, 2.94, 2.8,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
};
const std::vector<std::string> kStepwiseNames = {"x1", "x2", "x3", "x4", "x5", "g"};

// One expected line of a STEP report. A line with a coefficient gives the
// text after the coefficient ("x Ｘ(  j)", D² without the variable, t, P,
// name) and the coefficient from R; the sixth digit of a printed
// coefficient can lie one off R's, as the data are single precision. Any
// other line is matched whole. An adjacent line must follow the line
// matched before it; any other is looked for further on.
struct Expected {
    std::string text;
    double coefficient = 0;
    bool adjacent = false;
};

std::string step_heading(int step)
{
    return std::string(25, ' ') + "* * * * STEP " + std::to_string(step) + " * * * *" + std::string(8, ' ');
}

class Stepwise : public Kovadisc {
protected:
    // Split by variable 6 (↑ from 1), the variables chosen by `choice`.
    void run_method(const std::string& method_keys, const std::string& after = "key n\n",
                     const std::string& choice = "key A\n")
    {
        hand_over(1, kStepwiseNames, 80, "/d/step80", kStepwise);
        ASSERT_EQ(run(method_keys + "key ENTER\nkey ENTER\nkey UP\nkey ENTER\n" + choice + "key ESC\n" + after), 0)
            << trace;
    }

    // Checks that the result text holds the expected lines in this order,
    // from line `from` on; gives the index after the last one.
    size_t expect_in_order(const std::vector<Expected>& expected, size_t from = 0)
    {
        const std::vector<std::string> lines = result();
        size_t i = from;
        for (const Expected& e : expected) {
            std::string want = sjis_line(e.text);
            want.resize(want.size() - 2);
            bool found = false;
            const size_t last = e.adjacent ? std::min(i + 1, lines.size()) : lines.size();
            for (; i < last && !found; ++i) {
                const std::string& line = lines[i];
                if (e.coefficient == 0) {
                    found = line == want;
                } else if (line.size() > want.size() && line.compare(line.size() - want.size(), want.size(), want) == 0) {
                    found = true;
                    const std::string head = line.substr(0, line.size() - want.size() - 1);
                    const double printed = std::stod(head.substr(head.rfind(' ') + 1));
                    EXPECT_NEAR(printed, e.coefficient, 2e-5 * std::fabs(e.coefficient) + 1.5e-6) << e.text;
                }
            }
            if (!found) {
                ADD_FAILURE() << "not found in order: " << e.text << "\n" << trace;
                return lines.size();
            }
        }
        return i;
    }
};

// The candidates' rows under their heading.
std::vector<Expected> remainder(const std::vector<std::string>& rows)
{
    std::vector<Expected> block = {{"[ 残りの変数の寄与 ]"}, {"", 0, true}, {"       変数番号      ｔ値     変数名", 0, true}};
    for (const std::string& row : rows) block.push_back({row, 0, true});
    block.push_back({"", 0, true});
    return block;
}

std::vector<Expected> operator+(std::vector<Expected> a, const std::vector<Expected>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every model below recomputed in R from the data of the fixture, with
// a <- X[g == 1, v], b <- X[g == 2, v], n1 = n2 = 40, N = 80, p = length(v),
// S <- (39 * var(a) + 39 * var(b)) / 78, d <- colMeans(a) - colMeans(b):
// coefficients -solve(S) %*% d, the constant t(colMeans(a) + colMeans(b)) %*% solve(S) %*% d / 2,
// D2 <- t(d) %*% solve(S) %*% d, D2j the same without variable j,
// t_j <- sqrt(abs((N - p - 1) * 1600 * (D2 - D2j) / (N * 78 + 1600 * D2j))) with the coefficient's sign,
// P_j = 2 * pt(-t_j, N - p - 1); a candidate's t is its t_j at the end of the model with it.
// The final model of both methods is 2 and 3: the function of the fixed
// method on those variables, D2 = 2.952578, F = 77 * 1600 * D2 / (2 * 80 * 78) = 29.147.
const std::vector<Expected> kFinalModel = {
    {"x Ｘ(  2)        0.828    5.882  P<0.0001  x2", 1.40896913},
    {"x Ｘ(  3)        1.890    3.759  P=0.0003  x3", 0.416033003, true},
    {"   　　    -23.3454", 0, true},
    {"", 0, true},
    {"    Mahalanobis の平方距離（Ｄ^2）", 0, true},
    {"", 0, true},
    {"         Ｄ^2　＝    2.9526       Ｆ( 2 , 77 ) ＝      29.147  P<0.0001", 0, true},
};

// The decrease method starts from all five, drops the weakest while its P
// is above 5 %: 4 (P 84.06 %), then 1 (82.96 %), then 5 (51.47 %). With
// two left it only tries entries: none of 1, 4, 5 has P below 5 %.
TEST_F(Stepwise, DecreaseMethod)
{
    run_method("key 2\nkey 2\n");
    const std::vector<Expected> expected =
        std::vector<Expected>{
            {step_heading(1)},
            {"変数減少法"},
            {"x Ｘ(  1)        2.994   -0.238  P=0.8128  x1", -0.16592603},
            {"x Ｘ(  2)        1.935    3.674  P=0.0004  x2", 1.46495371},
            {"x Ｘ(  3)        2.513    2.369  P=0.0204  x3", 0.45121634},
            {"x Ｘ(  4)        2.995   -0.202  P=0.8406  x4", -0.00771697045},
            {"x Ｘ(  5)        2.958    0.664  P=0.5089  x5", 0.347552233},
            {"   　　    -23.5791"},
            // D2 = 2.999291, F = 74 * 1600 * D2 / (5 * 80 * 78) = 11.382.
            {"         Ｄ^2　＝    2.9993       Ｆ( 5 , 74 ) ＝      11.382  P<0.0001"},
            {step_heading(2)},
            {"   09:05:07"},
            {"x Ｘ(  1)        2.991   -0.216  P=0.8296  x1", -0.148635665},
            {"x Ｘ(  2)        1.934    3.694  P=0.0004  x2", 1.45720201},
            {"x Ｘ(  3)        2.508    2.389  P=0.0194  x3", 0.443758006},
            {"x Ｘ(  5)        2.954    0.677  P=0.5004  x5", 0.351807048},
            {"   　　    -23.9215"},
            {step_heading(3)},
            {"x Ｘ(  2)        0.944    5.667  P<0.0001  x2", 1.38988659},
            {"x Ｘ(  3)        1.954    3.669  P=0.0004  x3", 0.411653176},
            {"x Ｘ(  5)        2.953    0.655  P=0.5147  x5", 0.33309007},
            {"   　　    -24.0477"},
            {step_heading(4)},
        } +
        kFinalModel +
        remainder({"          1         0.106     x1", "          4         0.217     x4", "          5         0.655     x5"}) +
        std::vector<Expected>{{"[ 判別率（観察データによる判別正当率）]"}};
    expect_in_order(expected);
    EXPECT_FALSE(result_holds("STEP 5")) << trace;
    // The summary holds the last STEP's function and its candidates' rows.
    EXPECT_TRUE(has("● 残りの変数の寄与")) << trace;
    EXPECT_TRUE(has("          4         0.217     x4")) << trace;
}

// The increase-decrease method starts from 1 (the smallest P of the
// two-group tests), lets 2 and then 3 enter, then drops 1 (P 91.58 %),
// which the evaluation right after its removal does not try. "y" then
// analyses 2 and 3 of the same groups: its headings count from STEP 1
// again, and it ends in the same function.
TEST_F(Stepwise, IncreaseDecreaseMethodThenContinue)
{
    run_method("key 2\n", "key y\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\n");
    const std::vector<Expected> first =
        std::vector<Expected>{
            {step_heading(1)},
            {"変数増減法"},
            // D2 = 1.903871, the column of a one-variable model is D2 itself.
            {"x Ｘ(  1)        1.904    6.171  P<0.0001  x1", 1.67741935},
            {"   　　    -17.5542"},
        } +
        remainder({"          2         2.785    P<0.05    x2", "          3         0.323     x3",
                   "          4         0.138     x4", "          5         0.520     x5"}) +
        std::vector<Expected>{
            {step_heading(2)},
            {"x Ｘ(  1)        1.890    2.820  P=0.0061  x1", 1.10451157},
            {"x Ｘ(  2)        1.904    2.785  P=0.0067  x2", 0.86496051},
            {"   　　    -20.4992"},
        } +
        remainder({"          3         2.353    P<0.05    x3", "          4         0.214     x4",
                   "          5         0.482     x5"}) +
        std::vector<Expected>{
            {step_heading(3)},
            {"x Ｘ(  1)        2.953   -0.106  P=0.9158  x1", -0.0713406912},
            {"x Ｘ(  2)        1.912    3.691  P=0.0004  x2", 1.44179319},
            {"x Ｘ(  3)        2.488    2.353  P=0.0212  x3", 0.431560491},
            {"   　　    -23.2659"},
            {step_heading(4)},
        } +
        kFinalModel + remainder({"          4         0.217     x4", "          5         0.655     x5"});
    const size_t end = expect_in_order(first);
    EXPECT_FALSE(result_holds("STEP 5")) << trace;
    // The second analysis: 2 alone (D2 = 1.890176 against 0.827908 of 3),
    // 3 enters (t 3.759), nothing is left to try.
    const std::vector<Expected> second =
        std::vector<Expected>{
            {"          " + std::string(60, '-')},
            {step_heading(1)},
            {"変数増減法"},
        } +
        remainder({"          3         3.759    P<0.05    x3"}) + std::vector<Expected>{{step_heading(2)}} + kFinalModel;
    expect_in_order(second, end);
    const std::vector<std::string> lines = result();
    std::string third = sjis_line(step_heading(3));
    third.resize(third.size() - 2);
    EXPECT_EQ(std::count(lines.begin() + static_cast<long>(end), lines.end(), third), 0) << trace;
}

}  // namespace

namespace {

// The increase-decrease method on 4 and 5 alone, neither with a two-group
// P below 5 % (R: t.test P 0.8013 and 0.0905): it runs as the decrease
// method, and with both variables in the model there is nothing to try.
// From R on v = c(4, 5) as above: coefficients 0.00949787, 0.652541, the
// constant -2.41885; D2 without 4 0.147, t 0.337, P 73.70 %; without 5
// (D2 of 4 alone, d[4]^2 / S[4, 4] = 0.003187802) 0.00319, t 1.718, P 8.98 %.
TEST_F(Stepwise, NoVariableBelowFivePercentRunsAsDecrease)
{
    run_method("key 2\n", "key n\n", "key DOWN\nkey DOWN\nkey DOWN\nkey 1\nkey DOWN\nkey 1\n");
    expect_in_order({{step_heading(1)},
                     {"変数減少法", 0, true},
                     {"x Ｘ(  4)        0.147    0.337  P=0.7370  x4", 0.00949786705},
                     {"x Ｘ(  5)      0.00319    1.718  P=0.0898  x5", 0.652541372, true},
                     {"   　　    -2.41885", 0, true}});
    EXPECT_FALSE(result_holds("STEP 2")) << trace;
    EXPECT_FALSE(result_holds("残りの変数の寄与")) << trace;
}

}  // namespace
