// Times the variable reordering of the data editor on a data set at the
// package's limit (32000 samples x 999 variables): the rebuilt buffer is
// filled column by column with kovasexi's move, as the reordering screen
// does, and the data set takes it over (take_buffer_as_data_set).
// Usage: reorder_benchmark [samples variables]   (default 32000 999)
#include "data_set.h"
#include "kovasexi.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    using Clock = std::chrono::steady_clock;
    const int16_t samples = static_cast<int16_t>(argc > 2 ? std::atoi(argv[1]) : 32000);
    const int16_t variables = static_cast<int16_t>(argc > 2 ? std::atoi(argv[2]) : 999);
    kova::data::DataSet d;
    d.samples = samples;
    d.variables = variables;
    for (int c = 1; c <= variables; ++c) d.names.push_back("var " + std::to_string(c));
    d.allocate(0);
    for (int c = 1; c <= variables; ++c)
        for (int r = 1; r <= samples; ++r) d.at(r, c) = static_cast<float>(r + c);

    Clock::time_point start = Clock::now();
    kova::data::DataSet rebuilt;
    rebuilt.samples = samples;
    rebuilt.variables = variables;
    rebuilt.allocate(0);
    rebuilt.names.resize(static_cast<size_t>(variables));
    // The order reversed: every column moves.
    for (int p = 1; p <= variables; ++p) {
        const int old = variables + 1 - p;
        rebuilt.names[static_cast<size_t>(p - 1)] = d.names[static_cast<size_t>(old - 1)];
        kovasexi::move(samples, d.column(old), rebuilt.column(p));
    }
    kova::data::take_buffer_as_data_set(d, rebuilt);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (d.at(1, 1) != static_cast<float>(1 + variables) || d.names[0] != "var " + std::to_string(variables)) {
        std::printf("reorder: wrong result\n");
        return 1;
    }
    std::printf("reorder of %d variables x %d samples: %.3f s\n", variables, samples, seconds);
    return 0;
}
