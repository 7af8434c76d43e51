// kovasuut's response codes are category labels, integers 0 to 10 (codes
// far from 0 or in small units are refused as categories by design): codes
// 0 to 3 and the same moved to 7 to 10 give the roots, their shares and the
// category quantities of R's svd, and the whole analysis after the list of
// categories prints alike.
#include "kovasuut_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <algorithm>
#include <cmath>

namespace {

using kovacomp_test::block_after;
using kovasuut_test::Kovasuut;
using kovasuut_test::names;
using kovasuut_test::sixty_samples;

// Every category, the column side, no plots, no saving.
const char* const kScript = "key ENTER\nkey A\nkey ESC\nkey n\nkey n\nkey n\nkey n\n";

// The 60 samples' codes 0 to 3 moved by `shift` (the missing codes stay).
std::vector<double> coded(double shift)
{
    std::vector<double> values = sixty_samples();
    for (double& v : values)
        if (v != kova_test::kMissingCode) v += shift;
    return values;
}

// The response table Z of the 58 complete samples, rs, cs its margins, N its
// sum: s <- svd(diag(1/sqrt(rs)) %*% Z %*% diag(1/sqrt(cs))); r <- s$d[-1]^2,
// 100 * r / sum(r), and the quantities sqrt(N) * s$v[, 2:3] / sqrt(cs) (the
// first ten roots shown; the columns up to their signs), and the sample
// scores sqrt(N) * s$u[, 2:3] / sqrt(rs).
const std::vector<double> kRoots = {0.449590905, 0.379781329, 0.31991712, 0.307744734, 0.263822065,
                                    0.257178193, 0.226282157, 0.197715513, 0.172494803, 0.154915622};
const std::vector<double> kShares = {14.9863635, 12.6593776, 10.663904, 10.2581578, 8.79406884,
                                     8.57260643, 7.54273858, 6.59051712, 5.74982677, 5.16385407};
const double kQuantities[16][2] = {{-1.75226, 0.35000},  {1.24040, 0.82505},   {0.12278, -2.05877}, {-0.51115, 0.92549},
                                   {1.49458, -0.33863},  {0.10793, -0.74217},  {-0.98691, -0.76883}, {-0.53494, 1.43522},
                                   {0.71682, 0.98078},   {-0.31589, 1.00030},  {0.69407, -0.96458}, {-1.33890, -1.63419},
                                   {-0.41659, -0.83532}, {0.93017, 0.57044},   {-1.50809, 0.45696}, {1.08450, -0.47576}};

// The sample scores of solutions 1 and 2 of samples 1, 2, 3 and 58 as
// saved: sqrt(N) * s$u[c(1, 2, 3, 58), 2:3] / sqrt(rs[c(1, 2, 3, 58)]).
const double kSampleScores[4][2] = {{-1.156283919, 0.51828561}, {0.653243376, 0.450861656},
                                    {-0.306068719, -0.684484348}, {0.766130779, 0.227678849}};

TEST_F(Kovasuut, QuantitiesAtEveryCoding)
{
    program("kovatran");
    std::vector<std::string> first, first_saved;
    int start = 1;
    for (double shift : {0, 7}) {
        SCOPED_TRACE(shift);
        const std::string file = "scores" + std::to_string(start);
        hand_over(start++, names(4), 60, "/d/scale", coded(shift));
        // Every category, the column side, no plots, the scores saved.
        ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\nkey n\nkey y\nfile " + file + "\nkey n\n"), 0) << trace;
        EXPECT_TRUE(analyses_test::printed_near(row_through_blocks("固有値"), kRoots)) << row_through_blocks("固有値");
        EXPECT_TRUE(analyses_test::printed_near(row_through_blocks("寄与率"), kShares)) << row_through_blocks("寄与率");
        // Each column's sign from its first row.
        const std::vector<std::string> text = result_lines();
        const std::vector<std::string> rows = block_after(text, "  Categories / Factors", 16, 2);
        ASSERT_EQ(rows.size(), 16u);
        const std::vector<double> row1 = analyses_test::numbers_in(rows[0]);
        ASSERT_GE(row1.size(), 3u);
        const double sign[2] = {row1[1] * kQuantities[0][0] < 0 ? -1.0 : 1.0, row1[2] * kQuantities[0][1] < 0 ? -1.0 : 1.0};
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_TRUE(analyses_test::printed_near(
                rows[i], {static_cast<double>(i + 1), sign[0] * kQuantities[i][0], sign[1] * kQuantities[i][1]}))
                << rows[i];
        const auto from = std::find_if(text.begin(), text.end(), [](const std::string& l) { return l.find("使用サンプル数") != std::string::npos; });
        ASSERT_NE(from, text.end());
        const std::vector<std::string> analysis(from, text.end());
        // The saved values, solution after solution, each a single's
        // nearest text: within a few units of the seventh digit of R's, up
        // to the sign of a solution; and alike at both codings.
        // The CSV file's first two columns, the first after the second.
        const std::vector<std::string> csv = work_lines(file + ".csv");
        ASSERT_EQ(csv.size(), 59u);
        std::vector<std::string> saved;
        for (size_t k = 0; k < 2; ++k)
            for (size_t i = 1; i < csv.size(); ++i) {
                size_t from = 0;
                for (size_t skip = 0; skip < k; ++skip) from = csv[i].find(',', from) + 1;
                saved.push_back(csv[i].substr(from, csv[i].find(',', from) - from));
            }
        ASSERT_GE(saved.size(), 2u * 58);
        for (size_t k = 0; k < 2; ++k) {
            double sign = 0;
            for (size_t i = 0; i < 4; ++i) {
                const double got = std::stod(saved[k * 58 + (i < 3 ? i : 57)]), want = kSampleScores[i][k];
                if (sign == 0) sign = got * want < 0 ? -1 : 1;
                EXPECT_NEAR(got, sign * want, 1e-6 * std::fabs(want)) << k << " " << i;
            }
        }
        if (first.empty()) {
            first = analysis;
            first_saved = saved;
        }
        EXPECT_EQ(analysis, first);
        EXPECT_EQ(saved, first_saved);
    }
}

// The on-screen summary of the quantities: category 2's quantities of the
// ten solutions, those below 0.1 with three significant digits (0.0112,
// 0.0415, up to their signs), each apart from the one before it. abs(sqrt(N) * s$v[2, 2:11] /
// sqrt(cs[2])) as above, the signs those of the printed columns.
TEST_F(Kovasuut, SmallQuantitiesOfTheSummaryKeepThreeDigits)
{
    hand_over(1, names(4), 60, "/d/scale", sixty_samples());
    ASSERT_EQ(run(kScript), 0) << trace;
    const size_t summary = trace.find("| [ カテゴリーに付与された数量 ]");
    ASSERT_NE(summary, std::string::npos) << trace;
    // Category 2's row in the block of solutions 1 to 7 and in that of 8 to 10.
    const size_t row = trace.find("|    2 ", summary);
    ASSERT_NE(row, std::string::npos) << trace;
    const size_t row2 = trace.find("|    2 ", row + 1);
    ASSERT_NE(row2, std::string::npos) << trace;
    const std::string line = trace.substr(row + 1, trace.find('\n', row) - row - 1) +
                             trace.substr(row2 + 7, trace.find('\n', row2) - row2 - 7);
    const std::vector<double> printed = analyses_test::numbers_in(line);
    ASSERT_EQ(printed.size(), 11u) << line;
    std::vector<double> want = {2, 1.2404, 0.8250518, 0.01120576, 0.6931826, 0.04153945,
                                0.2647244, 0.2472346, 0.3798079, 1.690778, 0.3588938};
    for (size_t k = 1; k < want.size(); ++k) want[k] = std::copysign(want[k], printed[k]);
    EXPECT_TRUE(analyses_test::printed_near(line, want)) << line;
    EXPECT_NE(line.find("0.0112"), std::string::npos) << line;
    EXPECT_NE(line.find("0.0415"), std::string::npos) << line;
}


// Four items of 600 samples with codes 0 to 2, each a copy of one item but
// for one sample: two roots below 0.01 of one another and one below 0.001,
// and quantities below 0.001. Items 1 and 3 trade places with samples 5 and
// 15, items 2 and 4 with samples 10 and 20, so solutions 3 and 4 are 0 on
// the other pair of items in exact arithmetic: R's values there are at most
// 9.6e-12 (rounding, the two roots being 2.0e-6 apart) and print as 0.
// i <- 1:600; X <- sapply(1:4, function(j) { x <- ((i*i + 3*i) %% 97) %% 3; x[5*j] <- (x[5*j] + 1) %% 3; x })
std::vector<double> near_copies(double shift)
{
    std::vector<double> values;
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 600; ++i) {
            const int code = ((i * i + 3 * i) % 97) % 3;
            values.push_back(shift + (i == 5 * j ? (code + 1) % 3 : code));
        }
    return values;
}

