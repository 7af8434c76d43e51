// kovamlth on one data set far from 0 and in small units: the unpaired and
// the paired comparison of two groups split by a class, each with Box's
// test or the differences' t tests, the Bonferroni and Morrison methods,
// against R on the same singles; and the statistics that a shift or a unit
// leaves alone, identical in the exact forms.
#include "kovamlth_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"
#include "text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace kovamlth_test;
using kova_test::ScaledForm;

namespace {

struct Case {
    ScaledForm form;
    std::vector<analyses_test::ExpectedNumbers> unpaired, paired;
};

class KovamlthScales : public Kovamlth {
protected:
    // The class g (1 for the first 15 samples, 2 for the last 15), then x, y,
    // z and w of `columns` in `form`, split by g, every variable, compared
    // as `method` answers ("1" paired, "2" unpaired); the result text's lines.
    std::vector<std::string> run_form(int start, const std::vector<std::vector<double>>& columns, const ScaledForm& form,
                                      const std::string& method)
    {
        std::vector<double> g(30, 1.0);
        std::fill(g.begin() + 15, g.end(), 2.0);
        AnalysisProgram::hand_over(start, frame_test::task_header({"g", "x", "y", "z", "w"}, 30, "/d/scale"),
                                   kova_test::values_text(g) + kova_test::scaled_values(columns, form));
        EXPECT_EQ(run("key ENTER\nkey ENTER\n" + method + "key A\nkey ESC\nkey n\n"), 0) << trace;
        EXPECT_EQ(analyses_test::unreadable_or_short_numbers(work("kovatemp.tmp")), std::vector<std::string>{}) << form.name;
        std::vector<std::string> lines = work_lines("kovatemp.tmp");
        for (std::string& l : lines) l = kova::from_sjis(l);
        return lines;
    }

