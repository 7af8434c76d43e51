/*
 * Finds repeated or matching IDs and joins two data sets on them. Samples and variables count from
 * 1, so the arrays passed to the ID routines have an unused slot 0. For the merge on all IDs, the
 * count from all_id_merge_samples goes into merge_all_ids, which checks it against the routine's
 * own. Both merges shape their result with make_merged before the values are filled in.
 */
#include "id_merge.h"

#include "kovasexi.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "missing.h"
#include "runtime_error.h"

#include <unordered_set>

namespace kova::data {

namespace {

void make_merged(const DataSet& a, const DataSet& b, int16_t idb, int16_t samples, DataSet& merged)
{
    merged = DataSet{};
    // The ID variable of b is left out, so 3 and 4 variables give 6.
    merged.variables = static_cast<int16_t>(a.variables + b.variables - 1);
    merged.samples = samples;
    merged.allocate(kova::kMissing);
    merged.names = a.names;
    for (int j = 1; j <= b.variables; ++j)
        if (j != idb) merged.names.push_back(b.names[static_cast<size_t>(j - 1)]);
}

}  // namespace

std::vector<int16_t> repeated_ids(DataSet& d, int16_t id)
{
    std::vector<int16_t> first(static_cast<size_t>(d.samples) + 1), mark(static_cast<size_t>(d.samples) + 1);
    int16_t count = 0;
    kovavill::idch(d.samples, d.column(id), first.data(), mark.data(), count);
    return std::vector<int16_t>(first.begin() + 1, first.begin() + 1 + count);
}

std::vector<int16_t> samples_holding(const DataSet& d, int16_t id, float value)
{
    std::vector<int16_t> samples;
    const float* x = d.column(id);
    for (int16_t i = 1; i <= d.samples; ++i)
        if (x[i] == value) samples.push_back(i);
    return samples;
}

long all_id_merge_samples(const DataSet& a, int16_t ida, const DataSet& b, int16_t idb)
{
    std::unordered_set<float> ids(a.column(ida) + 1, a.column(ida) + 1 + a.samples);
    long samples = a.samples;
    for (int i = 1; i <= b.samples; ++i) {
        const float id = b.at(i, idb);
        if (id != kova::kMissing && ids.count(id) == 0) ++samples;
    }
    return samples;
}

bool merge_common_ids(DataSet& a, int16_t ida, DataSet& b, int16_t idb, DataSet& merged)
{
    std::vector<int16_t> match(static_cast<size_t>(a.samples) + 1);
    int16_t count = 0;
    kovasexi::idch(a.samples, b.samples, a.column(ida), b.column(idb), match.data(), count);
    // The routine matches a missing ID to a missing ID: two unrelated
    // subjects would become one sample.
    for (int i = 1; i <= a.samples; ++i)
        if (a.at(i, ida) == kova::kMissing && match[static_cast<size_t>(i)] > 0) {
            // Unmatching the sample must also lower count, which sizes the merged set.
            match[static_cast<size_t>(i)] = 0;
            --count;
        }
    // Returns before make_merged, so merged keeps its old contents.
    if (count <= 0) return false;
    make_merged(a, b, idb, count, merged);
    kovasexi::idci(a.samples, b.samples, a.variables, b.variables, count, idb, match.data(), a.matrix(), b.matrix(),
                   merged.matrix());
    return true;
}

void merge_all_ids(DataSet& a, int16_t ida, DataSet& b, int16_t idb, int16_t samples, DataSet& merged)
{
    // The ID table: the IDs of a, then of b, and beside them their counts.
    const size_t stride = static_cast<size_t>(a.samples) + static_cast<size_t>(b.samples) + 1;
    // Two columns of stride floats. With 3 samples in a and 2 in b, stride is 6; a's IDs take
    // indexes 1 to 3, and the offset of 3 below puts b's at 4 and 5.
    std::vector<float> table(2 * stride, 0.0f);
    kovasexi::move(a.samples, a.column(ida), table.data());
    kovasexi::move(b.samples, b.column(idb), table.data() + a.samples);
    int16_t rows = 0;
    kovatevi::idgo(a.samples, b.samples, table.data(), rows);
    // merged is sized from samples, so a different row count must stop the merge before idpl fills
    // it.
    if (rows != samples) kova::raise_error(kova::kSubscriptOutOfRange);
    make_merged(a, b, idb, samples, merged);
    kovatevi::idpl(a.samples, b.samples, a.variables, b.variables, ida, idb, samples, merged.matrix(), table.data(),
                   a.matrix(), b.matrix());
}

}  // namespace kova::data
