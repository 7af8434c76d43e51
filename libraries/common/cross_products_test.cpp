#include "cross_products.h"

#include "missing.h"
#include "rounding_only.h"
#include "scale_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using kova_test::Column;

// Plain two-pass sums over the rows where both columns hold a value, in
// long double: the reference that the kernel must meet.
struct Reference {
    long double count = 0, sp = 0, ssx = 0, ssy = 0;
};

Reference two_pass(const Column& x, const Column& y, bool skip)
{
    auto in = [&](size_t i) { return !skip || (!kova::is_missing(x[i]) && !kova::is_missing(y[i])); };
    Reference r;
    long double sx = 0, sy = 0;
    for (size_t i = 1; i < x.size(); ++i)
        if (in(i)) {
            sx += x[i];
            sy += y[i];
            r.count += 1;
        }
    const long double mx = sx / r.count, my = sy / r.count;
    for (size_t i = 1; i < x.size(); ++i)
        if (in(i)) {
            r.sp += (x[i] - mx) * (y[i] - my);
            r.ssx += (x[i] - mx) * (x[i] - mx);
            r.ssy += (y[i] - my) * (y[i] - my);
        }
    return r;
}

// Columns of n values: far from 0, in small units, with ties, and (when
// asked) about one value in fifty missing.
std::vector<Column> random_columns(int p, int n, bool with_missing, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0, 1);
    const double offsets[] = {0, 1e5, 1e6, 0, 0, 1e5};
    const double units[] = {1, 1, 0.125, 1e-6, 1e-7, 0.01};
    std::vector<Column> columns(static_cast<size_t>(p), Column(static_cast<size_t>(n) + 1, 0.0f));
    std::vector<double> common(static_cast<size_t>(n) + 1);
    for (auto& c : common) c = u(gen);
    for (int j = 0; j < p; ++j) {
        const int kind = j % 6;
        for (int i = 1; i <= n; ++i) {
            // Part shared by all columns, so that they correlate; kind 5 has
            // ties (whole hundredths from a few values).
            double v = kind == 5 ? std::floor(u(gen) * 4) : 40 * (common[static_cast<size_t>(i)] + u(gen));
            float f = static_cast<float>(offsets[kind] + v * units[kind]);
            if (with_missing && u(gen) < 0.02) f = u(gen) < 0.5 ? kova::kMissing : kova::kMissing99;
            columns[static_cast<size_t>(j)][static_cast<size_t>(i)] = f;
        }
    }
    return columns;
}

std::vector<const float*> pointers(const std::vector<Column>& columns)
{
    std::vector<const float*> p;
    for (const Column& c : columns) p.push_back(c.data());
    return p;
}

// Every checked pair of the kernel's sums against the two-pass reference,
// to 1e-12 of the pair's own scale. Small sets go through the plain loop,
// large ones through the BLAS in several blocks of rows.
TEST(CrossProducts, MatchTwoPassSumsAtAnyOffsetAndUnit)
{
    struct Case {
        int p, n;
        bool missing;
    };
    for (const Case c : {Case{3, 500, false}, Case{6, 700, true}, Case{30, 300, false}, Case{1000, 4500, true}}) {
        SCOPED_TRACE(testing::Message() << c.p << " columns, " << c.n << " rows, missing " << c.missing);
        const auto columns = random_columns(c.p, c.n, c.missing, static_cast<unsigned>(c.p * 7 + c.n));
        const auto rule = c.missing ? kova::MissingValues::Skip : kova::MissingValues::Count;
        const kova::CentredProducts k = kova::centred_products(c.n, pointers(columns), rule);
        const int step = c.p > 30 ? 97 : 1;  // a spread of pairs of the large set
        for (int j = 1; j <= c.p; j += step)
            for (int l = 1; l <= c.p; l += (step > 1 ? 89 : 1)) {
                const Reference r = two_pass(columns[static_cast<size_t>(j - 1)], columns[static_cast<size_t>(l - 1)],
                                             c.missing);
                const double scale = std::sqrt(static_cast<double>(r.ssx * r.ssy));
                ASSERT_EQ(k.pair_count(j, l), static_cast<double>(r.count)) << j << "," << l;
                EXPECT_NEAR(k.sp(j, l), static_cast<double>(r.sp), 1e-12 * scale) << j << "," << l;
                EXPECT_NEAR(k.pair_ss(j, l), static_cast<double>(r.ssx), 1e-12 * static_cast<double>(r.ssx));
                EXPECT_NEAR(k.correlation(j, l), static_cast<double>(r.sp / std::sqrt(r.ssx * r.ssy)), 1e-12);
            }
    }
}

