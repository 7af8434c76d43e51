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

// The columns a line takes on the screen: a double-byte character two.
size_t screen_columns(const std::string& utf8)
{
    size_t columns = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80) continue;
        columns += c < 0x80 ? 1 : 2;
    }
    return columns;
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
    // The intercepts stand apart from "＝" (at 1e5 once "Ｙ ＝34503.756").
    for (const char* head : {"第１群　  Ｙ ＝ ", "第２群　  Ｙ ＝ "})
        EXPECT_NE(line_of(lines, head).find(head), std::string::npos) << line_of(lines, "Ｙ ＝");
    // The rows of the statistics table keep to the 80 columns of the screen
    // (at 1e6 the means once took 83, and the last wrapped to the next row).
    for (const char* row : {"平　　均", "標準偏差", "（最小）", "（最大）"})
        EXPECT_LE(screen_columns(line_of(lines, row)), 80u) << line_of(lines, row);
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
        // The figure of both groups: its tick labels apart and in order.
        analyses_test::expect_axis_labels_apart(form("text c0"));
    }
}

// The same comparison with the groups taken from one data file in its
// other two ways, in every form of x, y, z and w of the shared scale data:
// split by z at the midpoint of its range (group 1 at or below it, 11
// pairs; group 2 above it, 18 complete pairs), Y = y and X = x in both;
// and the paired choice of the same 30 samples, y on x in group 1 and w on
// z in group 2. In R, with the form's singles as above and
//   m <- f32((min(z) + max(z)) / 2); lo <- z <= m
// split: group 1 x[lo], y[lo], group 2 x[!lo], y[!lo]; paired: group 1 x,
// y and group 2 z, w; each group over its complete pairs, "both" the pairs
// of the two groups together, and the statistics as above.
const std::vector<Case> kSplitCases = {
    {kova_test::kPlain,
     {98.2718777605, 0.659471317472, 0.928610211225, 3.66254034644e-05},
     {62.0881538959, 0.775219572242, 0.907294662366, 2.04398673022e-07},
     {473.436728738, 410.489821001, 265.156937493, 267.643001556, 344.159616931, 321.826277897},
     {75.7044087336, 53.7630165622, 91.5691261879, 78.2393876857, 133.100239653, 98.6130254931},
     {323.607696533, 329.554504395, 146.774703979, 126.995796204, 146.774703979, 126.995796204},
     {551.175170898, 476.473999023, 480.387207031, 410.263305664, 551.175170898, 476.473999023},
     {10, 57311.575017, 37795.3398829, 28904.6194987, 0.659471317472, 3979.67691188},
     {17, 142543.382804, 110502.420243, 104063.830352, 0.775219572242, 18400.1913997},
     {27, 199854.957821, 148297.760126, 132968.449851, 22379.8683116},
     {27, 199854.957821, 148297.760126, 132968.449851, 0.742026926642, 22927.5186768},
     {547.650365252, 1, 547.650365252, 0.611766742355, 0.441469031878},
     {22379.8683116, 25, 895.194732463},
     {22927.5186768, 26},
     {0.311085615526, 0.755735536151}},
    {kova_test::kOffset1e5,
     {34149.3357377, 0.659489271254, 0.928603613722, 3.66402816933e-05},
     {22540.5433999, 0.775215454021, 0.90728965134, 2.04483763527e-07},
     {100473.43679, 100410.489347, 100265.156684, 100267.642361, 100344.159483, 100321.8257},
     {75.7030010363, 53.7638624785, 91.5701901694, 78.2403132694, 133.100518132, 98.6136947107},
     {100323.609375, 100329.554688, 100146.773438, 100126.992188, 100146.773438, 100126.992188},
     {100551.171875, 100476.476562, 100480.390625, 100410.265625, 100551.171875, 100476.476562},
     {10, 57309.443659, 37794.9632346, 28905.529086, 0.659489271254, 3980.15632535},
     {17, 142546.69537, 110504.401171, 104066.292548, 0.775215454021, 18401.5730236},
     {27, 199856.139029, 148299.364405, 132971.821634, 22381.7293489},
     {27, 199856.139029, 148299.364405, 132971.821634, 0.742030568216, 22929.1599987},
     {547.430649809, 1, 547.430649809, 0.611470455739, 0.441578321457},
     {22381.7293489, 25, 895.269173958},
     {22929.1599987, 26},
     {0.311040899969, 0.755769528993}},
    {kova_test::kOffset1e6,
     {340545.083872, 0.659553155183, 0.928639879528, 3.65585548299e-05},
     {224823.966704, 0.77523812797, 0.907238085909, 2.05361159743e-07},
     {1000473.44318, 1000410.5, 1000265.14583, 1000267.64583, 1000344.15517, 1000321.8319},
     {75.7002438412, 53.7650124384, 91.5643683307, 78.2420740442, 133.104105944, 98.6173033382},
     {1000323.625, 1000329.5625, 1000146.75, 1000127, 1000146.75, 1000127},
     {1000551.1875, 1000476.5, 1000480.375, 1000410.25, 1000551.1875, 1000476.5},
     {10, 57305.2691761, 37795.8710938, 28906.765625, 0.659553155183, 3978.37959222},
     {17, 142528.570312, 110493.582031, 104070.976562, 0.77523812797, 18412.1388759},
     {27, 199833.839489, 148289.453125, 132977.742188, 22390.5184682},
     {27, 199833.839489, 148289.453125, 132977.742188, 0.742063774106, 22937.5109415},
     {546.99247332, 1, 546.99247332, 0.610741187277, 0.441847505519},
     {22390.5184682, 25, 895.620738726},
     {22937.5109415, 26},
     {0.312308568452, 0.754806028818}},
    {kova_test::kScaled1e6,
     {9.82719062236e-05, 0.659471232954, 0.928610200742, 3.66254271016e-05},
     {6.20881567407e-05, 0.775219549537, 0.90729465521, 2.04398794517e-07},
     {0.000473436740735, 0.000410489817362, 0.000265156939147, 0.000267642999663, 0.000344159622508, 0.000321826275342},
     {7.57044206711e-05, 5.37630187565e-05, 9.1569126649e-05, 7.82393864052e-05, 0.000133100246217, 9.8613024687e-05},
     {0.00032360770274, 0.000329554488417, 0.000146774706081, 0.000126995801111, 0.000146774706081, 0.000126995801111},
     {0.000551175209694, 0.000476474000607, 0.000480387214338, 0.000410263310187, 0.000551175209694, 0.000476474000607},
     {10, 5.73115930915e-08, 3.77953469586e-08, 2.89046218582e-08, 0.659471232954, 3.9796777995e-09},
     {17, 1.42543384239e-07, 1.10502418119e-07, 1.04063826946e-07, 0.775219549537, 1.84001921487e-08},
     {27, 1.99854977331e-07, 1.48297765078e-07, 1.32968448804e-07, 2.23798699482e-08},
     {27, 1.99854977331e-07, 1.48297765078e-07, 1.32968448804e-07, 0.742026878983, 2.29275210231e-08},
     {5.47651074939e-10, 1, 5.47651074939e-10, 0.611767490391, 0.441468756009},
     {2.23798699482e-08, 25, 8.95194797928e-10},
     {2.29275210231e-08, 26},
     {0.311085534055, 0.755735598085}},
    {kova_test::kScaled1e7,
     {9.82719029914e-06, 0.659471239395, 0.928610198509, 3.66254321372e-05},
     {6.20881540739e-06, 0.775219563264, 0.907294668034, 2.04398576796e-07},
     {4.73436746027e-05, 4.10489820669e-05, 2.65156937631e-05, 2.67642999461e-05, 3.44159623574e-05, 3.21826276471e-05},
     {7.57044235824e-06, 5.37630214785e-06, 9.15691274211e-06, 7.82393873444e-06, 1.33100249729e-05, 9.86130269091e-06},
     {3.23607710015e-05, 3.29554495693e-05, 1.46774700625e-05, 1.26995801111e-05, 1.46774700625e-05, 1.26995801111e-05},
     {5.5117521697e-05, 4.76474015159e-05, 4.80387207062e-05, 4.10263310187e-05, 5.5117521697e-05, 4.76474015159e-05},
     {10, 5.73115974994e-10, 3.77953502347e-10, 2.8904624785e-10, 0.659471239395, 3.97967832236e-11},
     {17, 1.42543386643e-09, 1.1050242194e-09, 1.04063829445e-09, 0.775219563264, 1.84001901689e-10},
     {27, 1.99854984143e-09, 1.48297772174e-09, 1.3296845423e-09, 2.23798684913e-10},
     {27, 1.99854984143e-09, 1.48297772174e-09, 1.3296845423e-09, 0.742026889199, 2.29275196678e-10},
     {5.4765117657e-12, 1, 5.4765117657e-12, 0.611767643746, 0.441468699452},
     {2.23798684913e-10, 25, 8.9519473965e-12},
     {2.29275196678e-10, 26},
     {0.311085331342, 0.755735752187}}};

