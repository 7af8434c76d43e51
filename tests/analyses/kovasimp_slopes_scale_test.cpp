// kovasimp's comparison of two slopes at every scale: the shared scale
// data's first 15 samples as group 1 and the last 15 as group 2 (two data
// files; sample 11's y is missing), in each scaled form; every number of
// the result against R on the same singles.
//
// In R, for each form (scaled_data.h's f32 and columns), x <- f32(x0 * scale + offset),
// y likewise, group 1 x[1:15], y[1:15] and group 2 x[16:30], y[16:30], each
// over its complete pairs:
//   coef(lm(y ~ x)), cor(x, y), cor.test(x, y)$p.value of each group;
//   mean, sd, min and max of x and y of each group and of both together;
//   S(a, b) = sum((a - mean(a)) (b - mean(b))) of each group: n - 1, S(x, x),
//   S(x, y), S(y, y), the slope, S(y, y) - S(x, y)^2 / S(x, x); their sums, and
//   pooled: sum(S(x, y)) / sum(S(x, x)), sum(S(y, y)) - sum(S(x, y))^2 / sum(S(x, x));
//   the slope's sum of squares (pooled minus the groups' residuals), F on 1
//   and n1 + n2 - 4, pf(F, 1, n1 + n2 - 4, lower.tail = FALSE);
//   T <- (atanh(r1) - atanh(r2)) / sqrt(1 / (n1 - 3) + 1 / (n2 - 3)), 2 * pnorm(-abs(T))
#include "kovasimp_slopes_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <cmath>
#include <regex>