    // The class g (1 for the first half of the samples, 2 for the rest), then
    // v1, v2, ... of `columns` in `form`, compared unpaired with every
    // variable; the result text's lines.
    std::vector<std::string> run_unpaired(int start, const std::vector<std::vector<double>>& columns, const ScaledForm& form)
    {
        const size_t samples = columns[0].size();
        std::vector<std::string> names = {"g"};
        for (size_t j = 1; j <= columns.size(); ++j) names.push_back("v" + std::to_string(j));
        std::vector<double> g(samples, 1.0);
        std::fill(g.begin() + static_cast<std::ptrdiff_t>(samples / 2), g.end(), 2.0);
        AnalysisProgram::hand_over(start, frame_test::task_header(names, static_cast<int>(samples), "/d/box"),
                                   kova_test::values_text(g) + kova_test::scaled_values(columns, form));
        EXPECT_EQ(run("key ENTER\nkey ENTER\nkey 2\nkey A\nkey ESC\nkey n\n"), 0) << trace;
        std::vector<std::string> lines = work_lines("kovatemp.tmp");
        for (std::string& l : lines) l = kova::from_sjis(l);
        return lines;
    }
};

// A form of the data and Box's chi-square with its P that R gives there.
struct BoxCase {
    ScaledForm form;
    double chi, p;
};

const std::string kPaired = "key 1\n", kUnpaired = "key 2\n";

// For each form, in R (scaled_data.h's f32): X <- cbind(x, y, z, w), each
// f32(v0 * scale + offset); G1 <- X[1:15, ], G2 <- X[16:30, ]; k 4:
// unpaired, U1, U2 the complete rows (14 and 15), N 29, fac <- N / n1 / n2,
//   S1, S2 their cov, S <- (13 S1 + 14 S2) / 27, d <- colMeans(U1) - colMeans(U2)
//   Box: M <- 27 log det S - 13 log det S1 - 14 log det S2,
//     M * (1 - (1/13 + 1/14 - 1/27) * (2k^2 + 3k - 1) / (6 (k + 1))), pchisq(., 10)
//   Bonferroni: d -+ sqrt(fac * S[j, j] * qf(1 - 0.05 / k, 1, 27)), and 0.01 / k;
//     p <- 2 * pt(-abs(d / sqrt(fac * diag(S))), 27): min(1, k p), 1 - (1 - p)^k
//   Hotelling: T2 <- sum(d * solve(S, d)) / fac, F <- 24 / (27 * 4) * T2 on 4 and 24
//   Morrison: c <- 27 * 4 / 24, d -+ sqrt(c * fac * S[j, j] * qf(0.95, 4, 24)) and
//     0.99; pf(d^2 / fac * 24 / S[j, j] / 27 / 4, 4, 24, lower.tail = FALSE)
// paired, the 14 pairs complete in both rows, D <- P1 - P2, n 14, d, S <- cov(D):
//   t <- d / sd(D) * sqrt(n), 2 * pt(-abs(t), 13); Bonferroni d -+ sqrt(S[j, j] / n *
//   qf(1 - 0.05 / k, 1, 13)); T2 <- n * sum(d * solve(S, d)), F <- 10 / (13 * 4) * T2;
//   Morrison c <- 13 * 4 / 10, d -+ sqrt(c / n * S[j, j] * qf(0.95, 4, 10)),
//   pf(d^2 * n * 10 / (S[j, j] * 13 * 4), 4, 10, lower.tail = FALSE)
// Each number within one unit of its printed last digit.
const std::vector<Case> kCases = {
    {kova_test::kPlain,
     {
         {{"2             3             4", "   2  "}, {2, 16878.964869}},
         {{"2             3             4", "   3  "}, {3, 11931.645039, 9297.0112025}},
         {{"2             3             4", "   4  "}, {4, -5867.6845538, -4135.2567947, 2636.4499395}},
         {{"2             3             4", "   5  "}, {5, 1820.2354023, 1651.1820706, -763.72909432, 619.28953991}},
         {{"χ2値"}, {2, 8.9282134567, 0.5389297052}},
         {{"Bonferroni Method", "        2  "}, {2, -54.601440104, 203.81510152, -86.327791088, 235.5414525}},
         {{"Bonferroni Method", "        3  "}, {3, -41.699930265, 150.08703296, -65.246025539, 173.63312823}},
         {{"Bonferroni Method", "        4  "}, {4, -74.843808093, 27.287094516, -87.382637233, 39.825923657}},
         {{"Bonferroni Method", "        5  "}, {5, -6.3316821647, 43.167073073, -12.408750111, 49.24414102}},
         {{"多重比較の結果", "      2  "}, {2, 382.74935695, 127.03404284, 308.14252625, 132.5418066, 0.53564939522, 0.43733825904}},
         {{"多重比較の結果", "      3  "}, {3, 349.85742514, 88.087306157, 295.6638738, 103.56069542, 0.56812961352, 0.45814442808}},
         {{"多重比較の結果", "      4  "}, {4, 87.565157209, 58.346112498, 111.343514, 43.857442274, 0.89360374001, 0.63626302279}},
         {{"多重比較の結果", "      5  "}, {5, 82.834449223, 25.175217565, 64.416753769, 24.613479241, 0.22648507561, 0.20796509275}},
         {{"Hotelling"}, {2, 5.6568228022, 4, 24, 1.2570717338, 0.31407786727}},
         {{"Morrison Method", "    2  "}, {2, -96.041039317, 245.25470073, -135.74423782, 284.95789923, 0.7143531424}},
         {{"Morrison Method", "    3  "}, {3, -72.454830243, 180.84193293, -101.92103942, 210.30814211, 0.73006162175}},
         {{"Morrison Method", "    4  "}, {4, -91.221489044, 43.664775468, -106.91291295, 59.356199375, 0.84476309545}},
         {{"Morrison Method", "    5  "}, {5, -14.269287729, 51.104678637, -21.874292007, 58.709682916, 0.48978259834}},
     },
     {
         {{"両群の差", "                 2 "}, {2, 64.993657793, 182.44760525, 1.3328977349, 0.20545522899}},
         {{"両群の差", "                 3 "}, {3, 48.397102901, 127.06155323, 1.4251783719, 0.17767082287}},
         {{"両群の差", "                 4 "}, {4, -19.827836173, 74.562392769, -0.99499180385, 0.33790049955}},
         {{"両群の差", "                 5 "}, {5, 17.808041573, 38.509323996, 1.7302716168, 0.10723350239}},
         {{"2             3             4", "   2  "}, {2, 33287.128663}},
         {{"2             3             4", "   3  "}, {3, 22076.868972, 16144.63831}},
         {{"2             3             4", "   4  "}, {4, -12000.935732, -7652.9552353, 5559.5504154}},
         {{"2             3             4", "   5  "}, {5, 4180.3901738, 3703.3202915, -1647.631567, 1482.9680347}},
         {{"Bonferroni Method", "        2  "}, {2, -76.22590817, 206.21322376, -117.10671508, 247.09403066}},
         {{"Bonferroni Method", "        3  "}, {3, -49.95210466, 146.74631046, -78.422628105, 175.21683391}},
         {{"Bonferroni Method", "        4  "}, {4, -77.541220403, 37.885548058, -94.248322571, 54.592650225}},
         {{"Bonferroni Method", "        5  "}, {5, -11.999255776, 47.615338921, -20.627991879, 56.244075024}},
         {{"多重比較の結果", "      2  "}, {2, 382.74935695, 127.03404284, 317.75569916, 132.00695708, 0.82182091597, 0.60145855102}},
         {{"多重比較の結果", "      3  "}, {3, 349.85742514, 88.087306157, 301.46032224, 104.91450579, 0.71068329148, 0.5427193767}},
         {{"多重比較の結果", "      4  "}, {4, 87.565157209, 58.346112498, 107.39299338, 42.653581905, 1, 0.80782670313}},
         {{"多重比較の結果", "      5  "}, {5, 82.834449223, 25.175217565, 65.026407651, 25.424813282, 0.42893400955, 0.36473996027}},
         {{"Hotelling"}, {2, 4.5487643662, 4, 10, 0.87476237812, 0.51222721572}},
         {{"Morrison Method", "    2  "}, {2, -142.37528451, 272.3626001, -207.24290896, 337.23022454, 0.84387082496}},
         {{"Morrison Method", "    3  "}, {3, -96.020358019, 192.81456382, -141.19596394, 237.99016974, 0.81084788406}},
         {{"Morrison Method", "    4  "}, {4, -104.57504074, 64.919368389, -131.08503677, 91.429364422, 0.93797232843}},
         {{"Morrison Method", "    5  "}, {5, -25.961443782, 61.577526927, -39.653091655, 75.2691748, 0.68682150245}},
     }},
    {kova_test::kOffset1e5,
     {
         {{"2             3             4", "   2  "}, {2, 16879.067963}},
         {{"2             3             4", "   3  "}, {3, 11931.701078, 9297.1001265}},
         {{"2             3             4", "   4  "}, {4, -5867.7718674, -4135.3264819, 2636.4982839}},
         {{"2             3             4", "   5  "}, {5, 1820.1852474, 1651.179498, -763.75248016, 619.31045937}},
         {{"χ2値"}, {2, 8.9278895397, 0.53896056531}},
         {{"Bonferroni Method", "        2  "}, {2, -54.602489805, 203.814841, -86.328937678, 235.54128887}},
         {{"Bonferroni Method", "        3  "}, {3, -41.698739317, 150.0891411, -65.244947197, 173.63534898}},
         {{"Bonferroni Method", "        4  "}, {4, -74.844937351, 27.286901637, -87.383881453, 39.825845739}},
         {{"Bonferroni Method", "        5  "}, {5, -6.33167807, 43.167913189, -12.408848657, 49.245083776}},
         {{"多重比較の結果", "      2  "}, {2, 100382.74888, 127.03479706, 100308.14271, 132.54188539, 0.53566705046, 0.43734972885}},
         {{"多重比較の結果", "      3  "}, {3, 100349.8577, 88.088034401, 100295.6625, 103.56094822, 0.56809031618, 0.45811960914}},
         {{"多重比較の結果", "      4  "}, {4, 100087.56473, 58.346413502, 100111.34375, 43.858133368, 0.89357018135, 0.63624730461}},
         {{"多重比較の結果", "      5  "}, {5, 100082.83426, 25.175531829, 100064.41615, 24.614000321, 0.2264795036, 0.20796041464}},
         {{"Hotelling"}, {2, 5.6566305787, 4, 24, 1.2570290175, 0.31409409451}},
         {{"Morrison Method", "    2  "}, {2, -96.04221557, 245.25456676, -135.74553532, 284.95788651, 0.71436196024}},
         {{"Morrison Method", "    3  "}, {3, -72.453786377, 180.84418816, -101.92013647, 210.31053826, 0.73004321883}},
         {{"Morrison Method", "    4  "}, {4, -91.222768461, 43.664732746, -106.91433623, 59.356300519, 0.84475430498}},
         {{"Morrison Method", "    5  "}, {5, -14.269417698, 51.105652817, -21.874550423, 58.710785542, 0.48977664089}},
     },
     {
         {{"両群の差", "                 2 "}, {2, 64.992745536, 182.44692255, 1.3328840137, 0.20545960996}},
         {{"両群の差", "                 3 "}, {3, 48.398995536, 127.06195673, 1.4252295794, 0.1776563159}},
         {{"両群の差", "                 4 "}, {4, -19.828683036, 74.562456708, -0.99503344748, 0.33788100049}},
         {{"両群の差", "                 5 "}, {5, 17.80859375, 38.511262205, 1.7302381833, 0.10723963611}},
         {{"2             3             4", "   2  "}, {2, 33286.879549}},
         {{"2             3             4", "   3  "}, {3, 22076.778639, 16144.740849}},
         {{"2             3             4", "   4  "}, {4, -12000.949627, -7653.0269162, 5559.5599503}},
         {{"2             3             4", "   5  "}, {5, 4180.3183617, 3703.3628188, -1647.7190387, 1483.1173166}},
         {{"Bonferroni Method", "        2  "}, {2, -76.226291998, 206.21178307, -117.10694593, 247.092437}},
         {{"Bonferroni Method", "        3  "}, {3, -49.950524347, 146.74851542, -78.421138204, 175.21912928}},
         {{"Bonferroni Method", "        4  "}, {4, -77.542116757, 37.884750685, -94.249233251, 54.59186718}},
         {{"Bonferroni Method", "        5  "}, {5, -12.000203826, 47.617391326, -20.629374221, 56.246561721}},
         {{"多重比較の結果", "      2  "}, {2, 100382.74888, 127.03479706, 100317.75614, 132.00673977, 0.82183843982, 0.60146734087}},
         {{"多重比較の結果", "      3  "}, {3, 100349.8577, 88.088034401, 100301.45871, 104.91499148, 0.71062526358, 0.5426871077}},
         {{"多重比較の結果", "      4  "}, {4, 100087.56473, 58.346413502, 100107.39342, 42.654625128, 1, 0.80780406385}},
         {{"多重比較の結果", "      5  "}, {5, 100082.83426, 25.175531829, 100065.02567, 25.425406914, 0.42895854444, 0.36475741823}},
         {{"Hotelling"}, {2, 4.5477268835, 4, 10, 0.87456286221, 0.51232978725}},
         {{"Morrison Method", "    2  "}, {2, -142.37542082, 272.36091189, -207.24280253, 337.2282936, 0.84387553064}},
         {{"Morrison Method", "    3  "}, {3, -96.018924002, 192.81691507, -141.19467338, 237.99266445, 0.8108288349}},
         {{"Morrison Method", "    4  "}, {4, -104.57596027, 64.918594199, -131.08597904, 91.428612965, 0.93796361544}},
         {{"Morrison Method", "    5  "}, {5, -25.963094562, 61.580282062, -39.655431548, 75.272619048, 0.68683591439}},
     }},
    {kova_test::kOffset1e6,
     {
         {{"2             3             4", "   2  "}, {2, 16879.983989}},
         {{"2             3             4", "   3  "}, {3, 11932.223938, 9297.716008}},
         {{"2             3             4", "   4  "}, {4, -5867.0828125, -4134.8384934, 2635.9600309}},
         {{"2             3             4", "   5  "}, {5, 1820.8323619, 1651.4859527, -763.97781636, 619.22919422}},
         {{"χ2値"}, {2, 8.9340523504, 0.5383735133}},
         {{"Bonferroni Method", "        2  "}, {2, -54.604135709, 203.82020714, -86.331444467, 235.5475159}},
         {{"Bonferroni Method", "        3  "}, {3, -41.697711618, 150.09652114, -65.244699388, 173.64350891}},
         {{"Bonferroni Method", "        4  "}, {4, -74.839873225, 27.281539892, -87.377537321, 39.819203988}},
         {{"Bonferroni Method", "        5  "}, {5, -6.3344812814, 43.161862234, -12.411253136, 49.238634088}},
         {{"多重比較の結果", "      2  "}, {2, 1000382.7455, 127.03540321, 1000308.1375, 132.54801017, 0.53567033549, 0.43735186296}},
         {{"多重比較の結果", "      3  "}, {3, 1000349.8661, 88.087505175, 1000295.6667, 103.56710069, 0.56802224071, 0.45807661284}},
         {{"多重比較の結果", "      4  "}, {4, 1000087.5625, 58.347562939, 1000111.3417, 43.844877141, 0.89337504851, 0.63615589835}},
         {{"多重比較の結果", "      5  "}, {5, 1000082.8304, 25.176473638, 1000064.4167, 24.60992181, 0.2266410822, 0.20809606349}},
         {{"Hotelling"}, {2, 5.6520460432, 4, 24, 1.2560102318, 0.31448134723}},
         {{"Morrison Method", "    2  "}, {2, -96.044985925, 245.26105735, -135.74938301, 284.96545444, 0.7143636009}},
         {{"Morrison Method", "    3  "}, {3, -72.453777336, 180.85258686, -101.92110341, 210.31991293, 0.73001133576}},
         {{"Morrison Method", "    4  "}, {4, -91.216032446, 43.657699112, -106.90599838, 59.347665051, 0.84470318146}},
         {{"Morrison Method", "    5  "}, {5, -14.271700102, 51.099081055, -21.876333843, 58.703714795, 0.48994935283}},
     },
     {
         {{"両群の差", "                 2 "}, {2, 64.995535714, 182.45280848, 1.3328982346, 0.20545506945}},
         {{"両群の差", "                 3 "}, {3, 48.401785714, 127.0693394, 1.4252289333, 0.17765649894}},
         {{"両群の差", "                 4 "}, {4, -19.830357143, 74.554753807, -0.99522027097, 0.33779353292}},
         {{"両群の差", "                 5 "}, {5, 17.803571429, 38.499639867, 1.7302724071, 0.1072333574}},
         {{"2             3             4", "   2  "}, {2, 33289.027322}},
         {{"2             3             4", "   3  "}, {3, 22078.206259, 16146.617016}},
         {{"2             3             4", "   4  "}, {4, -12000.597442, -7652.9883671, 5558.4113152}},
         {{"2             3             4", "   5  "}, {5, 4180.8094523, 3702.9729138, -1648.2949433, 1482.2222699}},
         {{"Bonferroni Method", "        2  "}, {2, -76.228057692, 206.21912912, -117.11003048, 247.10110191}},
         {{"Bonferroni Method", "        3  "}, {3, -49.953448559, 146.75701999, -78.425716642, 175.22928807}},
         {{"Bonferroni Method", "        4  "}, {4, -77.537828603, 37.877114317, -94.243219118, 54.582504832}},
         {{"Bonferroni Method", "        5  "}, {5, -11.996230132, 47.603372989, -20.622796325, 56.229939182}},
         {{"多重比較の結果", "      2  "}, {2, 1000382.7455, 127.03540321, 1000317.75, 132.01445643, 0.8218202778, 0.60145823092}},
         {{"多重比較の結果", "      3  "}, {3, 1000349.8661, 88.087505175, 1000301.4643, 104.92026996, 0.71062599575, 0.54268751486}},
         {{"多重比較の結果", "      4  "}, {4, 1000087.5625, 58.347562939, 1000107.3929, 42.642228278, 1, 0.80770248548}},
         {{"多重比較の結果", "      5  "}, {5, 1000082.8304, 25.176473638, 1000065.0268, 25.420924177, 0.42893342961, 0.36473954761}},
         {{"Hotelling"}, {2, 4.5453871214, 4, 10, 0.87411290796, 0.51256117959}},
         {{"Morrison Method", "    2  "}, {2, -142.37932055, 272.37039198, -207.24879495, 337.23986638, 0.8438706536}},
         {{"Morrison Method", "    3  "}, {3, -96.024524922, 192.82809635, -141.20289914, 238.00647057, 0.81082907526}},
         {{"Morrison Method", "    4  "}, {4, -104.5688793, 64.908165018, -131.07615937, 91.415445086, 0.9379245178}},
         {{"Morrison Method", "    5  "}, {5, -25.954906998, 61.562049855, -39.643111766, 75.250254623, 0.68682116178}},
     }},
    {kova_test::kScaled1e6,
     {
         {{"2             3             4", "   2  "}, {2, 1.6878966182e-08}},
         {{"2             3             4", "   3  "}, {3, 1.193164533e-08, 9.2970110479e-09}},
         {{"2             3             4", "   4  "}, {4, -5.867684788e-09, -4.135256781e-09, 2.6364499964e-09}},
         {{"2             3             4", "   5  "}, {5, 1.82023541e-09, 1.6511819932e-09, -7.637290748e-10, 6.1928953272e-10}},
         {{"χ2値"}, {2, 8.9282186738, 0.53892920816}},
         {{"Bonferroni Method", "        2  "}, {2, -5.4601432663e-05, 0.00020381511901, -8.6327784881e-05, 0.00023554147123}},
         {{"Bonferroni Method", "        3  "}, {3, -4.169992982e-05, 0.00015008703181, -6.5246024898e-05, 0.00017363312688}},
         {{"Bonferroni Method", "        4  "}, {4, -7.4843807564e-05, 2.7287096147e-05, -8.738263684e-05, 3.9825925423e-05}},
         {{"Bonferroni Method", "        5  "}, {5, -6.3316819381e-06, 4.3167073013e-05, -1.2408749849e-05, 4.9244140924e-05}},
         {{"多重比較の結果", "      2  "}, {2, 0.00038274936898, 0.00012703405157, 0.0003081425258, 0.00013254180838, 0.53564920395, 0.43733813479}},
         {{"多重比較の結果", "      3  "}, {3, 0.00034985742241, 8.8087308942e-05, 0.00029566387141, 0.00010356069178, 0.56812961074, 0.45814442633}},
         {{"多重比較の結果", "      4  "}, {4, 8.7565157758e-05, 5.8346113418e-05, 0.00011134351347, 4.3857442389e-05, 0.89360384127, 0.63626307022}},
         {{"多重比較の結果", "      5  "}, {5, 8.2834449131e-05, 2.5175217741e-05, 6.4416753594e-05, 2.4613478792e-05, 0.22648506608, 0.20796508475}},
         {{"Hotelling"}, {2, 5.6568247887, 4, 24, 1.2570721753, 0.31407769958}},
         {{"Morrison Method", "    2  "}, {2, -9.6041033488e-05, 0.00024525471983, -0.00013574423353, 0.00028495791988, 0.71435304687}},
         {{"Morrison Method", "    3  "}, {3, -7.2454829542e-05, 0.00018084193153, -0.00010192103847, 0.00021030814046, 0.73006162046}},
         {{"Morrison Method", "    4  "}, {4, -9.1221488692e-05, 4.3664777276e-05, -0.00010691291277, 5.9356201352e-05, 0.84476312198}},
         {{"Morrison Method", "    5  "}, {5, -1.4269287456e-05, 5.110467853e-05, -2.187429169e-05, 5.8709682765e-05, 0.48978258815}},
     },
     {
         {{"両群の差", "                 2 "}, {2, 6.4993670094e-05, 0.0001824476108, 1.3328979466, 0.20545516139}},
         {{"両群の差", "                 3 "}, {3, 4.8397102676e-05, 0.00012706155017, 1.4251783996, 0.17767081502}},
         {{"両群の差", "                 4 "}, {4, -1.9827835006e-05, 7.4562394484e-05, -0.99499172241, 0.33790053768}},
         {{"両群の差", "                 5 "}, {5, 1.7808041645e-05, 3.8509324602e-05, 1.7302715967, 0.10723350608}},
         {{"2             3             4", "   2  "}, {2, 3.3287130687e-08}},
         {{"2             3             4", "   3  "}, {3, 2.2076869036e-08, 1.6144637532e-08}},
         {{"2             3             4", "   4  "}, {4, -1.2000936367e-08, -7.652955339e-09, 5.5595506712e-09}},
         {{"2             3             4", "   5  "}, {5, 4.1803900922e-09, 3.7033200766e-09, -1.6476316259e-09, 1.4829680813e-09}},
         {{"Bonferroni Method", "        2  "}, {2, -7.6225900163e-05, 0.00020621324035, -0.00011710670831, 0.0002470940485}},
         {{"Bonferroni Method", "        3  "}, {3, -4.9952102516e-05, 0.00014674630787, -7.8422625275e-05, 0.00017521683063}},
         {{"Bonferroni Method", "        4  "}, {4, -7.7541220564e-05, 3.7885550552e-05, -9.4248323117e-05, 5.4592653104e-05}},
         {{"Bonferroni Method", "        5  "}, {5, -1.1999256171e-05, 4.7615339462e-05, -2.062799241e-05, 5.6244075701e-05}},
         {{"多重比較の結果", "      2  "}, {2, 0.00038274936898, 0.00012703405157, 0.00031775569888, 0.00013200695881, 0.82182064556, 0.60145841539}},
         {{"多重比較の結果", "      3  "}, {3, 0.00034985742241, 8.8087308942e-05, 0.00030146031973, 0.00010491450204, 0.71068326009, 0.54271935924}},
         {{"多重比較の結果", "      4  "}, {4, 8.7565157758e-05, 5.8346113418e-05, 0.00010739299276, 4.2653581903e-05, 1, 0.8078267474}},
         {{"多重比較の結果", "      5  "}, {5, 8.2834449131e-05, 2.5175217741e-05, 6.5026407486e-05, 2.542481281e-05, 0.4289340243, 0.36473997077}},
         {{"Hotelling"}, {2, 4.5487671309, 4, 10, 0.87476290979, 0.51222694241}},
         {{"Morrison Method", "    2  "}, {2, -0.00014237527852, 0.00027236261871, -0.00020724290493, 0.00033723024512, 0.84387075235}},
         {{"Morrison Method", "    3  "}, {3, -9.6020354766e-05, 0.00019281456012, -0.0001411959596, 0.00023799016495, 0.81084787376}},
         {{"Morrison Method", "    4  "}, {4, -0.00010457504152, 6.4919371506e-05, -0.00013108503816, 9.1429368149e-05, 0.93797234547}},
         {{"Morrison Method", "    5  "}, {5, -2.5961444397e-05, 6.1577527688e-05, -3.9653092485e-05, 7.5269175776e-05, 0.68682151112}},
     }},
    {kova_test::kScaled1e7,
     {
         {{"2             3             4", "   2  "}, {2, 1.6878967053e-10}},
         {{"2             3             4", "   3  "}, {3, 1.1931646072e-10, 9.2970116242e-11}},
         {{"2             3             4", "   4  "}, {4, -5.8676849661e-11, -4.1352569542e-11, 2.6364499768e-11}},
         {{"2             3             4", "   5  "}, {5, 1.8202354396e-11, 1.6511819821e-11, -7.6372908914e-12, 6.1928951063e-12}},
         {{"χ2値"}, {2, 8.9282184208, 0.53892923227}},
         {{"Bonferroni Method", "        2  "}, {2, -5.4601433536e-06, 2.038151248e-05, -8.6327786573e-06, 2.3554147784e-05}},
         {{"Bonferroni Method", "        3  "}, {3, -4.1699936985e-06, 1.5008703059e-05, -6.5246032793e-06, 1.7363312639e-05}},
         {{"Bonferroni Method", "        4  "}, {4, -7.4843807832e-06, 2.7287095498e-06, -8.7382637062e-06, 3.9825924727e-06}},
         {{"Bonferroni Method", "        5  "}, {5, -6.3316811999e-07, 4.3167072868e-06, -1.2408749003e-06, 4.9244140671e-06}},
         {{"多重比較の結果", "      2  "}, {2, 3.8274937132e-05, 1.2703405401e-05, 3.0814252568e-05, 1.3254181254e-05, 0.53564919325, 0.43733812783}},
         {{"多重比較の結果", "      3  "}, {3, 3.4985742137e-05, 8.8087307588e-06, 2.9566387457e-05, 1.0356069821e-05, 0.56812977672, 0.45814453116}},
         {{"多重比較の結果", "      4  "}, {4, 8.7565157238e-06, 5.8346113078e-06, 1.1134351341e-05, 4.3857442377e-06, 0.89360379979, 0.63626305079}},
         {{"多重比較の結果", "      5  "}, {5, 8.2834448806e-06, 2.517521771e-06, 6.4416752972e-06, 2.4613477956e-06, 0.22648503471, 0.20796505841}},
         {{"Hotelling"}, {2, 5.6568265905, 4, 24, 1.2570725757, 0.31407754748}},
         {{"Morrison Method", "    2  "}, {2, -9.604103543e-06, 2.452547267e-05, -1.357442365e-05, 2.8495792776e-05, 0.71435304153}},
         {{"Morrison Method", "    3  "}, {3, -7.245483766e-06, 1.8084193126e-05, -1.0192104751e-05, 2.1030814111e-05, 0.73006169818}},
         {{"Morrison Method", "    4  "}, {4, -9.12214889e-06, 4.3664776566e-06, -1.0691291292e-05, 5.9356200584e-06, 0.84476311111}},
         {{"Morrison Method", "    5  "}, {5, -1.4269286576e-06, 5.1104678244e-06, -2.1874290675e-06, 5.8709682343e-06, 0.48978255461}},
     },
     {
         {{"両群の差", "                 2 "}, {2, 6.4993671783e-06, 1.824476203e-05, 1.3328979119, 0.20545517247}},
         {{"両群の差", "                 3 "}, {3, 4.8397098778e-06, 1.2706155275e-05, 1.4251782559, 0.17767085574}},
         {{"両群の差", "                 4 "}, {4, -1.9827835201e-06, 7.4562393665e-06, -0.99499174311, 0.33790052799}},
         {{"両群の差", "                 5 "}, {5, 1.7808042116e-06, 3.8509323047e-06, 1.7302717123, 0.10723348486}},
         {{"2             3             4", "   2  "}, {2, 3.3287134151e-10}},
         {{"2             3             4", "   3  "}, {3, 2.207687106e-10, 1.6144638188e-10}},
         {{"2             3             4", "   4  "}, {4, -1.2000937103e-10, -7.6529556584e-11, 5.5595505491e-11}},
         {{"2             3             4", "   5  "}, {5, 4.1803903325e-11, 3.7033199704e-11, -1.6476316273e-11, 1.4829679615e-11}},
         {{"Bonferroni Method", "        2  "}, {2, -7.6225905823e-06, 2.0621324939e-05, -1.171067161e-05, 2.4709405966e-05}},
         {{"Bonferroni Method", "        3  "}, {3, -4.9952108412e-06, 1.4674630597e-05, -7.8422631749e-06, 1.7521682931e-05}},
         {{"Bonferroni Method", "        4  "}, {4, -7.7541220125e-06, 3.7885549723e-06, -9.4248322494e-06, 5.4592652092e-06}},
         {{"Bonferroni Method", "        5  "}, {5, -1.1999254497e-06, 4.761533873e-06, -2.0627990387e-06, 5.624407462e-06}},
         {{"多重比較の結果", "      2  "}, {2, 3.8274937132e-05, 1.2703405401e-05, 3.1775569953e-05, 1.320069624e-05, 0.82182068989, 0.60145843763}},
         {{"多重比較の結果", "      3  "}, {3, 3.4985742137e-05, 8.8087307588e-06, 3.0146032259e-05, 1.0491450914e-05, 0.71068342297, 0.54271944982}},
         {{"多重比較の結果", "      4  "}, {4, 8.7565157238e-06, 5.8346113078e-06, 1.0739299244e-05, 4.2653581495e-06, 1, 0.80782673615}},
         {{"多重比較の結果", "      5  "}, {5, 8.2834448806e-06, 2.517521771e-06, 6.502640669e-06, 2.5424812005e-06, 0.42893393945, 0.36473991039}},
         {{"Hotelling"}, {2, 4.5487695772, 4, 10, 0.87476338023, 0.51222670057}},
         {{"Morrison Method", "    2  "}, {2, -1.4237528762e-05, 2.7236263119e-05, -2.0724291741e-05, 3.3723026097e-05, 0.84387076426}},
         {{"Morrison Method", "    3  "}, {3, -9.6020361597e-06, 1.9281455915e-05, -1.4119596735e-05, 2.379901649e-05, 0.81084792723}},
         {{"Morrison Method", "    4  "}, {4, -1.0457504078e-05, 6.491937038e-06, -1.3108503713e-05, 9.1429366732e-06, 0.93797234114}},
         {{"Morrison Method", "    5  "}, {5, -2.5961442158e-06, 6.1577526391e-06, -3.9653089694e-06, 7.5269173927e-06, 0.68682146127}},
     }},
};

TEST_F(KovamlthScales, ComparisonsAtEveryScale)
{
    int start = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form.name);
        analyses_test::expect_numbers(run_form(start++, kova_test::kScaleColumns, c.form, kUnpaired), c.unpaired);
        analyses_test::expect_numbers(run_form(start++, kova_test::kScaleColumns, c.form, kPaired), c.paired);
    }
}

