// kovacase's interval and reference range of the mean (item 7) on one data
// set far from 0 and in small units: the arithmetic and the geometric mean
// with their 90, 95 and 99 % intervals and ranges against R on the same
// singles; the M x 2 table of two files of 20000 samples each; and the
// typed limits that cut data in every form into categories (item 1), split
// one file into controls and cases, divide the strata and part the exposure
// (item 5), each classifying the singles as R does.
#include "kovacase_fixture.h"
#include "csv_columns.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <cstdlib>
#include <cstring>

namespace {

using kovacase_test::Kovacase;
using kova_test::ScaledForm;
using analyses_test::typed_at_value;
using analyses_test::typed_between;

struct Case {
    ScaledForm form;
    // Of x, y and z: the count with the smallest and largest value, the
    // mean and SD, the six bounds, and for values of one sign the same of
    // the geometric mean.
    std::vector<std::vector<std::vector<double>>> variables;
};

// The numbered lines of a variable's block, each from past its label.
std::vector<std::string> block_lines(const std::vector<std::string>& text, const std::string& name)
{
    std::vector<std::string> lines;
    auto at = std::find(text.begin(), text.end(), "◇解析変数 - " + name);
    if (at == text.end()) return lines;
    for (auto l = at + 1; l != text.end() && l->rfind("◇", 0) != 0; ++l) {
        // The recommendation and the note on mixed signs.
        if (l->find("妥当") != std::string::npos || l->find("※") != std::string::npos) continue;
        for (const char* label : {"サンプル数", "算術平均値", "幾何平均値", "信頼区間", "参照範囲"})
            if (l->find(label) != std::string::npos) {
                lines.push_back(l->substr(l->find(label) + std::strlen(label)));
                break;
            }
    }
    return lines;
}

// For each form, in R, with v one of x, y, z of the shared scale data (y11 missing):
//   v <- f32(v0 * scale + offset); v <- v[!is.na(v)]; n <- length(v); t <- qt(c(.95, .975, .995), n - 1)
//   n, min(v), max(v); mean(v), sd(v); mean(v) + c(-1, 1) * t[i] * sd(v) / sqrt(n); mean(v) + c(-1, 1) * t[i] * sd(v)
//   for v all of one sign, l <- log10(v): 10^mean(l), 10^sd(l) and the same bounds of l as powers of 10
TEST_F(Kovacase, MeanIntervalsAtEveryScale)
{
    const std::vector<Case> cases = {
        {kova_test::kPlain,
         {{{30,  146.774704, 551.1751709}, {339.6997996, 133.0469376}, {298.4264132,  380.973186}, {290.0192566, 389.3803426}, {272.7446052,  406.654994}, {113.6361521, 565.7634471}, {67.58825898, 611.8113402}, {-27.02890379,  706.428503}, {313.5022607,  1.51724347}, {275.4699944, 356.7853829}, {268.3079403, 366.3092018}, {254.1707263, 386.6836629}, {154.3848792, 636.6145954}, {133.6414126, 735.4282293}, {99.35333819, 989.2336707}},
          {{29, 126.9957962,  476.473999}, {321.8262779, 98.61302549}, {290.6752038,  352.977352}, {284.3158891, 359.3366667}, {271.2254735, 372.4270823}, {154.0726097, 489.5799461}, {119.8266522, 523.8259036}, {49.33260693, 594.3199489}, {305.2082083, 1.414848305}, {273.5194105, 340.5683358}, {267.4664032, 348.2757061}, {255.4248868, 364.6944963}, {169.1293472, 550.7740197}, {149.9274027, 621.3143743}, {116.9890623,  796.245808}},
          {{30, -5.912199974,  187.428299}, {100.1795003, 50.97833551}, { 84.3651676,  115.993833}, {  81.143877, 119.2151236}, {74.52491235, 125.8340883}, {13.56083269,  186.798168}, {-4.082902572, 204.4419032}, {-40.33646508, 240.6954657}}}},
        {kova_test::kOffset1e5,
         {{{30, 100146.7734, 100551.1719}, {100339.6997,  133.047132}, {100298.4263, 100380.9732}, {100290.0191, 100389.3804}, {100272.7444,  100406.655}, {100113.6358, 100565.7637}, {100067.5878, 100611.8117}, { 99972.9705,  100706.429}, {100339.6145, 1.001326674}, {100298.3549,  100380.891}, {100289.9527, 100389.3009}, {100272.6903, 100406.5834}, {100113.8344, 100565.9037}, {100067.9066, 100612.0601}, {99973.60231, 100706.9667}},
          {{29, 100126.9922, 100476.4766}, {100321.8257, 98.61369471}, {100290.6744,  100352.977}, {100284.3151, 100359.3363}, {100271.2246, 100372.4268}, {100154.0709, 100489.5805}, {100119.8247, 100523.8267}, {100049.3302, 100594.3212}, {100321.7789, 1.000983553}, {100290.6294, 100352.9381}, {100284.2716, 100359.3002}, {100271.1856, 100372.3978}, {100154.1479, 100489.6904}, {100119.9615, 100524.0032}, {100049.6266, 100594.6715}},
          {{30, 99994.08594, 100187.4297}, {100100.1794, 50.97885581}, {100084.3649, 100115.9939}, {100081.1436, 100119.2152}, {100074.5246, 100125.8343}, {100013.5599,  100186.799}, {99995.91596, 100204.4429}, {99959.66203, 100240.6968}, {100100.1669, 1.000509437}, {100084.3527, 100115.9835}, {100081.1318, 100119.2056}, {100074.5139, 100125.8265}, {100013.5799, 100186.8288}, {99995.95186, 100204.4905}, { 99959.7402, 100240.7908}}}},
        {kova_test::kOffset1e6,
         {{{30,  1000146.75, 1000551.188}, {1000339.696, 133.0501912}, {1000298.421,  1000380.97}, {1000290.014, 1000389.378}, {1000272.739, 1000406.653}, {1000113.627, 1000565.765}, {1000067.578, 1000611.814}, {999972.9582, 1000706.434}, {1000339.687, 1.000133012}, {1000298.414, 1000380.962}, {1000290.007,  1000389.37}, {1000272.734, 1000406.645}, {1000113.647, 1000565.779}, { 1000067.61, 1000611.839}, {999973.0216, 1000706.487}},
          {{29,     1000127,   1000476.5}, {1000321.832, 98.61730334}, {1000290.679, 1000352.984}, { 1000284.32, 1000359.344}, {1000271.229, 1000372.435}, {1000154.071, 1000489.593}, {1000119.824,  1000523.84}, {1000049.326, 1000594.337}, {1000321.827, 1.000098591}, {1000290.675,  1000352.98}, {1000284.316,  1000359.34}, {1000271.225, 1000372.432}, {1000154.079, 1000489.604}, {1000119.837, 1000523.858}, {1000049.356, 1000594.372}},
          {{30, 999994.0625, 1000187.438}, {1000100.177, 50.97392283}, {1000084.364,  1000115.99}, {1000081.143, 1000119.211}, {1000074.525, 1000125.829}, {1000013.566, 1000186.788}, {999995.9237,  1000204.43}, {999959.6733, 1000240.681}, {1000100.176,  1.00005097}, {1000084.363, 1000115.989}, {1000081.142,  1000119.21}, {1000074.524, 1000125.829}, {1000013.568, 1000186.791}, {999995.9273, 1000204.435}, {999959.6811,  1000240.69}}}},
        {kova_test::kScaled1e6,
         {{{30, 0.0001467747061, 0.0005511752097}, {0.0003396998053, 0.0001330469439}, {0.000298426417, 0.0003809731936}, {0.00029001926, 0.0003893803506}, {0.0002727446077, 0.0004066550029}, {0.0001136361472, 0.0005657634634}, {6.758825192e-05, 0.0006118113587}, {-2.702891528e-05, 0.0007064285259}, {0.0003135022649,  1.51724348}, {0.0002754699976, 0.0003567853884}, {0.0002683079433, 0.0003663092076}, {0.0002541707289, 0.0003866836694}, {0.0001543848797, 0.000636614611}, {0.0001336414127, 0.000735428249}, {9.935333777e-05, 0.0009892337018}},
          {{29, 0.0001269958011, 0.0004764740006}, {0.0003218262753, 9.861302469e-05}, {0.0002906752015, 0.0003529773492}, {0.0002843158868, 0.0003593366638}, {0.0002712254714, 0.0003724270793}, {0.0001540726085, 0.0004895799422}, {0.0001198266513, 0.0005238258994}, {4.93326066e-05, 0.0005943199441}, {0.000305208206, 1.414848302}, {0.0002735194086, 0.000340568333}, {0.0002674664014, 0.0003482757032}, {0.0002554248851, 0.0003646944932}, {0.0001691293465, 0.0005507740137}, {0.0001499274022, 0.0006213143671}, {0.000116989062, 0.0007962457976}},
          {{30, -5.912199867e-06, 0.0001874283043}, {0.0001001795003, 5.097833591e-05}, {8.436516748e-05, 0.0001159938332}, {8.114387685e-05, 0.0001192151238}, {7.452491214e-05, 0.0001258340885}, {1.356083201e-05, 0.0001867981686}, {-4.082903386e-06, 0.000204441904}, {-4.033646617e-05, 0.0002406954668}}}},
        {kova_test::kScaled1e7,
         {{{30, 1.467747006e-05, 5.51175217e-05}, {3.396998063e-05, 1.330469473e-05}, {2.984264169e-05, 3.809731957e-05}, {2.900192597e-05, 3.893803529e-05}, {2.72744607e-05, 4.066550056e-05}, {1.136361424e-05, 5.657634702e-05}, {6.758824594e-06, 6.118113667e-05}, {-2.702892369e-06, 7.064285363e-05}, {3.135022645e-05, 1.517243499}, {2.754699962e-05, 3.567853893e-05}, {2.683079417e-05, 3.663092089e-05}, {2.54170727e-05, 3.866836713e-05}, {1.543848762e-05, 6.366146237e-05}, {1.336414091e-05, 7.354282668e-05}, {9.935333422e-06, 9.892337345e-05}},
          {{29, 1.269958011e-05, 4.764740152e-05}, {3.218262765e-05, 9.861302691e-06}, {2.906752019e-05, 3.529773511e-05}, {2.843158871e-05, 3.593366658e-05}, {2.712254714e-05, 3.724270816e-05}, {1.540726059e-05, 4.895799471e-05}, {1.198266479e-05, 5.238259051e-05}, {4.933260159e-06, 5.943199513e-05}, {3.052082066e-05, 1.414848309}, {2.735194086e-05, 3.405683341e-05}, {2.674664013e-05, 3.482757045e-05}, {2.554248849e-05, 3.646944948e-05}, {1.691293454e-05, 5.507740195e-05}, {1.499274009e-05, 6.213143748e-05}, {1.169890606e-05, 7.962458103e-05}},
          {{30, -5.912199867e-07, 1.874283043e-05}, {1.001795e-05, 5.097833578e-06}, {8.436516724e-06, 1.159938329e-05}, {8.114387662e-06, 1.192151235e-05}, {7.452491193e-06, 1.258340882e-05}, {1.356083195e-06, 1.867981681e-05}, {-4.082903404e-07, 2.044419035e-05}, {-4.03364661e-06, 2.406954662e-05}}}},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        analyses_test::hand_over_whole(*this, start++, {"x", "y", "z", "w"}, 30, "/d/scale",
                                       kova_test::form_values(kova_test::kScaleColumns, c.form));
        // Item 7, variables 1, 2 and 3.
        ASSERT_EQ(run("key UP\nkey ENTER\nkey ENTER\nkey y\nkey ENTER\nkey y\nkey ENTER\nkey n\n"), 0) << trace;
        const std::vector<std::string> text = kova_test::result_text_lines(*this);
        for (size_t v = 0; v < 3; ++v) {
            const std::vector<std::string> lines = block_lines(text, std::string(1, "xyz"[v]));
            ASSERT_EQ(lines.size(), c.variables[v].size()) << "xyz"[v];
            for (size_t i = 0; i < lines.size(); ++i)
                EXPECT_TRUE(analyses_test::printed_near(lines[i], c.variables[v][i])) << lines[i];
        }
        // The pictures label the mean they suggest (x's geometric one in the
        // plain and small forms) with three significant digits at least, R's
        // means above rounded: never 0, never 1.00034E+06.
        const char* const labels[][3] = {{"314", "322", "100"},
                                         {"100340", "100322", "100100"},
                                         {"1000340", "1000322", "1000100"},
                                         {"3.14E-04", "3.22E-04", "1.00E-04"},
                                         {"3.14E-05", "3.22E-05", "1.00E-05"}};
        for (const char* label : labels[start - 2])
            EXPECT_TRUE(has(std::string(",370 \"") + label + "\"\n")) << label << trace;
        // The smallest and largest x with every digit their singles hold.
        if (c.form.name == kova_test::kOffset1e6.name) {
            const std::string bounds = "      サンプル数＝ 30  (最小 1000146.75 ～ 最大 1000551.2 )";
            EXPECT_NE(std::find(text.begin(), text.end(), bounds), text.end()) << trace;
        }
    }
}

// Two files of 20000 samples each (40000 pooled): controls coded 0, 1, 2
// 9000, 7000 and 4000 times, cases 6000, 8000 and 6000 times; the M x 2
// table (item 2) and its collapse to (-) = 0 against (+) = 1 or over. R:
//   chisq.test(matrix(c(9000, 7000, 4000, 6000, 8000, 6000), 3), correct = FALSE) 1066.667;
//   t2 <- matrix(c(9000, 11000, 6000, 14000), 2): chisq.test(t2, correct = FALSE) 960,
//   chisq.test(t2) 959.3601; or <- 9000 * 14000 / (6000 * 11000) 1.909091 and
//   or * exp(c(-1, 1) * 1.96 * sqrt(1/9000 + 1/6000 + 1/11000 + 1/14000)) 1.832184 1.989226;
//   (14000 / 20000) / (11000 / 20000) 1.272727, its limits with
//   sqrt(1/14000 - 1/20000 + 1/11000 - 1/20000): 1.253183 1.292576;
//   (14000 / 25000) / (6000 / 15000) 1.4 with sqrt(1/14000 - 1/25000 + 1/6000 - 1/15000):
//   1.368893 1.431814 (every P below 0.0001).
TEST_F(Kovacase, TwoFilesPastTheSixteenBitCount)
{
    std::vector<double> controls, cases;
    for (auto [code, n] : std::vector<std::pair<double, int>>{{0, 9000}, {1, 7000}, {2, 4000}})
        controls.insert(controls.end(), static_cast<size_t>(n), code);
    for (auto [code, n] : std::vector<std::pair<double, int>>{{0, 6000}, {1, 8000}, {2, 6000}})
        cases.insert(cases.end(), static_cast<size_t>(n), code);
    hand_over(1, {"exposure"}, 20000, "/d/controls", controls);
    hand_over(2, {"exposure"}, 20000, "/d/cases", cases);
    // Item 2, two files, the exposure in both, no further pair.
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey ENTER\nkey 2\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\n"), 0)
        << trace;
    const std::vector<std::string> text = kova_test::result_text_lines(*this);
    struct Line {
        const char* label;
        int skip;
        const char* after;  // the numbers from past this text
        std::vector<double> numbers;
    };
    const Line lines[] = {{"               0 ", 0, "", {0, 9000, 6000}},
                          {"               1 ", 0, "", {1, 7000, 8000}},
                          {"               2 ", 0, "", {2, 4000, 6000}},
                          {"χ2値", 0, "=", {1066.667, 0.0001}},
                          {"自由度", 0, "=", {2}},
                          {"( - )", 0, ")", {9000, 6000}},
                          {"( + )", 0, ")", {11000, 14000}},
                          {"χ2値", 1, "=", {960, 0.0001}},
                          {"χ2値(Yates)", 0, "=", {959.3601, 0.0001}},
                          {"自由度", 1, "=", {1}},
                          {"Odds 比", 0, "=", {1.909091, 95, 1.832184, 1.989226}},
                          {"相対危険(RR)", 0, "=", {1.272727, 95, 1.253183, 1.292576}},
                          {"相対危険(RR)", 1, "=", {1.4, 95, 1.368893, 1.431814}}};
    for (const Line& l : lines) {
        const std::vector<std::string> found = kova_test::lines_from(text, l.label, 1, l.skip);
        ASSERT_EQ(found.size(), 1u) << l.label;
        const std::string part = found[0].substr(found[0].find(l.after) + std::strlen(l.after));
        EXPECT_TRUE(analyses_test::printed_near(part, l.numbers)) << found[0];
    }
}

// The 2 x 2 table of two files of 20000 samples each, nearly separated, so
// that its chi-squares pass the digits of a single. R:
//   t <- matrix(c(19003, 997, 2011, 17989), 2)
//   chisq.test(t, correct = FALSE)$statistic 28947.214926,
//   chisq.test(t)$statistic 28943.807869 (the single's 28943.808594)
TEST_F(Kovacase, LargeChiSquaresKeepEveryDigit)
{
    std::vector<double> controls(19003, 0.0), cases(2011, 0.0);
    controls.insert(controls.end(), 997, 1.0);
    cases.insert(cases.end(), 17989, 1.0);
    hand_over(1, {"exposure"}, 20000, "/d/controls", controls);
    hand_over(2, {"exposure"}, 20000, "/d/cases", cases);
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey ENTER\nkey 2\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\n"), 0)
        << trace;
    kova_test::expect_texts(kova_test::result_text_lines(*this),
                            {"χ2値       =   28947.215 ", "χ2値(Yates)=   28943.808 "});
}

// Item 1 on x (cut at x12 itself and at 400.5) and y (at y8 and y13
// themselves and at 420; y11 missing), in every form, put in place and
// saved: each value equal to a limit falls in the category below it, so
// the codes and counts are the same in every form. R, in each form, with
// the limits typed as typed_at_value and typed_between give them:
//   lx <- f32(as.numeric(typed)); findInterval(f32(x0 * scale + offset), lx, left.open = TRUE)
// (the same with y); tabulate(codes + 1) 11 9 10 and 8 12 4 5. Limits held
// wider than the data would put x12, y8 and y13 a category higher in some
// forms. z and w are saved as the singles they were.
TEST_F(Kovacase, CategoriesAtEveryScale)
{
    const std::vector<double> x_codes = {2, 1, 2, 0, 1, 2, 2, 0, 2, 1, 0, 0, 1, 2, 1,
                                         2, 2, 1, 2, 0, 1, 1, 0, 1, 0, 0, 2, 0, 0, 0};
    const std::vector<double> y_codes = {2, 1, 3, 0, 1, 3, 3, 0, 2, 1, -999, 1, 1, 2, 0,
                                         2, 1, 1, 3, 0, 1, 1, 1, 1, 0, 0, 3, 1, 0, 0};
    const std::vector<std::vector<double>>& c = kova_test::kScaleColumns;
    int start = 1;
    for (const ScaledForm& form : kova_test::kScaledForms) {
        SCOPED_TRACE(form.name);
        const std::vector<double> values = kova_test::form_values(c, form);
        analyses_test::hand_over_whole(*this, start, {"x", "y", "z", "w"}, 30, "/d/scale", values);
        const std::string file = "scaled" + std::to_string(start++);
        // Item 1, x and y marked; three categories of x, four of y, neither
        // corrected nor shifted; put in place and saved.
        ASSERT_EQ(run("key DOWN\nkey ENTER\nkey 1\nkey DOWN\nkey 1\nkey ESC\n"
                      "line 3\nline " + typed_at_value(c[0][11], form) + "\nline " + typed_between(400.5, form) +
                      "\nkey n\nkey n\n"
                      "line 4\nline " + typed_at_value(c[1][7], form) + "\nline " + typed_at_value(c[1][12], form) +
                      "\nline " + typed_between(420, form) + "\nkey n\nkey n\n"
                      "key n\nkey ENTER\nfile " + file + "\nkey ENTER\n"),
                  0)
            << trace;
        // The ranges on the screen with every digit their singles hold (R:
        // f32(range(x0) + 1e6) 1000146.75 1000551.1875, of y 1000127 1000476.5).
        if (form.name == kova_test::kOffset1e6.name) {
            for (const char* range : {"[最小値 1000146.75 - 最大値 1000551.2 ]", "[最小値 1000127 - 最大値 1000476.5 ]"})
                EXPECT_TRUE(has(range)) << range << trace;
        }
        for (const char* shown : {"第 0カテゴリ－の数       11", "第 1カテゴリ－の数        9", "第 2カテゴリ－の数       10",
                                  "第 0カテゴリ－の数        8", "第 1カテゴリ－の数       12", "第 2カテゴリ－の数        4",
                                  "第 3カテゴリ－の数        5"})
            EXPECT_TRUE(has(shown)) << shown;
        const std::vector<std::string> saved = kova_test::csv_values_by_variable(work(file + ".csv"));
        ASSERT_EQ(saved.size(), 120u);
        std::vector<double> got;
        for (const std::string& v : saved) got.push_back(std::atof(v.c_str()));
        EXPECT_EQ(std::vector<double>(got.begin(), got.begin() + 30), x_codes);
        EXPECT_EQ(std::vector<double>(got.begin() + 30, got.begin() + 60), y_codes);
        for (size_t i = 60; i < 120; ++i)
            EXPECT_EQ(static_cast<float>(got[i]), static_cast<float>(values[i])) << "value " << i + 1 << ": " << saved[i];
    }
}

// Item 5 on one file in every form: split into controls and cases by w at
// w16 itself (values equal to it are controls), stratified by z at z17 and
// z2 themselves, the exposure y (y11 missing) parted at y5 = y12 itself.
// The stratum tables, the pooled and the crude lines are those of R in
// every form, and the typed limits print with every digit they hold. R, in
// each form (v <- f32(v0 * scale + offset), each limit f32 of its value):
//   g <- factor(w <= w[16], c(TRUE, FALSE)); s <- findInterval(z, c(z[17], z[2]), left.open = TRUE)
//   e <- factor(y > y[5], c(FALSE, TRUE)); tab <- table(e, g, s)
//   strata X1..X4: 0 0 2 8, 1 2 4 2, 7 3 0 0; crude D C B A 8 5 6 10
//   mantelhaen.test(tab): 0.05, p 0.8230632738, 0.25, 0.0132171462 4.7287061114
//   chisq.test(apply(tab, 1:2, sum)): 0.8367044414, p 0.3603410064
//   (10 * 8 / (6 * 5)) * exp(c(-1, 1) * 1.96 * sqrt(1/10 + 1/6 + 1/5 + 1/8)):
//   2.666666667, 0.590491385 12.042700863
TEST_F(Kovacase, MantelHaenszelLimitsAtEveryScale)
{
    const std::vector<std::vector<double>>& c = kova_test::kScaleColumns;
    int start = 1;
    for (const ScaledForm& form : kova_test::kScaledForms) {
        SCOPED_TRACE(form.name);
        analyses_test::hand_over_whole(*this, start++, {"x", "y", "z", "w"}, 30, "/d/scale",
                                       kova_test::form_values(c, form));
        const std::string split = typed_at_value(c[3][15], form), bound1 = typed_at_value(c[2][16], form),
                          bound2 = typed_at_value(c[2][1], form), exposure = typed_at_value(c[1][4], form);
        // Item 5, one file split by w (the midpoint declined); z in three
        // strata; y the factor; the two pauses; no further analysis.
        ASSERT_EQ(run("key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nkey 1\n"
                      "key DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nkey n\nline " + split + "\nkey ENTER\n"
                      "key DOWN\nkey DOWN\nkey ENTER\nline 3\nline " + bound1 + "\nline " + bound2 + "\n"
                      "key UP\nkey UP\nkey ENTER\nline " + exposure + "\nkey ENTER\nkey ENTER\nkey n\nkey n\n"),
                  0)
            << trace;
        EXPECT_TRUE(has("境界値以下のデータは第１群(対照群)に割振られました  (   15 個)")) << trace;
        // R: f32(range(z0) + 1e6) 999994.0625 1000187.4375; of y as above.
        if (form.name == kova_test::kOffset1e6.name) {
            for (const char* range : {"最小値 999994.06 ～ 最大値 1000187.44 》 z", "(最小値= 1000127 ～ 最大値= 1000476.5 )"})
                EXPECT_TRUE(has(range)) << range << trace;
        }
        const std::vector<std::string> text = kova_test::result_text_lines(*this);
        analyses_test::expect_printed(text, {{"層別化変数は", 0, {3}},
                                             {"第 1 層別化データ", 1, {0, 0}},
                                             {"第 1 層別化データ", 3, {2, 8}},
                                             {"第 2 層別化データ", 1, {1, 2}},
                                             {"第 2 層別化データ", 3, {4, 2}},
                                             {"第 3 層別化データ", 1, {7, 3, 8, 5}},
                                             {"第 3 層別化データ", 3, {0, 0, 6, 10}},
                                             {"によるχ2値", 0, {2, 0.05, 0.8231}},
                                             {"Odds ratio =", 0, {0.25}},
                                             {"信頼区間", 0, {95, 0.0132171462, 4.7287061114}},
                                             {"(Yates)", 0, {2, 0.8367044414, 0.3603}},
                                             {"総計の Odds比", 0, {2.666666667, 95, 0.590491385, 12.042700863}}});
        // The limits read back as the singles typed.
        const std::pair<const char*, const std::string*> limits[] = {
            {"この境界値(上限値)", &exposure}, {"第 1 層別化データ", &bound1}, {"第 2 層別化データ", &bound2}};
        for (const auto& [label, typed] : limits) {
            const std::string line = analyses_test::line_at(text, label, 0);
            const std::vector<double> numbers = analyses_test::numbers_in(line);
            ASSERT_FALSE(numbers.empty()) << line;
            EXPECT_EQ(static_cast<float>(numbers.back()), static_cast<float>(std::atof(typed->c_str()))) << line;
        }
    }
}

}  // namespace

