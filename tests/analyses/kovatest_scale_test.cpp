// kovatest on one data set far from 0 and in small units: the unpaired
// page (statistics, variance and t tests, median test, rank sums), the
// paired page (t and signed ranks) and the covariate page after a division,
// against R on the same singles; and the statistics that a shift or a unit
// leaves alone, identical in the exact forms; a series of variables; a
// typed boundary named whole; the figure's axis at every scale and its box
// plots alike in the exact forms. Two files past 32767 samples:
// TwoFilesPastThe16BitCounts.
#include "kovatest_fixture.h"
#include "axis_and_boundary.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <algorithm>
#include <cstdio>
#include <map>

using namespace kovatest_test;
using kova_test::ScaledForm;

namespace {

struct Case {
    ScaledForm form;
    std::vector<analyses_test::ExpectedNumbers> unpaired, paired, covariate;
};

class KovatestScales : public Kovatest {
protected:
    // x and y of `columns` in `form`: compared unpaired, then paired; then
    // the class g (1 for the first 15 samples, 2 for the last 15) with x, y,
    // z and w, divided by g, y compared with the covariate x. The three
    // result texts, from the data transform program's `start`-th start on.
    std::vector<std::vector<std::string>> run_form(int start, const std::vector<std::vector<double>>& columns,
                                                   const ScaledForm& form)
    {
        std::vector<std::vector<std::string>> texts;
        const std::string xy = kova_test::scaled_values({columns[0], columns[1]}, form);
        for (const char* script : {"key ENTER\nkey n\nkey ENTER\nkey ENTER\nkey n\nkey n\n",
                                   "key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\n"}) {
            hand_over(start++, frame_test::task_header({"x", "y"}, 30, "/d/scale"), xy);
            EXPECT_EQ(run(script), 0) << trace;
            EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{}) << form.name;
            texts.push_back(text());
        }
        std::vector<double> g(30, 1.0);
        std::fill(g.begin() + 15, g.end(), 2.0);
        hand_over(start, frame_test::task_header({"g", "x", "y", "z", "w"}, 30, "/d/scale"),
                  kova_test::values_text(g) + kova_test::scaled_values(columns, form));
        EXPECT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey y\nkey BS\nkey 2\nkey ENTER\nkey n\nkey BS\nkey 3\nkey ENTER\n"
                      "key n\nkey n\nkey n\n"),
                  0)
            << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{}) << form.name;
        texts.push_back(text());
        return texts;
    }

    std::vector<std::string> text() const
    {
        std::vector<std::string> lines = work_lines("kovatemp.tmp");
        for (std::string& l : lines) l = kova::from_sjis(l);
        return lines;
    }
};

