// kovarocc on one data set far from 0 and in small units: two tests'
// curves compared, and one test adjusted for a covariate, each curve's
// group statistics, tests, best cut-off, area and a row of its table
// against R on the same singles; the statistics that do not move with a
// shift or a unit printed alike in the exact forms.
#include "kovarocc_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <algorithm>
#include <cstring>
#include <functional>

using namespace kovarocc_test;
using kova_test::ScaledForm;

namespace {

// The disease flag: w of the shared scale data above 72.5 (R: as.integer(w0 > 72.5)).
const std::vector<double> kDisease = {0, 0, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1,
                                      0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0};

// Disease 1 ("y": deaths above .5), option 1, tests x and y; no viewer, no
// further analysis.
const char* const kTwoTests = "key ENTER\nkey y\nkey DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n";
// Option 1, test x alone.
const char* const kOneTest = "key ENTER\nkey y\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n";
// Option 2, covariate z (variable 4), test x.
const char* const kAdjusted =
    "key ENTER\nkey y\nkey DOWN\nkey DOWN\nkey ENTER\nkey DOWN\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey ENTER\nkey n\nkey n\nkey n\n";

// The labels of a curve's report, in order, up to its area.
const char* const kLabels[] = {"平 均 値", "標準偏差", "最 小 値", "最 大 値", "サンプル", "分散の検定",
                               "有意差検定", "判別率が最大", "検査陰性者", "検査陽性者", "χ2値", "ＲＯＣ曲線下の面積"};

// Expected numbers of lines; {} for a line that is not there.
using Numbers = std::vector<std::vector<double>>;

class KovaroccScales : public Kovarocc {
protected:
    void hand_over_form(int start, const std::vector<std::vector<double>>& columns, const ScaledForm& form)
    {
        std::vector<double> values = kDisease;
        for (double v : kova_test::form_values({columns[0], columns[1], columns[2]}, form)) values.push_back(v);
        analyses_test::hand_over_whole(*this, start, {"disease", "x", "y", "z"}, 30, "/d/scale", values);
    }

    // A curve's report lines from its title, one per label and from its
    // end ("" where the report has none), and the rows of its table (after the row number).
    static std::vector<std::string> curve_lines(const std::vector<std::string>& text, const std::string& title,
                                                const std::string& table, std::vector<std::string>& rows)
    {
        std::vector<std::string> lines;
        auto at = std::find_if(text.begin(), text.end(), [&](const std::string& l) { return l.find(title) != std::string::npos; });
        auto end = std::find_if(at, text.end(), [](const std::string& l) { return l.find("ＲＯＣ曲線下の面積") != std::string::npos; });
        if (end != text.end()) ++end;
        for (const char* label : kLabels) {
            auto l = std::find_if(at, end, [&](const std::string& s) { return s.find(label) != std::string::npos; });
            lines.push_back(l == end ? "" : l->substr(l->find(label) + std::strlen(label)));
        }
        rows.clear();
        auto t = std::find_if(text.begin(), text.end(), [&](const std::string& l) { return l.find(table) != std::string::npos; });
        for (auto r = t + (t == text.end() ? 0 : 4); r < text.end() && r->find("※") == std::string::npos; ++r)
            if (r->size() > 5 && r->find("---") == std::string::npos) rows.push_back(r->substr(5));
        return lines;
    }

    // The numbers of a curve's report: one line per label, then a row of
    // its table.
    static void expect_curve(const std::vector<std::string>& text, const std::string& title, const std::string& table,
                             const Numbers& want)
    {
        SCOPED_TRACE(title);
        std::vector<std::string> rows;
        const std::vector<std::string> lines = curve_lines(text, title, table, rows);
        ASSERT_EQ(want.size(), lines.size() + 1);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (want[i].empty())
                EXPECT_EQ(lines[i], "");
            else
                EXPECT_TRUE(analyses_test::printed_near(lines[i], want[i])) << lines[i];
        }
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& r) {
            return analyses_test::printed_near(r, want.back());
        })) << "no table row near " << want.back()[0];
    }

    static void expect_lines(const std::vector<std::string>& text, const std::vector<std::string>& labels, const Numbers& want)
    {
        for (size_t i = 0; i < labels.size(); ++i) {
            const std::vector<std::string> l = kova_test::lines_from(text, labels[i], 1);
            ASSERT_EQ(l.size(), 1u) << labels[i];
            EXPECT_TRUE(analyses_test::printed_near(l[0], want[i])) << l[0];
        }
    }
};