// The tests' statistics and P values do not change with a shift or a unit:
// each comparison prints them alike in every exact form (the lines from
// their statistic on).
TEST_F(KovamlthScales, InvariantsAlikeInExactForms)
{
    const auto invariant = [](const std::vector<std::string>& lines) {
        std::vector<std::string> kept;
        for (const std::string& l : lines) {
            if (l.find("χ2値") != std::string::npos || l.find("Hotelling") != std::string::npos) kept.push_back(l);
            else if (l.find("P=") != std::string::npos) kept.push_back(l.substr(l.find("P=")));
            else if (l.find("P<") != std::string::npos) kept.push_back(l.substr(l.find("P<")));
        }
        return kept;
    };
    const std::vector<std::vector<double>> columns = kova_test::exact_columns(kova_test::kScaleColumns);
    int start = 1;
    for (const std::string& method : {kUnpaired, kPaired}) {
        SCOPED_TRACE(method);
        // The test line, four pairs' P of the table and of Morrison's intervals.
        analyses_test::expect_alike_in_exact_forms(
            start, [&](int at, const ScaledForm& form) { return run_form(at, columns, form, method); }, invariant, 9);
    }
}

}  // namespace

namespace {

// Paired differences with an SD above 1e4 and a t below -1e3: each fills
// its field and still stands apart from the text before it. In R:
// D <- cbind(c(10000, 30000, 5000, 42000, 20000), 1 - c(1000.5, 1001.25,
// 1000.75, 1000.25, 1000)); colMeans(D) 21400 -999.55; apply(D, 2, sd)
// 14993.332 0.48088; t <- colMeans(D) / apply(D, 2, sd) * sqrt(5): 3.192
// -4647.813; 2 * pt(-abs(t), 4): 0.03317 1.3e-14.
TEST_F(KovamlthScales, PairedColumnsApartAtLargeValues)
{
    const std::vector<double> g = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    const std::vector<double> x = {10000, 30000, 5000, 42000, 20000, 0, 0, 0, 0, 0};
    const std::vector<double> y = {1, 1, 1, 1, 1, 1000.5, 1001.25, 1000.75, 1000.25, 1000};
    AnalysisProgram::hand_over(1, frame_test::task_header({"g", "x", "y"}, 10, "/d/wide"),
                               kova_test::values_text(g) + kova_test::values_text(x) + kova_test::values_text(y));
    ASSERT_EQ(run("key ENTER\nkey ENTER\n" + kPaired + "key A\nkey ESC\nkey n\n"), 0) << trace;
    std::vector<std::string> lines = work_lines("kovatemp.tmp");
    for (std::string& l : lines) l = kova::from_sjis(l);
    // The groups' table too: sd(c(10000, 30000, 5000, 42000, 20000)) 14993.332
    // after its mean.
    kova_test::expect_texts(lines, {"   2 21400.000 ± 14993.332     3.192   P=0.0332",
                                    "   3  -999.550 ±     0.481 -4647.813   P<0.0001",
                                    "      2  21400.000 ± 14993.332       0.000 ±     0.000"});
}

}  // namespace