// For each form, in R (scaled_data.h's f32), x <- f32(x0 * scale + offset)
// and y alike:
// unpaired, a <- x, b <- y[!is.na(y)]; paired, a <- x[ok], b <- y[ok] with
// ok <- !is.na(y); divided, g <- rep(1:2, each = 15), G <- g[ok], X <- x[ok],
// Y <- y[ok], y1 <- Y[G == 1], y2 <- Y[G == 2], x1, x2 alike:
//   mean, sd, min, max and length of each group
//   vt <- var.test(a, b): the larger over the smaller ratio with its df, vt$p.value
//   t.test(a, b, var.equal = TRUE) and tw <- t.test(a, b): t, df, P, Welch's
//     df floor(tw$parameter) and its P 2 * pt(-abs(tw$statistic), floor(tw$parameter))
//   med <- median(c(a, b)): "Median <" the counts above it, sum(a > med),
//     sum(b > med), "Median >" those below; chisq.test of the 2 x 2 table
//   r <- rank(c(a, b)); median(a), sum(r[1:n1]); median(b), the rest;
//     z <- (sum(r[1:n1]) - n1 * (n + 1) / 2) / sqrt(n1 * n2 / 12 * (n + 1 -
//     sum(t^3 - t) / (n * (n - 1)))), t the tie sizes; 2 * pnorm(-abs(z))
//   paired: t.test(a, b, paired = TRUE), mean(a - b), sd(a - b); d <- (a - b)[a != b],
//     m <- length(d), r <- rank(abs(d)): the counts and rank sums of d > 0 and
//     d < 0; dz <- sum(r[d > 0]) - m * (m + 1) / 4; (dz - sign(dz) / 2) /
//     sqrt(m * (m + 1) * (2m + 1) / 24 - sum(t^3 - t) / 48), 2 * pnorm(-abs(z))
//   covariate: m <- lm(Y ~ factor(G, levels = 2:1) + X); b <- coef(m)["X"];
//     cor.test(X, Y) (r, df, P); A <- Y - (X - mean(X)) * b: mean and sd of
//     A by G and their difference; the group coefficient's SE, t (26 df) and
//     P; r1 <- cor(x1, y1), r2 <- cor(x2, y2); z <- (atanh(r1) - atanh(r2)) /
//     sqrt(1 / 11 + 1 / 12), 2 * pnorm(-abs(z))
// Each number within one unit of its printed last digit.
const std::vector<Case> kCases = {
    {kova_test::kPlain,
     {
          {{"平　　均"}, {339.6997996, 321.8262779}},
          {{"標準偏差  "}, {133.04693762, 98.613025493}},
          {{"最 小 値"}, {146.77470398, 126.9957962}},
          {{"最 大 値"}, {551.1751709, 476.47399902}},
          {{"サンプル"}, {30, 29}},
          {{"分散の検定"}, {29, 28, 1.8202925798, 0.11681439677}},
          {{"ｔ値   |"}, {0.58461797659, 0.5875576807}},
          {{"自由度  |"}, {57, 53}},
          {{"確  率"}, {0.56111160556, 0.5593243064}},
          {{"<中央値"}, {332.2638855}},
          {{"Median <"}, {15, 14}},
          {{"Median >"}, {14, 15}},
          {{"χ2値"}, {2, 0, 1}},
          {{"[ Group 1 ]"}, {1, 338.77114868, 925}},
          {{"[ Group 2 ]"}, {2, 331.09579468, 845}},
          {{"Mann-Whitney"}, {0.3790600991, 0.70464323539}},
     },
     {
          {{"平　　均"}, {344.15961693, 321.8262779}},
          {{"標準偏差  "}, {133.10023965, 98.613025493}},
          {{"最 小 値"}, {146.77470398, 126.9957962}},
          {{"最 大 値"}, {551.1751709, 476.47399902}},
          {{"サンプル"}, {29, 29}},
          {{"t 値"}, {2.4873884327, 22.333339033}},
          {{"自由度"}, {28, 48.351399327}},
          {{"確率"}, {0.019095236493}},
          {{"( + )"}, {21, 323}},
          {{"( - )"}, {8, 112}},
          {{"正規分布近似"}, {2.2704361226, 0.023181134869}},
     },
     {
          {{"平　　均"}, {349.85742514, 295.6638738}},
          {{"標準偏差  "}, {88.087306157, 103.56069542}},
          {{"最 小 値"}, {188.62719727, 126.9957962}},
          {{"最 大 値"}, {476.47399902, 469.04031372}},
          {{"サンプル"}, {14, 15}},
          {{"分散の検定"}, {14, 13, 1.3821757164, 0.56588873449}},
          {{"ｔ値   |"}, {1.5124693514, 1.5211696481}},
          {{"自由度  |"}, {27, 26}},
          {{"確  率"}, {0.14203240338, 0.14028706432}},
          {{"推定回帰係数"}, {0.70689435825, 0.95624939582, 27, 6.134610615e-16}},
          {{"平 均 値 :"}, {322.57855564, 321.12415201, 1.4544036318}},
          {{"標準偏差 :"}, {29.286388125, 29.447483989, 11.603580259}},
          {{"t value"}, {0.12534093783, 26, 0.90121779233}},
          {{"1 ｸﾞﾙｰﾌﾟの相関係数"}, {1, 0.94597106075, 12}},
          {{"2 ｸﾞﾙｰﾌﾟの相関係数"}, {2, 0.96033234564, 13}},
          {{"統計量Ｔ"}, {-0.37891563353, 0.7047505145}},
     }},
    {kova_test::kOffset1e5,
     {
          {{"平　　均"}, {100339.69974, 100321.8257}},
          {{"標準偏差  "}, {133.04713204, 98.613694711}},
          {{"最 小 値"}, {100146.77344, 100126.99219}},
          {{"最 大 値"}, {100551.17188, 100476.47656}},
          {{"サンプル"}, {30, 29}},
          {{"分散の検定"}, {29, 28, 1.8202731936, 0.11682080648}},
          {{"ｔ値   |"}, {0.58463296832, 0.58757269842}},
          {{"自由度  |"}, {57, 53}},
          {{"確  率"}, {0.5611015919, 0.55931429804}},
          {{"<中央値"}, {100332.26562}},
          {{"Median <"}, {15, 14}},
          {{"Median >"}, {14, 15}},
          {{"χ2値"}, {2, 0, 1}},
          {{"[ Group 1 ]"}, {1, 100338.77344, 925}},
          {{"[ Group 2 ]"}, {2, 100331.09375, 845}},
          {{"Mann-Whitney"}, {0.3790600991, 0.70464323539}},
     },
     {
          {{"平　　均"}, {100344.15948, 100321.8257}},
          {{"標準偏差  "}, {133.10051813, 98.613694711}},
          {{"最 小 値"}, {100146.77344, 100126.99219}},
          {{"最 大 値"}, {100551.17188, 100476.47656}},
          {{"サンプル"}, {29, 29}},
          {{"t 値"}, {2.4874097411, 22.333782328}},
          {{"自由度"}, {28, 48.351944842}},
          {{"確率"}, {0.01909430454}},
          {{"( + )"}, {21, 323}},
          {{"( - )"}, {8, 112}},
          {{"正規分布近似"}, {2.2704361226, 0.023181134869}},
     },
     {
          {{"平　　均"}, {100349.8577, 100295.6625}},
          {{"標準偏差  "}, {88.088034401, 103.56094822}},
          {{"最 小 値"}, {100188.625, 100126.99219}},
          {{"最 大 値"}, {100476.47656, 100469.03906}},
          {{"サンプル"}, {14, 15}},
          {{"分散の検定"}, {14, 13, 1.3821596111, 0.56590279843}},
          {{"ｔ値   |"}, {1.5125081546, 1.5212083659}},
          {{"自由度  |"}, {27, 26}},
          {{"確  率"}, {0.14202257904, 0.14027738608}},
          {{"推定回帰係数"}, {0.7068933607, 0.95624674804, 27, 6.1395281437e-16}},
          {{"平 均 値 :"}, {100322.57911, 100321.12252, 1.4565906976}},
          {{"標準偏差 :"}, {29.287196216, 29.448742172, 11.60398081}},
          {{"t value"}, {0.12552508674, 26, 0.90107345206}},
          {{"1 ｸﾞﾙｰﾌﾟの相関係数"}, {1, 0.94596869045, 12}},
          {{"2 ｸﾞﾙｰﾌﾟの相関係数"}, {2, 0.96032892645, 13}},
          {{"統計量Ｔ"}, {-0.37886430887, 0.70478862924}},
     }},
    {kova_test::kOffset1e6,
     {
          {{"平　　均"}, {1000339.6958, 1000321.8319}},
          {{"標準偏差  "}, {133.05019119, 98.617303338}},
          {{"最 小 値"}, {1000146.75, 1000127}},
          {{"最 大 値"}, {1000551.1875, 1000476.5}},
          {{"サンプル"}, {30, 29}},
          {{"分散の検定"}, {29, 28, 1.8202236824, 0.11683717816}},
          {{"ｔ値   |"}, {0.58428634624, 0.58722420734}},
          {{"自由度  |"}, {57, 53}},
          {{"確  率"}, {0.5613331391, 0.5595465681}},
          {{"<中央値"}, {1000332.25}},
          {{"Median <"}, {15, 14}},
          {{"Median >"}, {14, 15}},
          {{"χ2値"}, {2, 0, 1}},
          {{"[ Group 1 ]"}, {1, 1000338.75, 925}},
          {{"[ Group 2 ]"}, {2, 1000331.125, 845}},
          {{"Mann-Whitney"}, {0.3790600991, 0.70464323539}},
     },
     {
          {{"平　　均"}, {1000344.1552, 1000321.8319}},
          {{"標準偏差  "}, {133.10410594, 98.617303338}},
          {{"最 小 値"}, {1000146.75, 1000127}},
          {{"最 大 値"}, {1000551.1875, 1000476.5}},
          {{"サンプル"}, {29, 29}},
          {{"t 値"}, {2.4860034965, 22.323275862}},
          {{"自由度"}, {28, 48.356536796}},
          {{"確率"}, {0.019155898402}},
          {{"( + )"}, {21, 323}},
          {{"( - )"}, {8, 112}},
          {{"正規分布近似"}, {2.2704361226, 0.023181134869}},
     },
     {
          {{"平　　均"}, {1000349.8661, 1000295.6667}},
          {{"標準偏差  "}, {88.087505175, 103.56710069}},
          {{"最 小 値"}, {1000188.625, 1000127}},
          {{"最 大 値"}, {1000476.5, 1000469.0625}},
          {{"サンプル"}, {14, 15}},
          {{"分散の検定"}, {14, 13, 1.3823404518, 0.56574489895}},
          {{"ｔ値   |"}, {1.5125753794, 1.521279443}},
          {{"自由度  |"}, {27, 26}},
          {{"確  率"}, {0.14200556018, 0.14025962044}},
          {{"推定回帰係数"}, {0.70688597488, 0.9562325581, 27, 6.1659441856e-16}},
          {{"平 均 値 :"}, {1000322.5871, 1000321.1271, 1.4600307022}},
          {{"標準偏差 :"}, {29.294281658, 29.453147731, 11.60622762}},
          {{"t value"}, {0.12579717975, 26, 0.90086018545}},
          {{"1 ｸﾞﾙｰﾌﾟの相関係数"}, {1, 0.94594182664, 12}},
          {{"2 ｸﾞﾙｰﾌﾟの相関係数"}, {2, 0.96032218061, 13}},
          {{"統計量Ｔ"}, {-0.3792684547, 0.70448852234}},
     }},
    {kova_test::kScaled1e6,
     {
          {{"平　　均"}, {0.00033969980529, 0.00032182627534}},
          {{"標準偏差  "}, {0.00013304694385, 9.8613024687e-05}},
          {{"最 小 値"}, {0.00014677470608, 0.00012699580111}},
          {{"最 大 値"}, {0.00055117520969, 0.00047647400061}},
          {{"サンプル"}, {30, 29}},
          {{"分散の検定"}, {29, 28, 1.82029278, 0.11681433056}},
          {{"ｔ値   |"}, {0.58461822992, 0.58755793582}},
          {{"自由度  |"}, {57, 53}},
          {{"確  率"}, {0.56111143634, 0.55932413637}},
          {{"<中央値"}, {0.00033226390951}},
          {{"Median <"}, {15, 14}},
          {{"Median >"}, {14, 15}},
          {{"χ2値"}, {2, 0, 1}},
          {{"[ Group 1 ]"}, {1, 0.00033877114765, 925}},
          {{"[ Group 2 ]"}, {2, 0.00033109579817, 845}},
          {{"Mann-Whitney"}, {0.3790600991, 0.70464323539}},
     },
     {
          {{"平　　均"}, {0.00034415962251, 0.00032182627534}},
          {{"標準偏差  "}, {0.00013310024622, 9.8613024687e-05}},
          {{"最 小 値"}, {0.00014677470608, 0.00012699580111}},
          {{"最 大 値"}, {0.00055117520969, 0.00047647400061}},
          {{"サンプル"}, {29, 29}},
          {{"t 値"}, {2.4873889706, 2.2333347166e-05}},
          {{"自由度"}, {28, 4.8351406477e-05}},
          {{"確率"}, {0.019095212964}},
          {{"( + )"}, {21, 323}},
          {{"( - )"}, {8, 112}},
          {{"正規分布近似"}, {2.2704361226, 0.023181134869}},
     },
     {
          {{"平　　均"}, {0.00034985742241, 0.00029566387141}},
          {{"標準偏差  "}, {8.8087308942e-05, 0.00010356069178}},
          {{"最 小 値"}, {0.00018862719298, 0.00012699580111}},
          {{"最 大 値"}, {0.00047647400061, 0.00046904030023}},
          {{"サンプル"}, {14, 15}},
          {{"分散の検定"}, {14, 13, 1.3821755319, 0.5658888956}},
          {{"ｔ値   |"}, {1.5124693541, 1.5211696473}},
          {{"自由度  |"}, {27, 26}},
          {{"確  率"}, {0.14203240269, 0.14028706451}},
          {{"推定回帰係数"}, {0.70689432049, 0.95624939064, 27, 6.1346202208e-16}},
          {{"平 均 値 :"}, {0.0003225785498, 0.00032112415252, 1.454397283e-06}},
          {{"標準偏差 :"}, {2.9286386062e-05, 2.9447488849e-05, 1.1603580987e-05}},
          {{"t value"}, {0.12534038283, 26, 0.90121822736}},
          {{"1 ｸﾞﾙｰﾌﾟの相関係数"}, {1, 0.94597107062, 12}},
          {{"2 ｸﾞﾙｰﾌﾟの相関係数"}, {2, 0.96033232802, 13}},
          {{"統計量Ｔ"}, {-0.3789148658, 0.70475108463}},
     }},
    {kova_test::kScaled1e7,
     {
          {{"平　　均"}, {3.3969980632e-05, 3.2182627647e-05}},
          {{"標準偏差  "}, {1.3304694728e-05, 9.8613026909e-06}},
          {{"最 小 値"}, {1.4677470062e-05, 1.2699580111e-05}},
          {{"最 大 値"}, {5.5117521697e-05, 4.7647401516e-05}},
          {{"サンプル"}, {30, 29}},
          {{"分散の検定"}, {29, 28, 1.8202927918, 0.11681432668}},
          {{"ｔ値   |"}, {0.5846182123, 0.58755791814}},
          {{"自由度  |"}, {57, 53}},
          {{"確  率"}, {0.56111144811, 0.55932414816}},
          {{"<中央値"}, {3.3226391679e-05}},
          {{"Median <"}, {15, 14}},
          {{"Median >"}, {14, 15}},
          {{"χ2値"}, {2, 0, 1}},
          {{"[ Group 1 ]"}, {1, 3.3877115129e-05, 925}},
          {{"[ Group 2 ]"}, {2, 3.3109579817e-05, 845}},
          {{"Mann-Whitney"}, {0.3790600991, 0.70464323539}},
     },
     {
          {{"平　　均"}, {3.4415962357e-05, 3.2182627647e-05}},
          {{"標準偏差  "}, {1.3310024973e-05, 9.8613026909e-06}},
          {{"最 小 値"}, {1.4677470062e-05, 1.2699580111e-05}},
          {{"最 大 値"}, {5.5117521697e-05, 4.7647401516e-05}},
          {{"サンプル"}, {29, 29}},
          {{"t 値"}, {2.4873889448, 2.2333347104e-06}},
          {{"自由度"}, {28, 4.8351406843e-06}},
          {{"確率"}, {0.019095214093}},
          {{"( + )"}, {21, 323}},
          {{"( - )"}, {8, 112}},
          {{"正規分布近似"}, {2.2704361226, 0.023181134869}},
     },
     {
          {{"平　　均"}, {3.4985742137e-05, 2.9566387457e-05}},
          {{"標準偏差  "}, {8.8087307588e-06, 1.0356069821e-05}},
          {{"最 小 値"}, {1.8862720026e-05, 1.2699580111e-05}},
          {{"最 大 値"}, {4.7647401516e-05, 4.6904031478e-05}},
          {{"サンプル"}, {14, 15}},
          {{"分散の検定"}, {14, 13, 1.3821757462, 0.56588870849}},
          {{"ｔ値   |"}, {1.5124691902, 1.5211694866}},
          {{"自由度  |"}, {27, 26}},
          {{"確  率"}, {0.14203244418, 0.14028710469}},
          {{"推定回帰係数"}, {0.70689432796, 0.95624939482, 27, 6.134612462e-16}},
          {{"平 均 値 :"}, {3.2257854757e-05, 3.2112415678e-05, 1.4543907946e-07}},
          {{"標準偏差 :"}, {2.9286388122e-06, 2.9447485733e-06, 1.1603580744e-06}},
          {{"t value"}, {0.12533982627, 26, 0.90121866361}},
          {{"1 ｸﾞﾙｰﾌﾟの相関係数"}, {1, 0.94597106464, 12}},
          {{"2 ｸﾞﾙｰﾌﾟの相関係数"}, {2, 0.96033234415, 13}},
          {{"統計量Ｔ"}, {-0.37891549905, 0.70475061437}},
     }},
};

