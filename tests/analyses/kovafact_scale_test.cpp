// kovafact on one data set far from 0 and in small units: the basic
// statistics, the correlations, the eigenvalues, the principal factors, the
// varimax rotation and the factor scores, against R on the same singles;
// and the statistics that a shift or a unit leaves alone, identical in the
// exact forms.
#include "kovafact_fixture.h"
#include "result_numbers.h"
#include "saved_scores.h"
#include "scaled_data.h"

#include <cmath>

using namespace kovafact_test;
using kova_test::ScaledForm;

namespace {

// The shared scale data with two more variables u and v, made in R:
//   set.seed(93); u0 <- round(0.4 * z0 + 0.5 * w0 + rnorm(30, 0, 12), 4)
//   v0 <- round(0.6 * w0 - 0.3 * z0 + rnorm(30, 0, 12), 4)
std::vector<std::vector<double>> six_columns()
{
    // The copy holds the shared columns x, y, z and w. Appending u and then v leaves the shared
    // data alone and fixes the order that the names in run_form's header rely on: u is variable 5
    // and v is variable 6, here and in the expected tables.
    std::vector<std::vector<double>> c = kova_test::kScaleColumns;
    // Column u, one value for each of the 30 samples. Its smallest and largest values, 40.3809 and
    // 112.7337, come back in the plain form's statistics as the singles 40.380901337 and
    // 112.73370361, so changing a value here means recomputing the R figures of the five forms.
    c.push_back({63.1633, 76.3801, 75.64,   88.488,  101.2776, 40.3809, 99.4061, 112.7337, 46.6511, 103.2132,
                 71.2343, 91.7329, 87.3282, 71.6539, 104.247,  48.7902, 65.0551, 95.4471,  87.4939, 52.7016,
                 73.4666, 77.9433, 98.6219, 76.6178, 80.0302,  92.9647, 56.5278, 66.1542,  87.9185, 70.71});
    // Column v takes both signs and is almost uncorrelated with u (r about -0.0195). That gives
    // the tests a small negative correlation whose printed digits can be checked.
    c.push_back({20.2289, -5.1317, 73.6343, -36.8194, 47.7603, 30.7625, 62.0764, -2.3936,  42.406,   36.2664,
                 11.4033, 15.2288, 39.2754, 54.8102,  -0.3514, 29.534,  37.6576, 54.8964,  61.4239,  -25.8572,
                 7.5011,  16.6815, 5.0988,  -16.3388, -17.2925, -5.1069, 39.1875, -3.5295, -33.0105, -44.864});
    return c;
}

// One form of the data with the figures R gives for it. Each form needs its own figures because
// the values are rounded to singles after scaling and shifting: r of u and v is -0.01946 in plain
// form but -0.01972 at the 1e6 offset. The entries of kCases are filled by position, so a field
// added or moved here has to be added or moved in each of them.
struct Case {
    ScaledForm form;
    // Each entry pairs the texts that locate a printed row with the numbers expected in it, the
    // row's own number first. In the eigenvalue rows the first value belongs to the matrix with
    // squared multiple correlations on its diagonal, the second to the plain correlation matrix.
    // The second values therefore add up to 6, the number of variables, while the first ones add
    // up to less and may be negative.
    std::vector<analyses_test::ExpectedNumbers> statistics;
    // The communality is the sum of the squared loadings in its row. For variable 1 in plain form,
    // 0.9407^2 + 0.1843^2 = 0.8850 + 0.0340 = 0.9190.
    std::vector<std::vector<double>> unrotated;  // variable, loadings, communality
    // The sums of squared loadings down each factor's column, without a leading row number because
    // that row is labelled by text. In plain form 4.1664 + 1.1792 = 5.3457, which is also the sum
    // of the six communalities.
    std::vector<double> unrotated_sums;
    // Rotation moves the loadings but keeps the communality of each variable: for variable 1 in
    // plain form, 0.8630^2 + 0.4173^2 is again 0.9190. The last column therefore repeats that of
    // the unrotated rows.
    std::vector<std::vector<double>> rotated;
    // Rotation shares the same total out differently: 3.9735 + 1.3722 is again 5.3457 in plain
    // form. The larger sum comes first, which is the order of the factors in the rotated loadings
    // and in the scores.
    std::vector<double> rotated_sums;
    // The scores are built from the rotated loadings, so a factor whose sign is flipped there has
    // its scores flipped too. They are compared up to one sign per column, like the loadings.
    std::vector<std::vector<double>> scores;  // sample, scores
    // r of variables 6 and 5 (R's cor(X)[6, 5] in `statistics`), a small
    // negative r as its cell prints it: three digits and a blank before it.
    const char* small_r;
    // The correlation of the two factor score columns that the score plot
    // shows (its sign that of the columns).
    double score_correlation;
};

// Adds to the kovafact fixture one complete dialogue over the six columns, shared by the test
// against R and the test of the exact forms. The test of the small loading uses the fixture
// directly, with five columns and a shorter script.
class KovafactScales : public Kovafact {
protected:
    // The six columns in `form`, every variable, two factors rotated, the
    // scores listed, plotted (factor 1 across, 2 up) and saved as
    // scores<start>.csv; the result text.
    std::vector<std::string> run_form(int start, const std::vector<std::vector<double>>& columns, const ScaledForm& form)
    {
        // The names must stand in the order of six_columns, since the values are handed over
        // column by column without names of their own. The 30 counts the samples before any with a
        // missing value is left out, so it is not the 29 on which the R figures rest.
        hand_over(start, frame_test::task_header({"x", "y", "z", "w", "u", "v"}, 30, "/d/scale"),
                  kova_test::scaled_values(columns, form));
        // The script answers the questions strictly in the order they are asked, so a question
        // added to the dialogue shifts the later answers. After the factor count 2, the first n
        // declines the loading plot, then y with 1 and 2 asks for the score plot and its axes. The
        // file name carries `start`, so the callers can read back the scores of this very run.
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; after a
        // failed run the result text is still returned.
        EXPECT_EQ(run("key 1\nkey 2\nkey ENTER\nkey A\nkey ESC\nline 2\nkey n\nkey y\nline 1\nline 2\nkey n\nfile scores" +
                      std::to_string(start) +
                      "\nkey n\nkey n\n"),
                  0)
            << trace;
        return result_lines();
    }
};

// The row of a table whose number, right-aligned in `width` places, is
// `number`.
std::string row_label(double number, int width)
{
    // The expected rows keep their number as a double beside the loadings. Without the cast,
    // std::to_string would give "1.000000" instead of "1".
    const std::string n = std::to_string(static_cast<int>(number));
    // Number 29 in width 5 becomes three blanks, "29" and one blank. The closing blank keeps the
    // label of 1 from also fitting the start of 12. The width must be at least the number of
    // digits, because the subtraction is unsigned and would wrap around.
    return std::string(static_cast<size_t>(width) - n.size(), ' ') + n + " ";
}

// The rows of the table after `heading` (from its rule on, numbered in
// `width` places) against R's, each factor's column up to one sign (an
// eigenvector's sign is arbitrary): the sign that the first row shows.
void expect_up_to_column_signs(const std::vector<std::string>& lines, const std::string& heading,
                               const std::vector<std::vector<double>>& rows, size_t factors, int width)
{
    // The printed first row serves as the reference for the signs. Its element 0 is the row
    // number, so element j is factor j, the same index as in the expected rows.
    const std::vector<double> first =
        analyses_test::numbers_in(analyses_test::line_at(lines, {heading, "---", row_label(rows.front()[0], width)}));
    // The loop below reads first[1] to first[factors], so more than `factors` numbers are needed.
    // A failure here leaves only this helper; the calling test goes on with its next check.
    ASSERT_GT(first.size(), factors) << heading;
    // The first row is compared as well: its signs are matched by construction, but its sizes and
    // its communality are still tested.
    for (const std::vector<double>& want : rows) {
        // A copy, because the expected rows are constant and only the factor columns may change
        // sign. The row number and the communality after the loadings are compared as they stand.
        std::vector<double> signed_want = want;
        // Each factor is decided on its own. If R has -0.9407 in row 1 and 0.941 is printed,
        // factor 1 is negated in each expected row, so that 0.9198 in row 3 becomes -0.9198. As
        // one row decides for the whole column, a single wrong sign further down still fails. The
        // first row must therefore have values clear of zero, as it does in the tables used here.
        for (size_t j = 1; j <= factors; ++j)
            if ((first[j] < 0) != (rows.front()[j] < 0)) signed_want[j] = -want[j];
        EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {heading, "---", row_label(want[0], width)}),
                                                signed_want))
            << heading;
    }
}

