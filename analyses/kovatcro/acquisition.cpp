// The data set from the data transform program, and the work copy that
// every analysis starts from.
#include "kovatcro.h"

#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "kovatevi.h"

namespace kovatcro {

// Fetches the data set through the data transform program and keeps a full copy of it in st, so
// that an analysis can drop samples from the working set and still get back to the data as
// acquired. The copy is made before variable selection starts; restore_data later writes it back
// and resets the item weights to 0.
State st;

void compute_barred_flags(kova::data::DataSet& d)
{
    st.barred_flag.assign(static_cast<size_t>(d.variables) + 1, 0.0f);
    kovatevi::sikc(d.samples, d.variables, d.matrix(), st.barred_flag.data());
}

void acquire_data_set()
{
    frame::run_data_transform();
    kova::Form& f = frame::main_form();
    f.color(0, 14);
    frame::clear_screen();
    kova::data::DataSet& d = frame::state.data;
    if (d.variables < 3) frame::ask_restart();
    st.item_weight.assign(static_cast<size_t>(d.variables) + 1, 0.0f);
    frame::set_error_exit(frame::on_system_error);
    compute_barred_flags(d);
    frame::set_caption_from_data_file();
    if (frame::state.option[1] == 2) show_conversion_intro();
    back_up_data();
    frame::select_variables();
}

void back_up_data()
{
    const kova::data::DataSet& d = frame::state.data;
    // The value list starts empty and is filled column by column below, with columns counted from
    // 1.
    st.data_backup = kova::data::DataSet{d.variables, d.samples, d.names, {}, d.path};
    st.data_backup.allocate(0.0f);
    for (int v = 1; v <= d.variables; ++v)
        kovasexi::move(d.samples, const_cast<float*>(d.column(v)), st.data_backup.column(v));
}

void restore_data()
{
    kova::data::DataSet& d = frame::state.data;
    kova::data::DataSet& b = st.data_backup;
    d.values.clear();
    d.variables = b.variables;
    d.samples = b.samples;
    d.names = b.names;
    d.allocate(0.0f);
    st.item_weight.assign(static_cast<size_t>(d.variables) + 1, 0.0f);
    // The flags are computed from the backup because d gets its values only in the loop below.
    compute_barred_flags(b);
    for (int v = 1; v <= d.variables; ++v) kovasexi::move(d.samples, b.column(v), d.column(v));
}

}  // namespace kovatcro
