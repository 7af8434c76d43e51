// The analysed variable of each analysis: typed by its number, or the next
// marked variable of the batch.
#include "kovaancv.h"

#include "dialogs.h"
#include "frame.h"
#include "number_text.h"

namespace kovaancv {

namespace {

bool barred(int v) { return v == st.split_variable || st.covariate_flags[static_cast<size_t>(v)] == 1; }

// The analysis from fresh copies of the groups, with the terms back to
// variable numbers.
[[noreturn]] void start_analysis()
{
    frame::set_error_exit(frame::on_system_error);
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    for (size_t r = 1; r < st.term_list.size(); ++r)
        if (st.term_list[r] > k()) st.term_list[r] = static_cast<int16_t>(st.term_list[r] - k());
    prepare_analysis_data();
}

void choose_analysis_variable_step()
{
    restore_group_data();
    if (in_batch()) start_analysis();
    kova::Form& f = frame::main_form();
    for (;;) {
        f.cls(0);
        f.fill_box(0, 0, 647, 457, 14);
        f.locate(0, 0);
        f.color(1, 14);
        f.print("    計算する変数の番号は  ");
        f.color(0, 14);
        std::vector<std::string> names(st.names.begin(), st.names.begin() + k());
        const int16_t v = analyses::enter_variable_number(st.entry, {}, 0, k(), names);
        f.fill_box(0, 0, 647, 457, 14);
        st.analysed_variable = v;
        if (!barred(v)) break;
        kova::message_box("この変数は使用することができません", kova::Buttons::Ok, kova::Icon::Question,
                          frame::state.program_label);
    }
    start_analysis();
}

void next_batch_variable_step()
{
    for (int v = st.batch_position; v <= k(); ++v) {
        if (st.batch_marks[static_cast<size_t>(v)] != 1 || barred(v)) continue;
        st.batch_position = static_cast<int16_t>(v);
        st.analysed_variable = static_cast<float>(v);
        st.batch_run = 2;
        ++st.batch_count;
        choose_analysis_variable();
    }
    st.batch_marks.clear();
    st.batch_run = 0;
    if (st.batch_count > 0) frame::end_program();
    choose_analysis_variable();
}

}  // namespace

void choose_analysis_variable() { frame::transfer(choose_analysis_variable_step); }
void next_batch_variable() { frame::transfer(next_batch_variable_step); }

}  // namespace kovaancv
