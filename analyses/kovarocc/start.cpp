// The data set, fetched right after the start: there is no main screen.
#include "kovarocc.h"

#include "forms.h"
#include "frame.h"

namespace kovarocc {

State st;

void acquire_roc_data()
{
    frame::clear_screen();
    frame::run_data_transform();
    frame::main_form().color(0, 14);
    const kova::data::DataSet& d = frame::state.data;
    st.covariate_list.assign(static_cast<size_t>(d.variables) + 1, 0);
    st.data_path = d.path;
    frame::set_caption_from_data_file();
    choose_disease_variable();
}

}  // namespace kovarocc