const std::vector<Case> kPairedCases = {
    {kova_test::kPlain,
     {77.996619999, 0.708478409154, 0.956249395816, 6.13461061499e-16},
     {104.353299508, -0.319014032199, -0.620775540289, 0.000252039419323},
     {344.159616931, 321.826277897, 100.179500326, 72.394633166, 220.101930521, 194.996628034},
     {133.100239653, 98.6130254931, 50.9783355131, 26.1975598446, 158.06832064, 144.414058397},
     {146.774703979, 126.995796204, -5.91219997406, 16.6355991364, -5.91219997406, 16.6355991364},
     {551.175170898, 476.473999023, 187.42829895, 130.690795898, 551.175170898, 476.473999023},
     {28, 496038.866279, 351432.82686, 272286.806314, 0.708478409154, 23304.2362152},
     {29, 75364.9300588, -24042.4702244, 19903.0521126, -0.319014032199, 12233.1667423},
     {57, 571403.796338, 327390.356636, 292189.858426, 35537.4029575},
     {57, 571403.796338, 327390.356636, 292189.858426, 0.572957965512, 104608.94576},
     {69071.5428025, 1, 69071.5428025, 106.899619499, 1.66645940959e-14},
     {35537.4029575, 55, 646.134599226},
     {104608.94576, 56},
     {9.55855789778, 1.19408913639e-21}},
    {kova_test::kOffset1e5,
     {29230.0183631, 0.708479773051, 0.95624674804, 6.13952814371e-16},
     {132006.151788, -0.319017984781, -0.620780039912, 0.000252005780362},
     {100344.159483, 100321.8257, 100100.179427, 100072.394271, 100220.101827, 100194.99616},
     {133.100518132, 98.6136947107, 50.9788558072, 26.1979619195, 158.068493833, 144.414221007},
     {100146.773438, 100126.992188, 99994.0859375, 100016.632812, 99994.0859375, 100016.632812},
     {100551.171875, 100476.476562, 100187.429688, 100130.6875, 100551.171875, 100476.476562},
     {28, 496040.941958, 351434.973982, 272290.501966, 0.708479773051, 23305.9313567},
     {29, 75366.4684428, -24043.2588826, 19903.6630534, -0.319017984781, 12233.4310571},
     {57, 571407.4104, 327391.7151, 292194.165019, 35539.3624137},
     {57, 571407.4104, 327391.7151, 292194.165019, 0.572956719042, 104612.882094},
     {69073.5196803, 1, 69073.5196803, 106.896784984, 1.66726907992e-14},
     {35539.3624137, 55, 646.170225704},
     {104612.882094, 56},
     {9.55847195353, 1.19508100505e-21}},
    {kova_test::kOffset1e6,
     {291601.91843, 0.708476087756, 0.956232558095, 6.16594418558e-16},
     {1319256.58958, -0.319152226179, -0.621009313206, 0.000250296996509},
     {1000344.15517, 1000321.8319, 1000100.17708, 1000072.39167, 1000220.09852, 1000194.99788},
     {133.104105944, 98.6173033382, 50.973922834, 26.1967745146, 158.068385157, 144.419167266},
     {1000146.75, 1000127, 999994.0625, 1000016.625, 999994.0625, 1000016.625},
     {1000551.1875, 1000476.5, 1000187.4375, 1000130.6875, 1000551.1875, 1000476.5},
     {28, 496067.684537, 351452.092403, 272310.430496, 0.708476087757, 23315.0270361},
     {29, 75351.8834635, -24048.7213542, 19901.8588542, -0.319152226179, 12226.6558972},
     {57, 571419.568, 327403.371049, 292212.28935, 35541.6829333},
     {57, 571419.568, 327403.371049, 292212.28935, 0.572964926971, 104621.640767},
     {69079.9578336, 1, 69079.9578336, 106.899768589, 1.66641683373e-14},
     {35541.6829333, 55, 646.21241697},
     {104621.640767, 56},
     {9.55922659312, 1.18639960308e-21}},
    {kova_test::kScaled1e6,
     {7.79966288299e-05, 0.708478364588, 0.956249390642, 6.13462022083e-16},
     {0.000104353298005, -0.31901401861, -0.620775521196, 0.000252039562065},
     {0.000344159622508, 0.000321826275342, 0.00010017950032, 7.23946330254e-05, 0.00022010193326, 0.000194996626706},
     {0.000133100246217, 9.8613024687e-05, 5.0978335908e-05, 2.61975597374e-05, 0.000158068325563, 0.000144414057062},
     {0.000146774706081, 0.000126995801111, -5.91219986745e-06, 1.66356003319e-05, -5.91219986745e-06, 1.66356003319e-05},
     {0.000551175209694, 0.000476474000607, 0.000187428304343, 0.000130690794322, 0.000551175209694, 0.000476474000607},
     {28, 4.96038915207e-07, 3.51432839418e-07, 2.72286801862e-07, 0.708478364588, 2.33042385286e-08},
     {29, 7.53649312264e-08, -2.40424695728e-08, 1.99030519496e-08, -0.31901401861, 1.22331671139e-08},
     {57, 5.71403846433e-07, 3.27390369845e-07, 2.92189853812e-07, 3.55374056424e-08},
     {57, 5.71403846433e-07, 3.27390369845e-07, 2.92189853812e-07, 0.572957938398, 1.04608942454e-07},
     {6.90715368113e-08, 1, 6.90715368113e-08, 106.89960215, 1.66646436404e-14},
     {3.55374056424e-08, 55, 6.46134648044e-10},
     {1.04608942454e-07, 56},
     {9.55855756471, 1.19409297867e-21}},
    {kova_test::kScaled1e7,
     {7.79966290763e-06, 0.708478364958, 0.956249394821, 6.13461246201e-16},
     {1.04353298279e-05, -0.319014026832, -0.620775544147, 0.000252039390475},
     {3.44159623574e-05, 3.21826276471e-05, 1.00179500047e-05, 7.23946325631e-06, 2.20101933645e-05, 1.94996627026e-05},
     {1.33100249729e-05, 9.86130269091e-06, 5.09783357837e-06, 2.61975593801e-06, 1.58068327496e-05, 1.4441405846e-05},
     {1.46774700625e-05, 1.26995801111e-05, -5.91219986745e-07, 1.66356005593e-06, -5.91219986745e-07, 1.66356005593e-06},
     {5.5117521697e-05, 4.76474015159e-05, 1.87428304343e-05, 1.30690796141e-05, 5.5117521697e-05, 4.76474015159e-05},
     {28, 4.96038941379e-09, 3.51432858144e-09, 2.72286814133e-09, 0.708478364958, 2.33042374025e-10},
     {29, 7.5364930859e-10, -2.40424700752e-10, 1.99030514068e-10, -0.319014026832, 1.22331662131e-10},
     {57, 5.71403872238e-09, 3.27390388069e-09, 2.92189865539e-09, 3.55374036156e-10},
     {57, 5.71403872238e-09, 3.27390388069e-09, 2.92189865539e-09, 0.572957944415, 1.0460894177e-09},
     {6.90715381547e-10, 1, 6.90715381547e-10, 106.899610326, 1.66646202915e-14},
     {3.55374036156e-10, 55, 6.46134611193e-12},
     {1.0460894177e-09, 56},
     {9.55855787832, 1.19408936086e-21}}};

