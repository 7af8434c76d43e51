// Times the merges on ID numbers of two data sets of 16000 samples x 500
// variables as the data editor makes them: the duplicate check of both ID
// variables, then the common-ID merge and the all-ID merge.
// Usage: merge_benchmark
#include "data_set.h"
#include "id_merge.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Variable 1 holds the IDs first, first + step, ... in a shuffled order.
kova::data::DataSet make(int first, int step)
{
    kova::data::DataSet d;
    d.samples = 16000;
    d.variables = 500;
    for (int c = 1; c <= d.variables; ++c) d.names.push_back("var " + std::to_string(c));
    d.allocate(0);
    for (int r = 1; r <= d.samples; ++r) {
        const int k = (r * 7919) % d.samples;  // 7919 is prime to 16000: a permutation
        d.at(r, 1) = static_cast<float>(first + step * k);
        for (int c = 2; c <= d.variables; ++c) d.at(r, c) = static_cast<float>(r + c);
    }
    return d;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int main()
{
    // a's IDs 0, 2, 4, ..., b's 0, 3, 6, ...: every sixth number is shared.
    kova::data::DataSet a = make(0, 2), b = make(0, 3), merged;
    Clock::time_point start = Clock::now();
    const bool unique = kova::data::repeated_ids(a, 1).empty() && kova::data::repeated_ids(b, 1).empty();
    std::printf("duplicate check of both ID variables: %.3f s\n", seconds_since(start));
    start = Clock::now();
    const bool shared = kova::data::merge_common_ids(a, 1, b, 1, merged);
    std::printf("common-ID merge, 16000 x 500 with 16000 x 500: %.3f s (%d samples)\n", seconds_since(start),
                merged.samples);
    const int16_t common = merged.samples;
    start = Clock::now();
    const long samples = kova::data::all_id_merge_samples(a, 1, b, 1);
    kova::data::merge_all_ids(a, 1, b, 1, static_cast<int16_t>(samples), merged);
    std::printf("all-ID merge, 16000 x 500 with 16000 x 500: %.3f s (%d samples)\n", seconds_since(start),
                merged.samples);
    // 5334 IDs are shared (0, 6, ..., 31998); all: 16000 + 16000 - 5334.
    if (!unique || !shared || common != 5334 || merged.samples != 26666) {
        std::printf("wrong result\n");
        return 1;
    }
    return 0;
}