namespace {

// Ten variables in small units: each group's covariance determinant is
// near 1e-111 and their product with the pooled one's below the smallest
// double, yet Box's test is there to compute. The class g (1 for samples 1
// to 15, 2 for 16 to 30) and, in R,
//   i <- 1:30; X <- sapply(1:10, function(j) ((i * (2 * j + 7)^2 + 3 * j) %% 997) / 8)
//   Y <- f32(X * scale + offset); S1, S2 the covariances of Y[1:15, ] and Y[16:30, ]; S <- (S1 + S2) / 2
//   M <- 28 * determinant(S)$modulus - 14 * determinant(S1)$modulus - 14 * determinant(S2)$modulus
//   chi <- M * (1 - (1/14 + 1/14 - 1/28) * (2 * 100 + 30 - 1) / 66); pchisq(chi, 55, lower.tail = FALSE)
// (det(S1) * det(S2) * det(S) is 0 in R, too, at the scale 1e-7).
TEST_F(KovamlthScales, BoxTestOfTenVariablesAtEveryScale)
{
    const BoxCase cases[] = {{kova_test::kPlain, 77.05057875, 0.02650599661},
                             {kova_test::kOffset1e6, 77.05057875, 0.02650599661},
                             {kova_test::kScaled1e6, 77.05057661, 0.02650600663},
                             {kova_test::kScaled1e7, 77.05057376, 0.02650601999}};
    std::vector<std::vector<double>> columns;
    for (int j = 1; j <= 10; ++j) {
        std::vector<double> column;
        for (int i = 1; i <= 30; ++i) column.push_back(((i * (2 * j + 7) * (2 * j + 7) + 3 * j) % 997) / 8.0);
        columns.push_back(column);
    }
    int start = 1;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.form.name);
        analyses_test::expect_numbers(run_unpaired(start++, columns, c.form), {{{"χ2値"}, {2, c.chi, c.p}}});
    }
}