TEST(CrossProducts, MeetRCovAndCorOnSinglesFarFromZeroAndInSmallUnits)
{
    const kova::CentredProducts k = kova::centred_products(12, pointers(kova_test::kScaleFixture));
    // colMeans(X), X = cbind(x1, x2, x3, x4, y)
    const double means[] = {1.0000206250000000e+06, 1.0001019335937500e+05, 5.0306906681877690e-06,
                            2.8333333782863218e-07, 1.0000308281250000e+06};
    // cov(X), by rows of its upper triangle
    const double cov[5][5] = {
        {2.6936647727272725e+02, -2.2911399147727273e+01, 2.0975495441565395e-07, -6.2613638443761743e-07,
         6.1300213068181813e+02},
        {0, 5.0843063354492188e+01, 9.2308131675146079e-06, -1.4080255612962264e-07, -1.6310028631036931e+02},
        {0, 0, 6.4323554404713277e-12, -7.5425841446771157e-14, -1.7493648325483946e-06},
        {0, 0, 0, 1.4242424618364164e-14, -1.1593750450587172e-06},
        {0, 0, 0, 0, 1.7223921342329545e+03}};
    // cor(X)
    const double cor[5][5] = {{1, -0.19577804315849567, 0.0050391285435322578, -0.31967244520921895, 0.89996204513420708},
                              {0, 1, 0.5104334050422068, -0.16546369544867734, -0.55115385824170016},
                              {0, 0, 1, -0.24919721346315785, -0.016619936400751722},
                              {0, 0, 0, 1, -0.23408089358273176},
                              {0, 0, 0, 0, 1}};
    for (int j = 1; j <= 5; ++j) {
        EXPECT_NEAR(k.mean(j), means[j - 1], 1e-15 * std::fabs(means[j - 1])) << j;
        for (int l = j; l <= 5; ++l) {
            const double c = cov[j - 1][l - 1];
            EXPECT_NEAR(k.sp(j, l) / 11, c, 1e-12 * std::sqrt(cov[j - 1][j - 1] * cov[l - 1][l - 1])) << j << l;
            EXPECT_NEAR(k.sp(l, j), k.sp(j, l), 0.0);
            EXPECT_NEAR(k.correlation(j, l), cor[j - 1][l - 1], 1e-12) << j << l;
        }
    }
}

TEST(CrossProducts, ListwiseMaskAndColumnsWithoutValues)
{
    // Rows 2 and 4 dropped by the mask: the sums are those of rows 1, 3, 5.
    const Column x{0, 1, 50, 2, 60, 4}, y{0, 10, -1, 30, -1, 20}, none{0, -999, -99, -999, -999, -99};
    const Column drop{0, 0, 1, 0, 1, 0};
    const kova::CentredProducts k =
        kova::centred_products(5, {x.data(), y.data(), none.data()}, kova::MissingValues::Skip, drop.data());
    // x <- c(1, 2, 4); y <- c(10, 30, 20): sum((x - mean(x)) * (y - mean(y))) = 10
    EXPECT_DOUBLE_EQ(k.sp(1, 2), 10);
    EXPECT_DOUBLE_EQ(k.ss(1), 14.0 / 3);  // sum((x - mean(x))^2)
    EXPECT_DOUBLE_EQ(k.count(1), 3);
    // A column without a value: no count, no spread, r = 0 with it.
    EXPECT_EQ(k.count(3), 0);
    EXPECT_EQ(k.pair_count(1, 3), 0);
    EXPECT_EQ(k.correlation(1, 3), 0);
    EXPECT_EQ(k.sp(1, 3), 0);
}

// Many columns with values left out here and there, over several blocks of
// rows: each pair's count, means and sums meet the plain two-pass sums over
// the rows where both columns hold a value.
TEST(CrossProducts, PairSumsOfManyColumnsWithGapsOverSeveralBlocks)
{
    const int p = 300, n = 2000;  // blocks of 873 rows
    std::mt19937 gen(11);
    std::uniform_real_distribution<float> u(0, 1);
    std::vector<Column> data(p, Column(n + 1, 0.0f));
    for (Column& c : data)
        for (int i = 1; i <= n; ++i) c[static_cast<size_t>(i)] = u(gen) < 0.03f ? -999.0f : 1e5f + 10 * u(gen);
    std::vector<const float*> columns;
    for (const Column& c : data) columns.push_back(c.data());
    const kova::CentredProducts k = kova::centred_products(n, columns, kova::MissingValues::Skip);
    for (const auto& [j, l] : {std::pair{1, 2}, {2, 1}, {7, 299}, {150, 151}, {300, 1}, {5, 5}}) {
        const Reference r = two_pass(data[static_cast<size_t>(j - 1)], data[static_cast<size_t>(l - 1)], true);
        EXPECT_EQ(k.pair_count(j, l), static_cast<double>(r.count)) << j << " " << l;
        EXPECT_NEAR(k.pair_ss(j, l), static_cast<double>(r.ssx), 1e-9 * static_cast<double>(r.ssx)) << j << " " << l;
        if (j != l) {
            EXPECT_NEAR(k.sp(j, l), static_cast<double>(r.sp), 1e-9 * static_cast<double>(r.ssx)) << j << " " << l;
        }
    }
}

