// kovafigu on one data set far from 0 and in small units: r with its test
// and interval, the line of Y on X and each group's r against R on the same
// singles; r, its interval and the groups' lines alike in the exact forms.
#include "kovafigu_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"

using namespace kovafigu_test;
using kova_test::ScaledForm;

namespace {

// Y (variable 1) is y of the shared scale data, X (2) is x, the group (3)
// the codes 0, 1, 2, 7 in turn (R: rep(c(0, 1, 2, 7), length.out = 30)),
// 7 in the row of the other codes.
class KovafiguScales : public Kovafigu {
protected:
    void hand_over_form(int start, const std::vector<std::vector<double>>& columns, const ScaledForm& form)
    {
        std::vector<double> values = kova_test::form_values({columns[1], columns[0]}, form);
        for (int i = 0; i < 30; ++i) values.push_back(i % 4 == 3 ? 7 : i % 4);
        analyses_test::hand_over_whole(*this, start, {"y", "x", "g"}, 30, "/d/scale", values);
    }

    // The count, r, its interval (past its label), the line (past "="), and
    // the group rows 0, 1, 2 and 5.
    std::vector<std::string> figure_lines() const
    {
        const std::vector<std::string> text = result_lines();
        std::vector<std::string> lines;
        const auto add = [&](const std::string& label, const std::string& from) {
            const std::vector<std::string> l = kova_test::lines_from(text, label, 1);
            lines.push_back(l.empty() ? "" : l[0].substr(l[0].find(from) + from.size()));
        };
        add("サンプル数", "");
        add("単相関係数　　（ｒ）", "");
        add("信頼区間 :", ":");
        add("Y( 1 ) =", "=");
        for (const char* row : {"(0)", "(1)", "(2)", "(5)"}) add(row, "");
        return lines;
    }
};

// For each form, in R (29 complete pairs):
//   x <- f32(x0 * scale + offset); y <- f32(y0 * scale + offset)
//   cor.test(x, y): r and P (P<0.0001 compared as 0.0001); tanh(atanh(r) + c(-1, 1) * 1.96 / sqrt(26));
//   coef(lm(y ~ x)) (the 2 of X( 2 ) between them); cor.test(x[g == c], y[g == c]) and sum(g == c)
//   for c = 0, 1, 2, 7.
TEST_F(KovafiguScales, ScatterAtEveryScale)
{
    // The numbers of figure_lines().
    const std::vector<analyses_test::FormNumbers> cases = {
        {kova_test::kPlain,
         {{29}, {0.9562493958,      0.0001}, {0.9079544726, 0.9794772526}, {0.7084784092, 2, 77.99662},
          {0, 0.9860532167,      0.0001, 8}, {1, 0.9507170884, 0.0002882947197, 8}, {2, 0.9698881934, 0.001346429846, 6}, {5, 0.8705572772, 0.01078568391, 7}}},
        {kova_test::kOffset1e5,
         {{29}, {0.956246748,      0.0001}, {0.9079490396, 0.9794759958}, {0.7084797731, 2, 29230.01836},
          {0, 0.9860529524,      0.0001, 8}, {1, 0.9507108621, 0.0002884026309, 8}, {2, 0.9698892491, 0.001346335915, 6}, {5, 0.8705479117, 0.01078757832, 7}}},
        {kova_test::kOffset1e6,
         {{29}, {0.9562325581,      0.0001}, {0.9079199231, 0.9794692604}, {0.7084760878, 2, 291601.9184},
          {0, 0.9860384258,      0.0001, 8}, {1, 0.9507492513, 0.0002877377113, 8}, {2, 0.9699006961, 0.001345317634, 6}, {5, 0.8703688495, 0.01082383506, 7}}},
        {kova_test::kScaled1e6,
         {{29}, {0.9562493906,      0.0001}, {0.907954462, 0.9794772501}, {0.7084783646, 2, 7.799662883e-05},
          {0, 0.9860532301,      0.0001, 8}, {1, 0.9507170682, 0.0002882950692, 8}, {2, 0.9698881733, 0.001346431633, 6}, {5, 0.8705572844, 0.01078568244, 7}}},
        {kova_test::kScaled1e7,
         {{29}, {0.9562493948,      0.0001}, {0.9079544706, 0.9794772521}, {0.708478365, 2, 7.799662908e-06},
          {0, 0.986053223,      0.0001, 8}, {1, 0.9507170649, 0.0002882951271, 8}, {2, 0.9698881914, 0.001346430018, 6}, {5, 0.8705572852, 0.01078568229, 7}}},
    };
    int start = 1;
    for (const analyses_test::FormNumbers& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over_form(start++, kova_test::kScaleColumns, c.form);
        // The line and the interval, no print, no further analysis.
        ASSERT_EQ(run(kToQuestions + "key y\nkey y\nkey n\nkey n\n"), 0) << trace;
        analyses_test::expect_near_at_printed_digits(figure_lines(), c.numbers);
    }
}

// x and y rounded to eighths in the exact forms: the count, r, its interval
// and the group rows print alike.
TEST_F(KovafiguScales, CorrelationsAlikeAtExactScales)
{
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    std::vector<std::string> first;
    int start = 1;
    for (const ScaledForm& form : kova_test::kExactForms) {
        SCOPED_TRACE(form.name);
        hand_over_form(start++, exact, form);
        ASSERT_EQ(run(kToQuestions + "key y\nkey y\nkey n\nkey n\n"), 0) << trace;
        std::vector<std::string> invariant = figure_lines();
        invariant.erase(invariant.begin() + 3);  // the line moves with the data
        if (first.empty()) first = invariant;
        EXPECT_EQ(invariant, first);
    }
}

// The figure's tick labels in every form of figure_label_forms(): each its
// own value, in order, apart from its neighbours and on the form (in
// thousandths at 1e6 "1000000.2" once ran into "1000000.3").
TEST_F(KovafiguScales, FigureLabelsAtEveryScale)
{
    int start = 1;
    for (const ScaledForm& form_ : analyses_test::figure_label_forms()) {
        SCOPED_TRACE(form_.name);
        hand_over_form(start++, kova_test::kScaleColumns, form_);
        ASSERT_EQ(run(kToQuestions + "key y\nkey y\nkey n\nkey n\n"), 0) << trace;
        analyses_test::expect_axis_labels_apart(form("text c0"));
    }
}

// The regression line across the figure in every form and in hundredths
// at 1e6, where the singles of the line's ends lie 0.0625 apart, 3.4 rows
// of the plot (once rows 237 and 34). In R, with r(v) the rounding half
// away from 0, x and y the complete pairs of the form's singles, each axis
// widened as the figure widens it in single:
//   widen <- function(lo, hi) { hi <- f32(hi + f32(f32(hi - lo) / 40)); lo <- f32(lo - f32(f32(hi - lo) / 40)); c(lo, hi) }
//   X <- widen(min(x), max(x)); Y <- widen(min(y), max(y)); cf <- coef(lm(y ~ x))
//   r(270 - 240 * (cf[1] + cf[2] * X - Y[1]) / (Y[2] - Y[1])): 233 36 plain and at 1e6, 236 33 in hundredths
TEST_F(KovafiguScales, LineEndsAtEveryScale)
{
    const std::pair<ScaledForm, std::string> cases[] = {{kova_test::kPlain, "90,233-490,36"},
                                                        {kova_test::kOffset1e6, "90,233-490,36"},
                                                        {{"hundredths at 1e6", 0.01, 1e6}, "90,236-490,33"}};
    int start = 1;
    for (const auto& [form_, line] : cases) {
        SCOPED_TRACE(form_.name);
        hand_over_form(start++, kova_test::kScaleColumns, form_);
        ASSERT_EQ(run(kToQuestions + "key y\nkey n\nkey n\nkey n\n"), 0) << trace;
        const std::vector<std::string> lines = form("line c0 solid1");
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << trace;
    }
}

// The legend's r of a group whose r lies in (-0.1, 0.1): three significant
// digits in at most seven characters, so that its line, from column 62,
// ends within the 80 of the screen (once "r=-0.004" for -0.00437). One
// group (code 0) of ten pairs; in R, with
//   x0 <- c(1.234567, 2.345678, 3.456789, 4.567891, 5.678912, 6.789123, 7.891234, 8.912345, 9.123456, 10.23456)
//   n0 <- c(9.906447, 7.711139, 5.515841, 1.20941, 2.247433, 3.375436, 11.17879, 8.98131, 4.54209, 6.791116)
// y <- f32(n0), f32(-n0) and f32(round(n0 - 0.06 * x0, 6)), x <- f32(x0):
//   cor(x, y) -0.0043701269, 0.0043701269, -0.059436194;
//   cor.test(x, y)$p.value 0.99044053, 0.99044053, 0.87044166
TEST_F(KovafiguScales, LegendKeepsThreeDigitsOfASmallR)
{
    const std::vector<double> x0 = {1.234567, 2.345678, 3.456789, 4.567891, 5.678912, 6.789123, 7.891234, 8.912345, 9.123456, 10.23456};
    const std::vector<double> n0 = {9.906447, 7.711139, 5.515841, 1.20941, 2.247433, 3.375436, 11.17879, 8.98131, 4.54209, 6.791116};
    std::vector<double> minus(n0.size()), tilted(n0.size());
    for (size_t i = 0; i < n0.size(); ++i) {
        minus[i] = -n0[i];
        tilted[i] = std::round((n0[i] - 0.06 * x0[i]) * 1e6) / 1e6;
    }
    const std::pair<std::vector<double>, std::string> cases[] = {
        {n0, "13|" + std::string(62, ' ') + "r=-.00437 P=0.9904"},
        {minus, "13|" + std::string(62, ' ') + "r=0.00437 P=0.9904"},
        {tilted, "13|" + std::string(62, ' ') + "r=-0.0594 P=0.8704"}};
    int start = 1;
    for (const auto& [y, legend] : cases) {
        std::vector<double> values = y;
        values.insert(values.end(), x0.begin(), x0.end());
        values.insert(values.end(), 10, 0);
        analyses_test::hand_over_whole(*this, start++, {"y", "x", "g"}, 10, "/d/near0", values);
        ASSERT_EQ(run(kToQuestions + "key y\nkey y\nkey n\nkey n\n"), 0) << trace;
        EXPECT_TRUE(has(legend)) << trace;
    }
}

}  // namespace