// For each form, in R (scaled_data.h's f32): X <- the six columns, each
// f32(v0 * scale + offset); X <- X[complete.cases(X), ] (29 samples):
//   each column's mean, sd, min, max; R <- cor(X); smc <- 1 - 1 / diag(solve(R));
//   Rs <- R; diag(Rs) <- smc; eigen(Rs)$values, eigen(R)$values
//   h <- smc; repeat { diag(Rh) <- h (Rh from R); e <- eigen(Rh);
//     L <- e$vectors[, 1:2] %*% diag(sqrt(e$values[1:2])); hn <- rowSums(L^2);
//     stop when all |hn - h| < 1e-14; h <- hn }: L, hn, colSums(L^2)
//   V <- varimax(L, normalize = TRUE, eps = 1e-14)$loadings (factors by
//     colSums(V^2) descending): V, colSums(V^2)
//   S <- scale(X) %*% solve(R) %*% V: samples 1, 2, 3 and 29
// Each number within one unit of its printed last digit.
const std::vector<Case> kCases = {
    {kova_test::kPlain,
     {
         {{"Variable name", "    1  "}, {1, 344.15961693, 133.10023965, 146.77470398, 551.1751709}},
         {{"Variable name", "    2  "}, {2, 321.8262779, 98.613025493, 126.9957962, 476.47399902}},
         {{"Variable name", "    3  "}, {3, 99.864307272, 51.850919011, -5.9121999741, 187.42829895}},
         {{"Variable name", "    4  "}, {4, 73.308055023, 26.170578326, 16.635599136, 130.6907959}},
         {{"Variable name", "    5  "}, {5, 79.059961911, 18.930979726, 40.380901337, 112.73370361}},
         {{"Variable name", "    6  "}, {6, 16.680499912, 32.443247175, -44.863998413, 73.634300232}},
         {{"1           2           3", "   1 "}, {1, 1}},
         {{"1           2           3", "   2 "}, {2, 0.95624939582, 1}},
         {{"1           2           3", "   3 "}, {3, -0.8863348754, -0.84503963167, 1}},
         {{"1           2           3", "   4 "}, {4, 0.60591617889, 0.71697713664, -0.62618552458, 1}},
         {{"1           2           3", "   5 "}, {5, -0.40346136252, -0.27318276894, 0.48084140378, 0.2229091424, 1}},
         {{"1           2           3", "   6 "}, {6, 0.81149016195, 0.84592514776, -0.81261485309, 0.8712994723, -0.019461843437, 1}},
         {{"相関行列", "          1  "}, {1, 4.1777108835, 4.2634109074}},
         {{"相関行列", "          2  "}, {2, 1.1097777417, 1.3265691629}},
         {{"相関行列", "          3  "}, {3, 0.12564875765, 0.21695072735}},
         {{"相関行列", "          4  "}, {4, -0.0036129380116, 0.10670579796}},
         {{"相関行列", "          5  "}, {5, -0.041153232846, 0.062405686225}},
         {{"相関行列", "          6  "}, {6, -0.073317215237, 0.023957718165}},
     },
     {
         {1, -0.94073909246, -0.1842921815, 0.91895364825},
         {2, -0.94602028109, -0.028579700932, 0.89577117153},
         {3, 0.91975301631, 0.22679067249, 0.89737962014},
         {4, -0.77784602252, 0.50788615088, 0.86299277701},
         {5, 0.27770218192, 0.87109921168, 0.83593233843},
         {6, -0.9264850281, 0.27614927712, 0.93463293055},
     },
     {4.1664274672, 1.1792350187},
     {
         {1, -0.86301358242, -0.41732625703, 0.91895364825},
         {2, -0.9076950844, -0.26806865777, 0.89577117153},
         {3, 0.83191574143, 0.45309581692, 0.89737962014},
         {4, -0.88138337967, 0.29352361924, 0.86299277701},
         {5, 0.047197614088, 0.91307432537, 0.83593233843},
         {6, -0.96624693058, 0.031619609406, 0.93463293055},
     },
     {3.9734840181, 1.3721784678},
     {
         {1, -0.22693680068, -0.97216889537},
         {2, 0.356192329, -0.19849154939},
         {3, -1.8958436524, -0.037332181459},
         {29, 2.0405153696, -0.48977578119},
     },
     "-0.0195", 0.0190827141},  // cor(X)[6, 5] = -0.019461843437; cor(S[, 1], S[, 2])
    {kova_test::kOffset1e5,
     {
         {{"Variable name", "    1  "}, {1, 100344.15948, 133.10051813, 100146.77344, 100551.17188}},
         {{"Variable name", "    2  "}, {2, 100321.8257, 98.613694711, 100126.99219, 100476.47656}},
         {{"Variable name", "    3  "}, {3, 100099.86422, 51.85144695, 99994.085938, 100187.42969}},
         {{"Variable name", "    4  "}, {4, 100073.30765, 26.17104055, 100016.63281, 100130.6875}},
         {{"Variable name", "    5  "}, {5, 100079.06061, 18.930895847, 100040.38281, 100112.73438}},
         {{"Variable name", "    6  "}, {6, 100016.68023, 32.443185292, 99955.132812, 100073.63281}},
         {{"1           2           3", "   1 "}, {1, 1}},
         {{"1           2           3", "   2 "}, {2, 0.95624674804, 1}},
         {{"1           2           3", "   3 "}, {3, -0.88633746062, -0.84504223098, 1}},
         {{"1           2           3", "   4 "}, {4, 0.60589176784, 0.71696398374, -0.6261889408, 1}},
         {{"1           2           3", "   5 "}, {5, -0.40347789439, -0.27318546706, 0.48084846962, 0.22290333375, 1}},
         {{"1           2           3", "   6 "}, {6, 0.81148992534, 0.84592904038, -0.81261647838, 0.8712959631, -0.019462312976, 1}},
         {{"相関行列", "          1  "}, {1, 4.177708467, 4.2634047922}},
         {{"相関行列", "          2  "}, {2, 1.1097946868, 1.3265737066}},
         {{"相関行列", "          3  "}, {3, 0.12565645121, 0.21696096563}},
         {{"相関行列", "          4  "}, {4, -0.0036065518761, 0.10670215963}},
         {{"相関行列", "          5  "}, {5, -0.041151994122, 0.062401690245}},
         {{"相関行列", "          6  "}, {6, -0.073313203864, 0.023956685699}},
     },
     {
         {1, -0.94073677279, -0.1843022776, 0.91895300521},
         {2, -0.94601878765, -0.028574526781, 0.89576805016},
         {3, 0.91975871523, 0.22678264862, 0.89738646396},
         {4, -0.777832704, 0.50788636655, 0.86297227675},
         {5, 0.27771294788, 0.8710963375, 0.83593331063},
         {6, -0.92648808741, 0.27616263608, 0.93464597767},
     },
     {4.1664216895, 1.1792373949},
     {
         {1, -0.86300066357, -0.41735220124, 0.91895300521},
         {2, -0.90768974605, -0.26808091143, 0.89576805016},
         {3, 0.83191448827, 0.45310566998, 0.89738646396},
         {4, -0.88137625666, 0.29351008662, 0.86297227675},
         {5, 0.047191014956, 0.91307519884, 0.83593331063},
         {6, -0.96625389902, 0.031612976839, 0.93464597767},
     },
     {3.9734502313, 1.3722088531},
     {
         {1, -0.22689079076, -0.97221010612},
         {2, 0.35622588947, -0.1984884458},
         {3, -1.8957696293, -0.03744664144},
         {29, 2.0405745832, -0.48980519557},
     },
     "-0.0195", 0.0190830547},  // cor(X)[6, 5] = -0.019462312976; cor(S[, 1], S[, 2])
    {kova_test::kOffset1e6,
     {
         {{"Variable name", "    1  "}, {1, 1000344.1552, 133.10410594, 1000146.75, 1000551.1875}},
         {{"Variable name", "    2  "}, {2, 1000321.8319, 98.617303338, 1000127, 1000476.5}},
         {{"Variable name", "    3  "}, {3, 1000099.8621, 51.846459391, 999994.0625, 1000187.4375}},
         {{"Variable name", "    4  "}, {4, 1000073.306, 26.168737658, 1000016.625, 1000130.6875}},
         {{"Variable name", "    5  "}, {5, 1000079.0517, 18.932077761, 1000040.375, 1000112.75}},
         {{"Variable name", "    6  "}, {6, 1000016.681, 32.440309819, 999955.125, 1000073.625}},
         {{"1           2           3", "   1 "}, {1, 1}},
         {{"1           2           3", "   2 "}, {2, 0.9562325581, 1}},
         {{"1           2           3", "   3 "}, {3, -0.88630462246, -0.84500602933, 1}},
         {{"1           2           3", "   4 "}, {4, 0.6060859221, 0.71709906167, -0.62644489895, 1}},
         {{"1           2           3", "   5 "}, {5, -0.40354319452, -0.27321787272, 0.481041133, 0.22249531292, 1}},
         {{"1           2           3", "   6 "}, {6, 0.81155169419, 0.84601983883, -0.81258804461, 0.8713448545, -0.0197165551, 1}},
         {{"相関行列", "          1  "}, {1, 4.1780185984, 4.263756367}},
         {{"相関行列", "          2  "}, {2, 1.1093710458, 1.3261735872}},
         {{"相関行列", "          3  "}, {3, 0.12571232659, 0.21705526875}},
         {{"相関行列", "          4  "}, {4, -0.0036735593296, 0.10658710901}},
         {{"相関行列", "          5  "}, {5, -0.041152610922, 0.062449034081}},
         {{"相関行列", "          6  "}, {6, -0.073341666486, 0.023978634026}},
     },
     {
         {1, -0.94073195742, -0.18411873779, 0.91887632532},
         {2, -0.9460143266, -0.028381079871, 0.89574859182},
         {3, 0.91977569396, 0.2267441824, 0.89740025145},
         {4, -0.77793359935, 0.50762475605, 0.86286357795},
         {5, 0.27794550972, 0.87114275363, 0.83614340358},
         {6, -0.92649870264, 0.27613739647, 0.93465170773},
     },
     {4.1667412864, 1.1789425715},
     {
         {1, -0.86291427999, -0.41743894249, 0.91887632532},
         {2, -0.90765214426, -0.26817191659, 0.89574859182},
         {3, 0.83180126826, 0.45332869043, 0.89740025145},
         {4, -0.88149751143, 0.29296026231, 0.86286357795},
         {5, 0.047123219189, 0.91319373946, 0.83614340358},
         {6, -0.96626742166, 0.031288617145, 0.93465170773},
     },
     {3.9732780101, 1.3724058478},
     {
         {1, -0.22684478069, -0.97127938471},
         {2, 0.35632288149, -0.19817865744},
         {3, -1.8956423283, -0.038017343921},
         {29, 2.0411581094, -0.4899667764},
     },
     "-0.0197", 0.0191063824},  // cor(X)[6, 5] = -0.0197165551; cor(S[, 1], S[, 2])
    {kova_test::kScaled1e6,
     {
         {{"Variable name", "    1  "}, {1, 0.00034415962251, 0.00013310024622, 0.00014677470608, 0.00055117520969}},
         {{"Variable name", "    2  "}, {2, 0.00032182627534, 9.8613024687e-05, 0.00012699580111, 0.00047647400061}},
         {{"Variable name", "    3  "}, {3, 9.9864307262e-05, 5.1850919412e-05, -5.9121998675e-06, 0.00018742830434}},
         {{"Variable name", "    4  "}, {4, 7.3308054888e-05, 2.6170578209e-05, 1.6635600332e-05, 0.00013069079432}},
         {{"Variable name", "    5  "}, {5, 7.9059962194e-05, 1.8930979273e-05, 4.0380899009e-05, 0.00011273370183}},
         {{"Variable name", "    6  "}, {6, 1.6680500137e-05, 3.2443247031e-05, -4.4863998482e-05, 7.3634299042e-05}},
         {{"1           2           3", "   1 "}, {1, 1}},
         {{"1           2           3", "   2 "}, {2, 0.95624939064, 1}},
         {{"1           2           3", "   3 "}, {3, -0.88633486564, -0.84503962607, 1}},
         {{"1           2           3", "   4 "}, {4, 0.60591617134, 0.71697711661, -0.62618550525, 1}},
         {{"1           2           3", "   5 "}, {5, -0.40346138379, -0.27318279808, 0.48084144153, 0.22290911911, 1}},
         {{"1           2           3", "   6 "}, {6, 0.81149014508, 0.84592513044, -0.81261485219, 0.87129946412, -0.019461877633, 1}},
         {{"相関行列", "          1  "}, {1, 4.1777108417, 4.2634108828}},
         {{"相関行列", "          2  "}, {2, 1.1097777277, 1.326569155}},
         {{"相関行列", "          3  "}, {3, 0.12564876356, 0.21695074536}},
         {{"相関行列", "          4  "}, {4, -0.0036129571855, 0.10670580322}},
         {{"相関行列", "          5  "}, {5, -0.041153242806, 0.062405684335}},
         {{"相関行列", "          6  "}, {6, -0.073317220963, 0.023957729284}},
     },
     {
         {1, -0.94073908753, -0.18429216506, 0.91895363291},
         {2, -0.94602027372, -0.028579695923, 0.8957711573},
         {3, 0.9197530192, 0.22679067339, 0.89737962586},
         {4, -0.77784600848, 0.50788616785, 0.86299277239},
         {5, 0.27770222393, 0.87109919467, 0.83593233213},
         {6, -0.92648501902, 0.27614928627, 0.93463291877},
     },
     {4.1664274339, 1.1792350054},
     {
         {1, -0.86301355661, -0.41732629202, 0.91895363291},
         {2, -0.90769506235, -0.2680687059, 0.8957711573},
         {3, 0.83191571661, 0.45309586879, 0.89737962586},
         {4, -0.88138338813, 0.29352358597, 0.86299277239},
         {5, 0.047197603873, 0.91307432245, 0.83593233213},
         {6, -0.96624692603, 0.031619562179, 0.93463291877},
     },
     {3.9734838974, 1.372178542},
     {
         {1, -0.22693672885, -0.9721688299},
         {2, 0.35619237152, -0.19849136268},
         {3, -1.8958436801, -0.037332393368},
         {29, 2.0405153874, -0.48977579028},
     },
     "-0.0195", 0.0190827203},  // cor(X)[6, 5] = -0.019461877633; cor(S[, 1], S[, 2])
    {kova_test::kScaled1e7,
     {
         {{"Variable name", "    1  "}, {1, 3.4415962357e-05, 1.3310024973e-05, 1.4677470062e-05, 5.5117521697e-05}},
         {{"Variable name", "    2  "}, {2, 3.2182627647e-05, 9.8613026909e-06, 1.2699580111e-05, 4.7647401516e-05}},
         {{"Variable name", "    3  "}, {3, 9.986430698e-06, 5.1850919284e-06, -5.9121998675e-07, 1.8742830434e-05}},
         {{"Variable name", "    4  "}, {4, 7.3308054409e-06, 2.6170577856e-06, 1.6635600559e-06, 1.3069079614e-05}},
         {{"Variable name", "    5  "}, {5, 7.9059961598e-06, 1.8930979099e-06, 4.0380900828e-06, 1.1273369637e-05}},
         {{"Variable name", "    6  "}, {6, 1.6680500021e-06, 3.2443246932e-06, -4.4864000301e-06, 7.3634300861e-06}},
         {{"1           2           3", "   1 "}, {1, 1}},
         {{"1           2           3", "   2 "}, {2, 0.95624939482, 1}},
         {{"1           2           3", "   3 "}, {3, -0.88633487282, -0.84503963799, 1}},
         {{"1           2           3", "   4 "}, {4, 0.60591617675, 0.71697709986, -0.62618552839, 1}},
         {{"1           2           3", "   5 "}, {5, -0.40346132309, -0.27318276622, 0.4808413982, 0.22290916113, 1}},
         {{"1           2           3", "   6 "}, {6, 0.81149015785, 0.84592513608, -0.81261485989, 0.87129946843, -0.019461821468, 1}},
         {{"相関行列", "          1  "}, {1, 4.1777108461, 4.2634108801}},
         {{"相関行列", "          2  "}, {2, 1.1097777587, 1.3265691727}},
         {{"相関行列", "          3  "}, {3, 0.12564876922, 0.21695075187}},
         {{"相関行列", "          4  "}, {4, -0.0036129561815, 0.1067057889}},
         {{"相関行列", "          5  "}, {5, -0.041153238273, 0.062405676747}},
         {{"相関行列", "          6  "}, {6, -0.073317216354, 0.023957729746}},
     },
     {
         {1, -0.94073908652, -0.18429216071, 0.9189536294},
         {2, -0.94602027285, -0.02857972659, 0.89577115741},
         {3, 0.91975302634, 0.22679067738, 0.89737964081},
         {4, -0.77784601305, 0.50788614469, 0.86299275599},
         {5, 0.2777021618, 0.87109922131, 0.83593234403},
         {6, -0.9264850294, 0.27614928204, 0.93463293567},
     },
     {4.1664274354, 1.1792350279},
     {
         {1, -0.86301359768, -0.41732620289, 0.9189536294},
         {2, -0.90769508002, -0.26806864629, 0.89577115741},
         {3, 0.83191576696, 0.45309579285, 0.89737964081},
         {4, -0.88138335787, 0.29352364887, 0.86299275599},
         {5, 0.047197626582, 0.91307432779, 0.83593234403},
         {6, -0.96624693189, 0.031619650241, 0.93463293567},
     },
     {3.9734840443, 1.372178419},
     {
         {1, -0.22693678533, -0.97216875256},
         {2, 0.35619234287, -0.19849143079},
         {3, -1.8958437294, -0.037332125665},
         {29, 2.0405153563, -0.48977581031},
     },
     "-0.0195", 0.0190827112},  // cor(X)[6, 5] = -0.019461821468; cor(S[, 1], S[, 2])
};