namespace {

// Samples of two 0/1 variables with the counts of the cells (0, 0), (1, 0),
// (0, 1), (1, 1), as one column after the other.
std::vector<double> two_codes(std::array<int, 4> n)
{
    std::vector<double> first, second;
    const double codes[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (size_t i = 0; i < 4; ++i) {
        first.insert(first.end(), static_cast<size_t>(n[i]), codes[i][0]);
        second.insert(second.end(), static_cast<size_t>(n[i]), codes[i][1]);
    }
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// Counts far past 32767: the Mantel-Haenszel analysis (item 5) and the
// synergy index (item 4) of a control file of 20004 and a case file of 20000
// samples (40004 pooled), and the paired study (item 3) of 30003 pairs in one
// file, whose chi-square of 8989 keeps its last decimal. R:
//   mantelhaen.test(array(c(7001, 3003, 6007, 3997, 5999, 4001, 4003, 5993), c(2, 2, 2))):
//     934.2134, 1.877507, 1.802784 1.955327
//   t <- matrix(c(13000, 7004, 10010, 9990), 2); chisq.test(t) 912.5868;
//     or <- 13000 * 9990 / (10010 * 7004) 1.852374, or * exp(c(-1, 1) * 1.96 * sqrt(sum(1 / t))) 1.779468 1.928267
//   cases x <- c(5003, 5011, 4007, 5979), controls y <- c(9001, 4999, 3998, 2002):
//     o10 <- x[2] * y[1] / (x[1] * y[2]) 1.803439, o01 <- x[3] * y[1] / (x[1] * y[3]) 1.803171,
//     o11 <- x[4] * y[1] / (x[1] * y[4]) 5.373098, (o11 - 1) / (o10 + o01 - 2) 2.721941 and its
//     bounds exp(log(S) + c(-1, 1) * z * SE) with the delta-method SE: 2.508652 2.953365 (z 1.645), 2.469758 2.999875
//   mcnemar.test(matrix(c(15000, 9000, 3, 6000), 2)) 8989.005; ci <- binom.test(9000, 9003)$conf.int;
//     ci / (1 - ci) 1026.216 14550.020
TEST_F(Kovacase, StrataSynergyAndPairsPastTheSixteenBitCount)
{
    // Columns (stratum 1 or 2, factor 0 or 1): per stratum the unexposed, then the exposed.
    auto strata = [](int unexposed1, int exposed1, int unexposed2, int exposed2) {
        std::vector<double> stratum, factor;
        for (auto [n, z, x] : {std::tuple{unexposed1, 1, 0}, {exposed1, 1, 1}, {unexposed2, 2, 0}, {exposed2, 2, 1}}) {
            stratum.insert(stratum.end(), static_cast<size_t>(n), z);
            factor.insert(factor.end(), static_cast<size_t>(n), x);
        }
        stratum.insert(stratum.end(), factor.begin(), factor.end());
        return stratum;
    };
    hand_over(1, {"age", "smoking"}, 20004, "/d/controls", strata(7001, 3003, 5999, 4001));
    hand_over(2, {"age", "smoking"}, 20000, "/d/cases", strata(6007, 3997, 4003, 5993));
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nkey 2\nkey ENTER\nkey ENTER\n"
                  "key ENTER\nline 2\nline 1\nkey ENTER\nkey ENTER\nkey n\nkey n\n"),
              0)
        << trace;
    analyses_test::expect_printed(kova_test::result_text_lines(*this),
                                  {{"第 1 層別化データ", 1, {7001, 6007}},
                                   {"第 2 層別化データ", 3, {4001, 5993, 7004, 9990}},
                                   {"によるχ2値", 0, {2, 934.2134, 0.0001}},
                                   {"Odds ratio =", 0, {1.877507}},
                                   {"信頼区間", 0, {95, 1.802784, 1.955327}},
                                   {"(Yates)", 0, {2, 912.5868, 0.0001}},
                                   {"総計の Odds比", 0, {1.852374, 95, 1.779468, 1.928267}}});

    hand_over(3, {"smoking", "drinking"}, 20000, "/d/controls", two_codes({9001, 4999, 3998, 2002}));
    hand_over(4, {"smoking", "drinking"}, 20000, "/d/cases", two_codes({5003, 5011, 4007, 5979}));
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nkey 2\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\n"
                  "key ENTER\n"),
              0)
        << trace;
    analyses_test::expect_printed(kova_test::result_text_lines(*this),
                                  {{"( - )  5003", 0, {5003, 5011, 9001, 4999}},
                                   {"( + )  4007", 0, {4007, 5979, 3998, 2002}},
                                   {"( - )     1", 0, {1, 1.803439}},
                                   {"( - )     1", 2, {1.803171, 5.373098}},
                                   {"相乗作用指数 =", 0, {2.721941, 90, 2.508652, 2.953365, 95, 2.469758, 2.999875}}});

    std::vector<double> pairs = two_codes({15000, 3, 9000, 6000});
    hand_over(5, {"control", "case"}, 30003, "/d/pairs", pairs);
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey n\nkey ENTER\nkey ENTER\nkey y\nkey n\n"), 0)
        << trace;
    analyses_test::expect_printed(kova_test::result_text_lines(*this),
                                  {{"患   ( - )", 0, {15000, 3}},
                                   {"者   ( + )", 0, {9000, 6000}},
                                   {"McNemar検定", 0, {2, 8989.005, 0.0001}},
                                   {"Odds比", 0, {3000}},
                                   {"信頼区間", 0, {95, 1026.216, 14550.02}}});
    // 8996^2 / 9003 = 8989.00544, 8989.00586 as a single.
    kova_test::expect_texts(kova_test::result_text_lines(*this), {"χ2値 =  8989.005 "});
}