namespace {

using namespace kovasimp_test;
using analyses_test::printed_near;
using kova_test::ScaledForm;

struct Case {
    ScaledForm form;
    // a, b, r, P of each group's line
    std::vector<double> line1, line2;
    // six columns: x and y of group 1, of group 2, of both
    std::vector<double> mean, sd, min, max;
    // the residual table's rows: df, S(x, x), S(x, y), S(y, y), slope, residual SS
    std::vector<double> group1, group2, sum, pooled;
    // the analysis of variance: the slope's row, the residual row, the total
    std::vector<double> slope, residual, total;
    std::vector<double> t;  // T and P
};

const std::vector<Case> kCases = {
    {kova_test::kPlain,
     {98.7927975106, 0.655950488419, 0.945971060748, 3.1946951039e-07},
     {64.4492664897, 0.750349554563, 0.960332345639, 1.3860255715e-08},
     {382.749356951, 349.857425145, 308.142526245, 295.6638738, 344.159616931, 321.826277897},
     {127.034042836, 88.0873061574, 132.541806601, 103.560695415, 133.100239653, 98.6130254931},
     {208.080795288, 188.627197266, 146.774703979, 126.995796204, 146.774703979, 126.995796204},
     {551.175170898, 476.473999023, 535.266784668, 469.040313721, 551.175170898, 476.473999023},
     {13, 209789.424511, 137611.475473, 100871.855579, 0.655950488419, 10605.5410304},
     {14, 245942.626959, 184542.940586, 150147.446888, 0.750349554563, 11675.7336212},
     {27, 455732.051469, 322154.416059, 251019.302467, 22281.2746516},
     {27, 455732.051469, 322154.416059, 251019.302467, 0.706894358254, 23290.1632678},
     {1008.88861618, 1, 1008.88861618, 1.13199158481, 0.297520071476},
     {22281.2746516, 25, 891.250986064},
     {23290.1632678, 26},
     {-0.378915633533, 0.704750514499}},
    {kova_test::kOffset1e5,
     {34503.7561034, 0.655950373242, 0.945968690448, 3.19551954002e-07},
     {25029.6212861, 0.750348268662, 0.960328926454, 1.38679082588e-08},
     {100382.748884, 100349.857701, 100308.142708, 100295.6625, 100344.159483, 100321.8257},
     {127.03479706, 88.0880344006, 132.541885393, 103.560948223, 133.100518132, 98.6136947107},
     {100208.078125, 100188.625, 100146.773438, 100126.992188, 100146.773438, 100126.992188},
     {100551.171875, 100476.476562, 100535.265625, 100469.039062, 100551.171875, 100476.476562},
     {13, 209791.915632, 137613.085362, 100873.523459, 0.655950373242, 10606.168753},
     {14, 245942.919368, 184542.843738, 150148.179956, 0.750348268662, 11676.7766635},
     {27, 455734.835, 322155.9291, 251021.703415, 22282.9454165},
     {27, 455734.835, 322155.9291, 251021.703415, 0.706893360696, 23291.8160258},
     {1008.87060926, 1, 1008.87060926, 1.13188650603, 0.297542007637},
     {22282.9454165, 25, 891.31781666},
     {23291.8160258, 26},
     {-0.378864308875, 0.704788629241}},
    {kova_test::kOffset1e6,
     {344174.138941, 0.65592467489, 0.945941826636, 3.20487558851e-07},
     {249711.553642, 0.750352901157, 0.96032218061, 1.38830166898e-08},
     {1000382.74554, 1000349.86607, 1000308.1375, 1000295.66667, 1000344.15517, 1000321.8319},
     {127.035403209, 88.0875051752, 132.54801017, 103.56710069, 133.104105944, 98.6173033382},
     {1000208.0625, 1000188.625, 1000146.75, 1000127, 1000146.75, 1000127},
     {1000551.1875, 1000476.5, 1000535.25, 1000469.0625, 1000551.1875, 1000476.5},
     {13, 209793.91769, 137609.007254, 100872.311384, 0.65592467489, 10611.1680387},
     {14, 245965.65, 184561.039062, 150166.020833, 0.750352901157, 11680.1097322},
     {27, 455759.56769, 322170.046317, 251038.332217, 22291.2777709},
     {27, 455759.56769, 322170.046317, 251038.332217, 0.706885974879, 23300.8449496},
     {1009.56717869, 1, 1009.56717869, 1.1322446262, 0.297467255644},
     {22291.2777709, 25, 891.651110835},
     {23300.8449496, 26},
     {-0.379268454696, 0.704488522343}},
    {kova_test::kScaled1e6,
     {9.87927935878e-05, 0.655950470905, 0.945971070617, 3.1946916718e-07},
     {6.44492799117e-05, 0.75034950434, 0.960332328018, 1.3860295145e-08},
     {0.000382749368977, 0.000349857422407, 0.000308142525804, 0.000295663871414, 0.000344159622508, 0.000321826275342},
     {0.000127034051568, 8.80873089416e-05, 0.000132541808383, 0.000103560691776, 0.000133100246217, 9.8613024687e-05},
     {0.000208080804441, 0.000188627192983, 0.000146774706081, 0.000126995801111, 0.000146774706081, 0.000126995801111},
     {0.000551175209694, 0.000476474000607, 0.000535266823135, 0.000469040300231, 0.000551175209694, 0.000476474000607},
     {13, 2.09789453353e-07, 1.37611490717e-07, 1.00871861955e-07, 0.655950470905, 1.06055398175e-08},
     {14, 2.45942633573e-07, 1.84542933198e-07, 1.50147436337e-07, 0.75034950434, 1.16757378825e-08},
     {27, 4.55732086926e-07, 3.22154423915e-07, 2.51019298292e-07, 2.22812776999e-08},
     {27, 4.55732086926e-07, 3.22154423915e-07, 2.51019298292e-07, 0.706894320495, 2.32901657043e-08},
     {1.00888800437e-09, 1, 1.00888800437e-09, 1.13199074349, 0.297520247102},
     {2.22812776999e-08, 25, 8.91251107997e-10},
     {2.32901657043e-08, 26},
     {-0.378914865796, 0.704751084631}},
    {kova_test::kScaled1e7,
     {9.8792801291e-06, 0.655950444055, 0.94597106464, 3.19469375029e-07},
     {6.44492721595e-06, 0.750349540025, 0.960332344153, 1.38602590415e-08},
     {3.82749371316e-05, 3.49857421367e-05, 3.08142525682e-05, 2.95663874567e-05, 3.44159623574e-05, 3.21826276471e-05},
     {1.27034054013e-05, 8.80873075878e-06, 1.32541812544e-05, 1.03560698212e-05, 1.33100249729e-05, 9.86130269091e-06},
     {2.08080800803e-05, 1.88627200259e-05, 1.46774700625e-05, 1.26995801111e-05, 1.46774700625e-05, 1.26995801111e-05},
     {5.5117521697e-05, 4.76474015159e-05, 5.35266808583e-05, 4.69040314783e-05, 5.5117521697e-05, 4.76474015159e-05},
     {13, 2.09789461428e-09, 1.37611490382e-09, 1.00871858855e-09, 0.655950444055, 1.0605540632e-10},
     {14, 2.45942649012e-09, 1.84542953559e-09, 1.50147454998e-09, 0.750349540025, 1.16757346806e-10},
     {27, 4.5573211044e-09, 3.22154443941e-09, 2.51019313853e-09, 2.22812753126e-10},
     {27, 4.5573211044e-09, 3.22154443941e-09, 2.51019313853e-09, 0.706894327962, 2.32901647038e-10},
     {1.00888939116e-11, 1, 1.00888939116e-11, 1.13199242078, 0.297519896969},
     {2.22812753126e-10, 25, 8.91251012505e-12},
     {2.32901647038e-10, 26},
     {-0.378915499049, 0.704750614369}}
};

std::vector<std::vector<double>> group(int from)
{
    std::vector<std::vector<double>> c(2);
    for (size_t i = static_cast<size_t>(from); i < static_cast<size_t>(from) + 15; ++i) {
        c[0].push_back(kova_test::kScaleColumns[0][i]);
        c[1].push_back(kova_test::kScaleColumns[1][i]);
    }
    return c;
}

// The numbers of a row of the statistics table, each with its decimals and
// a blank before it at every scale (once "100382.749100349.858" from 1e5
// up). Each within a unit of its last digit of `want`.
::testing::AssertionResult table_row_near(const std::string& line, const std::vector<double>& want)
{
    static const std::regex field(R"(-?[0-9]*\.[0-9]+(E[-+][0-9]+)?)");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), field); it != std::sregex_iterator(); ++it)
        texts.push_back(it->str());
    if (texts.size() != want.size()) return ::testing::AssertionFailure() << texts.size() << " fields in: " << line;
    for (size_t i = 0; i < want.size(); ++i) {
        const ::testing::AssertionResult one = printed_near(texts[i], {want[i]});
        if (!one) return ::testing::AssertionFailure() << one.message() << " (" << line << ")";
    }
    return ::testing::AssertionSuccess();
}