struct Case {
    ScaledForm form;
    // x, y and their comparison (29 complete samples); the adjustment model,
    // the adjusted and the unadjusted x and their comparison (30 samples).
    std::vector<Numbers> parts;
};

// For each form, in R (d the disease flag, y11 missing, so the two tests
// use 29 samples; x alone, with or without the adjustment, 30):
//   x <- f32(x0 * scale + offset), y, z the same; x0, x1 the values without and with the disease
//   mean, sd, min, max and length of x0 and x1; F <- larger var / smaller, 2 * pf(F, ., ., lower = FALSE);
//   t.test(x0, x1, var.equal = (that P >= 0.05)); the cut-off c of the largest
//   chisq.test(table(d, x >= c))$statistic over the distinct values (shown when its sensitivity
//   mean(x1 >= c) and false-positive rate are below 1), its table and P;
//   the area sum over the distinct values v of p_v (A_below + a_v / 2) / (n0 n1) and its
//   Hanley-McNeil standard error with Q2 = sum p_v (A_below^2 + A_below a_v + a_v^2 / 3) / (n1 n0^2)
//   and Q1 the same over the diseased above (a_v, p_v the counts at v without and with the disease);
//   a row of the table: the cut-off (241.8843 for x, else the best), mean(x1 >= c) and
//   binom.test's interval, mean(x0 < c) and its interval, sens / (1 - spec), (1 - sens) / spec;
//   z <- (A1 - A2) / sqrt(se1^2 + se2^2), 2 * pnorm(-abs(z));
//   m <- lm(x ~ z + d): summary(m)$fstatistic and its P, coef z and its P;
//   the adjusted x - coef(m)[2] * (z - mean(z)) as a single, rounded half up to the decimals
//   that the values need (kova_dll keta's test of f32(abs(v) + 1e-4) and its 10- and 100-fold
//   fractions, in the unit that brings the largest to [1, 10) when it is below 1) plus 1, at most
//   3, plus the decimals of that unit.
// P<0.0001 is compared as 0.0001.
TEST_F(KovaroccScales, CurvesAtEveryScale)
{
    const std::vector<Case> cases = {
        // adjusted to 3 decimals
        {kova_test::kPlain,
         {{{280.9655075, 403.1407857}, {117.5525541, 121.9796285}, { 146.774704, 210.1363983}, { 480.387207, 551.1751709}, {14, 15},
{1.076739074, 0.8994305887}, {-2.742767315, 0.01068539421},
{}, {}, {}, {},
{0.7714285714, 0.08883461252}, {241.8842926, 0.9333333333, 0.6805154334, 0.9983135698, 0.5714285714,   0.2886094,  0.82338891, 2.177777778, 0.1166666667}},
{{270.4886153, 369.7414296}, {93.37518454, 79.10439543}, {126.9957962, 226.5691071}, {410.2633057,  476.473999}, {14, 15},
{ 1.39335479, 0.5455283853}, {-3.095923104, 0.004535772093},
{266.0083008, 0.9333333333, 0.5714285714}, {8, 1}, {6, 14}, {6.423154762, 0.01126418855},
{0.780952381, 0.0857759919}, {266.0083008, 0.9333333333, 0.6805154334, 0.9983135698, 0.5714285714,   0.2886094,  0.82338891, 2.177777778, 0.1166666667}},
{{-0.07712380789, 0.9385250534}},
{{ 45.0815317, 2, 27,      0.0001}, {4, -2.254077384,      0.0001}},
{{336.4300649, 342.9694641}, {73.76521679,   54.850665}, {216.3170013, 229.3970032}, {464.3989868, 427.8349915}, {15, 15},
{1.808587195, 0.2795723196}, {-0.2755228531, 0.7849377449},
{295.3330078, 0.9333333333, 0.3333333333}, {5, 1}, {10, 14}, {      1.875, 0.1709035202},
{0.5511111111, 0.1082418671}, {295.3330078, 0.9333333333, 0.6805154334, 0.9983135698, 0.3333333333, 0.1182411034, 0.6161962675,         1.4,         0.2}},
{{276.2588135, 403.1407857}, {114.7338418, 121.9796285}, { 146.774704, 210.1363983}, { 480.387207, 551.1751709}, {15, 15},
{ 1.13029431, 0.8219680145}, {-2.934500655, 0.006601201537},
{241.8842926, 0.9333333333,         0.6}, {9, 1}, {6, 14}, {       7.35, 0.006706275608},
{0.7822222222, 0.08467855786}, {241.8842926, 0.9333333333, 0.6805154334, 0.9983135698,         0.6, 0.3228697662, 0.8366356761, 2.333333333, 0.1111111111}},
{{-1.681675106, 0.09263185781}}}},
        // adjusted to 3 decimals
        {kova_test::kOffset1e5,
         {{{ 100280.966, 100403.1401}, {117.5538238, 121.9796875}, {100146.7734, 100210.1328}, {100480.3906, 100551.1719}, {14, 15},
{1.076716856, 0.8994599866}, {-2.742727431, 0.01068640429},
{}, {}, {}, {},
{0.7714285714, 0.08883461252}, {100241.8828, 0.9333333333, 0.6805154334, 0.9983135698, 0.5714285714,   0.2886094,  0.82338891, 2.177777778, 0.1166666667}},
{{100270.4877, 100369.7411}, {93.37608299,  79.1046844}, {100126.9922, 100226.5703}, {100410.2656, 100476.4766}, {14, 15},
{1.393371423, 0.5455141243}, {-3.095920345, 0.004535803108},
{100266.0078, 0.9333333333, 0.5714285714}, {8, 1}, {6, 14}, {6.423154762, 0.01126418855},
{0.780952381, 0.0857759919}, {100266.0078, 0.9333333333, 0.6805154334, 0.9983135698, 0.5714285714,   0.2886094,  0.82338891, 2.177777778, 0.1166666667}},
{{-0.07712380789, 0.9385250534}},
{{45.08285477, 2, 27,      0.0001}, {4, -2.254074206,      0.0001}},
{{100336.4307, 100342.9693}, {73.76452499,  54.8494309}, {100216.3203, 100229.3984}, {100464.3984, 100427.8281}, {15, 15},
{1.808634657, 0.2795513214}, {-0.2754905931, 0.7849622739},
{100295.3281, 0.9333333333, 0.3333333333}, {5, 1}, {10, 14}, {      1.875, 0.1709035202},
{0.5511111111, 0.1082418671}, {100295.3281, 0.9333333333, 0.6805154334, 0.9983135698, 0.3333333333, 0.1182411034, 0.6161962675,         1.4,         0.2}},
{{100276.2594, 100403.1401}, {114.7349825, 121.9796875}, {100146.7734, 100210.1328}, {100480.3906, 100551.1719}, {15, 15},
{1.130272928, 0.8219950349}, {-2.934457457, 0.006601901255},
{100241.8828, 0.9333333333,         0.6}, {9, 1}, {6, 14}, {       7.35, 0.006706275608},
{0.7822222222, 0.08467855786}, {100241.8828, 0.9333333333, 0.6805154334, 0.9983135698,         0.6, 0.3228697662, 0.8366356761, 2.333333333, 0.1111111111}},
{{-1.681675106, 0.09263185781}}}},
        // adjusted to 2 decimals
        {kova_test::kOffset1e6,
         {{{ 1000280.96, 1000403.137}, { 117.555617, 121.9840817}, { 1000146.75, 1000210.125}, {1000480.375, 1000551.188}, {14, 15},
{1.076761582, 0.8994008063}, {-2.742734347, 0.01068622914},
{}, {}, {}, {},
{0.7714285714, 0.08883461252}, {1000241.875, 0.9333333333, 0.6805154334, 0.9983135698, 0.5714285714,   0.2886094,  0.82338891, 2.177777778, 0.1166666667}},
{{1000270.491,  1000369.75}, {93.37520549, 79.11106992}, {    1000127, 1000226.562}, { 1000410.25,   1000476.5}, {14, 15},
{1.393120314, 0.545729457}, {-3.095999544, 0.004534912895},
{    1000266, 0.9333333333, 0.5714285714}, {8, 1}, {6, 14}, {6.423154762, 0.01126418855},
{0.780952381, 0.0857759919}, {    1000266, 0.9333333333, 0.6805154334, 0.9983135698, 0.5714285714,   0.2886094,  0.82338891, 2.177777778, 0.1166666667}},
{{-0.07712380789, 0.9385250534}},
{{45.06833796, 2, 27,      0.0001}, {4, -2.254286397,      0.0001}},
{{1000336.429, 1000342.963}, {73.74962495, 54.87140913}, { 1000216.25, 1000229.375}, {1000464.312, 1000427.875}, {15, 15},
{1.806456073, 0.2805168832}, {-0.275267671, 0.7851317796},
{1000295.312, 0.9333333333, 0.3333333333}, {5, 1}, {10, 14}, {      1.875, 0.1709035202},
{0.5511111111, 0.1082418671}, {1000295.312, 0.9333333333, 0.6805154334, 0.9983135698, 0.3333333333, 0.1182411034, 0.6161962675,         1.4,         0.2}},
{{1000276.254, 1000403.137}, {114.7361163, 121.9840817}, { 1000146.75, 1000210.125}, {1000480.375, 1000551.188}, {15, 15},
{1.130332023, 0.8219203579}, {-2.934447985, 0.006602054677},
{1000241.875, 0.9333333333,         0.6}, {9, 1}, {6, 14}, {       7.35, 0.006706275608},
{0.7822222222, 0.08467855786}, {1000241.875, 0.9333333333, 0.6805154334, 0.9983135698,         0.6, 0.3228697662, 0.8366356761, 2.333333333, 0.1111111111}},
{{-1.681675106, 0.09263185781}}}},
        // adjusted to 7 decimals
        {kova_test::kScaled1e6,
         {{{0.0002809655083, 0.0004031407957}, {0.0001175525536, 0.0001219796385}, {0.0001467747061, 0.0002101363934}, {0.0004803872143, 0.0005511752097}, {14, 15},
{1.076739259, 0.8994303429}, {-2.742767405, 0.01068539193},
{}, {}, {}, {},
{0.7714285714, 0.08883461252}, {0.0002418843069, 0.9333333333, 0.6805154334, 0.9983135698, 0.5714285714,   0.2886094,  0.82338891, 2.177777778, 0.1166666667}},
{{0.0002704886138, 0.0003697414262}, {9.337518305e-05, 7.91043963e-05}, {0.0001269958011, 0.0002265691001}, {0.0004102633102, 0.0004764740006}, {14, 15},
{1.393354714,  0.54552845}, {-3.095923057, 0.004535772624},
{0.0002660083119, 0.9333333333, 0.5714285714}, {8, 1}, {6, 14}, {6.423154762, 0.01126418855},
{0.780952381, 0.0857759919}, {0.0002660083119, 0.9333333333, 0.6805154334, 0.9983135698, 0.5714285714,   0.2886094,  0.82338891, 2.177777778, 0.1166666667}},
{{-0.07712380789, 0.9385250534}},
{{45.08152847, 2, 27,      0.0001}, {4, -2.254077412,      0.0001}},
{{0.000336433332, 0.0003429466664}, {7.376666502e-05, 5.484285115e-05}, {0.0002163000026, 0.0002294000005}, {0.0004643999855, 0.0004277999979}, {15, 15},
{1.809173633, 0.2793129846}, {-0.2744351215, 0.7857649291},
{0.0002953000076, 0.9333333333, 0.3333333333}, {5, 1}, {10, 14}, {      1.875, 0.1709035202},
{0.5511111111, 0.1082418671}, {0.0002953000076, 0.9333333333, 0.6805154334, 0.9983135698, 0.3333333333, 0.1182411034, 0.6161962675,         1.4,         0.2}},
{{0.0002762588148, 0.0004031407957}, {0.000114733841, 0.0001219796385}, {0.0001467747061, 0.0002101363934}, {0.0004803872143, 0.0005511752097}, {15, 15},
{1.130294511, 0.8219677602}, {-2.934500736, 0.00660120022},
{0.0002418843069, 0.9333333333,         0.6}, {9, 1}, {6, 14}, {       7.35, 0.006706275608},
{0.7822222222, 0.08467855786}, {0.0002418843069, 0.9333333333, 0.6805154334, 0.9983135698,         0.6, 0.3228697662, 0.8366356761, 2.333333333, 0.1111111111}},
{{-1.681675106, 0.09263185781}}}},
        // adjusted to 8 decimals
        {kova_test::kScaled1e7,
         {{{2.809655059e-05, 4.031408001e-05}, {1.175525561e-05, 1.219796405e-05}, {1.467747006e-05, 2.101364043e-05}, {4.803872071e-05, 5.51175217e-05}, {14, 15},
{ 1.07673925, 0.8994303559}, {-2.742767509, 0.0106853893},
{}, {}, {}, {},
{0.7714285714, 0.08883461252}, {2.418842996e-05, 0.9333333333, 0.6805154334, 0.9983135698, 0.5714285714,   0.2886094,  0.82338891, 2.177777778, 0.1166666667}},
{{2.704886148e-05, 3.697414274e-05}, {9.33751848e-06, 7.910439981e-06}, {1.269958011e-05, 2.265691001e-05}, {4.102633102e-05, 4.764740152e-05}, {14, 15},
{1.393354643, 0.5455285108}, {-3.095922969, 0.004535773604},
{2.66008301e-05, 0.9333333333, 0.5714285714}, {8, 1}, {6, 14}, {6.423154762, 0.01126418855},
{0.780952381, 0.0857759919}, {2.66008301e-05, 0.9333333333, 0.6805154334, 0.9983135698, 0.5714285714,   0.2886094,  0.82338891, 2.177777778, 0.1166666667}},
{{-0.07712380789, 0.9385250534}},
{{45.08153183, 2, 27,      0.0001}, {4, -2.254077502,      0.0001}},
{{3.36433334e-05, 3.429466681e-05}, {7.376666683e-06, 5.48428518e-06}, {2.162999954e-05, 2.293999933e-05}, {4.644000001e-05, 4.278000051e-05}, {15, 15},
{1.809173679, 0.2793129641}, {-0.2744351058, 0.7857649411},
{2.952999967e-05, 0.9333333333, 0.3333333333}, {5, 1}, {10, 14}, {      1.875, 0.1709035202},
{0.5511111111, 0.1082418671}, {2.952999967e-05, 0.9333333333, 0.6805154334, 0.9983135698, 0.3333333333, 0.1182411034, 0.6161962675,         1.4,         0.2}},
{{2.762588125e-05, 4.031408001e-05}, {1.147338432e-05, 1.219796405e-05}, {1.467747006e-05, 2.101364043e-05}, {4.803872071e-05, 5.51175217e-05}, {15, 15},
{1.130294504, 0.8219677692}, {-2.934500839, 0.006601198554},
{2.418842996e-05, 0.9333333333,         0.6}, {9, 1}, {6, 14}, {       7.35, 0.006706275608},
{0.7822222222, 0.08467855786}, {2.418842996e-05, 0.9333333333, 0.6805154334, 0.9983135698,         0.6, 0.3228697662, 0.8366356761, 2.333333333, 0.1111111111}},
{{-1.681675106, 0.09263185781}}}},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over_form(start++, kova_test::kScaleColumns, c.form);
        ASSERT_EQ(run(kTwoTests), 0) << trace;
        std::vector<std::string> text = kova_test::result_text_lines(*this);
        expect_curve(text, "▽ 病気(-)群と病気(+)群の比較 (Test1)", "☆ 感度と特異度の解析結果 (Test1)", c.parts[0]);
        expect_curve(text, "▼ 病気(-)群と病気(+)群の比較 (Test2)", "★ 感度と特異度の解析結果 (Test2)", c.parts[1]);
        expect_lines(text, {"Ｚ（正規分布近似）"}, c.parts[2]);
        // Standard errors of the areas below 0.1 with three significant
        // digits (0.08883461252, 0.0857759919 above).
        kova_test::expect_texts(text, {"0.771    (標準誤差 0.0888)", "0.781    (標準誤差 0.0858)"});
        hand_over_form(start++, kova_test::kScaleColumns, c.form);
        ASSERT_EQ(run(kAdjusted), 0) << trace;
        text = kova_test::result_text_lines(*this);
        expect_lines(text, {"◇ 補正用回帰モデルの有意性", "β("}, c.parts[3]);
        expect_curve(text, "病気(-)群と病気(+)群の比較(補正後)", "<補正後>", c.parts[4]);
        expect_curve(text, "▼ 病気(-)群と病気(+)群の比較(補正前)", "<補正前>", c.parts[5]);
        expect_lines(text, {"Ｚ（正規分布近似）"}, c.parts[6]);
        // 0.1082418671, 0.08467855786 above.
        kova_test::expect_texts(text, {"0.551    (標準誤差 0.108)", "0.782    (標準誤差 0.0847)"});
        // The curve of x alone: the 30 samples of the unadjusted x above.
        hand_over_form(start++, kova_test::kScaleColumns, c.form);
        ASSERT_EQ(run(kOneTest), 0) << trace;
        expect_curve(kova_test::result_text_lines(*this), "▽ 病気(-)群と病気(+)群の比較    【 x 】", "☆ 感度と特異度の解析結果    【 x 】",
                     c.parts[5]);
    }
}

