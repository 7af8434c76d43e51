// The value transformations of one variable of a data set as plain
// functions: no screen, no question. Every function leaves the missing
// values (-99, -999) as they are and takes its statistics over the others.
// The commands of the data programs (transform_commands, special_transforms,
// missing_values, recoding) show their screens and call these.
#pragma once

#include "data_set.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kova::data {

// The kinds of the logarithmic and root transformations and their inverses.
enum TransformKind : int16_t {
    kLog10 = 1,
    kSquareRoot = 2,
    kNaturalLog = 3,
    kPower10 = 4,
    kSquare = 5,
    kExponential = 6,
    kTwoValueSplit = 7,
    kUndo = 9,
    kStandardise = 10,  // the data transform program's kind 10
};

// The label that kinds 1 to 3 append to a name (with its leading blank).
const char* transform_label(int16_t kind);
// The inverse kind (4, 5 or 6) of the label that ends the name, or 0 when
// the name does not end in " [log(10)]", " [Root]" or " [log(e)]".
int16_t undo_kind(const std::string& name);

// The name and decimals of each variable as it came into the sheet.
struct ColumnRecords {
    std::vector<std::string>* load_names = nullptr;
    std::vector<int16_t>* decimal_places = nullptr;
    int first_index = 0;  // where variable 1's entries stand
};

// The decimals that the undo rounds to: those recorded for the first
// variable from `from` to `last` whose recorded name (not empty) occurs in
// `name`; 3 and found = false when there is none.
int16_t recorded_decimals(const ColumnRecords& records, int16_t from, int16_t last, const std::string& name,
                          bool& found);

struct ValueRange {
    float min = 0, max = 0;  // 999999 and -999999 without a usable value
};
ValueRange usable_range(const DataSet& d, int16_t variable);

// log10, square root, ln (kinds 1 to 3) or their inverses (4 to 6), in
// double precision, stored as singles.
void transform_values(DataSet& d, int16_t variable, int16_t kind);
// Each value becomes INT(x * 10^decimals + 0.5) / 10^decimals.
void round_values(DataSet& d, int16_t variable, int16_t decimals);
// Values up to the boundary become 0, the others 1.
void split_values(DataSet& d, int16_t variable, float boundary);

// Mean and standard deviation (divisor count - 1) of the usable values,
// with their count, minimum and maximum.
struct ColumnStatistics {
    double mean = 0, sd = 0;
    float min = 0, max = 0, count = 0;
};
ColumnStatistics column_statistics(const DataSet& d, int16_t variable);

// (x - mean) / sd; with `probability` the normal probability of that
// score, the score passed as a single.
void standardise_values(DataSet& d, int16_t variable, const ColumnStatistics& s, bool probability);
void logit_values(DataSet& d, int16_t variable);
void reciprocal_values(DataSet& d, int16_t variable);
// The count of values exactly 0.
int16_t count_zeros(const DataSet& d, int16_t variable);
// The normal quantile of each value.
void quantile_values(DataSet& d, int16_t variable);
// The angular transformation in degrees, of x * 0.01 when the maximum is
// above 1, else of x.
void angular_values(DataSet& d, int16_t variable, float max);
// The mid-ranks among the usable values.
void rank_values(DataSet& d, int16_t variable);

// The samples whose value of the variable is usable move up in every
// variable, in their order; returns their count (the data set keeps its
// size).
int16_t compact_usable_samples(DataSet& d, int16_t variable);
// The count of usable values.
int16_t usable_count(const DataSet& d, int16_t variable);
// The samples whose value lies in [lower, upper] (missing codes compared as
// numbers) removed, the others moved up in every variable; `kept` is their
// count. False, with nothing moved, when fewer than two would stay.
bool exclude_samples(DataSet& d, int16_t variable, float lower, float upper, int16_t& kept);

// The distinct usable values in the order found, at most 16 (16 means more
// than 15).
std::vector<float> distinct_values(DataSet& d, int16_t variable);
// Each usable value equal to from[j] takes to[j] (1-based tables).
void recode_column(DataSet& d, int16_t variable, std::vector<float>& from, std::vector<float>& to);

}  // namespace kova::data