// The line of the result text that holds `part`.
std::string line_of(const std::vector<std::string>& lines, const std::string& part)
{
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return l;
    return "";
}

// Every number of the result lines of one comparison against its case.
// F and its P are left to the caller: a large F prints more digits than
// its single holds.
void expect_comparison(const std::vector<std::string>& lines, const Case& c)
{
    // The P of each group's correlation prints as P<0.0001.
    EXPECT_TRUE(printed_near(line_of(lines, "第１群　  Ｙ"), {c.line1[0], c.line1[1], c.line1[2]}));
    EXPECT_TRUE(printed_near(line_of(lines, "第２群　  Ｙ"), {c.line2[0], c.line2[1], c.line2[2]}));
    EXPECT_NE(line_of(lines, "第１群　  Ｙ").find("P<0.0001"), std::string::npos);
    EXPECT_TRUE(table_row_near(line_of(lines, "平　　均"), c.mean));
    EXPECT_TRUE(table_row_near(line_of(lines, "標準偏差"), c.sd));
    EXPECT_TRUE(table_row_near(line_of(lines, "（最小）"), c.min));
    EXPECT_TRUE(table_row_near(line_of(lines, "（最大）"), c.max));
    // The smallest and largest values in fixed form keep every digit of
    // their singles: each reads back as the very single (1000146.75 printed
    // 1000146.750 before, but 146.7747 printed 146.775).
    for (const auto& [label, want] : {std::pair{"（最小）", &c.min}, std::pair{"（最大）", &c.max}}) {
        const std::vector<analyses_test::PrintedNumber> shown = analyses_test::printed_numbers(line_of(lines, label));
        ASSERT_EQ(shown.size(), want->size()) << label;
        for (size_t i = 0; i < shown.size(); ++i)
            if (std::fabs((*want)[i]) >= 1) {
                EXPECT_EQ(static_cast<float>(shown[i].value), static_cast<float>((*want)[i])) << label << " " << i;
            }
    }
    EXPECT_TRUE(printed_near(line_of(lines, "第１の群"), c.group1));
    EXPECT_TRUE(printed_near(line_of(lines, "第２の群"), c.group2));
    EXPECT_TRUE(printed_near(line_of(lines, "両群の和"), c.sum));
    EXPECT_TRUE(printed_near(line_of(lines, "Pooled"), c.pooled));
    EXPECT_TRUE(printed_near(line_of(lines, "ｂ　　"), {c.slope[0], c.slope[1], c.slope[2]}));
    EXPECT_TRUE(printed_near(line_of(lines, "群毎の残差の和"), c.residual));
    EXPECT_TRUE(printed_near(line_of(lines, "全体　　"), c.total));
    EXPECT_TRUE(printed_near(line_of(lines, "統計量Ｔ"), c.t));
}

