// The new data set of the category conversion: the name screen, on which
// every name is checked and may be typed anew, and the save under a name
// the user chooses, after which the converter makes its CSV file.
#include "kovacase.h"

#include "data_set_save.h"
#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "kovavill.h"
#include "number_text.h"
#include "text.h"

#include <string>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }
frame::VariableSelection& list() { return frame::state.selection; }

// edit_variable_names gives the list its three state captions in this same order (not entered, no
// change, to be changed), so a new state needs its caption at the matching place.
constexpr int16_t kNotEntered = 0, kNoChange = 1, kChange = 2;

std::string var_name(int i) { return "var" + kova::text_form(i); }

// Variable numbers start at 1 and the names at index 0, so v must lie in 1 to d.variables; 0 would
// turn into a huge index. The result is a reference, and assigning to it changes the data set at
// once.
std::string& name_of(int v) { return frame::state.data.names[static_cast<size_t>(v - 1)]; }

void set_cursor_state(int16_t state)
{
    // The marks are indexed by the variable number itself, without the subtraction that name_of
    // makes, because slot 0 is left unused. The mark is stored before the cursor is drawn again.
    list().marks[static_cast<size_t>(frame::selection_cursor_variable())] = state;
    frame::selection_cursor_on();
}

// The input box for the name under the cursor; `move` the pending step of
// the cursor (-1 up, 1 down, 0 none).
void edit_one_name(int move)
{
    const int v = frame::selection_cursor_variable();
    set_cursor_state(kChange);
    const std::string title = "変数番号" + kova::text_form(v);
    for (;;) {
        std::string answer = kova::input_box("変数名を入力して下さい", title, name_of(v));
        // Cancelling keeps the old name, yet the code after the loop still marks the variable
        // kNoChange and makes the pending step. A name the user declines to type is therefore not
        // asked again when the cursor next passes it.
        if (answer == kova::kCancelled) break;
        // The data set's header keeps commas and double quotes whole.
        if (answer.find_first_of(".$!^?@\\") != std::string::npos) {
            kova::beep();
            continue;
        }
        // An empty answer falls back on the numbered name, so variable 3 becomes "var3" and no
        // name is left blank.
        if (answer.empty()) answer = var_name(v);
        name_of(v) = answer;
        const int row = list().cursor_row + 1;
        form().locate(21, row);
        // The 57 blanks wipe the old name first, since a shorter new one would leave its tail on
        // the row. Printing moves the position, hence the second locate. The cut to 40 concerns
        // the screen alone; the data set holds the whole answer.
        form().print(std::string(57, ' '));
        form().locate(21, row);
        form().color(0, 14);
        form().print(kova::sjis_left(answer, 40));
        break;
    }
    set_cursor_state(kNoChange);
    if (move < 0) frame::selection_cursor_up();
    if (move > 0) frame::selection_cursor_down();
}

// A click on a row: the cursor there and its name asked.
void act_on_click()
{
    // Cleared before the row is looked up, so that a click that hits no row, or is not a left one,
    // is also used up and does not come back on the next turn of the key loop.
    list().clicked = false;
    int16_t row = 0;
    kovavill::shol(list().rows_on_page, list().mouse_x, list().mouse_y, row);
    if (row == 0 || list().click_kind != kova::Mouse::Left) return;
    // The cursor is taken off while cursor_row still names the old row; after the assignment the
    // old position would be lost.
    frame::selection_cursor_off();
    list().cursor_row = row;
    edit_one_name(0);
}

[[noreturn]] void names_done()
{
    kova::set_mouse_trap(kova::Mouse::Left, false);
    frame::hide_button1();
    frame::hide_button4();
    frame::hide_button5();
    kova::data::DataSet& d = frame::state.data;
    int replaced = 0;
    // The input box lets a semicolon through, so it is caught here. Such a name becomes its
    // numbered form, for example "a;b" of variable 2 becomes "var2", which edit_variable_names
    // then marks as not entered because it contains "var".
    for (int i = 1; i <= d.variables; ++i)
        if (name_of(i).find(';') != std::string::npos) {
            name_of(i) = var_name(i);
            ++replaced;
        }
    if (replaced > 0) {
        kova::message_box("変数名として使用が禁止されている記号が" + kova::text_form(replaced) + " 個発見されました",
                          kova::Buttons::Ok, kova::Icon::Question, frame::state.program_label);
        // The name screen starts again after a replacement, so the save below is reached only when
        // this pass found no semicolon.
        edit_variable_names();
    }
    frame::clear_screen();
    form().locate(26, 9);
    form().print("ファイルの変数は" + kova::text_form(static_cast<int>(d.variables)) + "個です");
    frame::wait_for_end_key("新しいデータファイルを保存します");
    frame::clear_screen();
    save_new_data_set();
}