TEST_F(KovatestScales, ComparisonsAtEveryScale)
{
    int start = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form.name);
        const std::vector<std::vector<std::string>> texts = run_form(start, kova_test::kScaleColumns, c.form);
        start += 3;
        const std::vector<analyses_test::ExpectedNumbers>* pages[] = {&c.unpaired, &c.paired, &c.covariate};
        for (size_t p = 0; p < 3; ++p)
            analyses_test::expect_numbers(texts[p], *pages[p]);
        // The smallest values far from 0 with every digit of their singles
        // (they printed 100147 and 1000147): sprintf("%.9g", f32(c(146.7747,
        // 126.9958) + offset)) = 100146.773 100126.992, 1000146.75 1000127.
        if (c.form.name == kova_test::kOffset1e5.name)
            kova_test::expect_texts(texts[0], {"   100146.77     100126.99  "});
        if (c.form.name == kova_test::kOffset1e6.name)
            kova_test::expect_texts(texts[0], {"  1000146.75       1000127  "});
        // The groups' medians beside their rank sums likewise (they printed
        // 100339 and 100331): sprintf("%.10g", c(median(a), median(b))) =
        // 100338.7734 100331.0938 at +1e5, 1000338.75 1000331.125 at +1e6.
        if (c.form.name == kova_test::kOffset1e5.name)
            kova_test::expect_texts(texts[0], {"（中央値   100338.77  ）", "（中央値   100331.09  ）"});
        if (c.form.name == kova_test::kOffset1e6.name)
            kova_test::expect_texts(texts[0], {"（中央値  1000338.75  ）", "（中央値   1000331.1  ）"});
    }
}

