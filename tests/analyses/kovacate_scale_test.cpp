// kovacate's cross table and two-way analysis of variance with replication
// on one analysed variable far from 0 and in small units: the cell counts,
// means and SDs and the Type II table against R on the same singles; the
// counts, F and P printed alike in the exact forms. And the typed limits of
// the classified, the crossing and the stratifying variable in every form:
// the tables and the split data file of a category as R classifies the
// singles, the limits printed as the values they are.
#include "kovacate_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <cstdlib>
#include <sstream>

namespace {

using kova_test::ScaledForm;
using kovacate_test::Kovacate;
using analyses_test::typed_at_value;
using analyses_test::typed_between;

// The class variables: x of the shared scale data above 340 and z above 100
// (R: ifelse(x0 > 340, 2, 1), ifelse(z0 > 100, 2, 1)); cells of 3, 12, 12
// and 3 samples, y11 missing.
const std::vector<double> kA = {2, 2, 2, 1, 1, 2, 2, 1, 2, 1, 1, 1, 2, 2, 1, 2, 2, 2, 2, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1};
const std::vector<double> kB = {1, 2, 1, 2, 1, 1, 1, 2, 1, 2, 2, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 1, 2, 2, 2, 2, 1, 1, 2, 2};

// The two-way analysis (option 2) of A by B with y: "y" to the cross
// table of A, "n" to a new choice of categories, B, "y" to the analysis, y.
const char* const kScript =
    "key 2\nkey ENTER\nkey ENTER\nkey y\nkey n\nkey ENTER\nkey y\nkey ENTER\nkey n\nkey n\nkey n\nkey n\n";

const char* const kAnovaRows[] = {"モデル", "変数  1間", "変数  2間", "交互 作用", "残 差", "全 体"};

class KovacateScales : public Kovacate {
protected:
    void hand_over_form(int start, const std::vector<double>& y, const ScaledForm& form)
    {
        std::vector<double> values = kA;
        values.insert(values.end(), kB.begin(), kB.end());
        for (double v : kova_test::form_values({y}, form)) values.push_back(v);
        analyses_test::hand_over_whole(*this, start, {"A", "B", "y"}, 30, "/d/scale", values);
    }

