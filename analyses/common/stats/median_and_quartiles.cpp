#include "median_and_quartiles.h"

#include "kova_dll.h"
#include "one_based.h"

#include <algorithm>
#include <cstdint>

namespace analyses {

namespace {

// The value at position p (counted from 1) of the descending copy w: when p
// is a whole number the value there, otherwise the mean of the values at
// whole and whole + 1, whole being the integer part of `whole_at`.
// Both places are kept inside 1..k, so that lists of one or two values read
// no place outside the copy.
float quartile_at(const std::vector<float>& w, int k, int numerator, int whole_at)
{
    // p = (k + 1) * numerator / 4
    if ((k + 1) * numerator % 4 == 0) return w[(k + 1) * numerator / 4];
    const int i = std::clamp(whole_at, 1, k);
    const int j = std::clamp(whole_at + 1, 1, k);
    return (w[i] + w[j]) / 2;
}

}  // namespace

Quartiles median_and_quartiles(const std::vector<float>& values)
{
    const int k = static_cast<int>(values.size());
    Quartiles q;
    std::vector<float> x = one_based(values);
    q.sorted.assign(k + 1, 0.0f);
    kova_dll::medx(static_cast<int16_t>(k), x.data(), q.sorted.data(), q.median, q.min, q.max);
    q.lower = quartile_at(q.sorted, k, 3, 3 * k / 4);
    q.upper = quartile_at(q.sorted, k, 1, k / 4);
    return q;
}

}  // namespace analyses
