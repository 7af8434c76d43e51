// Cronbach's alpha, the items' statistics and the test of a correlation
// against R (Debian's r-base-core), on a short scale:
//   X <- cbind(c(2,3,3,4,5,4,2,5), c(3,3,4,4,5,5,2,4), c(2,2,3,5,4,4,1,5)); S <- cbind(X, rowSums(X))
//   alpha <- function(X) { k <- ncol(X); k/(k-1) * (1 - sum(apply(X, 2, var)) / var(rowSums(X))) }
#include "method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovatcro {
namespace {

const std::vector<std::vector<double>> kScale = {
    {2, 3, 3, 4, 5, 4, 2, 5}, {3, 3, 4, 4, 5, 5, 2, 4}, {2, 2, 3, 5, 4, 4, 1, 5}};

kova::data::DataSet data_of(const std::vector<std::vector<double>>& columns, double scale = 1, double shift = 0)
{
    kova::data::DataSet d;
    d.variables = static_cast<int16_t>(columns.size());
    d.samples = static_cast<int16_t>(columns[0].size());
    d.allocate(0.0f);
    for (int j = 1; j <= d.variables; ++j)
        for (int i = 1; i <= d.samples; ++i) {
            const double v = columns[static_cast<size_t>(j - 1)][static_cast<size_t>(i - 1)];
            d.at(i, j) = static_cast<float>(v < -90 ? v : v * scale + shift);
        }
    return d;
}

struct Analysis {
    WeightedItems items;
    ItemStatistics stats;
};

Analysis analyse(kova::data::DataSet& d, const Marks& marks, const std::vector<float>& weights)
{
    Analysis a;
    a.items = weight_items(d, marks, weights);
    a.stats = item_statistics(a.items, d.samples);
    return a;
}

TEST(KovatcroMethod, StatisticsOfTheItemsAndTheirSum)
{
    kova::data::DataSet d = data_of(kScale);
    const Analysis a = analyse(d, {0, 1, 1, 1}, {0, 1, 1, 1});
    ASSERT_TRUE(a.stats.computable);
    EXPECT_EQ(a.items.count, 3);
    EXPECT_EQ(a.items.numbers, (std::vector<int16_t>{0, 1, 2, 3, 0}));
    const double mean[] = {3.5, 3.75, 3.25, 10.5};                                  // colMeans(S)
    const double sd[] = {1.195228609, 1.035098339, 1.488047618, 3.505098328};      // apply(S, 2, sd)
    const double with_sum[] = {0.9547920753, 0.9056241156, 0.9586343124};          // cor(S)[4, 1:3]
    for (int c = 1; c <= 4; ++c) {
        EXPECT_NEAR(a.stats.mean[static_cast<size_t>(c)], mean[c - 1], 1e-9) << c;
        EXPECT_NEAR(a.stats.sd[static_cast<size_t>(c)], sd[c - 1], 1e-8) << c;
    }
    for (int c = 1; c <= 3; ++c)
        EXPECT_NEAR(a.stats.correlation[4 + 5 * static_cast<size_t>(c - 1)], with_sum[c - 1], 1e-8) << c;
    EXPECT_NEAR(a.stats.correlation[2], 0.8082903769, 1e-8);  // cor(S)[2, 1]
    EXPECT_EQ(a.stats.min[4], 5);
    EXPECT_EQ(a.stats.max[4], 14);
}

// The same alpha far from 0 and in small units; weights that reverse an
// item or scale it.
TEST(KovatcroMethod, CronbachsAlpha)
{
    struct Case {
        const char* name;
        double scale, shift;
        Marks marks;
        std::vector<float> weights;
        double alpha;
    } cases[] = {
        {"plain", 1, 0, {0, 1, 1, 1}, {0, 1, 1, 1}, 0.9244186047},              // alpha(X)
        {"far from 0", 1, 10000, {0, 1, 1, 1}, {0, 1, 1, 1}, 0.9244186047},     // alpha(X + 10000)
        {"small units", 0.001, 0, {0, 1, 1, 1}, {0, 1, 1, 1}, 0.9244186047},   // alpha(X * 0.001)
        {"item 3 reversed", 1, 0, {0, 1, 1, 1}, {0, 1, 1, -1}, -4.6875},        // Y[, 3] <- -Y[, 3]; alpha(Y)
        {"item 1 weighted", 1, 0, {0, 1, 0, 1}, {0, 2.5f, 1, 1}, 0.8270676692}, // alpha(cbind(2.5 * X[, 1], X[, 3]))
        // w <- f32(0.3); Y <- X + 1e6; Y[, 1] <- w * Y[, 1]; alpha(Y): 0.3 x 1000002 as a single would be off by up to 0.016
        {"item 1 weighted far from 0", 1, 1e6, {0, 1, 1, 1}, {0, 0.3f, 1, 1}, 0.806576407},
    };
    for (const Case& c : cases) {
        kova::data::DataSet d = data_of(kScale, c.scale, c.shift);
        const Analysis a = analyse(d, c.marks, c.weights);
        ASSERT_TRUE(a.stats.computable) << c.name;
        EXPECT_NEAR(cronbach_alpha(a.stats, a.items.count), c.alpha, 1e-5 * std::max(1.0, std::abs(c.alpha))) << c.name;
    }
}

// With item 4 used, the samples missing it go; the others stand first.
TEST(KovatcroMethod, IncompleteSamplesExcluded)
{
    kova::data::DataSet d = data_of({kScale[0], kScale[1], kScale[2], {1, -999, 2, -999, 3, -99, 4, -999}});
    exclude_missing_samples(d, {0, 1, 0, 0, 1});
    ASSERT_EQ(d.samples, 4);
    const float first[] = {2, 3, 5, 2}, fourth[] = {1, 2, 3, 4};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(d.at(i, 1), first[i - 1]) << i;
        EXPECT_EQ(d.at(i, 4), fourth[i - 1]) << i;
    }
}

}  // namespace
}  // namespace kovatcro
