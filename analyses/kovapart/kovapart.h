// kovapart: simple and partial correlations between row and column
// variables with chosen confounders held constant, from a data file or a
// typed correlation matrix, on the analysis frame. The program's state in
// one struct; its procedures under their own names.
#pragma once

#include "arrays.h"
#include "method.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kovapart {

// The roles of the role screen.
enum Role : int16_t { kNotUsed = 0, kRow = 1, kColumn = 2, kConfounder = 3 };

// One role choice: the variable numbers, labels ("V001") and names of each
// list in ascending variable number.
struct RoleSelection {
    std::vector<int> rows, columns, confounders;
    std::vector<std::string> row_labels, column_labels, confounder_names;
    std::vector<std::string> row_names, column_names;
};

struct State {
    int16_t method = 1;  // 1 data file, 2 typed correlation matrix
    int16_t v = 0;       // variable count
    float n = 0;         // the sample count of every degree of freedom
    kova::Mat<double> correlation;     // R, v by v
    kova::Mat<double> saved_typed;     // the typed R, for later role choices
    std::vector<std::string> names;    // names[i - 1] is variable i's
    RoleSelection roles;
    kova::Mat<double> used;  // S: rows, then columns, then confounders
};

extern State st;

// main.cpp
void reset_state();
[[noreturn]] void execute_analysis();
[[noreturn]] void prepare_analysis_arrays();

// roles.cpp
[[noreturn]] void draw_role_screen();
[[noreturn]] void finish_role_choice();
std::string role_label(int variable);

// statistics.cpp
[[noreturn]] void extract_complete_samples();

// report.cpp
std::vector<std::string> basic_statistics_lines(const std::vector<std::pair<int, BasicStatistics>>& basic);
[[noreturn]] void report_simple_correlations();
std::vector<std::string> simple_correlation_table();
std::vector<std::string> correlation_table_heads();
// The partial correlations (columns by rows) with their marks, after the
// simple table and the confounders, for the summary text; and with their
// P values for the result text.
std::vector<std::string> partial_summary_lines(const kova::Mat<double>& partial,
                                               const std::vector<std::string>& confounder_lines, float f);
std::vector<std::string> partial_result_lines(const kova::Mat<double>& partial, float f);

// partial.cpp
[[noreturn]] void report_partial_correlations();
[[noreturn]] void ask_new_combination();

// typed.cpp
[[noreturn]] void enter_matrix_size();

}  // namespace kovapart
