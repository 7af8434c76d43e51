// What the benchmarks at the package's limit share: the task files of a
// large data set as the stand-in data transform program hands them over on
// its first start, and the time of one scripted run.
#pragma once

#include "installation.h"

#include <cstdint>
#include <string>

namespace kova_test {

// Variables "var1", "var2", ... of `samples` samples with the data path
// "big"; `value(i)` gives the i-th value (from 0) in values-file order,
// variable by variable. Returns the header's counts and names (the lines of
// a data set header). `start` is the start of the data transform program
// that hands them over.
std::string hand_over_large_task(Installation& inst, int variables, int samples, double (*value)(long i),
                                 int start = 1);

// A number spread without a pattern over 64 bits for each index (a mixing
// hash), for values that no column or row repeats.
uint64_t mixed_index(long i);

// Seconds that one run of `program` under `script` takes; a run that does
// not end with 0 is reported on stderr with its transcript.
double seconds_of_run(Installation& inst, const std::string& program, const std::string& script);

// Runs R on `expression` (Rscript -e) when Rscript is installed, so that a
// benchmark prints R's figure for the same work beside its own.
void print_r_figure(const std::string& expression);

}  // namespace kova_test