// The roots, their shares and the quantities as in kRoots, the quantities
// of rounding size as 0.
const std::vector<double> kSmallRoots = {0.997970503, 0.994734242, 0.00243830787, 0.00243628186, 0.00174619488, 0.000674470976};
const std::vector<double> kSmallShares = {49.8985251, 49.7367121, 0.121915394, 0.121814093, 0.0873097438, 0.0337235488};
const double kNearQuantities[12][6] = {
    {-1.2741492, 0.79006086, 0, 0, -0.78632982, -1.2729963},
    {0.0011562844, -1.2683395, 1.5250656, 0, 1.2683471, -0.00068958033},
    {1.2727116, 0.78679365, -1.8960275, 0, -0.79053416, 1.2738537},
    {-1.2758652, 0.79283374, 0, -1.9071245, 0.79468705, 1.2781996},
    {-0.0016126597, -1.2594496, 0, 1.512547, -1.2594417, -0.002082096},
    {1.2778986, 0.79516798, 0, 0, 0.79330469, -1.2755743},
    {-1.2741492, 0.79006086, 0, 0, -0.78632982, -1.2729963},
    {0.0011562844, -1.2683395, -1.5250656, 0, 1.2683471, -0.00068958033},
    {1.2727116, 0.78679365, 1.8960275, 0, -0.79053416, 1.2738537},
    {-1.2758652, 0.79283374, 0, 1.9071245, 0.79468705, 1.2781996},
    {-0.0016126597, -1.2594496, 0, -1.512547, -1.2594417, -0.002082096},
    {1.2778986, 0.79516798, 0, 0, 0.79330469, -1.2755743}};