// Statistics whose printed fields hold more digits than a single, each as
// R gives it at every digit: a paired t in the tens of thousands (y nearly
// x less 40), and a covariate-adjusted difference in the tens of thousands
// (x and y in units of 100, y of the second group 30000 lower). In R (x0,
// y0, w0 of the shared scale data; i <- 1:30):
//   yn <- x0 - 40 + w0[(i + 7) %% 30 + 1] / 5000; yn[11] <- NA; ok <- !is.na(yn)
//   t.test(f32(x0)[ok], f32(yn)[ok], paired = TRUE)$statistic 41220.774418
//   x <- f32(x0 * 100); y <- f32(y0 * 100 - 30000 * (i > 15)), then the covariate
//   page as above: the adjusted means' difference 30145.439610
// and two groups far apart for their spread, unpaired:
//   a <- f32(x0 / 1000); b <- f32(y0 / 1000 + 500); b <- b[!is.na(b)]
//   t.test(a, b, var.equal = TRUE)$statistic -16353.6952649, t.test(a, b)$statistic
//   -16435.9274593 (the single's -16435.9277)
TEST_F(KovatestScales, LargeStatisticsKeepEveryDigit)
{
    const std::vector<double>& x = kova_test::kScaleColumns[0];
    const std::vector<double>& y = kova_test::kScaleColumns[1];
    std::vector<double> near_y = x, hundreds_x, lower_y;
    for (int i = 1; i <= 30; ++i) {
        const double v = y[static_cast<size_t>(i - 1)];
        near_y[static_cast<size_t>(i - 1)] = v == kova_test::kMissingCode
                                                 ? v
                                                 : x[static_cast<size_t>(i - 1)] - 40 +
                                                       kova_test::kScaleColumns[3][static_cast<size_t>((i + 7) % 30)] / 5000;
        hundreds_x.push_back(x[static_cast<size_t>(i - 1)] * 100);
        lower_y.push_back(v == kova_test::kMissingCode ? v : v * 100 - (i > 15 ? 30000 : 0));
    }
    const std::vector<std::vector<double>>& c = kova_test::kScaleColumns;
    kova_test::expect_texts(run_form(1, {x, near_y, c[2], c[3]}, kova_test::kPlain)[1], {" 41220.774 "});
    kova_test::expect_texts(run_form(4, {hundreds_x, lower_y, c[2], c[3]}, kova_test::kPlain)[2], {" 30145.440"});
    std::vector<double> thousandths_x, far_y;
    for (size_t i = 0; i < 30; ++i) {
        thousandths_x.push_back(x[i] / 1000);
        far_y.push_back(y[i] == kova_test::kMissingCode ? y[i] : y[i] / 1000 + 500);
    }
    kova_test::expect_texts(run_form(7, {thousandths_x, far_y, c[2], c[3]}, kova_test::kPlain)[0],
                            {"|     -16353.695       |     -16435.927        |"});
}

