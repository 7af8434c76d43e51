// The new data set typed in from scratch, the summary of a data set (its
// name and size) and the decision to start editing, which honours the
// data-control setting.
#include "kovadata.h"

#include "forms.h"
#include "kovaakim.h"
#include "mask.h"
#include "name_check_screen.h"
#include "missing.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "text.h"

#include <cmath>
#include <string>

namespace kovadata {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

void blank_row(int row)
{
    kova::Form& f = main_form();
    f.locate(0, row);
    f.print(std::string(78, ' '));
}

// A count typed at (25, row): 0 for a text that is no number; counts above
// `limit` are asked again.
double ask_count(int row, const char* prompt, int limit)
{
    kova::Form& f = main_form();
    for (;;) {
        blank_row(row);
        f.locate(25, row);
        double n = kova::int_fix(kova::val(f.line_input(prompt)));
        if (n <= limit) return n;
    }
}

}  // namespace

Step new_data_set()
{
    clear_input_screen();
    kova::data::dialog.question_text = "新規データファイルを作成しますか ?";
    kova::data::editor_ask_yes_no();
    clear_input_screen();
    if (kova::data::dialog.editor_reply == "n") leave_data_editor(3);

    kova::Form& f = main_form();
    f.color(7, 2);
    blank_row(6);
    state.data_base_name = "tempo";
    f.locate(25, 6);
    f.print("新規ファイル名は　　　　 " + state.data_base_name);
    double samples = ask_count(8, "サンプル数は             ", kova::data::kMaxSamples);
    if (samples < 1) leave_data_editor(3);
    double variables = ask_count(9, "変数の数は               ", kova::data::kMaxVariables);
    if (variables < 1) leave_data_editor(3);

    kova::data::DataSet& d = state.data;
    d = kova::data::DataSet{};
    d.samples = static_cast<int16_t>(samples);
    d.variables = static_cast<int16_t>(variables);
    d.allocate(0.0f);
    kovaakim::mo99(d.samples, d.variables, d.matrix());
    for (int j = 1; j <= d.variables; ++j) d.names.push_back(var_name(j));
    d.path = state.data_base_name;
    state.loaded_from_csv = 0;
    state.sheet_layout_ready = 0;
    f.color(0, 14);
    // A new data set starts editing as a loaded one does: its working copy
    // is written before the sheet opens.
    state.start_editing = 1;
    return Step::Prepare;
}

void show_file_summary()
{
    kova::data::show_data_summary(state.data_base_name, state.data.variables, state.data.samples);
}

Step confirm_start_editing()
{
    if (state.names_check != 1) {
        clear_input_screen();
        show_file_summary();
    }
    // Without kova.kvb no data are offered: the empty data set's summary,
    // then the editor leaves.
    if (state.data.variables < 1 || state.data.samples < 1) leave_data_editor(3);
    if (state.names_check == 1) return Step::NameCheck;
    if (state.data_control != "1") {
        state.start_editing = 1;
        return Step::Prepare;
    }
    if (state.data.samples <= 1 && state.data.variables <= 1) leave_data_editor(3);
    if (state.start_code == 2 || state.merge_mode > 0) {
        state.start_editing = 1;
        return Step::Prepare;
    }
    kova::data::dialog.question_text = "編集作業を開始しますか ?";
    kova::data::editor_ask_yes_no_cancel();
    const std::string& reply = kova::data::dialog.editor_reply;
    if (reply == "s") {
        state.data = kova::data::DataSet{};
        return Step::DataInput;
    }
    state.start_editing = reply == "y" ? 1 : 0;
    return Step::Prepare;
}

}  // namespace kovadata