TEST_F(Kovasuut, SmallRootsAndQuantitiesKeepThreeDigits)
{
    int start = 1;
    for (double shift : {0, 8}) {
        SCOPED_TRACE(shift);
        hand_over(start++, names(4), 600, "/d/near", near_copies(shift));
        ASSERT_EQ(run(kScript), 0) << trace;
        const std::string roots = row_through_blocks("固有値");
        EXPECT_TRUE(analyses_test::printed_near(roots, kSmallRoots)) << roots;
        EXPECT_NE(roots.find(" 6.74E-04"), std::string::npos) << roots;
        EXPECT_TRUE(analyses_test::printed_near(row_through_blocks("寄与率"), kSmallShares)) << row_through_blocks("寄与率");
        const std::vector<std::string> rows = block_after(result_lines(), "  Categories / Factors", 12, 2);
        ASSERT_EQ(rows.size(), 12u);
        std::vector<std::vector<double>> printed;
        for (const std::string& row : rows) printed.push_back(analyses_test::numbers_in(row));
        // Each solution's sign from its row 3 or 4, where none is 0.
        double sign[6];
        for (int k = 0; k < 6; ++k) {
            const int at = k == 3 ? 3 : 2;
            ASSERT_GE(printed[static_cast<size_t>(at)].size(), 7u) << rows[static_cast<size_t>(at)];
            sign[k] = printed[static_cast<size_t>(at)][static_cast<size_t>(k + 1)] * kNearQuantities[at][k] < 0 ? -1 : 1;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            std::vector<double> want = {static_cast<double>(i + 1)};
            for (int k = 0; k < 6; ++k) want.push_back(sign[k] * kNearQuantities[i][k]);
            EXPECT_TRUE(analyses_test::printed_near(rows[i], want)) << rows[i];
        }
        EXPECT_NE(rows[1].find("6.90E-04"), std::string::npos) << rows[1];
    }
}

}  // namespace