// Takes one run per form through the whole printout, from the basic statistics to the saved
// scores, and compares it with R's figures for the same singles. Signs are settled separately for
// each table, since they are free only per factor column.
TEST_F(KovafactScales, FactorsAtEveryScale)
{
    // Counts the runs from 1 and so gives each form its own scores file.
    int start = 1;
    for (const Case& c : kCases) {
        // Names the form in failure messages, which would otherwise look alike for the five passes
        // of the loop.
        SCOPED_TRACE(c.form.name);
        // `start` is already one ahead after this call, which is why the scores file is looked up
        // below under start - 1.
        const std::vector<std::string> lines = run_form(start++, six_columns(), c.form);
        analyses_test::expect_numbers(lines, c.statistics);
        // Far from 0 the smallest and largest x keep every digit of their
        // singles, 1000146.75 and 1000551.2 (R: sprintf("%.9g", f32(c(146.7747,
        // 551.1752) + 1e6)) = 1000146.75 1000551.19; they printed 1000147 and 1000551).
        if (c.form.name == kova_test::kOffset1e6.name) kova_test::expect_texts(lines, {"1000146.75 ", "1000551.2"});
        // Two factors, with variable numbers printed in four places. The heading is part of the
        // search because the rotated table repeats the same row labels.
        expect_up_to_column_signs(lines, "[ Varimax回転前の因子負荷量 ]", c.unrotated, 2, 4);
        // Sums of squares have no sign to settle, so this row is compared directly. Its label
        // stands in both loading tables, and the heading picks the right one.
        EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"[ Varimax回転前の因子負荷量 ]", "ｺﾕｳﾁ"}), c.unrotated_sums));
        expect_up_to_column_signs(lines, "[ Varimax回転後の因子負荷量 ]", c.rotated, 2, 4);
        EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"[ Varimax回転後の因子負荷量 ]", "ｺﾕｳﾁ"}), c.rotated_sums));
        // Samples are numbered in five places here, against four for the variables in the loading
        // tables.
        expect_up_to_column_signs(lines, "S/N  FACTOR", c.scores, 2, 5);
        // Row 6 of the correlation table, found below the line of column numbers; its fifth value
        // is r of v and u.
        const std::string row6 = analyses_test::line_at(lines, {"1           2           3", "   6 "});
        // The cell is compared as text because a numeric check within one unit of the last printed
        // digit would also accept -0.02 for -0.0195. The blanks on both sides make sure that
        // exactly three significant digits are printed and that the cell is not joined to its
        // neighbours.
        EXPECT_NE(row6.find("   " + std::string(c.small_r) + "  "), std::string::npos) << row6;
        // Estimated scores of two factors are not exactly uncorrelated, so the expected r is about
        // 0.019 and not 0. Its sign turns if just one of the two score columns is flipped.
        analyses_test::expect_plotted_correlation(trace, "因子得点    r =", c.score_correlation, 27);
        // The saved scores of samples 1, 2, 3 and 29.
        const std::vector<std::string> saved = work_lines("scores" + std::to_string(start - 1) + ".csv");
        // An ASSERT, because the comparison below works on these lines; a wrong count ends the
        // test, and the remaining forms are not run.
        ASSERT_EQ(saved.size(), 30u);
        analyses_test::expect_saved_score_pairs(saved, c.scores);
    }
}