    // The cell table's six rows (counts, means, SDs of A 1 and A 2) and the
    // analysis of variance's six rows.
    std::vector<std::string> anova_lines() const
    {
        const std::vector<std::string> text = kova_test::result_text_lines(*this);
        std::vector<std::string> lines;
        for (const char* level : {"変数  1 -  1 |", "変数  1 -  2 |"}) {
            const std::vector<std::string> cells = kova_test::lines_from(text, level, 3);
            for (size_t i = 0; i < 3; ++i) lines.push_back(i < cells.size() ? cells[i] : "");
        }
        const std::vector<std::string> table = kova_test::lines_from(text, "分散分析表", 12);
        for (const char* row : kAnovaRows) {
            const std::vector<std::string> l = kova_test::lines_from(table, row, 1);
            lines.push_back(l.empty() ? "" : l[0].substr(l[0].find(row) + std::string(row).size()));
        }
        return lines;
    }
};

// The cross table of A by B, alike in every form: R's
// chisq.test(table(A, B), correct = FALSE) 10.8, P 0.001015.
const std::string kChiSquare = "  χ2値  =     10.800 (自由度  1 )     危険率 P=0.0010";

// For each form, in R, with A and B as factors and the complete samples:
//   y <- f32(y0 * scale + offset); rss <- function(f) sum(resid(lm(f))^2)
//   the cells' length, mean and sd; SS_E = rss(y ~ A * B), SS_AB = rss(y ~ A + B) - SS_E,
//   SS_A = rss(y ~ B) - rss(y ~ A + B), SS_B = rss(y ~ A) - rss(y ~ A + B), SS_T = sum((y - mean(y))^2),
//   the model SS_T - SS_E on 3; each over its df and SS_E / 25, pf(F, df, 25, lower.tail = FALSE)
//   (P<0.0001 compared as 0.0001).
TEST_F(KovacateScales, AnovaAtEveryScale)
{
    // The numbers of anova_lines().
    const std::vector<analyses_test::FormNumbers> cases = {
        {kova_test::kPlain,
         {{1, 1, 3, 11},
          {303.8729655, 222.3511845},
          {  37.448456, 58.42579889},
          {1, 2, 12, 3},
          {410.6629359, 349.1749674},
          {50.94006127, 4.473808524},
          {206762.4747, 3, 68920.82489, 26.29589007,      0.0001},
          {64805.47592, 1, 64805.47592, 24.72572947,      0.0001},
          {24261.66505, 1, 24261.66505, 9.256738846, 0.005450922517},
          {477.2854161, 1, 477.2854161, 0.1821023596, 0.6732251464},
          {65524.33165, 25, 2620.973266},
          {272286.8063, 28}}},
        {kova_test::kOffset1e5,
         {{1, 1, 3, 11},
          {100303.8724, 100222.3501},
          {37.44896783, 58.42665621},
          {1, 2, 12, 3},
          {100410.6628, 100349.1745},
          {50.94075505, 4.471080395},
          {206764.3631, 3, 68921.45438, 26.29540501,      0.0001},
          {64806.00169, 1, 64806.00169, 24.72524814,      0.0001},
          {24261.93145, 1, 24261.93145, 9.256585189, 0.005451254738},
          {477.2930391, 1, 477.2930391, 0.1821002457, 0.6732269268},
          {65526.13883, 25, 2621.045553},
          { 272290.502, 28}}},
        {kova_test::kOffset1e6,
         {{1, 1, 3, 11},
          {1000303.896, 1000222.352},
          {37.45019262, 58.43234785},
          {1, 2, 12, 3},
          {1000410.667, 1000349.188},
          {50.94950244, 4.471699202},
          {206767.6419, 3,  68922.5473,  26.2891421,      0.0001},
          {64801.05173, 1, 64801.05173, 24.71707915,      0.0001},
          {24265.98059, 1, 24265.98059, 9.255778216, 0.005452999857},
          {478.7436698, 1, 478.7436698, 0.1826073013, 0.6728002151},
          {65542.78859, 25, 2621.711544},
          {272310.4305, 28}}},
        {kova_test::kScaled1e6,
         {{1, 1, 3, 11},
          {0.0003038729677, 0.0002223511824},
          {3.744844179e-05, 5.842579748e-05},
          {1, 2, 12, 3},
          {0.0004106629325, 0.0003491749618},
          {5.094006419e-05, 4.473810453e-06},
          {2.067624707e-07, 3, 6.892082356e-08, 26.29588975,      0.0001},
          {6.480547082e-08, 1, 6.480547082e-08,  24.7257277,      0.0001},
          {2.426166722e-08, 1, 2.426166722e-08, 9.256739742, 0.00545092058},
          {4.772855146e-10, 1, 4.772855146e-10, 0.1821023984, 0.6732251137},
          {6.552433119e-08, 25, 2.620973247e-09},
          {2.722868019e-07, 28}}},
        {kova_test::kScaled1e7,
         {{1, 1, 3, 11},
          {3.038729665e-05, 2.223511811e-05},
          {3.744844387e-06, 5.842579668e-06},
          {1, 2, 12, 3},
          {4.106629361e-05, 3.491749643e-05},
          {5.094006578e-06, 4.473806074e-07},
          {2.067624819e-09, 3, 6.892082729e-10, 26.29589074,      0.0001},
          {6.48054756e-10, 1, 6.48054756e-10, 24.72572911,      0.0001},
          {2.426166767e-10, 1, 2.426166767e-10, 9.256739761, 0.005450920539},
          {4.77285462e-12, 1, 4.77285462e-12, 0.1821023753, 0.6732251331},
          {6.552433228e-10, 25, 2.620973291e-11},
          {2.722868141e-09, 28}}},
    };
    int start = 1;
    for (const analyses_test::FormNumbers& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over_form(start++, kova_test::kScaleColumns[1], c.form);
        ASSERT_EQ(run(kScript), 0) << trace;
        kova_test::expect_texts(kova_test::result_text_lines(*this), {kChiSquare});
        analyses_test::expect_near_at_printed_digits(anova_lines(), c.numbers);
    }
}

// y rounded to eighths in the exact forms: the cell counts and F and P of
// every row print alike.
TEST_F(KovacateScales, AnovaInvariantsAtExactScales)
{
    const std::vector<double> y = kova_test::exact_columns(kova_test::kScaleColumns)[1];
    std::vector<std::string> first;
    int start = 1;
    for (const ScaledForm& form : kova_test::kExactForms) {
        SCOPED_TRACE(form.name);
        hand_over_form(start++, y, form);
        ASSERT_EQ(run(kScript), 0) << trace;
        const std::vector<std::string> lines = anova_lines();
        std::vector<std::string> invariant = {lines[0], lines[3]};
        for (size_t i = 6; i < 10; ++i) {
            const std::vector<analyses_test::PrintedNumber> n = analyses_test::printed_numbers(lines[i]);
            ASSERT_GE(n.size(), 4u) << lines[i];
            for (size_t j = n.size() - 2; j < n.size(); ++j) invariant.push_back(std::to_string(n[j].value));
        }
        if (first.empty()) first = invariant;
        EXPECT_EQ(invariant, first);
    }
}

// x classified at x12 itself and at 400.5, crossed with y (y11 missing) cut
// at y8 and y13 themselves, stratified by w cut at w4 = w20 and w16
// themselves; the samples of category 2 saved. A value equal to a limit
// belongs to the category below it, so every form gives R's tables:
//   v <- f32(v0 * scale + offset); each limit f32 of its value
//   cx <- findInterval(x, c(x[12], f32(400.5 * scale + offset)), left.open = TRUE) + 1: 11 9 10
//   cy <- findInterval(y, c(y[8], y[13]), left.open = TRUE) + 1
//   table(cx, cy) 7 3 0 / 1 8 0 / 0 1 9; chisq.test(table(cx, cy), correct = FALSE) 34.86712963, P 4.9e-07
//   sw <- findInterval(w, c(w[4], w[16]), left.open = TRUE) + 1; tab <- table(cx, cy, sw)
//   strata 4 0 0 / 0 0 0 / 0 0 0, 3 1 0 / 0 3 0 / 0 1 2, 0 2 0 / 1 5 0 / 0 0 7;
//   chisq.test(tab[, , 2], correct = FALSE) 11.33333333, P 0.02306251558; tab[, , 3] 15.71428571, P 0.003427518938
//   which(cx == 2): 2 5 10 13 15 18 21 22 24
TEST_F(Kovacate, TypedLimitsAtEveryScale)
{
    const std::vector<std::vector<double>>& c = kova_test::kScaleColumns;
    int start = 1;
    for (const ScaledForm& form : kova_test::kScaledForms) {
        SCOPED_TRACE(form.name);
        const std::string file = "category" + std::to_string(start);
        analyses_test::hand_over_whole(*this, start++, {"x", "y", "z", "w"}, 30, "/d/scale", kova_test::form_values(c, form));
        const std::string x1 = typed_at_value(c[0][11], form), x2 = typed_between(400.5, form),
                          y1 = typed_at_value(c[1][7], form), y2 = typed_at_value(c[1][12], form),
                          w1 = typed_at_value(c[3][3], form), w2 = typed_at_value(c[3][15], form);
        ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nline 3\nline " + x1 + "\nline " + x2 + "\nkey y\nkey n\nkey ENTER\n"
                      "line 3\nline " + y1 + "\nline " + y2 + "\nkey y\nkey DOWN\nkey ENTER\nline 3\nline " + w1 +
                      "\nline " + w2 + "\nkey n\nkey n\nkey y\nkey n\nkey y\nfile " + file + "\nkey n\nkey n\n"),
                  0)
            << trace;
        // The ranges on the screens with every digit their singles hold (R:
        // f32(range(v0) + 1e6): x 1000146.75 1000551.1875, y 1000127 1000476.5, w 1000016.625 1000130.6875).
        if (form.name == kova_test::kOffset1e6.name) {
            for (const char* range : {"最小値 1000146.75 ～ 最大値 1000551.2 》 x", "(最小値 1000127 ～ 最大値 1000476.5 )",
                                      "(最小値 1000016.6 ～ 最大値 1000130.7 )"})
                EXPECT_TRUE(has(range)) << range << trace;
        }
        const auto single = [&](int v, int i) { return static_cast<double>(kova_test::scaled_single(c[v][i], form)); };
        const double x400 = static_cast<float>(400.5 * form.scale + form.offset);
        const std::vector<std::string> text = kova_test::result_text_lines(*this);
        // The classification, the cross table with the limits of its rows
        // and columns, and its test.
        analyses_test::expect_printed(text, {{"区分   1", 0, {1, 11, single(0, 11)}},
                                             {"区分   2", 0, {2, 9, x400}},
                                             {"区分   3", 0, {3, 10, single(0, 2)}},
                                             {" 変数番号  1  ", 0, {1, single(1, 7), single(1, 12), single(1, 2)}},
                                             {" 第 1区分", 0, {1, single(0, 11), 7, 3, 0}},
                                             {" 第 2区分", 0, {2, x400, 1, 8, 0}},
                                             {" 第 3区分", 0, {3, single(0, 2), 0, 1, 9}}});
        kova_test::expect_texts(text, {"  χ2値  =     34.867 (自由度  4 )     危険率 P<0.0001"});
        // Each stratum: its range, the three rows and its test.
        struct Stratum {
            std::vector<double> range;
            std::vector<std::vector<double>> rows;
            std::string test;
        };
        const Stratum strata[] = {
            {{single(3, 29), single(3, 3)}, {{4, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "  χ2値  = 計算できません"},
            {{single(3, 3), single(3, 15)}, {{3, 1, 0}, {0, 3, 0}, {0, 1, 2}}, "  χ2値  =     11.333 (自由度  4 )     危険率 P=0.0231"},
            {{single(3, 15), single(3, 2)}, {{0, 2, 0}, {1, 5, 0}, {0, 0, 7}}, "  χ2値  =     15.714 (自由度  4 )     危険率 P=0.0034"}};
        for (int s = 0; s < 3; ++s) {
            const std::vector<std::string> block = kova_test::lines_from(text, "< 範囲", 13, s);
            ASSERT_EQ(block.size(), 13u);
            EXPECT_TRUE(analyses_test::printed_near(block[0], strata[s].range)) << block[0];
            for (int r = 0; r < 3; ++r) {
                std::vector<double> want = {1, static_cast<double>(r + 1)};
                want.insert(want.end(), strata[s].rows[r].begin(), strata[s].rows[r].end());
                EXPECT_TRUE(analyses_test::printed_near(block[4 + 2 * r], want)) << block[4 + 2 * r];
            }
            EXPECT_TRUE(block[12].starts_with(strata[s].test)) << block[12];
        }
        // Category 2's samples, each value the single it was.
        const std::vector<std::string> saved = work_lines(file + ".csv");
        ASSERT_EQ(saved.size(), 10u);
        EXPECT_EQ(saved[0], "x,y,z,w");
        const int samples[] = {2, 5, 10, 13, 15, 18, 21, 22, 24};
        for (size_t r = 0; r < 9; ++r) {
            std::vector<float> got;
            std::istringstream row(saved[r + 1]);
            for (std::string cell; std::getline(row, cell, ',');) got.push_back(std::strtof(cell.c_str(), nullptr));
            std::vector<float> want;
            for (int v = 0; v < 4; ++v) want.push_back(static_cast<float>(single(v, samples[r] - 1)));
            EXPECT_EQ(got, want) << saved[r + 1];
        }
    }
}

// Values far below 0 are classified like any other: ten values from -5e6
// to 4e6 cut at -2.5e6 give R's
//   table(findInterval(seq(-5e6, 4e6, 1e6), -2.5e6, left.open = TRUE)) 3 7
TEST_F(Kovacate, ValuesFarBelowZeroClassified)
{
    std::vector<double> v;
    for (int i = -5; i <= 4; ++i) v.push_back(i * 1e6);
    data({"debt", "copy"}, {v, v});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nline 2\nline -2500000\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("|             区分   1        3       上限値    -2500000\n")) << trace;
    EXPECT_TRUE(has("|             区分   2        7       上限値     4000000\n")) << trace;
}