// Far from 0 the data values of the report keep every digit of their
// singles (before, the range of x read 1000147 and 1000551): the smallest
// and largest x, test 2's best cut-off and the cut-off of test 1's table row
// at 241.8843 (R: sprintf("%.9g", f32(c(146.7747, 551.1752, 266.0083,
// 241.8843) + offset)): 100146.773 100551.172 100266.008 100241.883 and
// 1000146.75 1000551.19 1000266 1000241.88, each printed with the fewest
// digits that give its single back).
TEST_F(KovaroccScales, DataValuesFarFromZero)
{
    const struct {
        ScaledForm form;
        std::vector<std::string> texts;
    } cases[] = {{kova_test::kOffset1e5, {" 100146.77", " 100551.17", "≧ 100266.01 ", " 100241.88 "}},
                 {kova_test::kOffset1e6, {" 1000146.75", " 1000551.2", "≧ 1000266 ", " 1000241.9 "}}};
    int start = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over_form(start++, kova_test::kScaleColumns, c.form);
        ASSERT_EQ(run(kTwoTests), 0) << trace;
        kova_test::expect_texts(kova_test::result_text_lines(*this), c.texts);
    }
}

// Statistics past the digits of a single, each as R gives it at every
// printed digit, with d the disease flag above:
//   the groups of x far apart for their spread: x <- f32(x0 / 100000 + 500 * d);
//     t.test(x[d == 0], x[d == 1], var.equal = TRUE)$statistic -1155712.196578
//     (the single's -1155712.25; var.test P 0.82)
//   x of the disease-present group in a unit 800 times larger: x <- f32(ifelse(d == 1,
//     x0 / 800 + 300, x0)); var(x[d == 0]) / var(x[d == 1]) 566239.446955 (the single's 566239.4375)
//   x nearly a plane of the covariate z and the flag: xx <- f32(0.7 * z0 + 50 * d + w0 / 5000);
//     zz <- f32(z0); summary(lm(xx ~ zz + d))$fstatistic 1507689503.495205 (the single's
//     1507689472; 1507689435.3 from the residual sum of squares taken as a difference)
TEST_F(KovaroccScales, LargeStatisticsKeepEveryDigit)
{
    const std::vector<double>& x0 = kova_test::kScaleColumns[0];
    const struct {
        std::function<double(size_t)> x;
        const char* script;
        const char* text;
    } cases[] = {
        {[&](size_t i) { return x0[i] / 100000 + 500 * kDisease[i]; }, kOneTest, "t =  -1155712.20 "},
        {[&](size_t i) { return kDisease[i] == 1 ? x0[i] / 800 + 300 : x0[i]; }, kOneTest, "F =    566239.45 "},
        {[&](size_t i) {
             return 0.7 * kova_test::kScaleColumns[2][i] + 50 * kDisease[i] + kova_test::kScaleColumns[3][i] / 5000;
         },
         kAdjusted, "Ｆ = 1507689503.5 ( df1 = 2 , df2 = 27 )  P<0.0001"}};
    int start = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::vector<double>> columns = kova_test::kScaleColumns;
        for (size_t i = 0; i < 30; ++i) columns[0][i] = c.x(i);
        hand_over_form(start++, columns, kova_test::kPlain);
        ASSERT_EQ(run(c.script), 0) << trace;
        kova_test::expect_texts(kova_test::result_text_lines(*this), {c.text});
    }
}