// x, z, w, u and v on the 29 samples with y (x's sample 11 missing), two
// factors: w's rotated loading on the first factor is near 3e-4 and moves
// in its second digit with the singles of the offsets; it keeps three digits
// in every form. In R as above with X <- the five columns [-11, ]: V and
// rowSums(L^2) of the last pass.
TEST_F(KovafactScales, SmallRotatedLoadingAtEveryScale)
{
    // Only the rotated table is compared in this test. The variables are numbered by their place
    // among the five columns, so 3 is w, 4 is u and 5 is v.
    struct Rotated {
        ScaledForm form;
        std::vector<std::vector<double>> rows;  // variable, loadings, communality
    };
    // Row 3 holds the small loading: 0.000331 in plain form and 0.000284 at the 1e6 offset, where
    // rounding to singles changes the data most. Its communality, 0.8887 in plain form, comes
    // almost wholly from the second factor (0.9427^2). The small value is not in row 1, so it
    // never decides the sign of its column.
    const Rotated cases[] = {
        {kova_test::kPlain,
         {{1, 0.806964996391, 0.43169737075, 0.837555125313}, {2, -0.826058917794, -0.507693466608, 0.940125991704},
          {3, 0.890503271202, -0.235627243616, 0.848516273956}, {4, 0.000331305335896, -0.942730332777, 0.888740590101},
          {5, 0.983224951212, 0.019927251514, 0.967128400039}}},
        {kova_test::kOffset1e5,
         {{1, 0.806950483192, 0.431720686986, 0.837551833895}, {2, -0.826056991215, -0.507703153155, 0.940132644459},
          {3, 0.890496043089, -0.235612718571, 0.84849655591}, {4, 0.000338681708226, -0.942735384031, 0.888750119009},
          {5, 0.983230655202, 0.0199351090075, 0.967139929899}}},
        {kova_test::kOffset1e6,
         {{1, 0.806913487124, 0.43172187292, 0.837493151261}, {2, -0.825989795887, -0.507814500726, 0.940134710057},
          {3, 0.890615771427, -0.235211130455, 0.848520728204}, {4, 0.000283800379042, -0.942805543087, 0.888882372618},
          {5, 0.983195854251, 0.020140025275, 0.967079708434}}},
        {kova_test::kScaled1e6,
         {{1, 0.806964966415, 0.431697401414, 0.837555103409}, {2, -0.82605888973, -0.507693518057, 0.940125997578},
          {3, 0.890503278023, -0.235627208709, 0.848516269653}, {4, 0.000331316414545, -0.942730332256, 0.888740589126},
          {5, 0.983224946578, 0.0199272996182, 0.967128392843}}},
        {kova_test::kScaled1e7,
         {{1, 0.806965006024, 0.431697321837, 0.837555098629}, {2, -0.826058942657, -0.507693452496, 0.940126018451},
          {3, 0.890503259768, -0.235627269913, 0.848516265983}, {4, 0.000331297613428, -0.94273033516, 0.888740594589},
          {5, 0.983224951321, 0.0199272195204, 0.967128398978}}},
    };
    const std::vector<std::vector<double>> six = six_columns();
    // Index 1, the column y, is left out. The remaining order has to agree with the names in the
    // header below.
    std::vector<std::vector<double>> five{six[0], six[2], six[3], six[4], six[5]};
    // Index 10 is sample 11. One missing value takes the whole sample out of the analysis, so
    // marking it in x keeps the same 29 samples although y is no longer there. The columns in
    // `five` are copies, and `six` stays unchanged.
    five[0][10] = kova_test::kMissingCode;
    int start = 1;
    for (const Rotated& c : cases) {
        SCOPED_TRACE(c.form.name);
        // The header still announces 30 samples, because sample 11 is handed over with its missing
        // code and not removed beforehand.
        hand_over(start++, frame_test::task_header({"x", "z", "w", "u", "v"}, 30, "/d/five"),
                  kova_test::scaled_values(five, c.form));
        // After the factor count, the answers n decline the plots and the other offers, so no
        // scores file is written and only the result text is read.
        ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nline 2\nkey n\nkey n\nkey n\nkey n\n"), 0) << trace;
        expect_up_to_column_signs(result_lines(), "[ Varimax回転後の因子負荷量 ]", c.rows, 2, 4);
    }
}