// y nearly a line of the covariate x in both groups: the residual mean
// square summed from the residuals, not as a difference of larger sums, so
// that the adjusted t prints as R gives it. In R (x0, w0 of the shared
// scale data; i <- 1:30):
//   yv <- 0.7 * x0 + 40 * (i > 15) + w0[(i + 7) %% 30 + 1] / 50000; yv[11] <- NA
//   x <- f32(x0); y <- f32(yv), then the covariate page as above: SE 0.000203037478, t -197006.566051
TEST_F(KovatestScales, CovariateNearlyALine)
{
    std::vector<std::vector<double>> columns = kova_test::kScaleColumns;
    for (int i = 1; i <= 30; ++i) {
        double& y = columns[1][static_cast<size_t>(i - 1)];
        if (y != kova_test::kMissingCode)
            y = 0.7 * columns[0][static_cast<size_t>(i - 1)] + (i > 15 ? 40 : 0) +
                kova_test::kScaleColumns[3][static_cast<size_t>((i + 7) % 30)] / 50000;
    }
    kova_test::expect_texts(run_form(1, columns, kova_test::kPlain)[2], {"t value =  -197006.566 (df="});
}

// The tests' statistics, counts and P do not change with a shift or a
// unit: the data rounded to eighths print them alike in every exact form.
TEST_F(KovatestScales, InvariantsAlikeInExactForms)
{
    const std::vector<std::vector<std::string>> labels = {
        {"分散の検定", "ｔ値   |", "自由度  |", "確  率", "Median <", "Median >", "χ2値", "Mann-Whitney", "サンプル"},
        {"確率", "( + )", "( - )", "正規分布近似"},
        {"分散の検定", "ｔ値   |", "確  率", "t value", "1 ｸﾞﾙｰﾌﾟの相関係数", "2 ｸﾞﾙｰﾌﾟの相関係数", "統計量Ｔ", "χ2値",
         "Mann-Whitney"}};
    const std::vector<std::vector<double>> columns = kova_test::exact_columns(kova_test::kScaleColumns);
    int start = 1;
    analyses_test::expect_alike_in_exact_forms(
        start, [&](int at, const ScaledForm& form) { return run_form(3 * at - 2, columns, form); },
        [&](const std::vector<std::vector<std::string>>& texts) {
            std::vector<std::string> kept;
            for (size_t p = 0; p < 3; ++p)
                for (const std::string& label : labels[p]) kept.push_back(analyses_test::line_at(texts[p], {label}));
            return kept;
        },
        22);
}

// A series of variables over x and y, divided by g: each variable's page at
// every scale, x against R here and y as on the covariate run above. In R,
// for each form, a <- x[g == 1], b <- x[g == 2] (15 each): mean, sd, min,
// max; vt <- var.test(b, a): ratio and P on (14, 14); t.test(a, b,
// var.equal = TRUE) and tw <- t.test(a, b): t, P and floor(tw$parameter) 27
// with 2 * pt(-abs(tw$statistic), 27).
TEST_F(KovatestScales, SeriesOfVariablesAtEveryScale)
{
    struct Page {
        std::vector<double> means, sds, mins, maxs;
        double f, f_p, t_student, t_welch, p_student, p_welch;
    };
    const Page x_pages[] = {
        {{371.25707296, 308.14252625}, {130.25378215, 132.5418066}, {208.08079529, 146.77470398},
         {551.1751709, 535.26678467}, 1.0354403536, 0.94896927295, 1.3153931143, 1.3153931143, 0.19904808405,
         0.19943938108},
        {{100371.25677, 100308.14271}, {130.25423902, 132.54188539}, {100208.07812, 100146.77344},
         {100551.17188, 100535.26562}, 1.0354343211, 0.94897779765, 1.3153803582, 1.3153803582, 0.19905231264,
         0.19944360758},
        {{1000371.2542, 1000308.1375}, {130.2538033, 132.54801017}, {1000208.0625, 1000146.75},
         {1000551.1875, 1000535.25}, 1.0355369464, 0.94883278306, 1.3154058723, 1.3154058723, 0.19904385492,
         0.19943515405},
        {{0.00037125708477, 0.0003081425258}, {0.00013025379034, 0.00013254180838}, {0.00020808080444, 0.00014677470608},
         {0.00055117520969, 0.00053526682314}, 1.0354402513, 0.94896941758, 1.3153933201, 1.3153933201, 0.19904801583,
         0.1994393129},
        {{3.7125708695e-05, 3.0814252568e-05}, {1.3025379276e-05, 1.3254181254e-05}, {2.080808008e-05, 1.4677470062e-05},
         {5.5117521697e-05, 5.3526680858e-05}, 1.0354402778, 0.94896938011, 1.3153933351, 1.3153933351, 0.19904801085,
         0.19943930793},
    };
    std::vector<double> g(30, 1.0);
    std::fill(g.begin() + 15, g.end(), 2.0);
    int start = 1;
    for (size_t f = 0; f < kCases.size(); ++f) {
        const Case& c = kCases[f];
        SCOPED_TRACE(c.form.name);
        hand_over(start++, frame_test::task_header({"g", "x", "y", "z", "w"}, 30, "/d/scale"),
                  kova_test::values_text(g) + kova_test::scaled_values(kova_test::kScaleColumns, c.form));
        // Divided by g, a series with x and y marked.
        ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey n\nkey y\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n"), 0)
            << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{});
        const std::vector<std::string> lines = text();
        const auto y_page = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("第１群の変数 (  3)", 0) == 0;
        });
        ASSERT_NE(y_page, lines.end());
        const Page& x = x_pages[f];
        analyses_test::expect_numbers({lines.begin(), y_page},
                                      {{{"平　　均"}, x.means},
                                       {{"標準偏差  "}, x.sds},
                                       {{"最 小 値"}, x.mins},
                                       {{"最 大 値"}, x.maxs},
                                       {{"サンプル"}, {15, 15}},
                                       {{"分散の検定"}, {14, 14, x.f, x.f_p}},
                                       {{"ｔ値   |"}, {x.t_student, x.t_welch}},
                                       {{"自由度  |"}, {28, 27}},
                                       {{"確  率"}, {x.p_student, x.p_welch}}});
        // y's page as on the covariate run, up to its t test.
        const auto to = std::find_if(c.covariate.begin(), c.covariate.end(), [](const analyses_test::ExpectedNumbers& e) {
            return e.path.front() == "推定回帰係数";
        });
        analyses_test::expect_numbers({y_page, lines.end()}, {c.covariate.begin(), to});
    }
}

