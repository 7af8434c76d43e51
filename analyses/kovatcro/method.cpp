#include "method.h"

#include "kova_dll.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "p_values.h"
#include "rounding_only.h"

#include <algorithm>
#include <cmath>

namespace kovatcro {

namespace {

bool used(const Marks& marks, int j) { return marks[static_cast<size_t>(j)] == 1; }

// The sum of the k items of sample i times their weights, in double.
double item_total(const std::vector<float>& data, const std::vector<double>& weights, size_t n1, int k, int i)
{
    double total = 0;
    for (int c = 1; c <= k; ++c)
        total += weights[static_cast<size_t>(c)] * data[n1 * static_cast<size_t>(c - 1) + static_cast<size_t>(i)];
    return total;
}

}  // namespace

void exclude_missing_samples(kova::data::DataSet& d, const Marks& marks)
{
    std::vector<float> sample_mask(static_cast<size_t>(d.samples) + 1, 0.0f);
    for (int j = 1; j <= d.variables; ++j)
        if (used(marks, j)) kova_dll::sak1(d.samples, d.column(j), sample_mask.data());
    int16_t kept = 0;
    for (int j = 1; j <= d.variables; ++j) kova_dll::sak2(d.samples, d.column(j), sample_mask.data(), kept);
    d.shrink(d.variables, kept);
}

WeightedItems weight_items(kova::data::DataSet& d, const Marks& marks, const std::vector<float>& weights)
{
    WeightedItems w;
    for (int j = 1; j <= d.variables; ++j)
        if (used(marks, j)) ++w.count;
    const int k = w.count;
    const size_t n1 = static_cast<size_t>(d.samples) + 1;
    w.data.assign(n1 * static_cast<size_t>(k + 1), 0.0f);
    w.numbers.assign(static_cast<size_t>(k) + 2, 0);
    w.weights.assign(static_cast<size_t>(k) + 1, 0.0);
    int c = 0;
    for (int j = 1; j <= d.variables; ++j) {
        if (!used(marks, j)) continue;
        ++c;
        w.numbers[static_cast<size_t>(c)] = static_cast<int16_t>(j);
        w.weights[static_cast<size_t>(c)] = weights[static_cast<size_t>(j)];
        kovasexi::move(d.samples, d.column(j), w.data.data() + n1 * static_cast<size_t>(c - 1));
    }
    // The sum is formed in double and rounded once, as it is kept: a single
    // running sum of items near 1e6 would lose their last digits.
    float* sum = w.data.data() + n1 * static_cast<size_t>(k);
    for (int i = 1; i <= d.samples; ++i) sum[i] = static_cast<float>(item_total(w.data, w.weights, n1, k, i));
    return w;
}

namespace {

// The first item (1..k) whose stored values are all equal; 0 when none is.
int flat_item(const WeightedItems& items, int16_t samples)
{
    const size_t n1 = static_cast<size_t>(samples) + 1;
    for (int i = 1; i <= items.count; ++i) {
        const float* x = items.data.data() + n1 * static_cast<size_t>(i - 1) + 1;
        if (std::all_of(x, x + samples, [x](float v) { return v == x[0]; })) return i;
    }
    return 0;
}

}  // namespace

ItemStatistics item_statistics(const WeightedItems& items, int16_t samples)
{
    ItemStatistics s;
    const int k = items.count;
    const size_t size = static_cast<size_t>(k) + 2;
    s.mean.assign(size, 0);
    s.sd.assign(size, 0);
    s.variance.assign(size, 0);
    s.min.assign(size, 0);
    s.max.assign(size, 0);
    s.correlation.assign(size * size, 0);
    if (samples < 2 || k < 1) {
        s.fault = ItemStatistics::Fault::few_samples;
        return s;
    }
    // The items as stored through the library; their weights and their sum
    // in double from those statistics (a weighted item's variance is the
    // weight squared times the item's, the sum's variance the sum of all
    // the weighted covariances).
    std::vector<float> data = items.data, item_min(size - 1), item_max(size - 1);
    std::vector<double> r(static_cast<size_t>(k + 1) * static_cast<size_t>(k + 1));
    int16_t err = 0;
    kovavill::shok(samples, static_cast<int16_t>(k), data.data(), s.mean.data(), item_max.data(), item_min.data(),
                   s.sd.data(), s.variance.data(), r.data(), err);
    if (err != 0) {
        s.fault = ItemStatistics::Fault::flat_item;
        s.item = flat_item(items, samples);
        return s;
    }
    const std::vector<double>& w = items.weights;
    for (int i = 1; i <= k; ++i) {
        const size_t c = static_cast<size_t>(i);
        if (w[c] == 0) {  // an item weighted 0 has no spread
            s.fault = ItemStatistics::Fault::zero_weight;
            s.item = i;
            return s;
        }
        s.mean[c] *= w[c];
        s.sd[c] *= std::fabs(w[c]);
        s.variance[c] *= w[c] * w[c];
        s.min[c] = w[c] * (w[c] > 0 ? item_min[c] : item_max[c]);
        s.max[c] = w[c] * (w[c] > 0 ? item_max[c] : item_min[c]);
    }
    auto item_r = [&](int i, int j) {
        const double sign = (w[static_cast<size_t>(i)] > 0) == (w[static_cast<size_t>(j)] > 0) ? 1 : -1;
        return sign * r[static_cast<size_t>(i) + static_cast<size_t>(k + 1) * static_cast<size_t>(j - 1)];
    };
    const size_t t = static_cast<size_t>(k) + 1;
    double sd_sum = 0;
    std::vector<double> with_total(t, 0);
    for (int i = 1; i <= k; ++i) {
        s.mean[t] += s.mean[static_cast<size_t>(i)];
        sd_sum += s.sd[static_cast<size_t>(i)];
        for (int j = 1; j <= k; ++j)
            with_total[static_cast<size_t>(i)] += item_r(i, j) * s.sd[static_cast<size_t>(i)] * s.sd[static_cast<size_t>(j)];
        s.variance[t] += with_total[static_cast<size_t>(i)];
    }
    const size_t n1 = static_cast<size_t>(samples) + 1;
    s.min[t] = s.max[t] = item_total(items.data, w, n1, k, 1);
    for (int i = 2; i <= samples; ++i) {
        const double v = item_total(items.data, w, n1, k, i);
        s.min[t] = std::min(s.min[t], v);
        s.max[t] = std::max(s.max[t], v);
    }
    // No spread: items that cancel (an item and its reverse) leave only
    // rounding, a few single epsilons of the items' own spread.
    if (s.min[t] == s.max[t] || kova::rounding_only(std::sqrt(std::max(s.variance[t], 0.0)), sd_sum)) {
        s.fault = ItemStatistics::Fault::flat_sum;
        return s;
    }
    s.sd[t] = std::sqrt(s.variance[t]);
    auto at = [&](size_t i, size_t j) -> double& { return s.correlation[i + size * (j - 1)]; };
    for (int i = 1; i <= k; ++i) {
        const size_t c = static_cast<size_t>(i);
        for (int j = 1; j <= k; ++j) at(c, static_cast<size_t>(j)) = item_r(i, j);
        at(c, t) = at(t, c) = with_total[c] / (s.sd[c] * s.sd[t]);
    }
    at(t, t) = 1;
    s.computable = true;
    return s;
}

double cronbach_alpha(const ItemStatistics& s, int k)
{
    double sum = 0;
    for (int c = 1; c <= k; ++c) sum += s.variance[static_cast<size_t>(c)];
    const double t = s.sd[static_cast<size_t>(k) + 1];
    return (1 - sum / (t * t)) * k / (k - 1);
}

}  // namespace kovatcro
