#include "regression_data.h"

#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "kovatevi.h"

#include <cmath>

namespace analyses {

void make_working_copy(kova::data::DataSet& data, WorkingCopy& copy)
{
    const int16_t n = data.samples, k = data.variables;
    copy.values = kova::Mat<float>(n, k);
    for (int j = 1; j <= k; ++j) kovasexi::move(n, data.column(j), copy.values.column(j));
    copy.barred = kova::Vec<float>(k);
    kovatevi::sikc(n, k, data.matrix(), copy.barred.base());
    copy.samples = n;
    copy.variables = k;
}

void restore_data_set(kova::data::DataSet& data, WorkingCopy& copy)
{
    data.samples = copy.samples;
    data.variables = copy.variables;
    data.allocate(0.0f);
    for (int j = 1; j <= copy.variables; ++j) kovasexi::move(copy.samples, copy.values.column(j), data.column(j));
}

int16_t drop_incomplete_samples(kova::data::DataSet& data, const std::vector<int16_t>& chosen, int minimum)
{
    const int16_t n = data.samples;
    std::vector<float> flags(static_cast<size_t>(n) + 1, 0.0f);
    for (int16_t v : chosen) kova_dll::sak1(n, data.column(v), flags.data());
    float flagged = 0;
    kova_dll::sak0(n, flags.data(), flagged);
    const int16_t q = static_cast<int16_t>(n - static_cast<int>(std::floor(flagged)));
    if (q < minimum) return q;
    int16_t kept = 0;
    for (int j = 1; j <= data.variables; ++j) kova_dll::sak2(n, data.column(j), flags.data(), kept);
    data.shrink(data.variables, q);
    return q;
}

VariableStatistics compute_variable_statistics(kova::data::DataSet& data)
{
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    VariableStatistics s = variable_statistics(data.samples, data.variables, data.matrix());
    f.set_pointer(kova::Pointer::Normal);
    return s;
}

CrossProducts compute_cross_products(kova::data::DataSet& data, const std::vector<bool>& used, bool all_columns)
{
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    CrossProducts c = cross_products(data.samples, data.variables, data.matrix(), used, all_columns);
    f.set_pointer(kova::Pointer::Normal);
    return c;
}

}  // namespace analyses
