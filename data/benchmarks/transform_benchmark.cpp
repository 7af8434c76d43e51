// Times, on a data set at the package's limit (32000 samples x 999
// variables), the value transformations as both data programs run them: a
// common logarithm and a standardisation of one variable, the scan of the
// recoding for its distinct values, the removal of the samples with a
// missing value and the exclusion of a value range (whole matrix), and the
// ranks of one variable.
// Usage: transform_benchmark
#include "data_set.h"
#include "value_transforms.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
namespace data = kova::data;

// Values 1 to 15 in variable 1 (the recoding scans every sample), positive
// values in no order elsewhere, and a missing value in every tenth sample
// of variable 2.
data::DataSet make()
{
    data::DataSet d;
    d.samples = 32000;
    d.variables = 999;
    for (int c = 1; c <= d.variables; ++c) d.names.push_back("var " + std::to_string(c));
    d.allocate(0);
    for (int c = 1; c <= d.variables; ++c)
        for (int r = 1; r <= d.samples; ++r)
            d.at(r, c) = c == 1 ? static_cast<float>(r % 15 + 1)
                         : c == 2 && r % 10 == 0 ? -999.0f
                                                 : static_cast<float>((r * 7919 + c * 104729) % 100003 + 1) / 7.0f;
    return d;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int main()
{
    data::DataSet d = make();
    {
        // Binds the routines once, on a small data set.
        data::DataSet warm;
        warm.samples = 3;
        warm.variables = 2;
        warm.names = {"a", "b"};
        warm.allocate(1);
        data::transform_values(warm, 1, data::kLog10);
        data::standardise_values(warm, 1, data::column_statistics(warm, 1), false);
        data::distinct_values(warm, 1);
        data::rank_values(warm, 1);
        data::compact_usable_samples(warm, 1);
        int16_t left = 0;
        data::exclude_samples(warm, 1, 5, 6, left);
    }
    Clock::time_point start = Clock::now();
    data::transform_values(d, 3, data::kLog10);
    std::printf("common logarithm of one variable: %.4f s\n", seconds_since(start));
    start = Clock::now();
    data::standardise_values(d, 4, data::column_statistics(d, 4), false);
    std::printf("standardisation of one variable: %.4f s\n", seconds_since(start));
    start = Clock::now();
    const size_t distinct = data::distinct_values(d, 1).size();
    std::printf("recoding scan of one variable (%zu distinct values): %.4f s\n", distinct, seconds_since(start));
    start = Clock::now();
    data::rank_values(d, 5);
    std::printf("ranks of one variable: %.4f s\n", seconds_since(start));
    start = Clock::now();
    const int16_t kept = data::compact_usable_samples(d, 2);
    d.shrink(d.variables, kept);
    std::printf("removal of the samples with a missing value: %.3f s (%d kept)\n", seconds_since(start), kept);
    start = Clock::now();
    int16_t left = 0;
    data::exclude_samples(d, 1, 3, 5, left);
    d.shrink(d.variables, left);
    std::printf("exclusion of a value range: %.3f s (%d kept)\n", seconds_since(start), left);
    return distinct == 15 && kept == 28800 && left > 0 && left < kept ? 0 : 1;
}