// Each group's median beside its rank sum, where the mean of the two middle
// values lies between singles (near 1e8 they are 8 apart). In R, with
// x <- c(99999992, 1e8, 100000008, 100000016) and
// y <- c(1e8, 99999992, 100000024, 100000040): median(x) 100000004,
// median(y) 100000012; r <- rank(c(x, y)), sum(r[1:4]) 16, sum(r[5:8]) 20.
TEST_F(KovatestScales, GroupMediansBetweenSingles)
{
    analyses_test::hand_over_whole(*this, 1, {"x", "y"}, 4, "/d/median",
                                   {99999992, 1e8, 100000008, 100000016, 1e8, 99999992, 100000024, 100000040});
    ASSERT_EQ(run("key ENTER\nkey n\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    analyses_test::expect_numbers(text(), {{{"[ Group 1 ]"}, {1, 100000004, 16}}, {{"[ Group 2 ]"}, {2, 100000012, 20}}});
}

// The figure's axis spans the data in every form: ticks 200 to 500 in the
// data's unit with their own labels, at the rows of the plain data, and the
// mean bars beside them. In R, for each form, x and y as above (y without
// its missing value): hi <- max(x, y); lo <- min(x, y); hi <- hi + (hi - lo)
// / 40; lo <- lo - (hi - lo) / 40 (lo is not within a tenth of the range
// above 0); row <- function(v) 270 - round(240 * (v - lo) / (hi - lo)):
// row((2:5) * 100 * scale + offset) 225 171 117 63, row(c(mean(x), mean(y)))
// 150 159 in every form.
TEST_F(KovatestScales, FigureAxisAtEveryScale)
{
    const std::vector<std::vector<std::string>> labels = {{" 200", " 300", " 400", " 500"},
                                                          {" 100200", " 100300", " 100400", " 100500"},
                                                          {" 1000200", " 1000300", " 1000400", " 1000500"},
                                                          {" 0.0002", " 0.0003", " 0.0004", " 0.0005"},
                                                          {" 0.00002", " 0.00003", " 0.00004", " 0.00005"}};
    const int rows[] = {225, 171, 117, 63};
    int start = 1;
    for (size_t f = 0; f < std::size(kova_test::kScaledForms); ++f) {
        const ScaledForm& form = kova_test::kScaledForms[f];
        SCOPED_TRACE(form.name);
        hand_over(start++, frame_test::task_header({"x", "y"}, 30, "/d/scale"),
                  kova_test::scaled_values({kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]}, form));
        ASSERT_EQ(run("key ENTER\nkey n\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
        const std::vector<std::string> lines = drawn_items("[kovatest] draw MAINFORM line c0 solid1");
        const std::map<int, std::string> label_at =
            analyses_test::vertical_axis_labels(drawn_items("[kovatest] draw MAINFORM text c0"), 92);
        std::vector<std::string> shown;
        for (int row : rows) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), "100," + std::to_string(row) + "-105," + std::to_string(row)),
                      lines.end())
                << row;
            shown.push_back(label_at.count(row) ? label_at.at(row) : std::string());
        }
        EXPECT_EQ(shown, labels[f]);
        EXPECT_EQ(label_at.size(), 4u);
        for (const char* bar : {"108,150-148,150", "164,159-204,159"})
            EXPECT_NE(std::find(lines.begin(), lines.end(), bar), lines.end()) << bar;
    }
}