// Everything from the correlation matrix on does not change with a shift
// or a unit: the data rounded to eighths print it alike in every exact
// form, and save the same scores.
TEST_F(KovafactScales, InvariantsAlikeInExactForms)
{
    // Drops the part before the correlation matrix, where means, standard deviations and extremes
    // follow the shift and the unit. If the heading is not found, the slice is empty.
    const auto invariant = [](const std::vector<std::string>& lines) {
        const auto from = std::find(lines.begin(), lines.end(), " ( Correlation Matrix )");
        return std::vector<std::string>(from, lines.end());
    };
    // Eighths need three binary places, so singles still hold them exactly after a large shift:
    // 1000551.125 takes 20 bits before the point and 3 after it, within the 24 of a single. The
    // unrounded data would not do, since singles near 1e6 lie 1/16 apart and 1000146.7747 becomes
    // 1000146.75.
    const std::vector<std::vector<double>> columns = kova_test::exact_columns(six_columns());
    int start = 1;
    // The result text, then the saved scores' lines.
    const auto run_and_save = [&](int at, const ScaledForm& form) {
        // `at` numbers the run and also names its scores file, so the same value has to be used
        // for reading the file back.
        std::vector<std::string> lines = run_form(at, columns, form);
        const std::vector<std::string> saved = work_lines("scores" + std::to_string(at) + ".csv");
        // The saved lines go after the result text, so `invariant`, which keeps everything from
        // the correlation heading to the end, keeps them as well.
        lines.insert(lines.end(), saved.begin(), saved.end());
        return lines;
    };
    // The 30 is the length of the scores file, the same count that FactorsAtEveryScale asserts;
    // the 51 stands for the result text from the correlation heading on. A line added to that part
    // of the printout changes the 51.
    analyses_test::expect_alike_in_exact_forms(start, run_and_save, invariant, 51 + 30);
}

}  // namespace
