// The basic statistics table of the utility: the statistics of every
// variable, the selection screen and the table's text and printout.
#pragma once

#include "data_set.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kovaedit {

// One variable's statistics; `usable` when it has at least two valid values.
struct VariableStatistics {
    double mean = 0, sd = 0;
    float min = 0, max = 0, median = 0, missing = 0;
    int16_t mark = 0;  // 1: into the table
    bool usable = false;
    std::string name;  // as the table shows it
};

// The statistics of every variable (the median up to 5000 samples); false
// when mean and medi count different numbers of valid values.
bool compute_statistics(const kova::data::DataSet& d, std::vector<VariableStatistics>& stats,
                        const std::function<void(int)>& progress = {});

// The table of the selected variables (numbers from 1), lines ending in
// CR LF, as the result box shows it.
std::string statistics_table_text(const std::string& path, int samples, const std::vector<VariableStatistics>& stats,
                                  const std::vector<int>& selected);

// The printed lines of the same table (no line ends).
std::vector<std::string> statistics_print_lines(const std::string& path, int samples,
                                                const std::vector<VariableStatistics>& stats,
                                                const std::vector<int>& selected);

// Prints the lines, 77 a page after the first six, on the printer chosen
// in the print dialog.
void print_statistics_lines(const std::string& document, const std::vector<std::string>& lines);

}  // namespace kovaedit
