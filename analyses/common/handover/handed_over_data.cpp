#include "handed_over_data.h"

#include "frame.h"
#include "kovasexi.h"

namespace analyses {

void take_handed_over_data(kova::data::DataSet& to)
{
    kova::data::DataSet& d = frame::state.data;
    to = kova::data::DataSet{d.variables, d.samples, {}, {}, d.path};
    to.allocate(0.0f);
    for (int v = 1; v <= d.variables; ++v) kovasexi::move(d.samples, d.column(v), to.column(v));
    d.values = {};
}

}  // namespace analyses
