/*
 * Compacts a data set in place: the columns to keep slide left over the dropped ones, then the set
 * is shrunk to their number.
 */
#include "empty_columns.h"

#include "kovasexi.h"

#include <algorithm>

namespace kova::data {

void drop_empty_columns(DataSet& d)
{
    if (d.variables < 2) return;
    const int samples = d.samples;
    int kept = 1;
    for (int c = 2; c <= d.variables; ++c) {
        int16_t missing = 0, zeros = 0;
        kovasexi::zero(d.samples, d.column(c), missing, zeros);
        if (d.names[static_cast<size_t>(c - 1)].empty() && (missing == samples || zeros == samples)) continue;
        ++kept;
        if (kept != c) {
            // Copies samples + 1 values, because sample 1 stands at index 1.
            std::copy(d.column(c), d.column(c) + samples + 1, d.column(kept));
            d.names[static_cast<size_t>(kept - 1)] = d.names[static_cast<size_t>(c - 1)];
        }
    }
    d.shrink(static_cast<int16_t>(kept), d.samples);
}

}  // namespace kova::data