// Statistics whose printed fields hold more digits than a single, each as
// R gives it at every digit: in units of 300 the Bonferroni and Morrison
// limits in the tens of thousands (R as above on X <- matrix(f32(c(x0, y0,
// z0, w0) * 300), ncol = 4), with 14 + 15 samples unpaired and 14 pairs);
// and paired t in the tens of thousands where each variable's second group
// is its first less 40 plus a little:
//   i <- 1:15; V <- sapply(1:4, function(c) { a <- X0[1:15, c]; c(a, a - 40 + w0[(i + 7 * c) %% 30 + 1] / 3000) })
//   V <- matrix(f32(as.vector(V)), ncol = 4), then t as above: 22216.638498, 17639.460699, 17878.725867, 14493.998940
TEST_F(KovamlthScales, LargeStatisticsKeepEveryDigit)
{
    const auto expect_line = [](const std::vector<std::string>& lines, const std::vector<std::string>& path,
                                const std::vector<double>& printed) {
        const std::string line = analyses_test::line_at(lines, path);
        EXPECT_TRUE(analyses_test::numbers_near(analyses_test::numbers_in(line), printed, 1e-7)) << line;
    };
    const ScaledForm units300{"scaled 300", 300, 0};
    const std::vector<std::string> unpaired = run_form(1, kova_test::kScaleColumns, units300, kUnpaired);
    expect_line(unpaired, {"Bonferroni Method", "        4  "}, {4, -22453.142, 8186.128, -26214.791, 11947.777});
    expect_line(unpaired, {"Bonferroni Method", "        5  "}, {5, -1899.504, 12950.122, -3722.625, 14773.242});
    expect_line(unpaired, {"Morrison Method", "    4  "}, {4, -27366.446, 13099.432, -32073.873, 17806.859});
    expect_line(unpaired, {"Morrison Method", "    5  "}, {5, -4280.786, 15331.404, -6562.287, 17612.905});
    const std::vector<std::string> paired = run_form(2, kova_test::kScaleColumns, units300, kPaired);
    expect_line(paired, {"Bonferroni Method", "        4  "}, {4, -23262.366, 11365.664, -28274.497, 16377.795});
    expect_line(paired, {"Morrison Method", "    5  "}, {5, -7788.433, 18473.258, -11895.927, 22580.753});

    std::vector<std::vector<double>> near_pairs;
    for (int c = 1; c <= 4; ++c) {
        const std::vector<double>& a = kova_test::kScaleColumns[static_cast<size_t>(c - 1)];
        std::vector<double> column(a.begin(), a.begin() + 15);
        for (int i = 1; i <= 15; ++i) {
            const double v = a[static_cast<size_t>(i - 1)];
            column.push_back(v == kova_test::kMissingCode
                                 ? v
                                 : v - 40 + kova_test::kScaleColumns[3][static_cast<size_t>((i + 7 * c) % 30)] / 3000);
        }
        near_pairs.push_back(column);
    }
    kova_test::expect_texts(run_form(3, near_pairs, kova_test::kPlain, kPaired), {" 22216.638 ", " 17639.461 ", " 17878.726 ", " 14493.999 "});
}

