// The confounder screen on the frame's selection screen: the exposure, the
// response and variables without spread or with fewer than 3 values barred,
// the advised maximum shown; then the regression data.
#include "kovabmdc.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "number_text.h"
#include "text.h"
#include "work_files.h"

#include <cmath>

namespace kovabmdc {

namespace {

kova::Form& form() { return frame::main_form(); }

bool in_use(int v) { return v == st.exposure_var || v == st.response_var; }

// The leaving step: the screen's lists released, this analysis's summary
// text deleted; then the regression data.
[[noreturn]] void leave_confounder_screen()
{
    st.list_names.clear();
    st.variable_sd.clear();
    st.variable_count.clear();
    st.power_iterations = 0;
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::transfer(prepare_regression_data);
}

}  // namespace

void select_confounders()
{
    frame::set_error_exit(frame::on_system_error);
    kova::data::DataSet& d = frame::state.data;
    form().cls(0);
    st.exposure_form = 0;
    st.power_iterations = 0;
    st.power_progress = 0;
    st.regressor_count = 0;
    st.list_names.assign(static_cast<size_t>(d.variables) + 1, "");
    st.variable_sd.assign(static_cast<size_t>(d.variables) + 1, 0.0);
    st.variable_count.assign(static_cast<size_t>(d.variables) + 1, 0.0f);
    st.confounder_state.assign(static_cast<size_t>(d.variables) + 1, 0);
    if (d.variables < 3) leave_confounder_screen();
    kovasexi::ben5(d.samples, d.variables, d.matrix(), st.variable_sd.data(), st.variable_count.data());
    int barred = 0;
    for (int i = 1; i <= d.variables; ++i) {
        std::string& name = st.list_names[static_cast<size_t>(i)];
        name = d.names[static_cast<size_t>(i - 1)];
        if (name.empty()) name = "var" + kova::text_form(i);
        if (in_use(i)) {
            name = "変数として使用中";
            st.confounder_state[static_cast<size_t>(i)] = 2;
        }
        if (st.variable_sd[static_cast<size_t>(i)] == 0 || st.variable_count[static_cast<size_t>(i)] < 3) {
            name = "異常変数のため使用禁止";
            st.confounder_state[static_cast<size_t>(i)] = 2;
        }
        if (st.confounder_state[static_cast<size_t>(i)] == 2) ++barred;
    }
    if (barred == d.variables) leave_confounder_screen();
    frame::select_variables();
}

void prepare_confounder_screen()
{
    frame::VariableSelection& sel = frame::state.selection;
    for (size_t i = 1; i < sel.marks.size(); ++i) sel.marks[i] = st.confounder_state[i] == 2 ? frame::kBarred : 0;
    const int advised = static_cast<int>(std::floor(frame::state.data.samples / 10.0));
    sel.note = "最大使用変数" + kova::print_form(advised - 1);
    sel.note_column = 57;
    sel.note_color = 7;
}

// Each row's text in place of the frame's name: the name, or why the row is
// barred; the exposure, the response and variables without spread in
// colour 2.
void draw_confounder_names()
{
    const frame::VariableSelection& sel = frame::state.selection;
    for (int r = 1; r <= sel.rows_on_page; ++r) {
        const size_t v = static_cast<size_t>((sel.page - 1) * 15 + r);
        form().locate(21, r + 1);
        form().color(in_use(static_cast<int>(v)) || st.variable_sd[v] == 0 ? 2 : 7, 14);
        form().print(std::string(57, ' '));
        form().locate(21, r + 1);
        form().print(kova::sjis_left(st.list_names[v], 34));
    }
    form().color(0, 14);
}

void accept_confounders()
{
    const frame::VariableSelection& sel = frame::state.selection;
    for (size_t i = 1; i < sel.marks.size(); ++i) st.confounder_state[i] = sel.marks[i];
    st.regressor_count = 0;
    st.power_progress = 0;
    leave_confounder_screen();
}

}  // namespace kovabmdc
