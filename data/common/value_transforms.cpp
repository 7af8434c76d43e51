/*
 * Holds the arithmetic behind the sheet's transformations, working on one column or the whole
 * matrix in place. Simple formulas run through map_usable, which leaves missing codes alone; the
 * rest goes to routines of the kova libraries. Apart from the limit in exclude_samples, the caller
 * checks the values first, with usable_range, column_statistics or count_zeros, as nothing here
 * shows a message. Columns are counted from 1, so buffers passed along with them have a spare
 * entry 0.
 */
#include "value_transforms.h"

#include "kova_dll.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "missing.h"

#include <cmath>
#include <string>
#include <vector>

namespace kova::data {

namespace {

// The order is fixed by the kinds 1, 2 and 3, which index this table less 1; undo_kind reads the
// same texts back from a name.
constexpr const char* kLabels[] = {" [log(10)]", " [Root]", " [log(e)]"};

bool ends_with(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Every usable value of the column through f.
template <typename F>
void map_usable(DataSet& d, int16_t variable, F f)
{
    float* x = d.column(variable);
    for (int r = 1; r <= d.samples; ++r)
        if (!kova::is_missing(x[r])) x[r] = f(x[r]);
}

}  // namespace

const char* transform_label(int16_t kind) { return kind >= 1 && kind <= 3 ? kLabels[kind - 1] : ""; }

int16_t undo_kind(const std::string& name)
{
    // The undo kind is the label's kind plus 3: a name ending in " [Root]" (kind 2) gives 5. The
    // label must stand at the very end, so one followed by another label is not found.
    for (int16_t kind = 1; kind <= 3; ++kind)
        if (ends_with(name, kLabels[kind - 1])) return static_cast<int16_t>(kind + 3);
    return 0;
}

int16_t recorded_decimals(const ColumnRecords& records, int16_t from, int16_t last, const std::string& name,
                          bool& found)
{
    found = false;
    if (records.load_names == nullptr || records.decimal_places == nullptr) return 3;
    for (int j = from; j <= last; ++j) {
        // Variable numbers start at 1 and first_index shifts them to the records' own start:
        // variable 4 is entry 3 with first_index 0, entry 4 with 1.
        const size_t i = static_cast<size_t>(j - 1 + records.first_index);
        if (i >= records.load_names->size() || i >= records.decimal_places->size()) break;
        const std::string& recorded = (*records.load_names)[i];
        // An empty recorded name would be found in every name, so it is passed over.
        if (!recorded.empty() && name.find(recorded) != std::string::npos) {
            found = true;
            return (*records.decimal_places)[i];
        }
    }
    return 3;
}

ValueRange usable_range(const DataSet& d, int16_t variable)
{
    ValueRange r;
    float missing = 0;
    kova_dll::defo(d.samples, const_cast<float*>(d.column(variable)), r.min, r.max, missing, 0);
    return r;
}

void transform_values(DataSet& d, int16_t variable, int16_t kind)
{
    kova_dll::henk(d.samples, d.column(variable), kind);
}

void round_values(DataSet& d, int16_t variable, int16_t decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Adding 0.5 before floor rounds halves upwards: with 2 decimals 1.234 becomes 1.23, with none
    // -2.5 becomes -2.
    map_usable(d, variable, [scale](float x) { return static_cast<float>(std::floor(x * scale + 0.5) / scale); });
}

void split_values(DataSet& d, int16_t variable, float boundary)
{
    map_usable(d, variable, [boundary](float x) { return x <= boundary ? 0.0f : 1.0f; });
}

ColumnStatistics column_statistics(const DataSet& d, int16_t variable)
{
    ColumnStatistics s;
    kova_dll::mean(d.samples, const_cast<float*>(d.column(variable)), s.mean, s.sd, s.min, s.max, s.count);
    return s;
}

void standardise_values(DataSet& d, int16_t variable, const ColumnStatistics& s, bool probability)
{
    map_usable(d, variable, [&s, probability](float x) {
        // The spread must not be 0; callers test s.sd before they come here.
        const double z = (x - s.mean) / s.sd;
        if (!probability) return static_cast<float>(z);
        double p = 0;
        kova_dll::norm(static_cast<float>(z), p);
        return static_cast<float>(p);
    });
}

void logit_values(DataSet& d, int16_t variable)
{
    // Maps 0 to 0.5 and every value into the range 0 to 1. At 15 the result is still just below 1
    // as a single.
    map_usable(d, variable, [](float x) { return static_cast<float>(1.0 / (1.0 + std::exp(-static_cast<double>(x)))); });
}

void reciprocal_values(DataSet& d, int16_t variable)
{
    // A zero would become infinite, hence the caller's count_zeros beforehand.
    map_usable(d, variable, [](float x) { return 1.0f / x; });
}

int16_t count_zeros(const DataSet& d, int16_t variable)
{
    int16_t count = 0;
    kovatevi::zoro(d.samples, const_cast<float*>(d.column(variable)), count);
    return count;
}

void quantile_values(DataSet& d, int16_t variable)
{
    map_usable(d, variable, [](float x) {
        double z = 0;
        kovasexi::inpp(x, z);
        return static_cast<float>(z);
    });
}

void angular_values(DataSet& d, int16_t variable, float max)
{
    // A maximum above 1 marks the column as percentages: 85 gives the factor 0.01, while 0.9 gives
    // 1.
    kovasexi::kurt(d.samples, max > 1 ? 0.01f : 1.0f, d.column(variable));
}

void rank_values(DataSet& d, int16_t variable)
{
    // The ranks are built in a buffer of their own and copied over the column only when ramk is
    // done with its values.
    std::vector<float> ranks(static_cast<size_t>(d.samples) + 1);
    kova_dll::ramk(d.samples, d.column(variable), ranks.data());
    kovasexi::move(d.samples, ranks.data(), d.column(variable));
}

int16_t compact_usable_samples(DataSet& d, int16_t variable)
{
    int16_t kept = 0;
    kovatevi::hhyo(d.samples, d.variables, variable, d.matrix(), kept);
    return kept;
}

int16_t usable_count(const DataSet& d, int16_t variable)
{
    const float* x = d.column(variable);
    int16_t count = 0;
    for (int r = 1; r <= d.samples; ++r)
        if (!kova::is_missing(x[r])) ++count;
    return count;
}

bool exclude_samples(DataSet& d, int16_t variable, float lower, float upper, int16_t& kept)
{
    std::vector<int16_t> flags(static_cast<size_t>(d.samples) + 1);
    int16_t flagged = 0;
    // Set before the test, so a refusal reports the full sample count.
    kept = d.samples;
    kovavill::joga(d.samples, lower, upper, d.column(variable), flags.data(), flagged);
    // At least two samples must remain: of 10, 8 may be flagged, but 9 are refused before the
    // matrix is touched.
    if (flagged > d.samples - 2) return false;
    kovavill::jogi(d.samples, d.variables, d.matrix(), flags.data(), kept);
    return true;
}

std::vector<float> distinct_values(DataSet& d, int16_t variable)
{
    const float* x = d.column(variable);
    int first = 1;
    while (first <= d.samples && kova::is_missing(x[first])) ++first;
    if (first > d.samples) return {};
    // Entry 0 is spare, leaving 16 for values. A result of 16 values therefore tells the caller
    // that there are more than 15; a column with 3 distinct values returns 3.
    std::vector<float> values(17);
    values[1] = x[first];
    int16_t count = 1;
    kovasexi::rec1(d.samples, static_cast<int16_t>(first), count, d.column(variable), values.data());
    values.resize(static_cast<size_t>(count > 15 ? 16 : count) + 1);
    values.erase(values.begin());
    return values;
}

void recode_column(DataSet& d, int16_t variable, std::vector<float>& from, std::vector<float>& to)
{
    // Both lists are counted from 1 with a spare entry 0, so 4 entries mean 3 pairs. The list from
    // distinct_values has lost that entry and needs it put back first.
    const int16_t k = static_cast<int16_t>(from.size() - 1);
    kovasexi::rec2(d.samples, k, d.column(variable), from.data(), to.data());
}

}  // namespace kova::data
