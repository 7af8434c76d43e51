// kovapart on one data set far from 0 and in small units: the basic
// statistics, the correlation, and the partial correlations given two
// confounders and given one, with their P, against R on the same singles;
// and the statistics that a shift or a unit leaves alone, identical in the
// exact forms.
#include "kovapart_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"
#include "text.h"

#include <algorithm>

using namespace kovapart_test;
using kova_test::ScaledForm;

namespace {

struct Case {
    ScaledForm form;
    std::vector<analyses_test::ExpectedNumbers> lines;
};

class KovapartScaleForms : public Kovapart {
protected:
    // x the row, y the column, z and w the confounders, of `columns` in
    // `form`: the partial correlation given both, then (repeated) given w;
    // the result text's lines.
    std::vector<std::string> run_form(int start, const std::vector<std::vector<double>>& columns, const ScaledForm& form)
    {
        act("kovadatc", start,
            {{"kovatemp.tmp", frame_test::task_header({"x", "y", "z", "w"}, 30, "/d/scale")},
             {"kovatemp.dat", kova_test::scaled_values(columns, form)}},
            {"kovatemp.tmp"});
        EXPECT_EQ(run("key ENTER\nkey 1\nkey DOWN\nkey 2\nkey DOWN\nkey 3\nkey DOWN\nkey 3\nkey ESC\nline 2\nkey y\nline 1\nline 2\n"
                      "key n\nkey n\n"),
                  0)
            << trace;
        std::vector<std::string> lines = work_lines("kovatemp.tmp");
        for (std::string& l : lines) l = kova::from_sjis(l);
        return lines;
    }
};

// The 29 complete samples. For each form, in R (scaled_data.h's f32):
//   D <- cbind(x, y, z, w), each f32(v0 * scale + offset); D <- D[complete.cases(D), ]
//   each column's mean, sd, min, max; R <- cor(D); R[1, 2] (its row V002 reads as 2 first)
//   given the columns g: S <- solve(R[c(1, 2, g), c(1, 2, g)]); r <- -S[1, 2] / sqrt(S[1, 1] * S[2, 2]),
//   2 * pt(-abs(r) * sqrt(df / (1 - r^2)), df), df 25 given z and w, 26 given w
// Each number within one unit of its printed last digit.
const std::vector<Case> kCases = {
    {kova_test::kPlain,
     {
         {{"(最小値", "              1  "}, {1, 344.15961693, 133.10023965, 146.77470398, 551.1751709}},
         {{"(最小値", "              2  "}, {2, 321.8262779, 98.613025493, 126.9957962, 476.47399902}},
         {{"(最小値", "              3  "}, {3, 99.864307272, 51.850919011, -5.9121999741, 187.42829895}},
         {{"(最小値", "              4  "}, {4, 73.308055023, 26.170578326, 16.635599136, 130.6907959}},
         {{"● 単相関係数", "V002"}, {2, 0.95624939582}},
         {{"交絡変数 : z", "● 偏相関係数", "V002"}, {2, 0.87525137141}},
         {{"交絡変数 : z", "確率値", "V002"}, {2, 2.3195093124e-09}},
         {{"交絡変数 : z", "確率値", "交絡変数 : w", "● 偏相関係数", "V002"}, {2, 0.9409641713}},
         {{"交絡変数 : z", "確率値", "交絡変数 : w", "確率値", "V002"}, {2, 9.6261011182e-14}},
     }},
    {kova_test::kOffset1e5,
     {
         {{"(最小値", "              1  "}, {1, 100344.15948, 133.10051813, 100146.77344, 100551.17188}},
         {{"(最小値", "              2  "}, {2, 100321.8257, 98.613694711, 100126.99219, 100476.47656}},
         {{"(最小値", "              3  "}, {3, 100099.86422, 51.85144695, 99994.085938, 100187.42969}},
         {{"(最小値", "              4  "}, {4, 100073.30765, 26.17104055, 100016.63281, 100130.6875}},
         {{"● 単相関係数", "V002"}, {2, 0.95624674804}},
         {{"交絡変数 : z", "● 偏相関係数", "V002"}, {2, 0.87525376913}},
         {{"交絡変数 : z", "確率値", "V002"}, {2, 2.3189833961e-09}},
         {{"交絡変数 : z", "確率値", "交絡変数 : w", "● 偏相関係数", "V002"}, {2, 0.94096507579}},
         {{"交絡変数 : z", "確率値", "交絡変数 : w", "確率値", "V002"}, {2, 9.6242338163e-14}},
     }},
    {kova_test::kOffset1e6,
     {
         {{"(最小値", "              1  "}, {1, 1000344.1552, 133.10410594, 1000146.75, 1000551.1875}},
         {{"(最小値", "              2  "}, {2, 1000321.8319, 98.617303338, 1000127, 1000476.5}},
         {{"(最小値", "              3  "}, {3, 1000099.8621, 51.846459391, 999994.0625, 1000187.4375}},
         {{"(最小値", "              4  "}, {4, 1000073.306, 26.168737658, 1000016.625, 1000130.6875}},
         {{"● 単相関係数", "V002"}, {2, 0.9562325581}},
         {{"交絡変数 : z", "● 偏相関係数", "V002"}, {2, 0.87521504329}},
         {{"交絡変数 : z", "確率値", "V002"}, {2, 2.3274908361e-09}},
         {{"交絡変数 : z", "確率値", "交絡変数 : w", "● 偏相関係数", "V002"}, {2, 0.9409033068}},
         {{"交絡変数 : z", "確率値", "交絡変数 : w", "確率値", "V002"}, {2, 9.7525225027e-14}},
     }},
    {kova_test::kScaled1e6,
     {
         {{"(最小値", "              1  "}, {1, 0.00034415962251, 0.00013310024622, 0.00014677470608, 0.00055117520969}},
         {{"(最小値", "              2  "}, {2, 0.00032182627534, 9.8613024687e-05, 0.00012699580111, 0.00047647400061}},
         {{"(最小値", "              3  "}, {3, 9.9864307262e-05, 5.1850919412e-05, -5.9121998675e-06, 0.00018742830434}},
         {{"(最小値", "              4  "}, {4, 7.3308054888e-05, 2.6170578209e-05, 1.6635600332e-05, 0.00013069079432}},
         {{"● 単相関係数", "V002"}, {2, 0.95624939064}},
         {{"交絡変数 : z", "● 偏相関係数", "V002"}, {2, 0.87525133517}},
         {{"交絡変数 : z", "確率値", "V002"}, {2, 2.3195172634e-09}},
         {{"交絡変数 : z", "確率値", "交絡変数 : w", "● 偏相関係数", "V002"}, {2, 0.940964159}},
         {{"交絡変数 : z", "確率値", "交絡変数 : w", "確率値", "V002"}, {2, 9.6261265014e-14}},
     }},
    {kova_test::kScaled1e7,
     {
         {{"(最小値", "              1  "}, {1, 3.4415962357e-05, 1.3310024973e-05, 1.4677470062e-05, 5.5117521697e-05}},
         {{"(最小値", "              2  "}, {2, 3.2182627647e-05, 9.8613026909e-06, 1.2699580111e-05, 4.7647401516e-05}},
         {{"(最小値", "              3  "}, {3, 9.986430698e-06, 5.1850919284e-06, -5.9121998675e-07, 1.8742830434e-05}},
         {{"(最小値", "              4  "}, {4, 7.3308054409e-06, 2.6170577856e-06, 1.6635600559e-06, 1.3069079614e-05}},
         {{"● 単相関係数", "V002"}, {2, 0.95624939482}},
         {{"交絡変数 : z", "● 偏相関係数", "V002"}, {2, 0.87525133139}},
         {{"交絡変数 : z", "確率値", "V002"}, {2, 2.3195180913e-09}},
         {{"交絡変数 : z", "確率値", "交絡変数 : w", "● 偏相関係数", "V002"}, {2, 0.94096415947}},
         {{"交絡変数 : z", "確率値", "交絡変数 : w", "確率値", "V002"}, {2, 9.6261255461e-14}},
     }},
};

TEST_F(KovapartScaleForms, PartialCorrelationsAtEveryScale)
{
    int start = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form.name);
        analyses_test::expect_numbers(run_form(start++, kova_test::kScaleColumns, c.form), c.lines);
        // The P values of about 1e-9 and 1e-13 keep three significant digits ("2.32E-09").
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{});
    }
}

// Everything from the correlations on does not change with a shift or a
// unit: the data rounded to eighths print it alike in every exact form.
TEST_F(KovapartScaleForms, InvariantsAlikeInExactForms)
{
    const auto invariant = [](const std::vector<std::string>& lines) {
        const auto from = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("● 単相関係数") == 0; });
        return std::vector<std::string>(from, lines.end());
    };
    const std::vector<std::vector<double>> columns = kova_test::exact_columns(kova_test::kScaleColumns);
    int start = 1;
    analyses_test::expect_alike_in_exact_forms(
        start, [&](int at, const ScaledForm& form) { return run_form(at, columns, form); }, invariant, 21);
}

}  // namespace
