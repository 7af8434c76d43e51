// Quantification theory III against R (Debian's r-base-core). With Z the
// response table of the complete samples (every category, or under option 2
// all but each item's smallest), rs, cs its margins and N its sum:
//   s <- svd(diag(1/sqrt(rs)) %*% Z %*% diag(1/sqrt(cs)))
//   roots r <- s$d[-1]^2 above 1e-10; quantities sqrt(N) * s$v[, -1] / sqrt(cs);
//   sample scores sqrt(N) * s$u[, -1] / sqrt(rs)
// A vector's sign is free, so each solution is compared up to its sign.
#include "kovasuut_items_data.h"
#include "method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovasuut {
namespace {

kova::data::DataSet data_of(int samples, const std::vector<double>& by_columns)
{
    kova::data::DataSet d;
    d.samples = static_cast<int16_t>(samples);
    d.variables = static_cast<int16_t>(by_columns.size() / static_cast<size_t>(samples));
    d.allocate(0.0f);
    for (int j = 1; j <= d.variables; ++j)
        for (int i = 1; i <= samples; ++i)
            d.at(i, j) = static_cast<float>(by_columns[static_cast<size_t>((j - 1) * samples + i - 1)]);
    return d;
}

// The sign of solution k that makes its first entry agree with `expected`.
double sign_against(double first, double expected) { return (first < 0) == (expected < 0) ? 1 : -1; }

struct Analysis {
    Items items;
    kova::Mat<int16_t> response;
    Margins margins;
    Solution solution;
};

Analysis analyse(kova::data::DataSet d, int option, const std::vector<int>& chosen = {1, 2, 3, 4})
{
    Analysis a;
    a.items = complete_items(d, chosen);
    const int columns = response_column_count(a.items, option);
    EXPECT_TRUE(code_responses(a.items, option, columns, a.response));
    a.margins = remove_empty_rows(a.response);
    a.solution = decompose(a.response, a.margins.row_totals, a.margins.column_totals);
    return a;
}

TEST(KovasuutMethod, RootsQuantitiesAndScores)
{
    struct Case {
        const char* name;
        kova::data::DataSet data;
        int option;
        int samples, columns;
        std::vector<double> roots;
        double q1[3], q2[3];  // quantities of columns 1-3 in solutions 1 and 2
        double s1[2];         // scores of samples 1-2 in solution 1
    } cases[] = {
        // The column side: 58 complete samples, 16 columns.
        {"every category",
         data_of(60, kovasuut_test::sixty_samples()),
         1,
         58,
         16,
         {0.4495909052, 0.3797813288, 0.3199171198, 0.3077447337, 0.2638220651, 0.2571781929, 0.2262821573,
          0.1977155135, 0.1724948030, 0.1549156222, 0.1436962661, 0.1268612925},
         {-1.75225523, 1.24040021, 0.12278008},
         {0.35000469, 0.82505183, -2.05876589},
         {-1.15628392, 0.65324338}},
        {"all but the smallest",
         data_of(60, kovasuut_test::sixty_samples()),
         2,
         58,
         12,
         {0.4737146547, 0.4326877186, 0.3619809967, 0.3382880741, 0.3245928738, 0.2431811539, 0.2332643290,
          0.2073258604, 0.1041691308, 0.0705946205, 0.0581092078},
         {-1.49457833, 0.78729468, 0.57239646},
         {0.09769421, 1.53596973, -1.48648857},
         {0.03172304, -0.07114920}},
        // The sample side: 8 complete samples, 11 columns; the two zero
        // roots beyond the rank are left out.
        {"fewer samples than columns",
         data_of(10, kovasuut_test::eight_samples()),
         1,
         8,
         11,
         {0.7117541972, 0.5514995337, 0.3571519910, 0.0779871941, 0.0516070840},
         {0.82011059, -1.25296848, 0.70622808},
         {0.02235332, -0.85578175, 0.84087953},
         {0.82099721, 0.48322095}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Analysis a = analyse(c.data, c.option);
        EXPECT_EQ(a.items.kept, c.samples);
        EXPECT_EQ(a.response.cols(), c.columns);
        EXPECT_EQ(a.margins.removed, 0);
        const Solution& s = a.solution;
        ASSERT_FALSE(s.failed);
        ASSERT_EQ(s.root_count, static_cast<int>(c.roots.size()));
        for (int k = 1; k <= s.root_count; ++k)
            EXPECT_NEAR(s.eigenvalues[k], c.roots[static_cast<size_t>(k - 1)], 1e-8) << k;
        const double g1 = sign_against(s.category_quantities(1, 1), c.q1[0]);
        const double g2 = sign_against(s.category_quantities(1, 2), c.q2[0]);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(g1 * s.category_quantities(i, 1), c.q1[i - 1], 1e-6) << i;
            EXPECT_NEAR(g2 * s.category_quantities(i, 2), c.q2[i - 1], 1e-6) << i;
        }
        for (int i = 1; i <= 2; ++i) EXPECT_NEAR(g1 * s.sample_scores(i, 1), c.s1[i - 1], 1e-6) << i;
    }
}

// Quantities and scores that are 0 in exact arithmetic (categories and
// samples at the centre of a solution by a symmetry of the table) are 0,
// not the rounding noise of the rotations: R gives the same entries of
// solution 3 at rounding size (r$q[, 3], r$sc[, 3] as above:
// -9.99e-16, 2.09e-15, -1.55e-15, -6.25e-16 of the quantities beside
// 2.828427; 4.42e-16 and 2.52e-15 of the scores beside 1.549193), and the
// others are exact (1/sqrt(2), 2*sqrt(2), sqrt(3/2), ...).
TEST(KovasuutMethod, ZerosOfTheSymmetryAreZero)
{
    struct Case {
        const char* name;
        kova::data::DataSet data;
        std::vector<int> chosen;
        double root;
        std::vector<double> quantities, scores;  // of solution 3
    } cases[] = {
        // The column side: 9 complete samples of 8 columns.
        // X <- cbind(c(0,1,2,0,1,2,0,1,2,1), c(1,2,2,1,2,1,2,-99,1,2), c(0,5,10,5,0,10,5,0,10,5))[-8, ]
        {"column side",
         data_of(10, {0, 1, 2, 0, 1, 2, 0, 1, 2, 1, 1, 2, 2, 1, 2, 1, 2, -99, 1, 2, 0, 5, 10, 5, 0, 10, 5, 0, 10, 5}),
         {1, 2, 3},
         0.3333333333,
         {-0.7071067812, 0.7071067812, 0, 0, 0, 2.828427125, -1.414213562, 0},
         {1.224744871, -0.4082482905, 0, -1.224744871, 2.041241452, 0, -1.224744871, 0, -0.4082482905}},
        // The sample side: 6 complete samples of 12 columns.
        // i <- 1:10; X <- sapply(1:4, function(j) (i*j + i %/% 3) %% 3)[5:10, ]
        {"sample side",
         data_of(6, {0, 2, 0, 1, 0, 1, 2, 2, 1, 0, 0, 2, 1, 2, 2, 2, 0, 0, 0, 2, 0, 1, 0, 1}),
         {1, 2, 3, 4},
         0.375,
         {0, 0, 0, -0.632455532, -2.529822128, 1.264911064, 0.632455532, 2.529822128, -1.264911064, 0, 0, 0},
         {1.549193338, 0, -1.549193338, -0.7745966692, 0, 0.7745966692}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Analysis a = analyse(c.data, 1, c.chosen);
        const Solution& s = a.solution;
        ASSERT_FALSE(s.failed);
        ASSERT_GE(s.root_count, 3);
        EXPECT_NEAR(s.eigenvalues[3], c.root, 1e-9);
        ASSERT_EQ(a.response.cols(), static_cast<int>(c.quantities.size()));
        ASSERT_EQ(a.response.rows(), static_cast<int>(c.scores.size()));
        const double g = sign_against(s.sample_scores(1, 3), c.scores[0]);
        // Solution 3 of m against R's: exactly 0 where R's is rounding noise.
        const auto same = [g](const kova::Mat<double>& m, const std::vector<double>& wanted) {
            for (int i = 1; i <= static_cast<int>(wanted.size()); ++i) {
                const double want = wanted[static_cast<size_t>(i - 1)];
                if (want == 0)
                    EXPECT_EQ(m(i, 3), 0.0) << i;
                else
                    EXPECT_NEAR(g * m(i, 3), want, 1e-8) << i;
            }
        };
        same(s.category_quantities, c.quantities);
        same(s.sample_scores, c.scores);
    }
}

// The complete samples and the sorted categories of each item; a sample
// that responds to no column (every value its item's smallest category,
// under option 2) is removed with its row.
TEST(KovasuutMethod, ItemsAndTheResponseTable)
{
    kova::data::DataSet d = data_of(8, {3, 1, 2, -99, 1, 2, 1, 3, 5, 5, 7, 7, 5, 7, 5, 7,
                                        0, 1, 0, 1, -999, 1, 0, 0, 4, 6, 4, 6, 4, 4, 4, 6});
    Items items = complete_items(d, {1, 2, 3, 4});
    EXPECT_TRUE(items.dropped);
    ASSERT_EQ(items.kept, 6);
    EXPECT_EQ(items.counts[1], 3);
    EXPECT_EQ(items.categories(1, 1), 1);
    EXPECT_EQ(items.categories(2, 1), 2);
    EXPECT_EQ(items.categories(3, 1), 3);
    EXPECT_EQ(items.counts[2], 2);
    EXPECT_EQ(response_column_count(items, 1), 9);
    EXPECT_EQ(response_column_count(items, 2), 5);
    kova::Mat<int16_t> response;
    ASSERT_TRUE(code_responses(items, 2, 5, response));
    // Samples 1, 2, 3, 6, 7, 8 kept: (3, 5, 0, 4) (1, 5, 1, 6) (2, 7, 0, 4) (2, 7, 1, 4)
    // (1, 5, 0, 4) (3, 7, 0, 6); the columns 1-2, 1-3, 2-7, 3-1, 4-6. Sample 7
    // responds to none of them and goes.
    const Margins m = remove_empty_rows(response);
    EXPECT_EQ(m.removed, 1);
    ASSERT_EQ(response.rows(), 5);
    const int16_t expected[5][5] = {
        {0, 1, 0, 0, 0}, {0, 0, 0, 1, 1}, {1, 0, 1, 0, 0}, {1, 0, 1, 1, 0}, {0, 1, 1, 0, 1}};
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) EXPECT_EQ(response(i, j), expected[i - 1][j - 1]) << i << ", " << j;
        EXPECT_EQ(m.row_totals[i], (std::vector<int16_t>{1, 2, 2, 3, 3}[static_cast<size_t>(i - 1)])) << i;
        EXPECT_EQ(m.column_totals[i], (std::vector<int16_t>{2, 2, 3, 2, 2}[static_cast<size_t>(i - 1)])) << i;
    }
}

// The reported solutions: at most ten when more than ten roots pass the
// test, none from the first whose contribution is below 0.01 %.
TEST(KovasuutMethod, ReportedSolutions)
{
    struct Case {
        std::vector<double> roots;
        int passing, count;
    } cases[] = {
        {{0.5, 0.4, 0.3, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, 11, 10},
        {{0.5, 0.4, 0.3, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, 10, 12},
        // 1e-4 of a total of 1.0001 is 0.009999 %: left out with what follows.
        {{0.6, 0.4, 0.0001, 0.0001}, 2, 2},
        {{0.6, 0.4, 0.0002}, 3, 3},
    };
    for (const Case& c : cases) {
        Solution s;
        s.root_count = static_cast<int>(c.roots.size());
        s.eigenvalues = kova::Vec<double>(s.root_count);
        for (int k = 1; k <= s.root_count; ++k) s.eigenvalues[k] = c.roots[static_cast<size_t>(k - 1)];
        count_solutions(s, c.passing);
        EXPECT_EQ(s.solution_count, c.count) << c.roots.size() << " roots, " << c.passing << " passing";
    }
}

}  // namespace
}  // namespace kovasuut