// Strata by the values of a variable in small units (2.5e-7, 5e-7 and
// 7.5e-7, eight samples each): each stratum's value printed with three
// significant digits, never as 0.
TEST_F(Kovacate, StratumValuesInSmallUnits)
{
    std::vector<double> a, b, s;
    for (int i = 0; i < 24; ++i) {
        a.push_back(i % 2 + 1);
        b.push_back(i / 2 % 2 + 1);
        s.push_back(static_cast<float>((i % 3 + 1) * 2.5e-7));
    }
    data({"A", "B", "S"}, {a, b, s});
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey y\nkey ENTER\nkey y\nkey ENTER\nkey y\nkey n\nkey n\nkey n\nkey n\n"), 0)
        << trace;
    const std::vector<std::string> text = kova_test::result_text_lines(*this);
    for (int k = 0; k < 3; ++k) {
        const std::vector<std::string> line = kova_test::lines_from(text, "< 層別化する区分値", 1, k);
        ASSERT_EQ(line.size(), 1u);
        EXPECT_TRUE(analyses_test::printed_near(line[0], {(k + 1) * 2.5e-7})) << line[0];
    }
}

// A cross table of 15551 samples whose chi-square of 6105.227316 prints its
// last decimal as the double has it (the single is 6105.227539). R:
//   chisq.test(matrix(c(6557, 1446, 1455, 6093), 2), correct = FALSE) 6105.227316, P below 1e-300
TEST_F(Kovacate, LargeChiSquareKeepsItsDecimals)
{
    data({"group", "answer"},
         {kovacate_test::runs({{1, 8012}, {2, 7539}}), kovacate_test::runs({{1, 6557}, {2, 1455}, {1, 1446}, {2, 6093}})});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey y\nkey n\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    kova_test::expect_texts(kova_test::result_text_lines(*this),
                            {"  χ2値  =   6105.227 (自由度  1 )     危険率 P<0.0001"});
}

// F values in the thousands print the digits of the double they are formed
// in (the singles are 20916.369141 and 6972.887695). R, on the singles y:
//   A <- factor(rep(1:2, each = 6)); B <- factor(rep(rep(1:2, each = 3), 2)); t <- anova(lm(y ~ A * B))
//   t$F 20916.369984 1.033121 1.260366; the model's sum(t$Sum[1:3]) / 3 / t$Mean[4] 6972.887824
TEST_F(Kovacate, LargeFKeepsItsDecimals)
{
    data({"A", "B", "y"}, {{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}, {1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2},
                           {9.58, 10.77, 12.13, 13.73, 10.46, 12.72, 110.8, 111.29, 112.23, 112.21, 110.47, 111.42}});
    ASSERT_EQ(run(kScript), 0) << trace;
    kova_test::expect_texts(kova_test::result_text_lines(*this), {" 6972.888 ", " 20916.370 ", "    1.033 ", "    1.260 "});
}

}  // namespace
