// kovapair on one data set far from 0 and in small units: the basic
// statistics, the two-way analysis of variance, Scheffé's comparison, the
// paired t tests and the Friedman test with its comparisons, every printed
// number against R on the same singles; and the statistics that do not
// change with a shift or a unit printed alike in the exact forms.
#include "kovapair_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <cstdio>
#include <filesystem>
#include <map>

using namespace kovapair_test;

namespace {

using analyses_test::expect_printed;
using analyses_test::line_at;
using analyses_test::PrintedLine;
using kova_test::ScaledForm;

struct Case {
    ScaledForm form;
    std::vector<PrintedLine> lines;
};

// x, y, z and w of the shared scale data as four groups, every variable of
// one file; the figure declined, the analysis not continued.
const char kEveryVariable[] = "key 1\nkey ENTER\nkey n\nkey A\nkey ESC\nkey n\nkey n\n";

class KovapairScales : public Kovapair {
protected:
    int start_ = 1;
    // The result lines of one run on the columns in `form`.
    std::vector<std::string> run_form(const std::vector<std::vector<double>>& columns, const ScaledForm& form,
                                      const std::string& script = kEveryVariable)
    {
        hand_over(start_++, task_header({"x", "y", "z", "w"}, 30, "/d/scale"), kova_test::scaled_values(columns, form));
        EXPECT_EQ(run(script), 0) << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{}) << form.name;
        return kova_test::result_text_lines(*this);
    }
};

