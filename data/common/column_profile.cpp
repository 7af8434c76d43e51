#include "column_profile.h"

#include "kova_dll.h"
#include "text.h"

namespace kova::data {

ColumnProfile column_profile(const DataSet& d, int variable)
{
    ColumnProfile p;
    p.base_name = sjis_left(d.names[static_cast<size_t>(variable - 1)], 34);
    int16_t width = 0, count = 0;
    double mean = 0;
    float min = 0, max = 0;
    // spec only reads the column.
    kova_dll::spec(d.samples, const_cast<float*>(d.column(variable)), width, p.decimals, mean, min, max, count);
    return p;
}

}  // namespace kova::data
