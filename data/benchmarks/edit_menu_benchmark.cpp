// Times, at the package's limit (32000 samples x 999 variables), the sort of
// all samples by one variable without and with a reference variable for
// ties, and the dummy variables of a variable of six categories appended to
// 993 variables, as the data editor's editing menu runs them.
// Usage: edit_menu_benchmark
#include "data_set.h"
#include "edit_menu_operations.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Variable 1 holds 16000 pairs of ties in no order, variable 2 a value for
// each sample, variable 3 six categories; the others any values.
kova::data::DataSet make(int16_t samples, int16_t variables)
{
    kova::data::DataSet d;
    d.samples = samples;
    d.variables = variables;
    for (int c = 1; c <= variables; ++c) d.names.push_back("var " + std::to_string(c));
    d.allocate(0);
    for (int r = 1; r <= samples; ++r) {
        d.at(r, 1) = static_cast<float>((r * 7919) % (samples / 2));
        d.at(r, 2) = static_cast<float>((r * 104729) % 100003);
        d.at(r, 3) = static_cast<float>(r % 6 + 1);
        for (int c = 4; c <= variables; ++c) d.at(r, c) = static_cast<float>(r + c);
    }
    return d;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool sorted(const kova::data::DataSet& d)
{
    for (int r = 2; r <= d.samples; ++r) {
        if (d.at(r - 1, 1) > d.at(r, 1)) return false;
        if (d.at(r - 1, 1) == d.at(r, 1) && d.at(r - 1, 2) > d.at(r, 2)) return false;
    }
    return true;
}

}  // namespace

int main()
{
    kova::data::DataSet d = make(32000, 999);
    kova::data::DataSet warm = make(4, 3);
    kova::data::sort_samples(warm, 1, 2, false);  // binds the routines once
    Clock::time_point start = Clock::now();
    kova::data::sort_samples(d, 1, 0, false);
    std::printf("sort of 32000 x 999 by a variable of 16000 pairs: %.3f s\n", seconds_since(start));
    d = make(32000, 999);
    start = Clock::now();
    kova::data::sort_samples(d, 1, 2, false);
    std::printf("the same with a reference variable for the ties: %.3f s\n", seconds_since(start));
    if (!sorted(d)) {
        std::printf("wrong order\n");
        return 1;
    }
    d.shrink(993, 32000);
    start = Clock::now();
    kova::data::append_dummy_variables(d, 3, {0, 1, 2, 3, 4, 5, 6});
    std::printf("five dummy variables appended to 993 variables x 32000 samples: %.3f s\n", seconds_since(start));
    if (d.variables != 998 || d.at(32000, 998) != (d.at(32000, 3) == 6 ? 1.0f : 0.0f)) {
        std::printf("wrong dummies\n");
        return 1;
    }
    return 0;
}