// The figure's range typed anew far from 0 and in small units: the question
// shows the current ends with every digit of their singles (1000561.8 where
// six digits read 1.00056E+06), and the typed range, padded again, is drawn.
// In R, with the padding of FigureAxisAtEveryScale done in singles,
// hi <- f32(mx + f32(f32(mx - mn) / 40)), lo <- f32(mn - f32(f32(hi - mn) /
// 40)) for mx, mn the largest and smallest value, and their fewest digits as
// for kBoundaryShown; the typed T <- f32(600 * scale + offset) and
// B <- f32(100 * scale + offset) padded alike to H and L:
// 270 - round(240 * ((1:6) * 100 * scale + offset - L) / (H - L)) 264 218
// 173 127 81 36 in every form.
TEST_F(KovatestScales, TypedFigureRangeAtEveryScale)
{
    const char* const ends[][2] = {{"561.77966", "116.1262"},
                                   {"100561.77", "100116.125"},
                                   {"1000561.8", "1000116.1"},
                                   {"5.617797E-04", "1.16126204E-04"},
                                   {"5.617797E-05", "1.161262E-05"}};
    const std::vector<std::vector<std::string>> labels = {
        {" 100", " 200", " 300", " 400", " 500", " 600"},
        {" 100100", " 100200", " 100300", " 100400", " 100500", " 100600"},
        {" 1000100", " 1000200", " 1000300", " 1000400", " 1000500", " 1000600"},
        {" 0.0001", " 0.0002", " 0.0003", " 0.0004", " 0.0005", " 0.0006"},
        {" 0.00001", " 0.00002", " 0.00003", " 0.00004", " 0.00005", " 0.00006"}};
    const int rows[] = {264, 218, 173, 127, 81, 36};
    int start = 1;
    for (size_t f = 0; f < std::size(kova_test::kScaledForms); ++f) {
        const ScaledForm& form = kova_test::kScaledForms[f];
        SCOPED_TRACE(form.name);
        hand_over(start++, frame_test::task_header({"x", "y"}, 30, "/d/scale"),
                  kova_test::scaled_values({kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]}, form));
        char top[40], bottom[40];
        std::snprintf(top, sizeof top, "%.9g", 600 * form.scale + form.offset);
        std::snprintf(bottom, sizeof bottom, "%.9g", 100 * form.scale + form.offset);
        // "m" at the figure's question: the new maximum and minimum.
        ASSERT_EQ(run(std::string("key ENTER\nkey n\nkey ENTER\nkey ENTER\nkey m\nline ") + top + "\nline " + bottom +
                      "\nkey n\nkey n\n"),
                  0)
            << trace;
        EXPECT_TRUE(has(std::string("22|    >> 図の最大値は (現在 ") + ends[f][0] + " )\n")) << trace;
        EXPECT_TRUE(has(std::string("22|    >> 図の最小値は (現在 ") + ends[f][1] + " )\n")) << trace;
        const std::map<int, std::string> label_at =
            analyses_test::vertical_axis_labels(drawn_items("[kovatest] draw MAINFORM text c0"), 92);
        std::vector<std::string> shown;
        for (int row : rows) shown.push_back(label_at.count(row) ? label_at.at(row) : std::string());
        EXPECT_EQ(shown, labels[f]);
    }
}

// Box plots of two data files of 32000 values each (64000 pooled, classes
// of more than 30 values): the quartiles, medians, whiskers and means at
// the same rows in every exact form. In R, i <- 1:32000,
// a <- ((37 * i) %% 1001) * 0.25 + ifelse(i %% 13 == 0, 900, 0) + 200,
// b <- ((53 * i) %% 997) * 0.25 + 202;
// the axis and row() as in FigureAxisAtEveryScale (min(a, b) lies above a
// tenth of the range, so no form starts the axis at 0); w <- sort(g,
// decreasing = TRUE) for g in a and b: the quartiles mean(w[c(24000, 24001)])
// and mean(w[c(8000, 8001)]), the median mean(w[c(16000, 16001)]), the
// whisker ends the first of w[1:16000] not above uq + 1.5 (uq - lq) and of
// rev(w[16000:32000]) not below lq - 1.5 (uq - lq): rows a: box 251 224,
// median 237, whiskers 214 264, mean 226; b: box 251 227, median 239,
// whiskers 214 264, mean 239.
TEST_F(KovatestScales, BoxPlotsAlikeInExactForms)
{
    const int n = 32000;
    std::vector<double> a, b;
    for (long i = 1; i <= n; ++i) {
        a.push_back(static_cast<double>(37 * i % 1001) * 0.25 + (i % 13 == 0 ? 900 : 0) + 200);
        b.push_back(static_cast<double>(53 * i % 997) * 0.25 + 202);
    }
    const auto figure = [&](int at, const ScaledForm& form) {
        hand_over(2 * at - 1, frame_test::task_header({"a"}, n, "/d/first"), kova_test::scaled_values({a}, form));
        hand_over(2 * at, frame_test::task_header({"b"}, n, "/d/second"), kova_test::scaled_values({b}, form));
        EXPECT_EQ(run("key 3\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
        // Every item of the plot; the ticks (at round values of each form) left out.
        std::vector<std::string> items;
        for (const char* kind : {"box c0 solid1", "circle c0 solid1 r3", "line c0 solid1"})
            for (const std::string& item : drawn_items(std::string("[kovatest] draw MAINFORM ") + kind))
                if (item.rfind("100,", 0) != 0 || item.find("-105,") == std::string::npos) items.push_back(item);
        return items;
    };
    const std::vector<std::string> plain = figure(1, kova_test::kPlain);
    for (const char* item : {"110,251-170,224", "190,251-250,227", "140,226", "220,239", "110,237-170,237",
                             "190,239-250,239", "140,224-140,214", "140,251-140,264", "220,227-220,214",
                             "220,251-220,264"})
        EXPECT_NE(std::find(plain.begin(), plain.end(), item), plain.end()) << item << trace;
    int start = 2;  // the data transform program's third and fourth starts on
    analyses_test::expect_alike_in_exact_forms(
        start, figure, [](const std::vector<std::string>& items) { return items; }, 20);
}

// A boundary of x typed with every digit of its single divides the samples
// as R does, and the result text names that boundary whole (as
// kBoundaryShown has it from R). In R, with b as there and ok <- !is.na(y):
// sum(x[ok] <= b) 14 and sum(x[ok] > b) 15 in every form.
TEST_F(KovatestScales, TypedBoundaryAtEveryScale)
{
    int start = 1;
    for (size_t f = 0; f < std::size(kova_test::kScaledForms); ++f) {
        const ScaledForm& form = kova_test::kScaledForms[f];
        SCOPED_TRACE(form.name);
        const std::string typed = analyses_test::typed_boundary(form);
        hand_over(start++, frame_test::task_header({"x", "y"}, 30, "/d/scale"),
                  kova_test::scaled_values({kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]}, form));
        // Divided by x at the typed boundary (the midpoint refused), y compared.
        ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey n\nline " + typed +
                      "\nkey ENTER\nkey n\nkey n\nkey n\n"),
                  0)
            << trace;
        const std::vector<std::string> lines = text();
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            std::string("            変数 1 のデータで分割（基準値は ") + analyses_test::kBoundaryShown[f] + " ）"),
                  lines.end());
        analyses_test::expect_numbers(lines, {{{"サンプル"}, {14, 15}}});
    }
}

