#include "method.h"

#include "kova_dll.h"
#include "p_values.h"

namespace kovacate {

int16_t cross_category(float v, const kova::Vec<float>& limits, int count)
{
    for (int r = 1; r <= count - 1; ++r)
        if (limits(r - 1) < v && v <= limits(r)) return static_cast<int16_t>(r);
    return static_cast<int16_t>(count);
}

double chi_square_statistic(const kova::Mat<float>& table, int k, int k2)
{
    kova::Mat<float> work(k, k2);
    for (int j = 1; j <= k2; ++j)
        for (int i = 1; i <= k; ++i) work(i, j) = table(i, j);
    kova::Vec<float> row_sums(k), column_sums(k2);
    double chi = 0;
    int16_t error = 0;
    kova_dll::caau(static_cast<int16_t>(k), static_cast<int16_t>(k2), work.base(), row_sums.base(), column_sums.base(),
                   chi, error);
    return error != 0 ? -1 : chi;
}

double chi_square_p_value(double chi_square, float df)
{
    return analyses::chi_square_p(static_cast<float>(chi_square), df);
}

float chi_square_df(int k, int k2) { return static_cast<float>((k - 1) * (k2 - 1)); }

CrossCounts count_cross_table(std::span<const float> values, std::span<const int16_t> rows, bool has_missing,
                              const kova::Vec<float>& limits, int cross_count, int class_count, int table_columns)
{
    CrossCounts c;
    c.table = kova::Mat<float>(class_count, table_columns);
    c.columns.assign(values.size(), 0);
    for (size_t i = 0; i < values.size(); ++i) {
        const float v = values[i];
        if (has_missing && is_missing(v)) {
            c.missing_excluded = true;
            continue;
        }
        const int16_t r = cross_category(v, limits, cross_count);
        c.columns[i] = r;
        c.table(rows[i], r) += 1;
    }
    return c;
}

StrataCounts count_strata(std::span<const float> values, std::span<const int16_t> rows,
                          std::span<const int16_t> columns, const kova::Vec<float>& limits, int stratum_count,
                          int class_count, int cross_count)
{
    StrataCounts c;
    c.tables.assign(static_cast<size_t>(stratum_count), kova::Mat<float>(class_count, cross_count));
    for (size_t i = 0; i < values.size(); ++i) {
        const float v = values[i];
        if (is_missing(v)) {
            c.missing = true;
            continue;
        }
        const int16_t column = columns[i];
        if (column == 0) continue;
        for (int s = 1; s <= stratum_count; ++s)
            if (limits(s - 1) < v && v <= limits(s)) c.tables[static_cast<size_t>(s - 1)](rows[i], column) += 1;
    }
    return c;
}

}  // namespace kovacate