TEST_F(Slopes, SplitAndPairedGroupsAtEveryScale)
{
    struct Way {
        const char* name;
        // After the comparison with one data file: the split or not, then
        // the variables of each group.
        std::string script;
        std::vector<std::string> variables;
        const std::vector<Case>& cases;
    };
    const Way ways[] = {
        {"split", "key y\nkey DOWN\nkey DOWN\nkey ENTER\nkey y\nkey ENTER\nkey DOWN\nkey DOWN\nkey ENTER\nkey UP\nkey UP\nkey ENTER\n",
         variable_lines("y", "x", "y", "x"), kSplitCases},
        {"paired",
         "key n\nkey DOWN\nkey ENTER\nkey UP\nkey UP\nkey ENTER\nkey DOWN\nkey DOWN\nkey ENTER\nkey DOWN\nkey DOWN\nkey ENTER\n",
         variable_lines("y", "x", "w", "z"), kPairedCases}};
    int start = 1;
    for (const Way& way : ways)
        for (const Case& c : way.cases) {
            SCOPED_TRACE(std::string(way.name) + ", " + c.form.name);
            hand_over(start++, frame_test::task_header({"x", "y", "z", "w"}, 30, "/d/xyzw"),
                      kova_test::scaled_values(kova_test::kScaleColumns, c.form));
            ASSERT_EQ(run(kOneFile + way.script + kShown + "key n\n"), 0) << stderr_text() << trace;
            const std::vector<std::string> lines = kova_test::result_text_lines(*this);
            kova_test::expect_texts(lines, way.variables);
            expect_comparison(lines, c);
            EXPECT_TRUE(printed_near(line_of(lines, "ｂ　　"), {c.slope[3], c.slope[4]}, 3));
        }
}