// A model F too wide for its line even with the blanks before the P taken
// (about 5e10 with 997 degrees of freedom): the P on a line of its own.
// The test values 0.7 z + 50 d plus a little noise of their own.
TEST_F(KovaroccScales, ModelFTooWideForItsLine)
{
    std::vector<double> disease, x, y, z;
    for (int i = 0; i < 1000; ++i) {
        disease.push_back(i % 3 == 0 ? 1 : 0);
        z.push_back((i * (i % 7 + 1)) % 101);
        y.push_back(i % 10);
        x.push_back(0.7 * z.back() + 50 * disease.back() + ((i * 37) % 11 - 5) * 1e-3);
    }
    std::vector<double> values = disease;
    for (const std::vector<double>* c : {&x, &y, &z}) values.insert(values.end(), c->begin(), c->end());
    analyses_test::hand_over_whole(*this, 1, {"disease", "x", "y", "z"}, 1000, "/d/scale", values);
    ASSERT_EQ(run(kAdjusted), 0) << trace;
    const std::vector<std::string> text = kova_test::result_text_lines(*this);
    const auto model = std::find_if(text.begin(), text.end(), [](const std::string& l) { return l.starts_with("◇ 補正用回帰モデルの有意性"); });
    ASSERT_NE(model, text.end());
    ASSERT_NE(model + 1, text.end());
    EXPECT_TRUE(model->ends_with(" ( df1 = 2 , df2 = 997 )")) << *model;
    EXPECT_EQ(*(model + 1), "    P<0.0001");
}

