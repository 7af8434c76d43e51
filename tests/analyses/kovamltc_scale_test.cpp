// kovamltc on one data set far from 0 and in small units: the basic
// statistics, the covariance matrix, and the Glantz, Bonferroni and
// Morrison methods against R on the same singles; and the statistics that a
// shift or a unit leaves alone, identical in the exact forms.
#include "kovamltc_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"
#include "text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

using namespace kovamltc_test;
using kova_test::ScaledForm;

namespace {

struct Case {
    ScaledForm form;
    std::vector<analyses_test::ExpectedNumbers> lines;
};

class KovamltcScales : public Kovamltc {
protected:
    // x, y, z and w of `columns` in `form` as four measurements of the same
    // samples, every method (Morrison's turned on); the result text's lines.
    std::vector<std::string> run_form(int start, const std::vector<std::vector<double>>& columns, const ScaledForm& form)
    {
        AnalysisProgram::hand_over(start, frame_test::task_header({"x", "y", "z", "w"}, 30, "/d/scale"),
                                   kova_test::scaled_values(columns, form));
        // The run ends showing the figure.
        EXPECT_EQ(run("key 2\nkey ENTER\nkey A\nkey ESC\n"), 3) << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{}) << form.name;
        std::vector<std::string> lines = work_lines("kovatemp.tmp");
        for (std::string& l : lines) l = kova::from_sjis(l);
        return lines;
    }
};

