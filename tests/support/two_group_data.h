// Made-up data sets of the two-group programs' tests: columns without a
// linear relation between them, runs of repeated values, and a classifying
// variable followed by such columns. Values are variable by variable, as
// the data transform program's stand-in hands them over.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace kova_test {

// `samples` rows of `variables` columns without any linear relation
// between the columns, variable by variable.
inline std::vector<double> scattered(int samples, int variables, int seed)
{
    std::vector<double> out;
    for (int v = 1; v <= variables; ++v)
        for (int i = 1; i <= samples; ++i)
            out.push_back(static_cast<double>((i * i * (v + seed) + 5 * v * i + 11 * seed) % 37));
    return out;
}

// Each value repeated its number of times, in order.
inline std::vector<double> repeated(std::initializer_list<std::pair<double, int>> runs)
{
    std::vector<double> out;
    for (const auto& [value, times] : runs) out.insert(out.end(), static_cast<size_t>(times), value);
    return out;
}

// A data set whose first variable is `klass`, followed by `variables`
// scattered ones.
inline std::vector<double> with_class(const std::vector<double>& klass, int variables)
{
    std::vector<double> out = klass;
    const std::vector<double> rest = scattered(static_cast<int>(klass.size()), variables, 2);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

}  // namespace kova_test
