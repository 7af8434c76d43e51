// Which variables of a model are linearly dependent.
#include "linear_dependence.h"

#include <gtest/gtest.h>

namespace {

// Sums of cross products of deviations of the columns.
kova::Mat<double> cross_products(const std::vector<std::vector<double>>& columns)
{
    const int k = static_cast<int>(columns.size());
    kova::Mat<double> a(k, k);
    std::vector<double> mean(columns.size(), 0);
    for (size_t c = 0; c < columns.size(); ++c) {
        for (double v : columns[c]) mean[c] += v;
        mean[c] /= static_cast<double>(columns[c].size());
    }
    for (int r = 1; r <= k; ++r)
        for (int c = 1; c <= k; ++c)
            for (size_t i = 0; i < columns[0].size(); ++i)
                a(r, c) += (columns[size_t(r - 1)][i] - mean[size_t(r - 1)]) * (columns[size_t(c - 1)][i] - mean[size_t(c - 1)]);
    return a;
}

TEST(LinearDependence, NamesTheFirstCombinationAndWhatItUses)
{
    const std::vector<double> x1{1, 4, 2, 8, 5, 7}, x2{3, 1, 4, 1, 5, 9}, x4{2, 7, 1, 8, 2, 8};
    std::vector<double> x3, offset, copy_small;
    for (size_t i = 0; i < x1.size(); ++i) {
        x3.push_back(2 * x1[i] - 0.5 * x2[i]);  // x3 = 2 x1 - x2 / 2
        offset.push_back(1e6 + x4[i]);          // x4 shifted far from 0
        copy_small.push_back(1e-6 * x2[i]);     // x2 in small units
    }
    const struct {
        const char* name;
        std::vector<std::vector<double>> columns;
        std::vector<int> dependent;
    } cases[] = {
        {"independent", {x1, x2, x4}, {}},
        {"x3 of x1 and x2", {x1, x2, x3, x4}, {1, 2, 3}},
        {"x2 unused by x3", {x1, x4, x2, x3}, {1, 3, 4}},
        {"far from 0, a copy", {x1, offset, x4}, {2, 3}},
        {"small units, a copy", {x2, x1, copy_small}, {1, 3}},
        {"no spread", {x1, {5, 5, 5, 5, 5, 5}, x2}, {2}},
    };
    for (const auto& c : cases) EXPECT_EQ(analyses::linearly_dependent_variables(cross_products(c.columns)), c.dependent) << c.name;
}

}  // namespace