// Thirty variables of 40 samples in each group, values of seven digits in
// 0 to 10: in units of 1e-7 every determinant falls below the smallest
// double, in units of 1e6 it passes the largest, and Box's test still
// prints. In R,
//   u <- 12345; v <- numeric(80 * 30)
//   for (t in seq_along(v)) { u <- (16807 * u) %% 2147483647; v[t] <- (u %% 10000000) / 1000000 }
//   Y <- matrix(f32(v * scale), ncol = 30); S1 <- cov(Y[1:40, ]); S2 <- cov(Y[41:80, ]); S <- (S1 + S2) / 2
//   M <- 78 * determinant(S)$modulus - 39 * determinant(S1)$modulus - 39 * determinant(S2)$modulus
//   chi <- M * (1 - (1/39 + 1/39 - 1/78) * (2 * 900 + 90 - 1) / 186); pchisq(chi, 465, lower.tail = FALSE)
// (det(S1) and det(S) are 0 in R at 1e-7, Inf at 1e6).
TEST_F(KovamlthScales, BoxTestOfThirtyVariablesAtAnyUnit)
{
    const BoxCase cases[] = {{kova_test::kPlain, 506.8381174, 0.08778581056},
                             {kova_test::kScaled1e7, 506.8381122, 0.08778583629},
                             {{"scaled 1e6", 1e6, 0}, 506.8381232, 0.08778578194}};
    std::vector<std::vector<double>> columns;
    int64_t u = 12345;
    for (int j = 1; j <= 30; ++j) {
        std::vector<double> column;
        for (int i = 1; i <= 80; ++i) {
            u = 16807 * u % 2147483647;
            column.push_back(static_cast<double>(u % 10000000) / 1000000);
        }
        columns.push_back(column);
    }
    int start = 1;
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.form.name);
        analyses_test::expect_numbers(run_unpaired(start++, columns, c.form), {{{"χ2値"}, {2, c.chi, c.p}}});
    }
}

}  // namespace