// The 29 complete samples. For each form, in R (scaled_data.h's f32):
//   X <- cbind(x, y, z, w), each f32(v0 * scale + offset); X <- X[complete.cases(X), ]
//   n 29, k 4, m <- colMeans(X); each column's sd, min, max; S <- cov(X)
//   Glantz: g <- mean(X); SSt <- n * sum((m - g)^2); R <- X - rowMeans(X) - m + g
//     (by rows and columns), SSr <- sum(R^2); df 3 and 84; F and its pf P;
//     each pair d <- m[i] - m[j], t <- d / sqrt(2 * SSr / 84 / n),
//     p <- 2 * pt(-abs(t), 84): min(1, 6 p) and 1 - (1 - p)^6
//   Bonferroni: d -+ sqrt(var(X[, i] - X[, j]) * qf(1 - 0.05 / 6, 1, n - 1) / n),
//     and with 0.01 / 6
//   Morrison: C the successive differences, T2 <- n * sum(colMeans(C) *
//     solve(cov(C), colMeans(C))), F <- 26 / (28 * 3) * T2 on 3 and 26;
//     s <- 28 * 3 * var(X[, i] - X[, j]) / n / 26: d -+ sqrt(s * qf(0.95, 3, 26)),
//     with 0.99, and pf(d^2 / s, 3, 26, lower.tail = FALSE)
// Each number within one unit of its printed last digit.
const std::vector<Case> kCases = {
    {kova_test::kPlain,
     {
         {{"変数番号", "             1  "}, {1, 344.15961693, 133.10023965, 146.77470398, 551.1751709}},
         {{"変数番号", "             2  "}, {2, 321.8262779, 98.613025493, 126.9957962, 476.47399902}},
         {{"変数番号", "             3  "}, {3, 99.864307272, 51.850919011, -5.9121999741, 187.42829895}},
         {{"変数番号", "             4  "}, {4, 73.308055023, 26.170578326, 16.635599136, 130.6907959}},
         {{"1             2             3", "   1  "}, {1, 17715.673796}},
         {{"1             2             3", "   2  "}, {2, 12551.172388, 9724.5287969}},
         {{"1             2             3", "   3  "}, {3, -6116.9246944, -4320.8363622, 2688.5178023}},
         {{"1             2             3", "   4  "}, {4, 2110.5940348, 1850.3458489, -849.71405534, 684.89916992}},
         {{"Treatments"}, {1778230.7216, 3, 592743.57387}},
         {{"Residual"}, {573941.09063, 84, 6832.6320313}},
         {{"F-value"}, {86.751865336, 1.2009778292e-25}},
         {{"1 -   2"}, {1, 2, 22.333339033, 1.0288300572, 1, 0.88876790539}},
         {{"1 -   3"}, {1, 3, 244.29530966, 11.25395343, 1.1320590573e-17, 0}},
         {{"1 -   4"}, {1, 4, 270.85156191, 12.477320454, 4.8150284554e-20, 0}},
         {{"2 -   3"}, {2, 3, 221.96197063, 10.225123372, 1.2366579173e-15, 1.3322676296e-15}},
         {{"2 -   4"}, {2, 4, 248.51822287, 11.448490397, 4.7051265701e-18, 0}},
         {{"3 -   4"}, {3, 4, 26.556252249, 1.2233670245, 1, 0.7826724708}},
         {{"Bonferroni Method", "1 -  2"}, {1, 2, -3.1563860891, 47.823064156, -8.8996113161, 53.566289383}},
         {{"Bonferroni Method", "1 -  3"}, {1, 3, 149.05558165, 339.53503767, 127.59661315, 360.99400617}},
         {{"Bonferroni Method", "1 -  4"}, {1, 4, 208.07683957, 333.62628425, 193.93273377, 347.77039005}},
         {{"Bonferroni Method", "2 -  3"}, {2, 3, 145.46736096, 298.45658029, 128.23195454, 315.69198671}},
         {{"Bonferroni Method", "2 -  4"}, {2, 4, 205.33883668, 291.69760907, 195.60986005, 301.4265857}},
         {{"Bonferroni Method", "3 -  4"}, {3, 4, -10.991323716, 64.103828214, -19.4513673, 72.563871799}},
         {{"Morrison Method", "Ｆ("}, {3, 26, 284.05918657, 5.5420674264e-20}},
         {{"Morrison Method", "1 -  2"}, {1, 2, -5.5033604009, 50.170038468, -12.417189183, 57.08386725, 0.15192626611}},
         {{"Morrison Method", "1 -  3"}, {1, 3, 140.28635429, 348.30426503, 114.45354638, 374.13707294, 3.4543220523e-06}},
         {{"Morrison Method", "1 -  4"}, {1, 4, 202.29683762, 339.40628619, 185.26983243, 356.43329139, 1.3922623061e-10}},
         {{"Morrison Method", "2 -  3"}, {2, 3, 138.42409616, 305.4998451, 117.67571101, 326.24823024, 4.0247791888e-07}},
         {{"Morrison Method", "2 -  4"}, {2, 4, 201.36308137, 295.67336438, 189.65111187, 307.38533388, 2.0296102664e-13}},
         {{"Morrison Method", "3 -  4"}, {3, 4, -14.448528367, 67.561032866, -24.632926596, 77.745431095, 0.31268945169}},
     }},
    {kova_test::kOffset1e5,
     {
         {{"変数番号", "             1  "}, {1, 100344.15948, 133.10051813, 100146.77344, 100551.17188}},
         {{"変数番号", "             2  "}, {2, 100321.8257, 98.613694711, 100126.99219, 100476.47656}},
         {{"変数番号", "             3  "}, {3, 100099.86422, 51.85144695, 99994.085938, 100187.42969}},
         {{"変数番号", "             4  "}, {4, 100073.30765, 26.17104055, 100016.63281, 100130.6875}},
         {{"1             2             3", "   1  "}, {1, 17715.747927}},
         {{"1             2             3", "   2  "}, {2, 12551.249071, 9724.6607845}},
         {{"1             2             3", "   3  "}, {3, -6117.0176162, -4320.9229702, 2688.5725508}},
         {{"1             2             3", "   4  "}, {4, 2110.550695, 1850.3571416, -849.74235061, 684.92336345}},
         {{"Treatments"}, {1778229.6528, 3, 592743.21761}},
         {{"Residual"}, {573949.36156, 84, 6832.7304947}},
         {{"F-value"}, {86.750563054, 1.2015482749e-25}},
         {{"1 -   2"}, {1, 2, 22.333782328, 1.0288430652, 1, 0.88876205644}},
         {{"1 -   3"}, {1, 3, 244.29525862, 11.25386999, 1.1324862567e-17, 0}},
         {{"1 -   4"}, {1, 4, 270.8518319, 12.477242989, 4.8166699063e-20, 0}},
         {{"2 -   3"}, {2, 3, 221.96147629, 10.225026925, 1.237206345e-15, 1.3322676296e-15}},
         {{"2 -   4"}, {2, 4, 248.51804957, 11.448399923, 4.7070444131e-18, 0}},
         {{"3 -   4"}, {3, 4, 26.556573276, 1.2233729984, 1, 0.78266869776}},
         {{"Bonferroni Method", "1 -  2"}, {1, 2, -3.1562303775, 47.823795033, -8.8995204013, 53.567085056}},
         {{"Bonferroni Method", "1 -  3"}, {1, 3, 149.05507142, 339.53544582, 127.59599946, 360.99451778}},
         {{"Bonferroni Method", "1 -  4"}, {1, 4, 208.07670003, 333.62696376, 193.93250196, 347.77116183}},
         {{"Bonferroni Method", "2 -  3"}, {2, 3, 145.46621276, 298.45673983, 128.23065901, 315.69229358}},
         {{"Bonferroni Method", "2 -  4"}, {2, 4, 205.33823345, 291.69786569, 195.60915995, 301.42693919}},
         {{"Bonferroni Method", "3 -  4"}, {3, 4, -10.99150427, 64.104650822, -19.451660869, 72.56480742}},
         {{"Morrison Method", "Ｆ("}, {3, 26, 284.04173261, 5.5463603852e-20}},
         {{"Morrison Method", "1 -  2"}, {1, 2, -5.5032311686, 50.170795824, -12.417137955, 57.08470261, 0.15192091184}},
         {{"Morrison Method", "1 -  3"}, {1, 3, 140.28580178, 348.30471546, 114.45286932, 374.13764792, 3.4546123476e-06}},
         {{"Morrison Method", "1 -  4"}, {1, 4, 202.29666038, 339.40700341, 185.26954411, 356.43411969, 1.392429808e-10}},
         {{"Morrison Method", "2 -  3"}, {2, 3, 138.42288774, 305.50006484, 117.67432525, 326.24862734, 4.025566017e-07}},
         {{"Morrison Method", "2 -  4"}, {2, 4, 201.36243855, 295.67366059, 189.65035244, 307.3857467, 2.030117286e-13}},
         {{"Morrison Method", "3 -  4"}, {3, 4, -14.448755105, 67.561901657, -24.633289383, 77.746435935, 0.31269052517}},
     }},
    {kova_test::kOffset1e6,
     {
         {{"変数番号", "             1  "}, {1, 1000344.1552, 133.10410594, 1000146.75, 1000551.1875}},
         {{"変数番号", "             2  "}, {2, 1000321.8319, 98.617303338, 1000127, 1000476.5}},
         {{"変数番号", "             3  "}, {3, 1000099.8621, 51.846459391, 999994.0625, 1000187.4375}},
         {{"変数番号", "             4  "}, {4, 1000073.306, 26.168737658, 1000016.625, 1000130.6875}},
         {{"1             2             3", "   1  "}, {1, 17716.703019}},
         {{"1             2             3", "   2  "}, {2, 12551.860443, 9725.3725177}},
         {{"1             2             3", "   3  "}, {3, -6116.3674809, -4320.4803485, 2688.0553514}},
         {{"1             2             3", "   4  "}, {4, 2111.0981373, 1850.610621, -849.93312231, 684.80283059}},
         {{"Treatments"}, {1778262.861, 3, 592754.287}},
         {{"Residual"}, {573938.5726, 84, 6832.6020548}},
         {{"F-value"}, {86.753813883, 1.2001248147e-25}},
         {{"1 -   2"}, {1, 2, 22.323275862, 1.0283687329, 1, 0.88897522044}},
         {{"1 -   3"}, {1, 3, 244.29310345, 11.253876483, 1.1324530095e-17, 0}},
         {{"1 -   4"}, {1, 4, 270.84913793, 12.477236159, 4.8168146475e-20, 0}},
         {{"2 -   3"}, {2, 3, 221.96982759, 10.22550775, 1.2344746551e-15, 1.3322676296e-15}},
         {{"2 -   4"}, {2, 4, 248.52586207, 11.448867426, 4.6971428059e-18, 0}},
         {{"3 -   4"}, {3, 4, 26.556034483, 1.2233596762, 1, 0.78267711184}},
         {{"Bonferroni Method", "1 -  2"}, {1, 2, -3.1691576141, 47.815709338, -8.9129930746, 53.559544799}},
         {{"Bonferroni Method", "1 -  3"}, {1, 3, 149.05417449, 339.53203241, 127.59538602, 360.99082087}},
         {{"Bonferroni Method", "1 -  4"}, {1, 4, 208.07458232, 333.62369354, 193.93051409, 347.76776177}},
         {{"Bonferroni Method", "2 -  3"}, {2, 3, 145.47581877, 298.4638364, 128.24054773, 315.69910744}},
         {{"Bonferroni Method", "2 -  4"}, {2, 4, 205.34577485, 291.70594929, 195.61664027, 301.43508387}},
         {{"Bonferroni Method", "3 -  4"}, {3, 4, -10.99109495, 64.103163915, -19.451037924, 72.563106889}},
         {{"Morrison Method", "Ｆ("}, {3, 26, 283.98331773, 5.5607541185e-20}},
         {{"Morrison Method", "1 -  2"}, {1, 2, -5.5163812984, 50.162933022, -12.430944694, 57.077496418, 0.15227458471}},
         {{"Morrison Method", "1 -  3"}, {1, 3, 140.28502069, 348.3011862, 114.45242952, 374.13377738, 3.4543590466e-06}},
         {{"Morrison Method", "1 -  4"}, {1, 4, 202.29459573, 339.40368013, 185.26763576, 356.43064011, 1.3924530442e-10}},
         {{"Morrison Method", "2 -  3"}, {2, 3, 138.43260928, 305.50704589, 117.68438712, 326.25526805, 4.0216222904e-07}},
         {{"Morrison Method", "2 -  4"}, {2, 4, 201.36995499, 295.68176915, 189.65779535, 307.39392879, 2.0289202643e-13}},
         {{"Morrison Method", "3 -  4"}, {3, 4, -14.448258487, 67.560327452, -24.632535599, 77.744604564, 0.31268633072}},
     }},
    {kova_test::kScaled1e6,
     {
         {{"変数番号", "             1  "}, {1, 0.00034415962251, 0.00013310024622, 0.00014677470608, 0.00055117520969}},
         {{"変数番号", "             2  "}, {2, 0.00032182627534, 9.8613024687e-05, 0.00012699580111, 0.00047647400061}},
         {{"変数番号", "             3  "}, {3, 9.9864307262e-05, 5.1850919412e-05, -5.9121998675e-06, 0.00018742830434}},
         {{"変数番号", "             4  "}, {4, 7.3308054888e-05, 2.6170578209e-05, 1.6635600332e-05, 0.00013069079432}},
         {{"1             2             3", "   1  "}, {1, 1.7715675543e-08}},
         {{"1             2             3", "   2  "}, {2, 1.2551172836e-08, 9.7245286379e-09}},
         {{"1             2             3", "   3  "}, {3, -6.1169249761e-09, -4.3208363317e-09, 2.6885178439e-09}},
         {{"1             2             3", "   4  "}, {4, 2.1105941031e-09, 1.8503457738e-09, -8.4971403188e-10, 6.8489916378e-10}},
         {{"Treatments"}, {1.7782307496e-06, 3, 5.927435832e-07}},
         {{"Residual"}, {5.7394112173e-07, 84, 6.8326324016e-09}},
         {{"F-value"}, {86.751862, 1.2009792902e-25}},
         {{"1 -   2"}, {1, 2, 2.2333347166e-05, 1.028830404, 1, 0.88876774947}},
         {{"1 -   3"}, {1, 3, 0.00024429531525, 11.253953382, 1.1320593009e-17, 0}},
         {{"1 -   4"}, {1, 4, 0.00027085156762, 12.477320379, 4.8150300437e-20, 0}},
         {{"2 -   3"}, {2, 3, 0.00022196196808, 10.225122978, 1.2366601592e-15, 1.3322676296e-15}},
         {{"2 -   4"}, {2, 4, 0.00024851822045, 11.448489975, 4.7051355084e-18, 0}},
         {{"3 -   4"}, {3, 4, 2.6556252374e-05, 1.2233669971, 1, 0.7826724881}},
         {{"Bonferroni Method", "1 -  2"}, {1, 2, -3.1563817257e-06, 4.7823076058e-05, -8.899607802e-06, 5.3566302135e-05}},
         {{"Bonferroni Method", "1 -  3"}, {1, 3, 0.00014905558381, 0.00033953504669, 0.00012759661453, 0.00036099401596}},
         {{"Bonferroni Method", "1 -  4"}, {1, 4, 0.00020807684173, 0.00033362629351, 0.00019393273513, 0.00034777040011}},
         {{"Bonferroni Method", "2 -  3"}, {2, 3, 0.00014546735874, 0.00029845657742, 0.0001282319524, 0.00031569198376}},
         {{"Bonferroni Method", "2 -  4"}, {2, 4, 0.00020533883431, 0.0002916976066, 0.00019560985769, 0.00030142658322}},
         {{"Bonferroni Method", "3 -  4"}, {3, 4, -1.0991323548e-05, 6.4103828297e-05, -1.9451367123e-05, 7.2563871872e-05}},
         {{"Morrison Method", "Ｆ("}, {3, 26, 284.05916217, 5.5420734245e-20}},
         {{"Morrison Method", "1 -  2"}, {1, 2, -5.5033563845e-06, 5.0170050717e-05, -1.2417186189e-05, 5.7083880522e-05, 0.15192613093}},
         {{"Morrison Method", "1 -  3"}, {1, 3, 0.00014028635612, 0.00034830427437, 0.00011445354729, 0.00037413708321, 3.4543228121e-06}},
         {{"Morrison Method", "1 -  4"}, {1, 4, 0.00020229683946, 0.00033940629578, 0.0001852698333, 0.00035643330194, 1.3922633817e-10}},
         {{"Morrison Method", "2 -  3"}, {2, 3, 0.00013842409396, 0.0003054998422, 0.00011767570891, 0.00032624822725, 4.0247797169e-07}},
         {{"Morrison Method", "2 -  4"}, {2, 4, 0.000201363079, 0.00029567336191, 0.00018965110952, 0.00030738533139, 2.0296106772e-13}},
         {{"Morrison Method", "3 -  4"}, {3, 4, -1.4448528196e-05, 6.7561032945e-05, -2.4632926414e-05, 7.7745431162e-05, 0.31268944676}},
     }},
    {kova_test::kScaled1e7,
     {
         {{"変数番号", "             1  "}, {1, 3.4415962357e-05, 1.3310024973e-05, 1.4677470062e-05, 5.5117521697e-05}},
         {{"変数番号", "             2  "}, {2, 3.2182627647e-05, 9.8613026909e-06, 1.2699580111e-05, 4.7647401516e-05}},
         {{"変数番号", "             3  "}, {3, 9.986430698e-06, 5.1850919284e-06, -5.9121998675e-07, 1.8742830434e-05}},
         {{"変数番号", "             4  "}, {4, 7.3308054409e-06, 2.6170577856e-06, 1.6635600559e-06, 1.3069079614e-05}},
         {{"1             2             3", "   1  "}, {1, 1.7715676478e-10}},
         {{"1             2             3", "   2  "}, {2, 1.2551173505e-10, 9.7245290762e-11}},
         {{"1             2             3", "   3  "}, {3, -6.1169251718e-11, -4.3208364794e-11, 2.6885178306e-11}},
         {{"1             2             3", "   4  "}, {4, 2.1105941492e-11, 1.8503457473e-11, -8.4971404972e-12, 6.848991453e-12}},
         {{"Treatments"}, {1.7782307708e-08, 3, 5.9274359028e-09}},
         {{"Residual"}, {5.7394114532e-09, 84, 6.8326326824e-11}},
         {{"F-value"}, {86.751859471, 1.2009803978e-25}},
         {{"1 -   2"}, {1, 2, 2.2333347104e-06, 1.0288303799, 1, 0.88876776027}},
         {{"1 -   3"}, {1, 3, 2.4429531659e-05, 11.253953213, 1.1320601666e-17, 0}},
         {{"1 -   4"}, {1, 4, 2.7085156916e-05, 12.477320194, 4.8150339677e-20, 0}},
         {{"2 -   3"}, {2, 3, 2.2196196949e-05, 10.225122833, 1.236660984e-15, 1.3322676296e-15}},
         {{"2 -   4"}, {2, 4, 2.4851822206e-05, 11.448489814, 4.7051389246e-18, 0}},
         {{"3 -   4"}, {3, 4, 2.655625257e-06, 1.223366981, 1, 0.78267249827}},
         {{"Bonferroni Method", "1 -  2"}, {1, 2, -3.1563819814e-07, 4.7823076189e-06, -8.8996081012e-07, 5.3566302308e-06}},
         {{"Bonferroni Method", "1 -  3"}, {1, 3, 1.4905558324e-05, 3.3953504995e-05, 1.2759661353e-05, 3.6099401966e-05}},
         {{"Bonferroni Method", "1 -  4"}, {1, 4, 2.0807684145e-05, 3.3362629688e-05, 1.9393273444e-05, 3.4777040389e-05}},
         {{"Bonferroni Method", "2 -  3"}, {2, 3, 1.4546735884e-05, 2.9845658014e-05, 1.282319522e-05, 3.1569198678e-05}},
         {{"Bonferroni Method", "2 -  4"}, {2, 4, 2.053388344e-05, 2.9169760973e-05, 1.9560985743e-05, 3.0142658669e-05}},
         {{"Bonferroni Method", "3 -  4"}, {3, 4, -1.0991323366e-06, 6.4103828507e-06, -1.9451366945e-06, 7.2563872086e-06}},
         {{"Morrison Method", "Ｆ("}, {3, 26, 284.0591351, 5.5420800797e-20}},
         {{"Morrison Method", "1 -  2"}, {1, 2, -5.503356658e-07, 5.0170050865e-06, -1.2417186515e-06, 5.7083880722e-06, 0.15192613742}},
         {{"Morrison Method", "1 -  3"}, {1, 3, 1.4028635538e-05, 3.4830427781e-05, 1.1445354602e-05, 3.7413708717e-05, 3.4543236542e-06}},
         {{"Morrison Method", "1 -  4"}, {1, 4, 2.0229683901e-05, 3.3940629932e-05, 1.8526983236e-05, 3.5643330597e-05, 1.3922640896e-10}},
         {{"Morrison Method", "2 -  3"}, {2, 3, 1.3842409395e-05, 3.0549984504e-05, 1.1767570854e-05, 3.2624823044e-05, 4.0247805015e-07}},
         {{"Morrison Method", "2 -  4"}, {2, 4, 2.0136307894e-05, 2.9567336518e-05, 1.8965110905e-05, 3.0738533507e-05, 2.029612046e-13}},
         {{"Morrison Method", "3 -  4"}, {3, 4, -1.4448528015e-06, 6.7561033156e-06, -2.4632926237e-06, 7.7745431378e-06, 0.31268944084}},
     }},
};