TEST_F(Slopes, ComparisonAtEveryScale)
{
    int start = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form.name);
        hand_over(start++, frame_test::task_header({"x", "y"}, 15, "/d/g1"), kova_test::scaled_values(group(0), c.form));
        hand_over(start++, frame_test::task_header({"x", "y"}, 15, "/d/g2"), kova_test::scaled_values(group(15), c.form));
        ASSERT_EQ(run(kTwoFiles + kTwoFilesYX + kShown + "key n\n"), 0) << stderr_text() << trace;
        const std::vector<std::string> lines = kova_test::result_text_lines(*this);
        expect_comparison(lines, c);
        EXPECT_TRUE(printed_near(line_of(lines, "ｂ　　"), {c.slope[3], c.slope[4]}, 3));
    }
}

// Two files of 20000 samples each, 40000 pooled (past the 16-bit counts):
// in R, i <- 1:20000,
//   x1 <- f32(((i * 37) %% 1000) / 10); y1 <- f32(2 + 0.5 * x1 + ((i * 53) %% 101 - 50) / 25)
//   x2 <- f32(((i * 41) %% 1000) / 10); y2 <- f32(1 + 0.7 * x2 + ((i * 59) %% 103 - 51) / 25)
// and the statistics as above.
TEST_F(Slopes, ComparisonOfTwoLargeFiles)
{
    const Case c =     {{"two files of 20000", 1, 0},
     {1.99602854532, 0.500077826871, 0.996752845679, 0},
     {0.999316640416, 0.70000971687, 0.998272724463, 0},
     {49.95, 26.9749159975, 49.95, 35.9648019981, 49.95, 31.4698589978},
     {28.8682207427, 14.483386887, 28.8682207427, 20.2430002678, 28.8678598787, 18.1651053106},
     {0, 0.0399999991059, 0, -0.850000023842, 0, -0.850000023842},
     {99.9000015259, 53.8300018311, 99.9000015259, 72.9700012207, 99.9000015259, 72.9700012207},
     {19999, 16666650.0028, 8334622.11464, 4195160.14585, 0.500077826871, 27200.4309781},
     {19999, 16666650.0028, 11666816.9497, 8195171.4178, 0.70000971687, 28286.18809},
     {39998, 33333300.0057, 20001439.0643, 12390331.5637, 55486.6190681},
     {39998, 33333300.0057, 20001439.0643, 12390331.5637, 0.600043771871, 388592.624675},
     {333106.005607, 1, 333106.005607, 240110.282876, 0},
     {55486.6190681, 39996, 1.38730420712},
     {388592.624675, 39997},
     {-31.5973585258, 4.01380017805e-219}};
    std::vector<std::vector<double>> g1(2), g2(2);
    for (int i = 1; i <= 20000; ++i) {
        const float x1 = static_cast<float>(((i * 37) % 1000) / 10.0), x2 = static_cast<float>(((i * 41) % 1000) / 10.0);
        g1[0].push_back(x1);
        g1[1].push_back(static_cast<float>(2 + 0.5 * x1 + ((i * 53) % 101 - 50) / 25.0));
        g2[0].push_back(x2);
        g2[1].push_back(static_cast<float>(1 + 0.7 * x2 + ((i * 59) % 103 - 51) / 25.0));
    }
    hand_over(1, frame_test::task_header({"x", "y"}, 20000, "/d/g1"), kova_test::scaled_values(g1, kova_test::kPlain));
    hand_over(2, frame_test::task_header({"x", "y"}, 20000, "/d/g2"), kova_test::scaled_values(g2, kova_test::kPlain));
    ASSERT_EQ(run(kTwoFiles + kTwoFilesYX + kShown + "key n\n"), 0) << stderr_text() << trace;
    const std::vector<std::string> lines = kova_test::result_text_lines(*this);
    expect_comparison(lines, c);
    // F (240110) is a single: its thousandths are beyond its digits.
    const std::string slope = line_of(lines, "ｂ　　");
    ASSERT_GE(analyses_test::numbers_in(slope).size(), 4u) << slope;
    EXPECT_NEAR(analyses_test::numbers_in(slope)[3], c.slope[3], 1e-7 * c.slope[3]) << slope;
    EXPECT_NE(slope.find("P<0.0001"), std::string::npos) << slope;
}

