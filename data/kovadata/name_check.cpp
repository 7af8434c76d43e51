// The check of a CSV names row that looks like data: the check screen, then
// after 中止 the offer to make the names row the first sample.
#include "kovadata.h"

#include "forms.h"
#include "name_check_screen.h"
#include "question_dialogs.h"

#include <string>

namespace kovadata {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

}  // namespace

Step check_csv_name_line()
{
    kova::data::DataSet& d = state.data;
    int with_var = 0;
    for (const auto& n : d.names)
        if (n.find("var") != std::string::npos) ++with_var;
    if (with_var == d.variables) {
        state.names_check = 0;
        main_form().color(0, 14);
        state.start_editing = 1;
        return Step::Prepare;
    }
    bool accepted = kova::data::run_name_check_screen(d, state.codes.arrow_command);
    kova::Form& f = main_form();
    if (accepted) {
        f.color(7, 14);
        state.start_editing = 1;
        return Step::Prepare;
    }
    state.names_check = 5;
    f.color(0, 14);
    for (int r = 4; r <= 10; ++r) {
        f.locate(55, r);
        f.print(std::string(23, ' '));
    }
    f.locate(0, 21);
    f.print(std::string(78, ' '));
    kova::data::dialog.question_text = "変数名の数字をデータファイルに加えますか ?";
    kova::data::editor_ask_yes_no();
    if (kova::data::dialog.editor_reply == "n" || d.samples >= kova::data::kMaxSamples) {
        clear_input_screen();
        state.data = kova::data::DataSet{};
        state.names_check = 0;
        return Step::FileTypeHint;
    }
    kova::data::names_to_first_sample(d);
    state.names_check = 1;
    return Step::Confirm;
}

}  // namespace kovadata