TEST_F(KovamltcScales, MethodsAtEveryScale)
{
    int start = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form.name);
        const std::vector<std::string> lines = run_form(start++, kova_test::kScaleColumns, c.form);
        analyses_test::expect_numbers(lines, c.lines);
        // Far from 0 the smallest and largest x keep every digit of their
        // singles, 1000146.75 and 1000551.2 (R: sprintf("%.9g", f32(c(146.7747,
        // 551.1752) + 1e6)) = 1000146.75 1000551.19; they printed 1000147 and 1000551).
        if (c.form.name == kova_test::kOffset1e6.name) kova_test::expect_texts(lines, {"1000146.75 ", "1000551.2"});
    }
}

// Statistics whose printed fields hold more digits than a single: with
// four nearly parallel profiles the F in the tens of millions and the
// pairs' t in the thousands; in units of 300 Morrison's limits in the tens
// of thousands. Each as R gives it at every digit, in R (x0 and w0 of the
// shared scale data; SSt, SSr, t and s as above):
//   i <- 1:30; A <- sapply(1:4, function(j) x0 + 40 * j + w0[(i + 7 * j) %% 30 + 1] / 800)
//   X <- matrix(f32(as.vector(A)), ncol = 4): F 74856922.231909, t 1-4 -14216.669394, 3-4 -4738.889416
//   X <- matrix(f32(c(x0, y0, z0, w0) * 300), ncol = 4): pair 1 2 -1651.006972 15051.013976
//   -3725.155766 17125.162771, pair 3 4 -4334.558546 20268.309321 -7389.877952 23323.628727
TEST_F(KovamltcScales, LargeStatisticsKeepEveryDigit)
{
    kova_test::expect_texts(run_form(1, kova_test::parallel_columns(800), kova_test::kPlain), {"F-value =74856922.232 ", " -14216.669 ", " -4738.889 "});
    kova_test::expect_texts(run_form(2, kova_test::kScaleColumns, {"scaled 300", 300, 0}),
                            {"-1651.007 ≦μ≦ 15051.014 -3725.156 ≦μ≦ 17125.163",
                             "-4334.559 ≦μ≦ 20268.309 -7389.878 ≦μ≦ 23323.629"});
}

