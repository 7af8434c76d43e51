#include "column_profile.h"

#include "text.h"
#include "value_decimals.h"

namespace kova::data {

ColumnProfile column_profile(const DataSet& d, int variable)
{
    ColumnProfile p;
    p.base_name = sjis_left(d.names[static_cast<size_t>(variable - 1)], 34);
    // The decimals by spec's count over the column, without the rest of
    // what spec works out (moments, range, width), which the sheet does not
    // use.
    p.decimals = column_shown_decimals(d.samples, d.column(variable));
    return p;
}

}  // namespace kova::data
