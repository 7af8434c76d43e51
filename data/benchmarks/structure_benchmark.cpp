// Times, on data sets at the package's limit, the statistics table of all
// variables (5000 x 999, with medians, and 32000 x 999, without; the data
// editor and the data transform program write the same table) and adding
// and deleting one sample and deleting one variable at 32000 x 999 as both
// data programs do them.
// Usage: structure_benchmark
#include "data_set.h"
#include "deletion.h"
#include "statistics_table.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

kova::data::DataSet make(int16_t samples, int16_t variables)
{
    kova::data::DataSet d;
    d.samples = samples;
    d.variables = variables;
    for (int c = 1; c <= variables; ++c) d.names.push_back("var " + std::to_string(c));
    d.allocate(0);
    // Values in no order, so that the median's sort has work to do.
    for (int c = 1; c <= variables; ++c)
        for (int r = 1; r <= samples; ++r) d.at(r, c) = static_cast<float>((r * 7919 + c * 104729) % 100003) / 7.0f;
    return d;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int main()
{
    for (int16_t samples : {int16_t(5000), int16_t(32000)}) {
        kova::data::DataSet d = make(samples, 999);
        Clock::time_point start = Clock::now();
        const std::string text = kova::data::statistics_table_text(d, "bench");
        std::printf("statistics table of 999 variables x %d samples: %.3f s (%zu bytes)\n", samples,
                    seconds_since(start), text.size());
    }
    kova::data::DataSet d = make(32000, 999);
    d.samples = 31999;  // room for the sample added
    d.allocate(0);
    kova::data::DataSet warm = make(2, 2);
    kova::data::grow_data_set(warm, 2, 3);  // binds kovasexi's move once
    Clock::time_point start = Clock::now();
    kova::data::grow_data_set(d, 999, 32000);
    std::printf("one sample added at 999 x 31999: %.3f s\n", seconds_since(start));
    start = Clock::now();
    kova::data::delete_sample(d, 1);
    std::printf("one sample deleted at 999 x 32000: %.3f s\n", seconds_since(start));
    start = Clock::now();
    kova::data::delete_variable(d, 1);
    std::printf("the first of 999 variables deleted at 31999 samples: %.3f s\n", seconds_since(start));
    if (d.samples != 31999 || d.variables != 998 || d.at(31999, 998) != -999.0f || d.names[0] != "var 2") {
        std::printf("wrong result\n");
        return 1;
    }
    return 0;
}