// The weighted second derivatives over several blocks of rows meet the
// plain sums of w z z' (z the columns' values and a 1 last), lower triangle.
TEST(CrossProducts, WeightedProductsOverSeveralBlocks)
{
    const int k = 600, n = 1000;  // blocks of 436 rows for 601 columns
    std::mt19937 gen(5);
    std::uniform_real_distribution<float> u(0, 1);
    std::vector<Column> data(k, Column(n + 1, 0.0f));
    for (Column& c : data)
        for (int i = 1; i <= n; ++i) c[static_cast<size_t>(i)] = 50 * u(gen) - 20;
    std::vector<double> w(n + 1);
    for (int i = 1; i <= n; ++i) w[static_cast<size_t>(i)] = 0.25 * u(gen);
    std::vector<const float*> columns;
    for (const Column& c : data) columns.push_back(c.data());
    const int K = k + 1;
    std::vector<double> h(static_cast<size_t>(K) * K, 1.0);
    kova::subtract_weighted_products(n, columns, w.data(), h.data(), K);
    auto z = [&](int j, int i) { return j < K ? static_cast<long double>(data[static_cast<size_t>(j - 1)][static_cast<size_t>(i)]) : 1.0L; };
    for (const auto& [r, c] : {std::pair{1, 1}, {2, 1}, {600, 3}, {601, 601}, {601, 17}, {437, 436}}) {
        long double sum = 0;
        for (int i = 1; i <= n; ++i) sum += w[static_cast<size_t>(i)] * z(r, i) * z(c, i);
        const double expected = static_cast<double>(1.0L - sum);
        EXPECT_NEAR(h[static_cast<size_t>(r - 1) + static_cast<size_t>(K) * static_cast<size_t>(c - 1)], expected,
                    1e-12 * std::fabs(static_cast<double>(sum)) + 1e-12)
            << r << " " << c;
    }
    // The upper triangle is left as it was.
    EXPECT_EQ(h[static_cast<size_t>(K) * 5], 1.0);
}

TEST(CrossProducts, NoSpreadOnlyForEqualValuesAtAnyScale)
{
    struct Case {
        std::vector<float> values;
        bool none;
    };
    const Case cases[] = {
        {{1e-6f, 1e-6f, 1e-6f, 1e-6f, 1e-6f}, true},
        {{3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f, 3.3f}, true},
        {{1234567.0f, 1234567.0f, 1234567.0f}, true},
        {{0, 0, 0}, true},
        {{1.1e-6f, 1.3e-6f, 0.9e-6f, 1.2e-6f, 1.0e-6f}, false},
        {{2e-7f, 4e-7f, 2e-7f, 3e-7f, 1e-7f}, false},
        // One value a unit in the last place above the rest, at 1e6.
        {{1e6f, 1e6f, 1e6f, 1e6f, 1000000.0625f}, false},
        {{1048576.0f, 1048575.9375f, 1048576.0f}, false},
    };
    for (const Case& c : cases) {
        std::vector<float> x{0};
        x.insert(x.end(), c.values.begin(), c.values.end());
        const auto m = kova::centred_moments_of(static_cast<int32_t>(c.values.size()), x.data());
        EXPECT_EQ(kova::no_spread(m.ss, m.count, m.mean), c.none) << c.values.back();
    }
}

}  // namespace

// The shared "rounding only" rule: sums that cancel exactly are rounding at
// any scale; a true difference of one unit in the last place of a single is
// not.
TEST(RoundingOnly, CancellingSumsAtAnyScaleButNotATrueDifference)
{
    for (double scale : {1e-7, 1e-3, 1.0, 1e5, 1e6, 1e12}) {
        // Standardised values of three single-held numbers, summed: zero but
        // for rounding.
        const float v[] = {static_cast<float>(0.3 * scale), static_cast<float>(1.7 * scale),
                           static_cast<float>(-2.0 * scale)};
        double sum = 0, magnitude = 0;
        for (float x : v) {
            sum += x;
            magnitude += std::fabs(x);
        }
        EXPECT_TRUE(kova::rounding_only(sum, magnitude)) << scale;
        EXPECT_TRUE(kova::rounding_only(0.0, magnitude)) << scale;
        // One value moved by a tenth of the terms' size: a real sum.
        EXPECT_FALSE(kova::rounding_only(sum + 0.1 * scale, magnitude)) << scale;
        // In double precision a difference of 1e-9 of the terms is real.
        EXPECT_FALSE(kova::rounding_only(1e-9 * magnitude, magnitude, kova::double_unit)) << scale;
        EXPECT_TRUE(kova::rounding_only(1e-15 * magnitude, magnitude, kova::double_unit)) << scale;
    }
    EXPECT_FALSE(kova::rounding_only(std::nan(""), 1.0));
    EXPECT_TRUE(kova::ratio_of_rounding(2e-16, 3.0, kova::double_unit));
}
