#include "deletion.h"

#include "forms.h"
#include "kovasexi.h"
#include "mask.h"
#include "question_dialogs.h"
#include "statistics_window.h"

#include <functional>
#include <string>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

struct Question {
    std::string warning;  // what goes
    int blanks;           // before the warning in TEXT1
    std::string label;    // row 21
    int16_t number;       // the variable or sample
    std::function<void()> highlight;
};

// True for "Y", "y" or BUTTON2, false for "N", "n" or BUTTON1.
bool wait_for_answer()
{
    dialog.button_code = 0;
    for (;;) {
        const std::string key = kova::inkey();
        const int16_t button = dialog.button_code;
        dialog.button_code = 0;
        if (button == 2 || key == "Y" || key == "y") return true;
        if (button == 1 || key == "N" || key == "n") return false;
    }
}

bool confirm_deletion(const Question& q, const DeletionScreen& screen)
{
    kova::Form& f = main_form();
    close_statistics_window();
    editor_show_button2();
    if (screen.disable_menus) screen.disable_menus();
    if (screen.stop_mouse_traps) screen.stop_mouse_traps();
    kova::Control text1 = f.control("TEXT1");
    if (screen.warning_in_text1) {
        text1.set_visible(true);
        text1.set_caption(std::string(static_cast<size_t>(q.blanks), ' ') + q.warning);
    } else {
        f.color(2, 14);
        print_at(29, 22, q.warning);
    }
    f.color(0, 14);
    print_at(8, 21, q.label);
    f.color(3, 2, 5);
    q.highlight();
    f.color(0, 15, 4);
    print_at(21, 21, kova::format_using(" #####", q.number));
    f.control("BUTTON2").set_caption("削 除");
    f.control("BUTTON1").set_caption("Cancel");
    f.set_pointer(kova::Pointer::Normal);
    const bool yes = wait_for_answer();
    editor_hide_button2();
    f.set_pointer(kova::Pointer::Hourglass);
    if (screen.warning_in_text1) {
        text1.set_caption("");
        text1.set_visible(false);
    }
    return yes;
}

}  // namespace

void delete_variable(DataSet& d, int v)
{
    for (int j = v + 1; j <= d.variables; ++j) {
        kovasexi::move(d.samples, d.column(j), d.column(j - 1));
        d.names[static_cast<size_t>(j - 2)] = d.names[static_cast<size_t>(j - 1)];
    }
    d.shrink(static_cast<int16_t>(d.variables - 1), d.samples);
}

bool delete_current_variable(Sheet& s, const DeletionScreen& screen)
{
    DataSet& d = *s.data;
    if (d.variables < 2) return false;
    const int16_t v = s.current_variable;
    const bool yes = confirm_deletion({"当該変数の全情報が削除されます", 11, "削除変数 No" + std::string(42, ' '), v,
                                       [&s, v] {
                                           if (v <= s.top_variable || v > s.last_variable) return;
                                           for (int16_t r = static_cast<int16_t>(s.top_sample + 1); r <= s.last_sample;
                                                ++r)
                                               draw_cell(s, r, v);
                                       }},
                                      screen);
    if (yes) delete_variable(d, v);
    return_to_sheet_home(s);
    return yes;
}

bool delete_current_sample(Sheet& s, const DeletionScreen& screen)
{
    DataSet& d = *s.data;
    if (d.samples < 2) return false;
    main_form().set_pointer(kova::Pointer::Hourglass);
    const int16_t r = s.current_sample;
    const bool yes = confirm_deletion({"当該サンプルの全情報が削除されます", 9, "削除ｻﾝﾌﾟﾙ No" + std::string(41, ' '), r,
                                       [&s, r] {
                                           for (int16_t v = static_cast<int16_t>(s.top_variable + 1);
                                                v <= s.last_variable; ++v)
                                               draw_cell(s, r, v);
                                       }},
                                      screen);
    if (yes) delete_sample(d, r);
    return_to_sheet_home(s);
    return yes;
}

}  // namespace kova::data