// The data rounded to eighths in the exact forms: the tests, the best
// cut-off's rates and table, the areas, the table rows but their cut-offs,
// the comparisons and the adjustment model print alike in every form.
TEST_F(KovaroccScales, InvariantsAtExactScales)
{
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    std::vector<std::string> first;
    int start = 1;
    for (const ScaledForm& form : kova_test::kExactForms) {
        SCOPED_TRACE(form.name);
        std::vector<std::string> invariant;
        const auto keep = [&](const std::vector<std::string>& text, const std::string& title, const std::string& table) {
            std::vector<std::string> rows;
            const std::vector<std::string> lines = curve_lines(text, title, table, rows);
            for (size_t i = 5; i < lines.size(); ++i) invariant.push_back(i == 7 ? lines[i].substr(std::min(lines[i].find("(感度"), lines[i].size())) : lines[i]);
            for (const std::string& r : rows) invariant.push_back(r.substr(std::min<size_t>(12, r.size())));
        };
        hand_over_form(start++, exact, form);
        ASSERT_EQ(run(kTwoTests), 0) << trace;
        std::vector<std::string> text = kova_test::result_text_lines(*this);
        keep(text, "▽ 病気(-)群と病気(+)群の比較 (Test1)", "☆ 感度と特異度の解析結果 (Test1)");
        keep(text, "▼ 病気(-)群と病気(+)群の比較 (Test2)", "★ 感度と特異度の解析結果 (Test2)");
        invariant.push_back(kova_test::lines_from(text, "Ｚ（正規分布近似）", 1).at(0));
        hand_over_form(start++, exact, form);
        ASSERT_EQ(run(kAdjusted), 0) << trace;
        text = kova_test::result_text_lines(*this);
        for (const char* label : {"◇ 補正用回帰モデルの有意性", "β("}) invariant.push_back(kova_test::lines_from(text, label, 1).at(0));
        keep(text, "▼ 病気(-)群と病気(+)群の比較(補正前)", "<補正前>");
        ASSERT_GT(invariant.size(), 40u);
        if (first.empty()) first = invariant;
        EXPECT_EQ(invariant, first);
    }
}