[[noreturn]] void name_key_loop()
{
    // The loop has no exit of its own: Esc and the end button leave through names_done, which goes
    // on to the save or back to the name screen.
    for (;;) {
        if (list().clicked) act_on_click();
        frame::state.event_code = 0;
        const std::string key = kova::inkey();
        const frame::Button button = frame::take_button();
        if (button == frame::Button::End) names_done();
        if (button == frame::Button::NextPage) frame::turn_selection_page(list().page + 1, 1);
        if (button == frame::Button::PreviousPage) frame::turn_selection_page(list().page - 1, 15);
        // An empty string, when no key is waiting, must not reach key[0] below.
        if (key.size() != 1) continue;
        const int16_t state = list().marks[static_cast<size_t>(frame::selection_cursor_variable())];
        switch (key[0]) {
        case 27: names_done();
        case '1':
        case 29: set_cursor_state(kNoChange); break;
        case '2':
        case 28: edit_one_name(0); break;
        case 30:
            // A variable still marked kNotEntered cannot be stepped over: its name is asked first,
            // and edit_one_name makes the step afterwards. Any other state lets the cursor move at
            // once.
            if (state == kNotEntered) edit_one_name(-1);
            else frame::selection_cursor_up();
            break;
        case 31:
        case 13:
            if (state == kNotEntered) edit_one_name(1);
            else frame::selection_cursor_down();
            break;
        default: break;
        }
    }
}

// The save could not be completed.
[[noreturn]] void on_save_failure()
{
    form().set_pointer(kova::Pointer::Normal);
    frame::close_open_files();
    kova::message_box("新しいデータファイルの保存は失敗しました" + analyses::last_write_failure(),
                      kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
    frame::set_error_exit(frame::on_system_error);
    frame::ask_restart();
}

// Handed to the save as a callback, like on_save_failure, so the note is drawn when the save calls
// for it and not by save_new_data_set itself.
void show_saving_note()
{
    frame::clear_form();
    form().locate(29, 11);
    form().color(7, 0);
    form().print("データファイルの保存中");
}

}  // namespace

void edit_variable_names()
{
    kova::data::DataSet& d = frame::state.data;
    // One slot more than there are variables, so that the variable number can be the index.
    std::vector<int16_t> states(static_cast<size_t>(d.variables) + 1, kNoChange);
    for (int i = 1; i <= d.variables; ++i) {
        std::string& name = name_of(i);
        // A name holding one of these marks is dropped whole and not just stripped of the mark:
        // "a.b" of variable 2 turns into "var2".
        if (name.find_first_of(".':;") != std::string::npos) name.clear();
        if (name.empty()) name = var_name(i);
        // The search finds "var" anywhere in the name, so a name such as "variance" also starts as
        // not entered and is asked when the cursor leaves it by the step keys.
        states[static_cast<size_t>(i)] = name.find("var") != std::string::npos ? kNotEntered : kNoChange;
    }
    frame::clear_screen();
    st.name_heading = "変数名ファイルの変更･確認 <1:修正無 2:要修正>" + std::string(10, ' ') + "(S/N=" +
                      kova::print_form(static_cast<int>(d.samples)) + ")";
    frame::VariableSelection& s = list();
    s.marks = states;
    // c_str() points into st.name_heading, so that string must not be changed while the pointer is
    // in use.
    s.heading = st.name_heading.c_str();
    s.state_texts = {" 未入力 ", " 修正無 ", " 要修正 "};
    s.hint = "矢印・数字キーで変更≫ 終了 (Esc)";
    s.end_caption = "終了";
    s.without_all_button = true;
    s.key_loop = name_key_loop;
    frame::draw_selection_screen();
}

void save_new_data_set()
{
    frame::clear_form();
    list() = frame::VariableSelection{};
    // The path of the loaded set is used here, so the loaded set may be emptied only after this
    // call. The resets below then drop the source, the working copy, the new columns and the
    // frame's set before the menu returns.
    analyses::save_data_set_with_dialog(frame::state.data, st.loaded.path, on_save_failure, show_saving_note);
    st.loaded = kova::data::DataSet{};
    st.working = kova::data::DataSet{};
    st.new_columns.clear();
    st.new_names.clear();
    frame::state.data = kova::data::DataSet{};
    show_method_menu();
}

}  // namespace kovacase