// The same four variables typed in the matrix entry program in every
// form: the listing shows every typed single (in small units with three
// significant digits and a blank before it; the missing y11 as -999), and
// the methods print the numbers above.
TEST_F(KovamltcScales, TypedDataAtEveryScale)
{
    int start = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form.name);
        act("kovarulo", start++, {{"kovatemp.dat", kova_test::scaled_values(kova_test::kScaleColumns, c.form)}});
        EXPECT_EQ(run("key 2\nkey 1\nkey ENTER\nline 4\nline 30\nkey A\nkey ESC\n"), 3) << trace;
        std::vector<std::string> lines = work_lines("kovatemp.tmp");
        for (std::string& l : lines) l = kova::from_sjis(l);
        for (int i = 1; i <= 30; ++i) {
            std::vector<double> row = {static_cast<double>(i)};
            for (const std::vector<double>& column : kova_test::kScaleColumns) {
                const double v = column[static_cast<size_t>(i - 1)];
                row.push_back(v == kova_test::kMissingCode ? v : kova_test::scaled_single(v, c.form));
            }
            EXPECT_TRUE(analyses_test::printed_near(lines[static_cast<size_t>(5 + i)], row)) << i;
        }
        analyses_test::expect_numbers(lines, c.lines);
    }
}

// F, t and the P values do not change with a shift or a unit: the data
// rounded to eighths print them alike in every exact form (the lines from
// their statistic on).
TEST_F(KovamltcScales, InvariantsAlikeInExactForms)
{
    const auto invariant = [](const std::vector<std::string>& lines) {
        std::vector<std::string> kept;
        for (const std::string& l : lines) {
            if (l.find("F-value") != std::string::npos || l.find("Ｆ(") != std::string::npos) kept.push_back(l);
            // A Glantz pair's t and adjusted P values; a Bonferroni or
            // Morrison pair's verdict or P, its last word.
            if (l.find(" -   ") != std::string::npos && l.size() > 36) {
                kept.push_back(l.substr(36));
            } else if (l.find(" -  ") != std::string::npos) {
                const std::string t = l.substr(0, l.find_last_not_of(' ') + 1);
                kept.push_back(t.substr(t.rfind(' ') + 1));
            }
        }
        return kept;
    };
    const std::vector<std::vector<double>> columns = kova_test::exact_columns(kova_test::kScaleColumns);
    int start = 1;
    // Two F lines, six pairs of each method.
    analyses_test::expect_alike_in_exact_forms(
        start, [&](int at, const ScaledForm& form) { return run_form(at, columns, form); }, invariant, 20);
}

}  // namespace