// The disease told by w itself with a typed boundary of 72.5 in each form
// (the flags of kDisease), tests x and y: the boundary in the result text
// and on the screen, and y's best cut-off under the figure, keep every
// digit of their singles, as the result text's cut-off does, and the two
// curves of the figure are drawn as in the plain form. Before, the
// boundary printed "100072" and "1.00007E+06", the figure's cut-off
// "100266" and "1.00027E+06", and in small units the end of the range
// ("E-") stayed on the screen beside the boundary. R: f32(72.5 * scale + offset) and the best
// cut-off of y, f32(266.0083 * scale + offset) (CurvesAtEveryScale).
TEST_F(KovaroccScales, TypedBoundaryAndFigureCutOffKeepTheirDigits)
{
    const std::vector<std::pair<double, double>> expected = {
        {72.5, 266.0083008}, {100072.5, 100266.0078}, {1000072.5, 1000266}, {7.25e-05, 0.0002660083119}, {7.25e-06, 2.66008301e-05}};
    std::vector<std::string> plain_figure;
    int start = 1;
    for (size_t f = 0; f < std::size(kova_test::kScaledForms); ++f) {
        const ScaledForm& form = kova_test::kScaledForms[f];
        SCOPED_TRACE(form.name);
        const std::vector<std::vector<double>>& c = kova_test::kScaleColumns;
        analyses_test::hand_over_whole(*this, start++, {"w", "x", "y"}, 30, "/d/scale", kova_test::form_values({c[3], c[0], c[1]}, form));
        ASSERT_EQ(run("key ENTER\nline " + analyses_test::typed_between(72.5, form) +
                      "\nkey y\nkey DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"),
                  0)
            << trace;
        const std::vector<std::string> text = kova_test::result_text_lines(*this);
        const size_t on_screen = trace.find("|    ｢病気の有／無｣を表す変数番号:");
        const size_t figure = trace.find("19|     判別率が最大となる値(2) ≧");
        ASSERT_NE(on_screen, std::string::npos);
        ASSERT_NE(figure, std::string::npos);
        const std::vector<std::pair<std::string, double>> lines = {
            {kova_test::lines_from(text, "(境界値 =", 1).at(0), expected[f].first},
            {trace.substr(trace.find("(境界値 =", on_screen), 40), expected[f].first},
            {trace.substr(figure + 40, 30), expected[f].second},
            {kova_test::lines_from(text, "♪ 判別率が最大となる値", 1).at(0), expected[f].second}};
        // Nothing of the range stays beside the boundary on the screen.
        const size_t boundary_at = trace.find("(境界値 =", on_screen);
        const std::string screen_rest = trace.substr(boundary_at, trace.find('\n', boundary_at) - boundary_at);
        EXPECT_EQ(screen_rest.find_first_not_of(' ', screen_rest.find(')') + 1), std::string::npos) << screen_rest;
        for (const auto& [line, want] : lines) {
            const std::vector<analyses_test::PrintedNumber> n = analyses_test::printed_numbers(line);
            ASSERT_FALSE(n.empty()) << line;
            EXPECT_EQ(static_cast<float>(n[0].value), static_cast<float>(want)) << line;
        }
        std::vector<std::string> figure_items;
        for (const char* kind : {"line c0 solid1", "line c7 dashdotdot1", "circle c0 solid1 r2 filled", "fill c7"})
            for (const std::string& item : drawn_items(std::string("[kovarocc] draw MAINFORM ") + kind)) figure_items.push_back(item);
        ASSERT_GT(figure_items.size(), 20u);
        if (plain_figure.empty()) plain_figure = figure_items;
        EXPECT_EQ(figure_items, plain_figure);
    }
}

}  // namespace
