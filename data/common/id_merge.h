// Merging two data sets on an ID variable of each (the data editor's merges
// on common and on all ID numbers), through the ID routines of kovavill,
// kovasexi and kovatevi. IDs are compared as exact singles.
#pragma once

#include "data_set.h"

#include <cstdint>
#include <vector>

namespace kova::data {

// The IDs that variable `id` holds more than once: for each, the number of
// the first sample holding it (-999 counts like any other value).
std::vector<int16_t> repeated_ids(DataSet& d, int16_t id);

// The samples whose variable `id` holds `value`, in order.
std::vector<int16_t> samples_holding(const DataSet& d, int16_t id, float value);

// The sample count of the all-ID merge: a's samples, then one for each ID
// of b that a lacks (b's missing IDs dropped). It may pass the package's
// limit, which the caller checks before merging.
long all_id_merge_samples(const DataSet& a, int16_t ida, const DataSet& b, int16_t idb);

// The merged data set: a's variables, then b's but its ID variable, named
// so. The common-ID merge keeps a's samples whose ID b holds (a missing ID
// matches nothing) and gives false, making nothing, when no ID is shared.
// The all-ID merge keeps a's samples and adds `samples` - a.samples for
// the IDs only b holds (all_id_merge_samples); cells without a value are
// -999.
bool merge_common_ids(DataSet& a, int16_t ida, DataSet& b, int16_t idb, DataSet& merged);
void merge_all_ids(DataSet& a, int16_t ida, DataSet& b, int16_t idb, int16_t samples, DataSet& merged);

}  // namespace kova::data