namespace {

// Two data files of 32000 samples each, far from 0 and with ties: every
// method of the paired and of the unpaired comparison on the pooled 64000.
// Group 1 p = 100000 + (37 i mod 1001) / 4, q = 0.75 (53 i mod 97) + 200;
// group 2 p = 100000 + (53 i mod 997) / 4 + 1, q = 0.75 (31 i mod 97) +
// 200.2, i = 1..32000, each f32 as above; in R, A and B these, n 32000, k 2:
//   colMeans(A), apply(A, 2, sd), the same of B
//   paired, D <- A - B, d <- colMeans(D), S <- cov(D): t <- d / sqrt(diag(S)) * sqrt(n),
//     p <- 2 * pt(-abs(t), n - 1), min(1, k p), 1 - (1 - p)^k; Bonferroni d -+
//     sqrt(diag(S) / n * qf(1 - a / k, 1, n - 1)), a 0.05 and 0.01; T2 <- n * sum(d * solve(S, d)),
//     F <- (n - k) / ((n - 1) * k) * T2 on (k, n - k); Morrison d -+ sqrt((n - 1) * k / (n - k) / n *
//     diag(S) * qf(c(.95, .99), k, n - k)), pf(d^2 * n * (n - k) / (diag(S) * (n - 1) * k), k, n - k, lower = F)
//   unpaired, N 64000, fac <- N / n / n, S <- (cov(A) + cov(B)) / 2, d <- colMeans(A) - colMeans(B):
//     Box's M and chi-square as above, on 3 df; Bonferroni d -+ sqrt(fac * diag(S) * qf(1 - a / k, 1, N - 2));
//     p <- 2 * pt(-abs(d / sqrt(fac * diag(S))), N - 2); T2 <- sum(d * solve(S, d)) / fac,
//     F <- (N - k - 1) / ((N - 2) * k) * T2; Morrison d -+ sqrt((N - 2) * k / (N - k - 1) * fac * diag(S) *
//     qf(c(.95, .99), k, N - k - 1)), pf(d^2 / fac * (N - k - 1) / diag(S) / (N - 2) / k, k, N - k - 1, lower = F)
TEST_F(KovamlthScales, TwoFilesOf32000SamplesEveryMethod)
{
    const int n = 32000;
    std::vector<double> a, b;
    for (int column = 1; column <= 2; ++column)
        for (long i = 1; i <= n; ++i) {
            a.push_back(column == 1 ? 100000 + (37 * i % 1001) * 0.25 : 0.75 * static_cast<double>(53 * i % 97) + 200);
            b.push_back(column == 1 ? 100000 + (53 * i % 997) * 0.25 + 1 : 0.75 * static_cast<double>(31 * i % 97) + 200.2);
        }
    const std::vector<double> means = {100124.994664, 72.235162, 100125.496563, 71.955827};
    const std::vector<double> means_q = {236.001219, 20.999948, 236.203024, 20.999891};
    auto row = [](double label, const std::vector<double>& values, std::vector<double> more) {
        std::vector<double> out = {label};
        out.insert(out.end(), values.begin(), values.end());
        out.insert(out.end(), more.begin(), more.end());
        return out;
    };
    const std::vector<std::pair<std::string, std::vector<analyses_test::ExpectedNumbers>>> methods = {
        {kPaired,
         {
             {{"両群の差", "      1  "}, {1, -0.5018984375, 101.9629087, -0.880539042, 0.3785739779}},
             {{"両群の差", "      2  "}, {2, -0.2018050976, 27.00075758, -1.336999275, 0.1812323779}},
             {{"1             2", "   1  "}, {1, 10396.43475}},
             {{"1             2", "   2  "}, {2, 1.409753993, 729.0409097}},
             {{"Bonferroni Method", "        1  "}, {1, -1.77953568, 0.7757388046, -2.101990582, 1.098193707}},
             {{"Bonferroni Method", "        2  "}, {2, -0.540135711, 0.1365255159, -0.6255248665, 0.2219146713}},
             {{"多重比較の結果", "      1  "}, row(1, means, {0.7571479557, 0.613829699})},
             {{"多重比較の結果", "      2  "}, row(2, means_q, {0.3624647559, 0.3296195811})},
             {{"Hotelling"}, {2, 2.56171105, 2, 31998, 1.280815497, 0.2778248968}},
             {{"Morrison Method", "    1  "}, {1, -1.897176738, 0.8933798631, -2.231886498, 1.228089623, 0.67864461}},
             {{"Morrison Method", "    2  "}, {2, -0.5712881933, 0.1676779981, -0.6599225525, 0.2563123573, 0.4091265996}},
         }},
        {kUnpaired,
         {
             {{"1             2", "   1  "}, {1, 5197.779886}},
             {{"1             2", "   2  "}, {2, 1.017081465, 440.9966203}},
             {{"χ2値"}, {2, 0.4851166544, 0.9221488379}},
             {{"Bonferroni Method", "        1  "}, {1, -1.779451851, 0.7756549757, -2.101867748, 1.098070873}},
             {{"Bonferroni Method", "        2  "}, {2, -0.5739291614, 0.1703189662, -0.6678420362, 0.2642318411}},
             {{"多重比較の結果", "      1  "}, row(1, means, {0.7571012142, 0.6138006521})},
             {{"多重比較の結果", "      2  "}, row(2, means_q, {0.4483181964, 0.3980708951})},
             {{"Hotelling"}, {2, 2.251550277, 2, 63997, 1.125757548, 0.3244130449}},
             {{"Morrison Method", "    1  "}, {1, -1.897074466, 0.8932775906, -2.231737937, 1.227941062, 0.6786167626}},
             {{"Morrison Method", "    2  "}, {2, -0.6081901206, 0.2045799255, -0.7056704529, 0.3020602577, 0.4777028009}},
         }},
    };
    int start = 1;
    for (const auto& [method, expected] : methods) {
        SCOPED_TRACE(method);
        analyses_test::hand_over_whole(*this, start, {"p", "q"}, n, "/d/a", a);
        analyses_test::hand_over_whole(*this, start + 1, {"p", "q"}, n, "/d/b", b);
        start += 2;
        ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\n" + method + "key A\nkey ESC\nkey n\n"), 0) << trace;
        std::vector<std::string> lines = work_lines("kovatemp.tmp");
        for (std::string& l : lines) l = kova::from_sjis(l);
        analyses_test::expect_numbers(lines, expected);
    }
}

}  // namespace