// The exact forms of the same groups (eighths, shifted by 2^17 and 2^20,
// scaled by 2^-20 and 2^-23, x and y alike): the slopes, r and their P,
// F and its P, and the test of the correlations print alike in all.
TEST_F(Slopes, InvariantsAlikeInTheExactForms)
{
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    const auto part = [&](size_t from) {
        std::vector<std::vector<double>> c(2);
        for (size_t i = from; i < from + 15; ++i) {
            c[0].push_back(exact[0][i]);
            c[1].push_back(exact[1][i]);
        }
        return c;
    };
    std::vector<std::vector<std::string>> texts;
    int start = 1;
    for (const ScaledForm& form_ : kova_test::kExactForms) {
        SCOPED_TRACE(form_.name);
        hand_over(start++, frame_test::task_header({"x", "y"}, 15, "/d/g1"), kova_test::scaled_values(part(0), form_));
        hand_over(start++, frame_test::task_header({"x", "y"}, 15, "/d/g2"), kova_test::scaled_values(part(15), form_));
        ASSERT_EQ(run(kTwoFiles + kTwoFilesYX + kShown + "key n\n"), 0) << stderr_text() << trace;
        const std::vector<std::string> lines = kova_test::result_text_lines(*this);
        std::vector<std::string> invariant;
        for (const char* head : {"第１群　  Ｙ", "第２群　  Ｙ"}) {
            const std::string l = line_of(lines, head);
            invariant.push_back(l.substr(l.find("＋") + std::string("＋").size()));  // slope, r, P
        }
        const std::string slope = line_of(lines, "ｂ　　");
        invariant.push_back(slope.substr(slope.size() - 17));  // F and P
        invariant.push_back(line_of(lines, "統計量Ｔ"));
        texts.push_back(invariant);
    }
    for (size_t i = 1; i < texts.size(); ++i) EXPECT_EQ(texts[i], texts[0]) << kova_test::kExactForms[i].name;
}

}  // namespace
