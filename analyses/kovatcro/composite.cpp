// After the report: the composite kept as a new variable, the next analysis
// on the same data, and the save of the data set with its composites.
#include "kovatcro.h"

#include "data_set_save.h"
#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"

namespace kovatcro {

namespace {

kova::Form& form() { return frame::main_form(); }

void clear_message_box() { form().fill_box(0, 392, 646, 457, 14); }

}  // namespace

// Joins the chosen variables' numbers with plus signs, so items 1, 3 and 5 give "1+3+5". The
// weights leave no trace in the name.
std::string composite_name()
{
    std::string name;
    for (int c = 1; c <= st.chosen_count; ++c) {
        if (!name.empty()) name += "+";
        name += std::to_string(st.item_number[static_cast<size_t>(c)]);
    }
    return name;
}

// The column is added to the backup, not to the working data: the restore_data() that follows in
// after_report() brings it over.
void add_composite_variable()
{
    ++st.composite_count;
    kova::data::DataSet& b = st.data_backup;
    form().set_pointer(kova::Pointer::Hourglass);
    kova::data::DataSet grown{static_cast<int16_t>(b.variables + 1), b.samples, b.names, {}, b.path};
    grown.allocate(0.0f);
    const size_t n1 = static_cast<size_t>(b.samples) + 1;
    // A column takes samples + 1 elements and the sum follows the k items, so with 20 samples and
    // 3 items it starts at element 63. The backup must have as many samples as the items.
    kovasexi::move(b.samples, st.items.data.data() + n1 * static_cast<size_t>(st.chosen_count), grown.column(grown.variables));
    for (int j = 1; j <= b.variables; ++j) kovasexi::move(b.samples, b.column(j), grown.column(j));
    grown.names.push_back(composite_name());
    // b refers to the backup itself, so the old columns have to be copied before this move
    // replaces them.
    b = std::move(grown);
    form().set_pointer(kova::Pointer::Normal);
}

void after_report()
{
    // With incomplete samples left out, the sum would no longer match the backup row for row, so
    // the offer is made only for complete data.
    if (st.missing_flag != "y") {
        clear_message_box();
        frame::ask_yes_no("合成した変数を元のデータに加え、後で保存しますか ?");
        if (frame::state.reply_text == "y") add_composite_variable();
    }
    clear_message_box();
    frame::ask_yes_no("このデ－タを用いて解析を続けますか ?");
    const bool again = frame::state.reply_text == "y";
    frame::clear_screen();
    if (frame::state.summary_shown == 1) {
        kova::Control edit = form().control("EDIT1");
        edit.set_text("");
        edit.set_visible(false);
        frame::state.summary_shown = 0;
    }
    st.items = {};
    restore_data();
    // select_variables() does not come back, so the save below is reached only when no further
    // analysis is wanted.
    if (again) frame::select_variables();
    if (st.composite_count == 0) frame::end_program();
    // A cancelled save returns to the question; only a refusal or a finished save ends the
    // program.
    for (;;) {
        frame::draw_message_strip();
        frame::ask_yes_no("合成した変数を含むデータファイルを保存しますか ?");
        if (frame::state.reply_text != "y") frame::end_program();
        frame::clear_form();
        if (save_data_set()) frame::end_program();
    }
}

bool save_data_set()
{
    st.save_ok = 0;
    if (!analyses::save_data_set_with_dialog(frame::state.data, frame::state.data.path, on_write_error)) return false;
    st.save_ok = 1;
    return true;
}

void on_write_error()
{
    form().set_pointer(kova::Pointer::Normal);
    frame::close_open_files();
    kova::message_box("書き込み中にエラーが生じました" + analyses::last_write_failure(),
                      kova::Buttons::Ok, kova::Icon::Question, frame::state.program_label);
    frame::set_error_exit(frame::on_system_error);
    frame::ask_restart();
}

}  // namespace kovatcro