// Typed counts, means and standard deviations in five forms of the same
// numbers with 7 significant digits, each typed whole (the shifted means
// with all their digits, the small units in decimals or exponent form).
// The spread is small beside the offsets: means held as singles would move
// t by 0.1 at +1e6. In R, for each scale s and offset o: n1 <- 30;
// n2 <- 29; m1 <- 339.6998 * s + o; m2 <- 338.8563 * s + o;
// s1 <- 1.330469 * s; s2 <- 0.9861303 * s; F <- (s1 / s2)^2 1.8202913839
// on (29, 28), 2 * pf(F, 29, 28, lower.tail = FALSE) 0.11681479215;
// sp2 <- ((n1 - 1) * s1^2 + (n2 - 1) * s2^2) / 57,
// t <- (m1 - m2) / sqrt(sp2 * (1 / n1 + 1 / n2)) 2.7589713696,
// 2 * pt(-t, 57) 0.0077815307225; v1 <- s1^2 / n1, v2 <- s2^2 / n2,
// tw <- (m1 - m2) / sqrt(v1 + v2) 2.7728446191 on floor((v1 + v2)^2 /
// (v1^2 / 29 + v2^2 / 28)) = floor(53.4489) = 53 df, 2 * pt(-tw, 53)
// 0.0076526816677: alike in every form.
TEST_F(KovatestScales, TypedStatisticsAtEveryScale)
{
    struct Typed {
        const char* name;
        std::vector<std::string> means, sds;
    } forms[] = {
        {"plain", {"339.6998", "338.8563"}, {"1.330469", "0.9861303"}},
        {"+1e5", {"100339.6998", "100338.8563"}, {"1.330469", "0.9861303"}},
        {"+1e6", {"1000339.6998", "1000338.8563"}, {"1.330469", "0.9861303"}},
        {"x1e-6", {"0.0003396998", "0.0003388563"}, {"0.000001330469", "0.0000009861303"}},
        {"x1e-7", {"3.396998E-05", "3.388563E-05"}, {"1.330469E-07", "9.861303E-08"}},
    };
    for (const Typed& f : forms) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(run("key 2\nkey ENTER\nline 30\nline " + f.means[0] + "\nline " + f.sds[0] + "\nline 29\nline " +
                      f.means[1] + "\nline " + f.sds[1] + "\nkey n\n"),
                  0)
            << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{});
        analyses_test::expect_numbers(
            text(), {
                        {{"平　　均"}, {std::stod(f.means[0]), std::stod(f.means[1])}},
                        {{"標準偏差  "}, {std::stod(f.sds[0]), std::stod(f.sds[1])}},
                        {{"サンプル"}, {30, 29}},
                        {{"分散の検定"}, {29, 28, 1.8202913839, 0.11681479215}},
                        {{"ｔ値   |"}, {2.7589713696, 2.7728446191}},
                        {{"自由度  |"}, {57, 53}},
                        {{"確  率"}, {0.0077815307225, 0.0076526816677}},
                    });
    }
}

// The covariate page of two data files of 20000 samples each, far from 0
// (every value exact as a single): the pooled and adjusted sums run over
// 40000 samples. In R:
//   n <- 20000; i <- 1:n; a <- (37 * i) %% 1001; b <- (53 * i) %% 997
//   x1 <- 1e5 + a / 4; y1 <- 1e5 + a / 8 + ((53 * i) %% 97) * 0.75
//   x2 <- 1e5 + b / 4 + 3; y2 <- 1e5 + b / 8 + ((31 * i) %% 97) * 0.75 + 2
//   X, Y, G pooled; m <- lm(Y ~ factor(G, levels = 2:1) + X); cor.test(X, Y);
//   A <- Y - (X - mean(X)) * coef(m)["X"], by G its means and sds; the group
//   coefficient's SE, t and P; cor(x1, y1), cor(x2, y2), their z and P
TEST_F(KovatestScales, CovariateOfTwoFilesPast32767)
{
    const int n = 20000;
    std::vector<double> first, second;
    for (int column = 0; column < 2; ++column)
        for (long i = 1; i <= n; ++i) {
            const double a = static_cast<double>(37 * i % 1001), b = static_cast<double>(53 * i % 997);
            first.push_back(column == 0 ? 1e5 + a / 8 + static_cast<double>(53 * i % 97) * 0.75 : 1e5 + a / 4);
            second.push_back(column == 0 ? 1e5 + b / 8 + static_cast<double>(31 * i % 97) * 0.75 + 2 : 1e5 + b / 4 + 3);
        }
    analyses_test::hand_over_whole(*this, 1, {"y", "x"}, n, "/d/first", first);
    analyses_test::hand_over_whole(*this, 2, {"y", "x"}, n, "/d/second", second);
    // Two data files, y compared with the covariate x in both.
    ASSERT_EQ(run("key 3\nkey ENTER\nkey ENTER\nkey ENTER\nkey y\nkey BS\nkey 2\nkey ENTER\nkey BS\nkey 2\n"
                  "key ENTER\nkey BS\nkey 1\nkey ENTER\nkey BS\nkey 1\nkey ENTER\nkey n\nkey n\n"),
              0)
        << trace;
    analyses_test::expect_numbers(text(), {
                                              {{"推定回帰係数"}, {0.50003778167, 0.86415866493, 39998, 0}},
                                              {{"平 均 値 :"}, {100099.11185, 100099.61618, -0.50433040129}},
                                              {{"標準偏差 :"}, {20.9999724, 20.999554206, 0.21003191049}},
                                              {{"t value"}, {-2.4012084646, 39997, 0.016345559462}},
                                              {{"1 ｸﾞﾙｰﾌﾟの相関係数"}, {1, 0.86464124887, 19998}},
                                              {{"2 ｸﾞﾙｰﾌﾟの相関係数"}, {2, 0.86358451208, 19998}},
                                              {{"統計量Ｔ"}, {0.41714380345, 0.67657322683}},
                                          });
}

}  // namespace