namespace {

// Means and standard deviations above 1e6 fill their fields and still stand
// apart in the basic statistics; covariances past the cell's widest mask
// keep their digits in fixed form (never "2.5E+12"), and a t of a small
// difference keeps three digits with a blank before it. In R: a <- c(1e6,
// 3e6, 5e6, 2e6, 4e6); b <- c(1000010, 3000030, 5000020, 2000050, 4000040);
// sprintf("%.3f", c(mean(a), sd(a), mean(b), sd(b))): 3000000.000
// 1581138.830 3000030.000 1581140.411; range(a), range(b);
// X <- cbind(a, b, c(5, 1, 4, 2, 3)); sprintf("%.2f", cov(X)); Glantz's t of
// a and b, (mean(a) - mean(b)) / sqrt(2 * SSr / 8 / 5) with SSr as above:
// -5.19615e-05, its P min(1, 3 p) and 1 - (1 - p)^3 both 1.
TEST_F(KovamltcScales, BasicStatisticsApartAboveAMillion)
{
    hand_over(1, {"a", "b", "c"}, {{1e6, 1000010, 5}, {3e6, 3000030, 1}, {5e6, 5000020, 4}, {2e6, 2000050, 2}, {4e6, 4000040, 3}});
    // The run ends showing the figure.
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\n"), 3) << trace;
    std::vector<std::string> lines = work_lines("kovatemp.tmp");
    for (std::string& l : lines) l = kova::from_sjis(l);
    kova_test::expect_texts(lines, {"             1   3000000.000 1581138.830    1000000    5000000    a",
                                    "             2   3000030.000 1581140.411    1000010    5000020    b",
                                    "   1  2500000000000.00", "   2  2500002500000.00  2500005000250.00",
                                    "         1 -   2       -30.000      -5.20E-05          P=1.0000    P=1.0000"});
}

}  // namespace

