#include "method.h"

#include "kova_dll.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "kovavill.h"

#include <cmath>

namespace kovatcro {

namespace {

bool used(const Marks& marks, int j) { return marks[static_cast<size_t>(j)] == 1; }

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
    float* sum = w.data.data() + n1 * static_cast<size_t>(k);
    int c = 0;
    for (int j = 1; j <= d.variables; ++j) {
        if (!used(marks, j)) continue;
        ++c;
        w.numbers[static_cast<size_t>(c)] = static_cast<int16_t>(j);
        float* column = w.data.data() + n1 * static_cast<size_t>(c - 1);
        kovasexi::move(d.samples, d.column(j), column);
        float weight = weights[static_cast<size_t>(j)];
        if (weight != 1) kovapask::plut(d.samples, column, weight);
        kovapask::plus(d.samples, sum, column);
    }
    return w;
}

ItemStatistics item_statistics(std::vector<float>& data, int16_t samples, int16_t columns)
{
    ItemStatistics s;
    const size_t size = static_cast<size_t>(columns) + 1;
    s.mean.assign(size, 0);
    s.sd.assign(size, 0);
    s.variance.assign(size, 0);
    s.min.assign(size, 0);
    s.max.assign(size, 0);
    s.correlation.assign(size * size, 0);
    if (samples < 2) return s;
    int16_t err = 0;
    kovavill::shok(samples, columns, data.data(), s.mean.data(), s.max.data(), s.min.data(), s.sd.data(),
                   s.variance.data(), s.correlation.data(), err);
    s.computable = err == 0;
    return s;
}

double cronbach_alpha(const ItemStatistics& s, int k)
{
    double sum = 0;
    for (int c = 1; c <= k; ++c) sum += s.variance[static_cast<size_t>(c)];
    const double t = s.sd[static_cast<size_t>(k) + 1];
    return (1 - sum / (t * t)) * k / (k - 1);
}

double correlation_p_value(double r, int n)
{
    const float df = static_cast<float>(n - 2);
    // No degrees of freedom: no test (two samples always correlate fully).
    if (df < 1) return -1;
    float t = 99.999f;
    if (std::fabs(r) <= 0.99999) t = static_cast<float>(r) * std::sqrt(df / (1 - static_cast<float>(r * r)));
    double p = 100;
    kova_dll::tval(t, df, p);
    return p;
}

}  // namespace kovatcro
