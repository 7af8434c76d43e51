// Commands that reshape the data set on the sheet: the move of the current
// variable to another position and the deletion of the current sample.
#include "kovadata.h"

#include "data_set.h"
#include "forms.h"
#include "kovasexi.h"
#include "mask.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "sheet.h"
#include "statistics_window.h"
#include "text.h"
#include "variable_move.h"

#include <functional>
#include <string>

namespace kovadata {

namespace {

namespace data = kova::data;
using kova::data::print_at;

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The confirmation of a deletion: the hint, the label and number on row
// 21, the highlighted cells drawn by `highlight`, BUTTON2 "削 除" and
// BUTTON1 "Cancel". True for "Y" or BUTTON2, false for "N" or BUTTON1;
// other keys wait on.
bool confirm_deletion(const std::string& hint, const std::string& label, int16_t number,
                      const std::function<void()>& highlight)
{
    kova::Form& f = main_form();
    kova::data::close_statistics_window();
    data::editor_show_button2();
    disable_sheet_menus();
    stop_mouse_traps();
    kova::Control text1 = f.control("TEXT1");
    text1.set_visible(true);
    text1.set_caption(hint);
    f.color(0, 14);
    print_at(8, 21, label);
    f.color(3, 2, 5);
    highlight();
    f.color(0, 14, 4);
    print_at(21, 21, kova::format_using(" #####", number));
    f.control("BUTTON2").set_caption("削 除");
    f.control("BUTTON1").set_caption("Cancel");
    f.set_pointer(kova::Pointer::Normal);
    data::dialog.button_code = 0;
    bool yes = false;
    for (;;) {
        const std::string key = kova::inkey();
        const int16_t button = data::dialog.button_code;
        data::dialog.button_code = 0;
        yes = button == 2 || key == "Y" || key == "y";
        if (yes || button == 1 || key == "N" || key == "n") break;
    }
    data::editor_hide_button2();
    f.set_pointer(kova::Pointer::Hourglass);
    key_help_text();
    return yes;
}

}  // namespace

Outcome move_variable()
{
    const int16_t to = data::ask_move_position(state.sheet.current_variable, state.data.variables);
    if (to == 0) {
        data::prompt_value();
        enable_sheet_menus();
        return std::nullopt;
    }
    data::move_variable(state.data, state.sheet.current_variable, to);
    state.sheet_layout_ready = 0;
    return Step::Sheet;
}

Outcome delete_current_sample()
{
    data::Sheet& s = state.sheet;
    if (state.data.samples < 2) return std::nullopt;
    main_form().set_pointer(kova::Pointer::Hourglass);
    const bool yes = confirm_deletion(std::string(9, ' ') + "当該サンプルの全情報が削除されます",
                                      "削除ｻﾝﾌﾟﾙ No" + std::string(41, ' '), s.current_sample, [&s] {
                                          for (int16_t v = static_cast<int16_t>(s.top_variable + 1); v <= s.last_variable;
                                               ++v)
                                              data::draw_cell(s, s.current_sample, v);
                                      });
    if (yes) data::delete_sample(state.data, s.current_sample);
    enable_sheet_menus();
    data::return_to_sheet_home(s);
    return std::nullopt;
}

Outcome delete_variable()
{
    data::Sheet& s = state.sheet;
    data::DataSet& d = state.data;
    if (d.variables < 2) return std::nullopt;
    const int16_t v = s.current_variable;
    const bool yes = confirm_deletion(std::string(11, ' ') + "当該変数の全情報が削除されます",
                                      "削除変数 No" + std::string(42, ' '), v, [&s, v] {
                                          if (v <= s.top_variable || v > s.last_variable) return;
                                          for (int16_t r = static_cast<int16_t>(s.top_sample + 1); r <= s.last_sample;
                                               ++r)
                                              data::draw_cell(s, r, v);
                                      });
    if (yes) {
        for (int j = v + 1; j <= d.variables; ++j) {
            kovasexi::move(d.samples, d.column(j), d.column(j - 1));
            d.names[static_cast<size_t>(j - 2)] = d.names[static_cast<size_t>(j - 1)];
        }
        d.shrink(static_cast<int16_t>(d.variables - 1), d.samples);
        compute_column_profiles();
    }
    enable_sheet_menus();
    data::return_to_sheet_home(s);
    return std::nullopt;
}

}  // namespace kovadata