namespace {

// The figures in every form, saved for the image viewer (a stand-in).
class KovamltcFigureScales : public Kovamltc {
protected:
    int start_ = 1;
    KovamltcFigureScales()
    {
        std::filesystem::create_directories(root / "viewer.act" / "1");
        env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    }
    // The first `n` samples of x, y, z and w of `columns` in `form`, every
    // variable, the figure question answered by `reply`.
    void run_figure(const std::vector<std::vector<double>>& columns, int n, const ScaledForm& form, const std::string& reply)
    {
        std::vector<std::vector<double>> first;
        for (const std::vector<double>& c : columns) first.emplace_back(c.begin(), c.begin() + n);
        AnalysisProgram::hand_over(start_++, frame_test::task_header({"x", "y", "z", "w"}, n, "/d/scale"),
                                   kova_test::scaled_values(first, form));
        EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\n" + reply), 3) << trace;
    }
    // The value axis's labels, drawn right to left one character at a time
    // (`spacing` apart) left of x 90: each label's row and value, top down.
    std::map<int, double, std::greater<>> value_labels(int spacing) const
    {
        std::map<int, double, std::greater<>> out;
        const std::vector<std::string> items = drawn_items("[kovamltc] draw MAINFORM text c0");
        for (const std::string& item : items) {
            int x = 0, y = 0;
            if (std::sscanf(item.c_str(), "%d,%d", &x, &y) != 2 || x > 90 || out.count(y)) continue;
            const std::vector<analyses_test::AxisLabel> row = analyses_test::axis_labels(items, y, spacing);
            EXPECT_EQ(row.size(), 1u) << item;
            out[y] = row.empty() ? 0 : std::strtod(row.back().text.c_str(), nullptr);
        }
        return out;
    }
    // The drawing of the data: boxes, dots, marks and lines; the frame (x
    // 100 and 420 for four variables) and the ticks (5 or 6 pixels) aside.
    std::vector<std::string> data_drawing() const
    {
        std::vector<std::string> out;
        for (const char* kind : {"box c0 solid1", "circle c0 solid1 r3 filled", "circle c0 solid1 r2 filled",
                                 "line c0 solid1", "line c0 solid2", "line c0 dot1"}) {
            for (const std::string& item : drawn_items(std::string("[kovamltc] draw MAINFORM ") + kind)) {
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if (std::sscanf(item.c_str(), "%d,%d-%d,%d", &x1, &y1, &x2, &y2) == 4 &&
                    (x1 == 100 || x1 == 420 || (y1 == y2 && (x2 - x1 == 5 || x2 - x1 == 6))))
                    continue;
                out.push_back(std::string(kind) + " " + item);
            }
        }
        return out;
    }
    static void expect_ticks(const std::map<int, double, std::greater<>>& labels, const std::vector<int>& rows,
                             const ScaledForm& form)
    {
        ASSERT_EQ(labels.size(), rows.size());
        size_t i = 0;
        for (const auto& [row, value] : labels) {
            EXPECT_EQ(row, rows[i]);
            const double want = 100 * static_cast<double>(i++) * form.scale + form.offset;
            EXPECT_NEAR(value, want, 1e-9 * std::max(1.0, std::fabs(want))) << row;
        }
    }
};

// The box figure of the 29 complete samples: its axis spans the data with
// labels of their own at every tick. For the range of the data (R:
// range(X) as above, -5.91 to 551.18 scaled and shifted) the ticks every
// 100 units scaled, s <- 100 * scale; seq(ceiling(min(X) / s),
// floor(max(X) / s)) * s: 0 ... 500 (1e5 + that, 1e6 + that, 1e-6 and 1e-7
// times it), on the same rows in every form.
TEST_F(KovamltcFigureScales, BoxFigureAxisAtEveryScale)
{
    for (const ScaledForm& form : kova_test::kScaledForms) {
        SCOPED_TRACE(form.name);
        run_figure(kova_test::kScaleColumns, 30, form, "key p\nkey 1\n");
        ASSERT_TRUE(has("box c0 solid1")) << trace;
        expect_ticks(value_labels(7), {260, 217, 175, 133, 91, 49}, form);
    }
}

// The mean plot of the first five samples, from R (with f32 as above):
//   X <- the first 5 rows of cbind(x, y, z, w); m <- colMeans(X); s <- apply(X, 2, sd)
//   lo <- f32(min(m - 1.5 * s)); hi <- f32(max(m + 1.5 * s)); row <- function(v) floor(250 * (v - hi) / (lo - hi) + 30)
//   row(m): 117 133 243 250 in every form; the ticks v <- seq(-20, 20) * 100 * scale + offset with
//   15 < row(v) < 295: 0 ... 600 (shifted and scaled) on rows 284 241 197 154 110 66 23, their labels 8 above.
TEST_F(KovamltcFigureScales, MeanPlotAtEveryScale)
{
    for (const ScaledForm& form : kova_test::kScaledForms) {
        SCOPED_TRACE(form.name);
        run_figure(kova_test::kScaleColumns, 5, form, "key n\n");
        EXPECT_EQ(drawn_items("[kovamltc] draw MAINFORM circle c0 solid1 r3 filled"),
                  (std::vector<std::string>{"175,117", "285,133", "395,243", "505,250"}))
            << trace;
        expect_ticks(value_labels(8), {276, 233, 189, 146, 102, 58, 15}, form);
    }
}

// The box figure, the profiles and the mean plot of data that every exact
// form holds exactly: each box, dot, mark and line where the plain form
// draws it.
TEST_F(KovamltcFigureScales, FiguresAlikeInExactForms)
{
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    const std::vector<std::pair<int, std::string>> figures = {{30, "key p\nkey 1\n"}, {30, "key p\nkey 2\n"}, {5, "key n\n"}};
    for (const auto& [n, reply] : figures) {
        SCOPED_TRACE(reply);
        run_figure(exact, n, kova_test::kPlain, reply);
        const std::vector<std::string> plain = data_drawing();
        ASSERT_GE(plain.size(), 4u) << trace;
        for (const ScaledForm& form : kova_test::kExactForms) {
            SCOPED_TRACE(form.name);
            run_figure(exact, n, form, reply);
            EXPECT_EQ(data_drawing(), plain);
        }
    }
}

}  // namespace