// The 29 complete samples of the shared scale data. For each form, in R:
//   X <- matrix(f32(c(x0, y0, z0, w0) * scale + offset), ncol = 4); X <- X[complete.cases(X), ]
//   colMeans(X), apply(X, 2, sd), min, max
//   y <- as.vector(X); s <- factor(row(X)); g <- factor(col(X)); a <- anova(aov(y ~ s + g))
//   se <- sqrt(2 * a$`Mean Sq`[3] * 3 / 29); sqrt(qf(c(.95, .99), 3, 84)) * se = d5, d1
//   d <- colMeans(X)[i] - colMeans(X)[j]: d -/+ d5, d -/+ d1, pf(d^2 / se^2, 3, 84, lower.tail = FALSE)
//   t.test(X[, j], X[, i], paired = TRUE): t and P (row i, column j < i)
//   friedman.test(X); R <- t(apply(X, 1, rank)); Rs <- colSums(R)
//   V <- 2 * 29 * (sum(R^2) - sum(Rs^2) / 29) / (28 * 3)
//   sqrt(qf(c(.001, .01, .05), 1, 84, lower.tail = FALSE) * V): the level of |Rs[i] - Rs[j]|
// A P below 0.0001 prints as "<0.0001" (0.0001 here).
const std::vector<Case>& every_scale_cases()
{
    static const std::vector<Case> cases = {
    // plain
    {kova_test::kPlain,
     {
            {"平  均  標準偏差", 2, {1, 344.1596169, 133.1002397, 146.774704, 551.1751709}},
            {"平  均  標準偏差", 3, {2, 321.8262779, 98.61302549, 126.9957962, 476.473999}},
            {"平  均  標準偏差", 4, {3, 99.86430727, 51.85091901, -5.912199974, 187.428299}},
            {"平  均  標準偏差", 5, {4, 73.30805502, 26.17057833, 16.63559914, 130.6907959}},
            {"ｸﾞﾙｰﾌﾟ間", 0, {1778230.722, 3, 592743.5739, 86.75186534, 0.0001}},
            {"ｻﾝﾌﾟﾙ間", 0, {288840.2572, 28, 10315.72347, 1.509773016, 0.0773925154}},
            {"残差    ", 0, {573941.0906, 84, 6832.632031}},
            {"全体    ", 0, {2641012.069, 115}},
            {"＜5%水準差", 0, {5, 61.93180219, 1, 75.41941528}},
            {"ｸﾞﾙ-ﾌﾟ間　", 2, {1, 2, -39.59846316, 84.26514122, -53.08607625, 97.75275432, 0.7871969408}},
            {"ｸﾞﾙ-ﾌﾟ間　", 3, {1, 3, 182.3635075, 306.2271118, 168.8758944, 319.7147249, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 4, {1, 4, 208.9197597, 332.7833641, 195.4321466, 346.2709772, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 6, {2, 3, 160.0301684, 283.8937728, 146.5425553, 297.3813859, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 7, {2, 4, 186.5864207, 310.4500251, 173.0988076, 323.9376382, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 9, {3, 4, -35.37554994, 88.48805444, -48.86316303, 101.9756675, 0.6840661881}},
            {"単純比較の結果", 2, {1, 0}},
            {"上のｔ値の検定", 2, {1, 1}},
            {"単純比較の結果", 3, {2, 2.487388433, 0}},
            {"上のｔ値の検定", 3, {2, 0.01909523649, 1}},
            {"単純比較の結果", 4, {3, 7.282023666, 8.237640648, 0}},
            {"上のｔ値の検定", 4, {3, 0.0001, 0.0001, 1}},
            {"単純比較の結果", 5, {4, 12.24902857, 16.33942912, 2.007890312, 0}},
            {"上のｔ値の検定", 5, {4, 0.0001, 0.0001, 0.05439158368, 1}},
            {"検定統計量　Ｑ", 0, {64.44827586, 3, 0.0001}},
            {"Group 間", 2, {1, 2, 12, 0.05}},
            {"Group 間", 3, {1, 3, 58, 0.001}},
            {"Group 間", 4, {1, 4, 64, 0.001}},
            {"Group 間", 6, {2, 3, 46, 0.001}},
            {"Group 間", 7, {2, 4, 52, 0.001}},
            {"Group 間", 9, {3, 4, 6}},
     }},
    // offset 1e5
    {kova_test::kOffset1e5,
     {
            {"平  均  標準偏差", 2, {1, 100344.1595, 133.1005181, 100146.7734, 100551.1719}},
            {"平  均  標準偏差", 3, {2, 100321.8257, 98.61369471, 100126.9922, 100476.4766}},
            {"平  均  標準偏差", 4, {3, 100099.8642, 51.85144695, 99994.08594, 100187.4297}},
            {"平  均  標準偏差", 5, {4, 100073.3077, 26.17104055, 100016.6328, 100130.6875}},
            {"ｸﾞﾙｰﾌﾟ間", 0, {1778229.653, 3, 592743.2176, 86.75056305, 0.0001}},
            {"ｻﾝﾌﾟﾙ間", 0, {288839.968, 28, 10315.71314, 1.509749748, 0.07740017206}},
            {"残差    ", 0, {573949.3616, 84, 6832.730495}},
            {"全体    ", 0, {2641018.982, 115}},
            {"＜5%水準差", 0, {5, 61.93224843, 1, 75.41995871}},
            {"ｸﾞﾙ-ﾌﾟ間　", 2, {1, 2, -39.5984661, 84.26603076, -53.08617638, 97.75374103, 0.7871905122}},
            {"ｸﾞﾙ-ﾌﾟ間　", 3, {1, 3, 182.3630102, 306.2275071, 168.8752999, 319.7152173, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 4, {1, 4, 208.9195835, 332.7840803, 195.4318732, 346.2717906, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 6, {2, 3, 160.0292279, 283.8937247, 146.5415176, 297.381435, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 7, {2, 4, 186.5858011, 310.450298, 173.0980909, 323.9380083, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 9, {3, 4, -35.37567516, 88.48882171, -48.86338543, 101.976532, 0.6840628498}},
            {"単純比較の結果", 2, {1, 0}},
            {"上のｔ値の検定", 2, {1, 1}},
            {"単純比較の結果", 3, {2, 2.487409741, 0}},
            {"上のｔ値の検定", 3, {2, 0.01909430454, 1}},
            {"単純比較の結果", 4, {3, 7.281987036, 8.237551887, 0}},
            {"上のｔ値の検定", 4, {3, 0.0001, 0.0001, 1}},
            {"単純比較の結果", 5, {4, 12.24896087, 16.33925503, 2.007887762, 0}},
            {"上のｔ値の検定", 5, {4, 0.0001, 0.0001, 0.05439187043, 1}},
            {"検定統計量　Ｑ", 0, {64.44827586, 3, 0.0001}},
            {"Group 間", 2, {1, 2, 12, 0.05}},
            {"Group 間", 3, {1, 3, 58, 0.001}},
            {"Group 間", 4, {1, 4, 64, 0.001}},
            {"Group 間", 6, {2, 3, 46, 0.001}},
            {"Group 間", 7, {2, 4, 52, 0.001}},
            {"Group 間", 9, {3, 4, 6}},
     }},
    // offset 1e6
    {kova_test::kOffset1e6,
     {
            {"平  均  標準偏差", 2, {1, 1000344.155, 133.1041059, 1000146.75, 1000551.188}},
            {"平  均  標準偏差", 3, {2, 1000321.832, 98.61730334, 1000127, 1000476.5}},
            {"平  均  標準偏差", 4, {3, 1000099.862, 51.84645939, 999994.0625, 1000187.438}},
            {"平  均  標準偏差", 5, {4, 1000073.306, 26.16873766, 1000016.625, 1000130.688}},
            {"ｸﾞﾙｰﾌﾟ間", 0, {1778262.861, 3, 592754.287, 86.75381388, 0.0001}},
            {"ｻﾝﾌﾟﾙ間", 0, {288879.5715, 28, 10317.12755, 1.509985138, 0.07732274638}},
            {"残差    ", 0, {573938.5726, 84, 6832.602055}},
            {"全体    ", 0, {2641081.005, 115}},
            {"＜5%水準差", 0, {5, 61.93166634, 1, 75.41924984}},
            {"ｸﾞﾙ-ﾌﾟ間　", 2, {1, 2, -39.60839047, 84.2549422, -53.09597398, 97.7425257, 0.7874248814}},
            {"ｸﾞﾙ-ﾌﾟ間　", 3, {1, 3, 182.3614371, 306.2247698, 168.8738536, 319.7123533, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 4, {1, 4, 208.9174716, 332.7808043, 195.4298881, 346.2683878, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 6, {2, 3, 160.0381613, 283.9014939, 146.5505777, 297.3890774, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 7, {2, 4, 186.5941957, 310.4575284, 173.1066122, 323.9451119, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 9, {3, 4, -35.37563185, 88.48770082, -48.86321536, 101.9752843, 0.6840702944}},
            {"単純比較の結果", 2, {1, 0}},
            {"上のｔ値の検定", 2, {1, 1}},
            {"単純比較の結果", 3, {2, 2.486003496, 0}},
            {"上のｔ値の検定", 3, {2, 0.0191558984, 1}},
            {"単純比較の結果", 4, {3, 7.282018998, 8.237996949, 0}},
            {"上のｔ値の検定", 4, {3, 0.0001, 0.0001, 1}},
            {"単純比較の結果", 5, {4, 12.24895148, 16.33966609, 2.007897726, 0}},
            {"上のｔ値の検定", 5, {4, 0.0001, 0.0001, 0.05439075001, 1}},
            {"検定統計量　Ｑ", 0, {64.44827586, 3, 0.0001}},
            {"Group 間", 2, {1, 2, 12, 0.05}},
            {"Group 間", 3, {1, 3, 58, 0.001}},
            {"Group 間", 4, {1, 4, 64, 0.001}},
            {"Group 間", 6, {2, 3, 46, 0.001}},
            {"Group 間", 7, {2, 4, 52, 0.001}},
            {"Group 間", 9, {3, 4, 6}},
     }},
    // scaled 1e-6
    {kova_test::kScaled1e6,
     {
            {"平  均  標準偏差", 2, {1, 0.0003441596225, 0.0001331002462, 0.0001467747061, 0.0005511752097}},
            {"平  均  標準偏差", 3, {2, 0.0003218262753, 9.861302469e-05, 0.0001269958011, 0.0004764740006}},
            {"平  均  標準偏差", 4, {3, 9.986430726e-05, 5.185091941e-05, -5.912199867e-06, 0.0001874283043}},
            {"平  均  標準偏差", 5, {4, 7.330805489e-05, 2.617057821e-05, 1.663560033e-05, 0.0001306907943}},
            {"ｸﾞﾙｰﾌﾟ間", 0, {1.77823075e-06, 3, 5.927435832e-07, 86.751862, 0.0001}},
            {"ｻﾝﾌﾟﾙ間", 0, {2.888402716e-07, 28, 1.031572398e-08, 1.50977301, 0.07739251762}},
            {"残差    ", 0, {5.739411217e-07, 84, 6.832632402e-09}},
            {"全体    ", 0, {2.641012143e-06, 115}},
            {"＜5%水準差", 0, {5, 6.193180387e-05, 1, 7.541941733e-05}},
            {"ｸﾞﾙ-ﾌﾟ間　", 2, {1, 2, -3.95984567e-05, 8.426515104e-05, -5.308607016e-05, 9.775276449e-05, 0.7871967695}},
            {"ｸﾞﾙ-ﾌﾟ間　", 3, {1, 3, 0.0001823635114, 0.0003062271191, 0.0001688758979, 0.0003197147326, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 4, {1, 4, 0.0002089197638, 0.0003327833715, 0.0001954321503, 0.0003462709849, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 6, {2, 3, 0.0001600301642, 0.0002838937719, 0.0001465425508, 0.0002973813854, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 7, {2, 4, 0.0001865864166, 0.0003104500243, 0.0001730988031, 0.0003239376378, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 9, {3, 4, -3.537555149e-05, 8.848805624e-05, -4.886316495e-05, 0.0001019756697, 0.6840662034}},
            {"単純比較の結果", 2, {1, 0}},
            {"上のｔ値の検定", 2, {1, 1}},
            {"単純比較の結果", 3, {2, 2.487388971, 0}},
            {"上のｔ値の検定", 3, {2, 0.01909521296, 1}},
            {"単純比較の結果", 4, {3, 7.28202357, 8.237640588, 0}},
            {"上のｔ値の検定", 4, {3, 0.0001, 0.0001, 1}},
            {"単純比較の結果", 5, {4, 12.24902813, 16.33942897, 2.007890324, 0}},
            {"上のｔ値の検定", 5, {4, 0.0001, 0.0001, 0.05439158236, 1}},
            {"検定統計量　Ｑ", 0, {64.44827586, 3, 0.0001}},
            {"Group 間", 2, {1, 2, 12, 0.05}},
            {"Group 間", 3, {1, 3, 58, 0.001}},
            {"Group 間", 4, {1, 4, 64, 0.001}},
            {"Group 間", 6, {2, 3, 46, 0.001}},
            {"Group 間", 7, {2, 4, 52, 0.001}},
            {"Group 間", 9, {3, 4, 6}},
     }},
    // scaled 1e-7
    {kova_test::kScaled1e7,
     {
            {"平  均  標準偏差", 2, {1, 3.441596236e-05, 1.331002497e-05, 1.467747006e-05, 5.51175217e-05}},
            {"平  均  標準偏差", 3, {2, 3.218262765e-05, 9.861302691e-06, 1.269958011e-05, 4.764740152e-05}},
            {"平  均  標準偏差", 4, {3, 9.986430698e-06, 5.185091928e-06, -5.912199867e-07, 1.874283043e-05}},
            {"平  均  標準偏差", 5, {4, 7.330805441e-06, 2.617057786e-06, 1.663560056e-06, 1.306907961e-05}},
            {"ｸﾞﾙｰﾌﾟ間", 0, {1.778230771e-08, 3, 5.927435903e-09, 86.75185947, 0.0001}},
            {"ｻﾝﾌﾟﾙ間", 0, {2.888402855e-09, 28, 1.031572448e-10, 1.509773021, 0.07739251401}},
            {"残差    ", 0, {5.739411453e-09, 84, 6.832632682e-11}},
            {"全体    ", 0, {2.641012202e-08, 115}},
            {"＜5%水準差", 0, {5, 6.193180514e-06, 1, 7.541941888e-06}},
            {"ｸﾞﾙ-ﾌﾟ間　", 2, {1, 2, -3.959845804e-06, 8.426515225e-06, -5.308607177e-06, 9.775276598e-06, 0.7871967813}},
            {"ｸﾞﾙ-ﾌﾟ間　", 3, {1, 3, 1.823635115e-05, 3.062271217e-05, 1.688758977e-05, 3.197147355e-05, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 4, {1, 4, 2.08919764e-05, 3.327833743e-05, 1.954321503e-05, 3.46270988e-05, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 6, {2, 3, 1.600301643e-05, 2.838937746e-05, 1.465425506e-05, 2.973813884e-05, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 7, {2, 4, 1.865864169e-05, 3.104500272e-05, 1.730988032e-05, 3.239376409e-05, 0.0001}},
            {"ｸﾞﾙ-ﾌﾟ間　", 9, {3, 4, -3.537555257e-06, 8.848805771e-06, -4.886316631e-06, 1.019756714e-05, 0.6840662124}},
            {"単純比較の結果", 2, {1, 0}},
            {"上のｔ値の検定", 2, {1, 1}},
            {"単純比較の結果", 3, {2, 2.487388945, 0}},
            {"上のｔ値の検定", 3, {2, 0.01909521409, 1}},
            {"単純比較の結果", 4, {3, 7.282023464, 8.2376405, 0}},
            {"上のｔ値の検定", 4, {3, 0.0001, 0.0001, 1}},
            {"単純比較の結果", 5, {4, 12.24902785, 16.3394285, 2.007890338, 0}},
            {"上のｔ値の検定", 5, {4, 0.0001, 0.0001, 0.05439158078, 1}},
            {"検定統計量　Ｑ", 0, {64.44827586, 3, 0.0001}},
            {"Group 間", 2, {1, 2, 12, 0.05}},
            {"Group 間", 3, {1, 3, 58, 0.001}},
            {"Group 間", 4, {1, 4, 64, 0.001}},
            {"Group 間", 6, {2, 3, 46, 0.001}},
            {"Group 間", 7, {2, 4, 52, 0.001}},
            {"Group 間", 9, {3, 4, 6}},
     }},
    };
    return cases;
}

TEST_F(KovapairScales, AnalysesAtEveryScale)
{
    for (const Case& c : every_scale_cases()) {
        SCOPED_TRACE(c.form.name);
        const std::vector<std::string> lines = run_form(kova_test::kScaleColumns, c.form);
        expect_printed(lines, c.lines);
        // Far from 0 the smallest and largest x keep every digit of their
        // singles, 1000146.75 and 1000551.2 (R: sprintf("%.9g", f32(c(146.7747,
        // 551.1752) + 1e6)) = 1000146.75 1000551.19; they printed 1000147 and 1000551).
        if (c.form.name == kova_test::kOffset1e6.name) kova_test::expect_texts(lines, {"1000146.75 ", "1000551.2"});
    }
}

// Statistics whose printed fields hold more digits than a single: F in the
// hundred thousands, and in units of 300 Scheffé's differences and limits
// in the tens of thousands, each printed as R gives it at every digit. In R
// (with x0 and w0 of the shared scale data):
//   i <- 1:30; A <- sapply(1:4, function(j) x0 + 40 * j + w0[(i + 7 * j) %% 30 + 1] / 50)
//   X <- matrix(f32(as.vector(A)), ncol = 4), then as above: F 292378.079882, 258594.989436
//   X <- matrix(f32(c(x0, y0, z0, w0) * 300), ncol = 4), then as above: d5 18579.541171,
//   d1 22625.825210; pair 1 3 54709.053421 91868.135763 50662.769382 95914.419802,
//   pair 3 4 -10612.665784 26546.416558 -14658.949823 30592.700598
// and a paired t in the tens of thousands, y nearly x less 40:
//   yn <- x0 - 40 + w0[(i + 7) %% 30 + 1] / 5000; yn[11] <- NA; ok <- !is.na(yn)
//   t.test(f32(x0)[ok], f32(yn)[ok], paired = TRUE)$statistic 41220.774418
TEST_F(KovapairScales, LargeStatisticsKeepEveryDigit)
{
    kova_test::expect_texts(run_form(kova_test::parallel_columns(50), kova_test::kPlain), {" 292378.080 (P<0.0001)", " 258594.989 (P<0.0001)"});
    kova_test::expect_texts(run_form(kova_test::kScaleColumns, {"scaled 300", 300, 0}),
                            {"＜5%水準差 =18579.541    1%水準差 =22625.825＞",
                             "   1 -  3 54709.053 ≦μ≦ 91868.136   50662.769 ≦μ≦ 95914.420",
                             "   3 -  4  -10612.666 ≦μ≦ 26546.417    -14658.950 ≦μ≦ 30592.701"});
    const std::vector<double>& x = kova_test::kScaleColumns[0];
    const std::vector<double>& w = kova_test::kScaleColumns[3];
    std::vector<std::vector<double>> near = kova_test::kScaleColumns;
    for (int i = 1; i <= 30; ++i) {
        double& y = near[1][static_cast<size_t>(i - 1)];
        if (y != kova_test::kMissingCode) y = x[static_cast<size_t>(i - 1)] - 40 + w[static_cast<size_t>((i + 7) % 30)] / 5000;
    }
    kova_test::expect_texts(run_form(near, kova_test::kPlain), {" 41220.774 "});
}

// The groups in the reverse order (w, z, y, x) in small units, so that the
// intervals' upper limits are negative too: each limit keeps three
// significant digits in exponent form ("-1.87E-04", never "-1.9E-04") and a
// blank before it. In R, as above with X <- matrix(f32(c(w0, z0, y0, x0) *
// scale), ncol = 4).
TEST_F(KovapairScales, NegativeLimitsInSmallUnits)
{
    const std::vector<std::vector<double>> reversed(kova_test::kScaleColumns.rbegin(), kova_test::kScaleColumns.rend());
    const std::vector<Case> cases = {
        {kova_test::kScaled1e6,
         {
             {"＜5%水準差", 0, {5, 6.193180387e-05, 1, 7.541941733e-05}},
             {"ｸﾞﾙ-ﾌﾟ間　", 2, {1, 2, -8.848805624e-05, 3.537555149e-05, -0.0001019756697, 4.886316495e-05, 0.6840662034}},
             {"ｸﾞﾙ-ﾌﾟ間　", 3, {1, 3, -0.0003104500243, -0.0001865864166, -0.0003239376378, -0.0001730988031, 0.0001}},
             {"ｸﾞﾙ-ﾌﾟ間　", 4, {1, 4, -0.0003327833715, -0.0002089197638, -0.0003462709849, -0.0001954321503, 0.0001}},
             {"ｸﾞﾙ-ﾌﾟ間　", 6, {2, 3, -0.0002838937719, -0.0001600301642, -0.0002973813854, -0.0001465425508, 0.0001}},
             {"ｸﾞﾙ-ﾌﾟ間　", 7, {2, 4, -0.0003062271191, -0.0001823635114, -0.0003197147326, -0.0001688758979, 0.0001}},
             {"ｸﾞﾙ-ﾌﾟ間　", 9, {3, 4, -8.426515104e-05, 3.95984567e-05, -9.775276449e-05, 5.308607016e-05, 0.7871967695}},
         }},
        {kova_test::kScaled1e7,
         {
             {"＜5%水準差", 0, {5, 6.193180514e-06, 1, 7.541941888e-06}},
             {"ｸﾞﾙ-ﾌﾟ間　", 2, {1, 2, -8.848805771e-06, 3.537555257e-06, -1.019756714e-05, 4.886316631e-06, 0.6840662124}},
             {"ｸﾞﾙ-ﾌﾟ間　", 3, {1, 3, -3.104500272e-05, -1.865864169e-05, -3.239376409e-05, -1.730988032e-05, 0.0001}},
             {"ｸﾞﾙ-ﾌﾟ間　", 4, {1, 4, -3.327833743e-05, -2.08919764e-05, -3.46270988e-05, -1.954321503e-05, 0.0001}},
             {"ｸﾞﾙ-ﾌﾟ間　", 6, {2, 3, -2.838937746e-05, -1.600301643e-05, -2.973813884e-05, -1.465425506e-05, 0.0001}},
             {"ｸﾞﾙ-ﾌﾟ間　", 7, {2, 4, -3.062271217e-05, -1.823635115e-05, -3.197147355e-05, -1.688758977e-05, 0.0001}},
             {"ｸﾞﾙ-ﾌﾟ間　", 9, {3, 4, -8.426515225e-06, 3.959845804e-06, -9.775276598e-06, 5.308607177e-06, 0.7871967813}},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        const std::vector<std::string> lines = run_form(reversed, c.form);
        expect_printed(lines, c.lines);
    }
}

// The same four groups typed in the matrix entry program, 30 samples of 4
// groups: the listing shows every typed single (the missing y11 as -999) and
// the analyses print the numbers above.
TEST_F(KovapairScales, TypedMatrixAtEveryScale)
{
    int start = 1;
    for (const Case& c : every_scale_cases()) {
        SCOPED_TRACE(c.form.name);
        act("kovarulo", start++, {{"kovatemp.dat", kova_test::scaled_values(kova_test::kScaleColumns, c.form)}},
            {"kovatemp.dat"});
        ASSERT_EQ(run("key ENTER\nline 4\nline 30\nkey n\nkey ENTER\n"), 0) << trace;
        const std::vector<std::string> lines = kova_test::result_text_lines(*this);
        for (int i = 1; i <= 30; ++i) {
            std::vector<double> row = {static_cast<double>(i)};
            for (const std::vector<double>& column : kova_test::kScaleColumns) {
                const double v = column[static_cast<size_t>(i - 1)];
                row.push_back(v == kova_test::kMissingCode ? v : kova_test::scaled_single(v, c.form));
            }
            EXPECT_TRUE(analyses_test::printed_near(line_at(lines, "Data inputed with keyboard", 3 + i), row)) << i;
        }
        expect_printed(lines, c.lines);
    }
}

// The F and P of the analysis of variance, the P of Scheffé's pairs, the t
// and P tables, Dunnett's criteria and the Friedman test print alike in
// every exact form.
TEST_F(KovapairScales, InvariantStatisticsAlikeInExactForms)
{
    // Each line that does not change, or its part from the F column on.
    auto invariant = [](const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        for (const char* anchor : {"ｸﾞﾙｰﾌﾟ間", "ｻﾝﾌﾟﾙ間"}) {
            const std::string l = line_at(lines, anchor, 0);
            out.push_back(l.substr(std::min(l.size(), l.find(" (P") - 11)));
        }
        for (int i : {2, 3, 4, 6, 7, 9}) {
            const std::string l = line_at(lines, "ｸﾞﾙ-ﾌﾟ間　", i);
            out.push_back(l.substr(std::min(l.size(), l.rfind("  P"))));
        }
        for (const char* anchor : {"単純比較の結果", "上のｔ値の検定", "Dunnett", "検定統計量　Ｑ", "Group 間"})
            for (int i = 0; i <= 9; ++i) out.push_back(line_at(lines, anchor, i));
        return out;
    };
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    const std::vector<std::string> plain = invariant(run_form(exact, kova_test::kPlain));
    for (const ScaledForm& form : kova_test::kExactForms) {
        SCOPED_TRACE(form.name);
        EXPECT_EQ(invariant(run_form(exact, form)), plain);
    }
}

// The same variable of two files of 20000 samples (40000 values), made by
// formula. In R, with sums of squares by their formulas (aov's model of
// 20000 samples is too large):
//   i <- 1:20000; X <- cbind(((i * 37) %% 1000) / 8, ((i * 53) %% 997) / 8 + ((i * 37) %% 1000) / 16)
//   gm <- mean(X); groups 20000 * sum((colMeans(X) - gm)^2), samples 2 * sum((rowMeans(X) - gm)^2),
//   total sum((X - gm)^2), the residual the rest; F and pf on (1, 19999) and (19999, 19999);
//   Scheffé as above with se <- sqrt(2 * MSres / 20000); t.test(X[, 1], X[, 2], paired = TRUE);
//   Friedman's statistic without the correction for ties (9 samples tie) that friedman.test
//   makes: R <- t(apply(X, 1, rank)); 12 * sum(colSums(R)^2) / (20000 * 2 * 3) - 3 * 20000 * 3
TEST_F(KovapairScales, TwoFilesOf20000Samples)
{
    std::vector<double> first, second;
    for (int i = 1; i <= 20000; ++i) {
        first.push_back(((i * 37) % 1000) / 8.0);
        second.push_back(((i * 53) % 997) / 8.0 + ((i * 37) % 1000) / 16.0);
    }
    hand_over(1, task_header({"v"}, 20000, "/d/a"), kova_test::values_text(first));
    hand_over(2, task_header({"v"}, 20000, "/d/b"), kova_test::values_text(second));
    ASSERT_EQ(run("key 1\nkey 1\nkey ENTER\nline 2\nkey n\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> lines = kova_test::result_text_lines(*this);
    const std::vector<PrintedLine> expected = {
        {"平  均  標準偏差", 2, {1, 62.4375, 36.0852759253, 0, 124.875}},
        {"平  均  標準偏差", 3, {2, 93.45823125, 40.2606149878, 0.0625, 185.5}},
        {"ｸﾞﾙｰﾌﾟ間", 0, {9622857.67285, 1, 9622857.67285, 11886.0709582, 0.0001}},
        {"ｻﾝﾌﾟﾙ間", 0, {42267348.9912, 19999, 2113.47312322, 2.61054380777, 0.0001}},
        {"残差    ", 0, {16191013.1006, 19999, 809.591134586}},
        {"全体    ", 0, {68081219.7647, 39999}},
        {"＜5%水準差", 0, {5, 0.557708479627, 1, 0.732978781467}},
        {"ｸﾞﾙ-ﾌﾟ間　", 2, {1, 2, -31.5784397296, -30.4630227704, -31.7537100315, -30.2877524685, 0.0001}},
        {"単純比較の結果", 3, {2, -109.023258795, 0}},
        {"上のｔ値の検定", 3, {2, 0.0001, 1}},
        {"検定統計量　Ｑ", 0, {4959.08405, 1, 0.0001}},
    };
    expect_printed(lines, expected);
}

// The graph of the groups in every form: "p" saves it for the image viewer
// (a stand-in), as box plots ("1") or one line per sample ("2").
class KovapairGraphScales : public KovapairScales {
protected:
    KovapairGraphScales()
    {
        std::filesystem::create_directories(root / "viewer.act" / "1");
        env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    }
    static std::string graph_script(const char* style)
    {
        return std::string("key 1\nkey ENTER\nkey n\nkey A\nkey ESC\nkey p\nkey ") + style + "\nkey n\n";
    }
    // The value axis's labels, drawn right to left one character at a
    // time left of x 90: each label's row and value, top to bottom.
    std::map<int, double, std::greater<>> value_labels() const
    {
        std::map<int, double, std::greater<>> out;
        const std::vector<std::string> items = drawn_items("[kovapair] draw MAINFORM text c0");
        for (const std::string& item : items) {
            int x = 0, y = 0;
            if (std::sscanf(item.c_str(), "%d,%d", &x, &y) != 2 || x > 90 || out.count(y)) continue;
            const std::vector<analyses_test::AxisLabel> row = analyses_test::axis_labels(items, y);
            EXPECT_EQ(row.size(), 1u) << item;
            out[y] = row.empty() ? 0 : std::strtod(row.back().text.c_str(), nullptr);
        }
        return out;
    }
    // What the graph shows of the data: boxes, marks, dots and lines; the
    // frame (at x 100 and 420 for four groups, broken where the axis does
    // not start at 0) and the axis's tick marks (5 pixels wide) aside.
    std::vector<std::string> data_drawing() const
    {
        std::vector<std::string> out;
        for (const char* kind : {"box c0 solid1", "circle c0 solid1 r3", "circle c0 solid1 r2 filled", "line c0 solid1"}) {
            for (const std::string& item : drawn_items(std::string("[kovapair] draw MAINFORM ") + kind)) {
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if (std::sscanf(item.c_str(), "%d,%d-%d,%d", &x1, &y1, &x2, &y2) == 4 && (x1 == 100 || x1 == 420 || (y1 == y2 && x2 - x1 == 5)))
                    continue;
                out.push_back(std::string(kind) + " " + item);
            }
        }
        return out;
    }
};

// The axis spans the data in every form with labels of its own at each
// tick: for the range of the data (R: range(X) as above, -5.91 to 551.18
// scaled and shifted), the ticks every 100 units scaled,
//   s <- 100 * scale; seq(ceiling(min(X) / s), floor(max(X) / s)) * s
// 0 ... 500, 100000 ... 100500, 1000000 ... 1000500, 0 ... 5e-04 and
// 0 ... 5e-05, on the same rows in every form.
TEST_F(KovapairGraphScales, ValueAxisAtEveryScale)
{
    std::vector<int> plain_rows;
    for (const ScaledForm& form : kova_test::kScaledForms) {
        SCOPED_TRACE(form.name);
        run_form(kova_test::kScaleColumns, form, graph_script("1"));
        ASSERT_TRUE(has("picture kovatemp.bmp")) << trace;
        const std::map<int, double, std::greater<>> labels = value_labels();
        ASSERT_EQ(labels.size(), 6u) << trace;
        std::vector<int> rows;
        int i = 0;
        for (const auto& [row, value] : labels) {
            rows.push_back(row);
            const double want = 100 * i++ * form.scale + form.offset;
            EXPECT_NEAR(value, want, 1e-9 * std::max(1.0, std::fabs(want))) << row;
        }
        if (plain_rows.empty()) plain_rows = rows;
        EXPECT_EQ(rows, plain_rows);
    }
}

// Box plots and lines per sample of data that every exact form holds
// exactly: each box, whisker, mean mark, dot and line where the plain
// form draws it.
TEST_F(KovapairGraphScales, GraphAlikeInExactForms)
{
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    for (const char* style : {"1", "2"}) {
        SCOPED_TRACE(style);
        run_form(exact, kova_test::kPlain, graph_script(style));
        const std::vector<std::string> plain = data_drawing();
        ASSERT_GE(plain.size(), 12u) << trace;
        for (const ScaledForm& form : kova_test::kExactForms) {
            SCOPED_TRACE(form.name);
            run_form(exact, form, graph_script(style));
            EXPECT_EQ(data_drawing(), plain);
        }
    }
}

}  // namespace
