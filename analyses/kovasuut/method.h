// Quantification theory III as plain functions: the complete samples of
// the chosen items and their categories, the 0/1 response table (one
// column per category), its margins, and the eigen-analysis of the smaller
// side of the table, which is correspondence analysis of the response table
// (M. J. Greenacre, Theory and Applications of Correspondence Analysis,
// Academic Press 1984), with the test of equal remaining roots that limits
// the solutions. No forms and no files; report.cpp writes the results.
#pragma once

#include "arrays.h"
#include "data_set.h"

#include <cstdint>
#include <vector>

namespace kovasuut {

constexpr int kCategorySlots = 16;
constexpr int kMaxCategories = 11;

// The samples with a value in every chosen item, and each item's sorted
// categories (at most 11).
struct Items {
    int16_t kept = 0;
    bool dropped = false;         // some samples missed a value
    kova::Mat<float> values;      // kept samples x items
    kova::Mat<float> categories;  // 15 x items, 1..counts[i] used
    kova::Vec<int16_t> counts;
    bool all_missing = false;  // an item without a known value
};
// `chosen`: data-set variable numbers. With fewer than 6 samples left after
// a drop, only `kept` and `dropped` are set.
Items complete_items(kova::data::DataSet& d, const std::vector<int>& chosen);

// The response table's columns: every category, or under option 2 every
// category but each item's smallest.
// The first category that gets a column: 1, or 2 when the first category
// of each item is left out (category option 2).
inline int16_t first_category(int category_option) { return static_cast<int16_t>(category_option == 1 ? 1 : 2); }

int response_column_count(const Items& items, int category_option);
// The 0/1 table (kept samples x columns); false when the coding made
// another number of columns.
bool code_responses(Items& items, int category_option, int columns, kova::Mat<int16_t>& response);

// The margins of the response table; the samples that respond to no column
// are removed, the table kept at the remaining size.
struct Margins {
    kova::Vec<int16_t> row_totals, column_totals;
    int16_t removed = 0;
};
Margins remove_empty_rows(kova::Mat<int16_t>& response);

// The roots and vectors of the smaller side: the largest, trivial root
// dropped, the vectors scaled to the number of responses, the roots not
// above zero left out; then the category quantities and sample scores of
// the root_count solutions.
struct Solution {
    kova::Vec<double> eigenvalues;  // 1..root_count, descending
    int root_count = 0;
    kova::Mat<double> category_quantities;  // columns x solutions
    kova::Mat<double> sample_scores;        // samples x solutions
    double root_total = 0;
    int solution_count = 0;
    bool failed = false;
};
// `failed`: no two lines on the decomposed side, or the rotations failed.
Solution decompose(const kova::Mat<int16_t>& response, kova::Vec<int16_t>& row_totals,
                   kova::Vec<int16_t>& column_totals);
// The leading roots that pass the test of equal remaining roots; -1 when
// the test fails.
int passing_roots(const Solution& s, int16_t columns, int16_t samples);
// The solutions reported: at most ten when more than ten roots pass the
// test, and no further than the first whose contribution is below 0.01 %.
void count_solutions(Solution& s, int passing);

// The sample scores as singles for the saving.
kova::Mat<float> sample_score_table(kova::Mat<double>& scores, int16_t samples, int root_count);

}  // namespace kovasuut