// Negative values in small units: x and y of the shared scale data times
// -1e-7. The means and the intercepts, negative and of order 1e-5, keep
// three significant digits in their fields (once "-3.2E-05" and
// "-9.9E-06"): the fixture fails a result text with fewer. In R, with
// x <- f32(x0 * -1e-7), y <- f32(y0 * -1e-7):
//   the pairs of both files: mean(y), sd(y), mean(x), sd(x)
//     -3.218262765e-05 9.861302691e-06 -3.441596236e-05 1.331002497e-05
//   coef(lm(y ~ x)), cor(x, y) of x[1:15], y[1:15] and of x[16:30], y[16:30]
//     -9.879280129e-06 0.6559504441 0.9459710646; -6.444927216e-06 0.75034954 0.9603323442
TEST_F(Slopes, NegativeValuesInSmallUnits)
{
    const ScaledForm negative{"scaled -1e-7", -1e-7, 0};
    // The line of y on x of all pairs.
    hand_over(1, frame_test::task_header({"x", "y"}, 30, "/d/xy"),
              kova_test::scaled_values({kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]}, negative));
    ASSERT_EQ(run("key ENTER\nkey DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey y\nkey 1\nkey ENTER\nkey n\nkey n\nkey n\n"), 0)
        << stderr_text() << trace;
    std::vector<std::string> lines = kova_test::result_text_lines(*this);
    EXPECT_TRUE(printed_near(line_of(lines, "従属変数 :"), {-3.218262765e-05, 9.861302691e-06}));
    EXPECT_TRUE(printed_near(line_of(lines, "独立変数 :"), {-3.441596236e-05, 1.331002497e-05}));
    // The comparison of the two halves as two files.
    hand_over(2, frame_test::task_header({"x", "y"}, 15, "/d/g1"), kova_test::scaled_values(group(0), negative));
    hand_over(3, frame_test::task_header({"x", "y"}, 15, "/d/g2"), kova_test::scaled_values(group(15), negative));
    ASSERT_EQ(run(kTwoFiles + kTwoFilesYX + kShown + "key n\n"), 0) << stderr_text() << trace;
    lines = kova_test::result_text_lines(*this);
    EXPECT_TRUE(printed_near(line_of(lines, "第１群　  Ｙ"), {-9.879280129e-06, 0.6559504441, 0.9459710646}));
    EXPECT_TRUE(printed_near(line_of(lines, "第２群　  Ｙ"), {-6.444927216e-06, 0.75034954, 0.9603323442}));
    EXPECT_TRUE(has("19|      第１群　Ｙ ＝ -9.88E-06 ＋")) << trace;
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
