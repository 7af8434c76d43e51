// Items of the data editor's editing menu that change the current
// variable's values in place: rounding at a decimal place, arithmetic with
// a typed constant, and the product or quotient with another variable.
#include "edit_menu_operations.h"

#include "forms.h"
#include "kovatevi.h"
#include "number_text.h"
#include "question_dialogs.h"

#include <cmath>
#include <string>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

const char* const kPlaces[] = {" 取消 ", "第１位", "第２位", "第３位", "第４位"};

void show_place(int choice)
{
    kova::Form& f = main_form();
    f.locate(28, 13);
    f.print(kPlaces[choice]);
}

// The decimal place chosen with the arrow keys or the buttons (0: cancel).
int choose_place()
{
    kova::Form& f = main_form();
    print_in_colour(19, 20, 2, "小数点以下、第何位を四捨五入しますか ?");
    editor_show_button3();
    f.control("BUTTON3").set_caption("↑");
    f.control("BUTTON2").set_caption("↓");
    f.control("BUTTON1").set_caption("実行");
    f.set_pointer(kova::Pointer::Normal);
    f.locate(0, 13);
    f.print("    四捨五入する位置：");
    int choice = 1;
    show_place(choice);
    const std::string up(1, char(30)), down(1, char(31)), enter(1, char(13));
    for (;;) {
        const std::string a = wait_for_answer({"run", "down", "up"}, {{up, "up"}, {down, "down"}, {enter, "run"}});
        if (a == "run") break;
        choice = a == "up" ? (choice + 4) % 5 : (choice + 1) % 5;
        show_place(choice);
    }
    editor_hide_button3();
    return choice;
}

}  // namespace

void round_decimals(EditMenu& m)
{
    kova::Form& f = main_form();
    const int choice = choose_place();
    if (choice == 0) return clear_prompt_rows();
    f.set_pointer(kova::Pointer::Hourglass);
    // Half up towards plus infinity; the missing codes are whole numbers
    // and stay as they are.
    const double scale = std::pow(10.0, choice - 1);
    float* x = m.column();
    for (int i = 1; i <= m.data().samples; ++i)
        x[i] = static_cast<float>(std::floor(static_cast<double>(x[i]) * scale + 0.5) / scale);
    clear_prompt_rows();
    f.set_pointer(kova::Pointer::Normal);
}

void arithmetic_with_constant(EditMenu& m, int16_t op)
{
    kova::Form& f = main_form();
    print_in_colour(19, 20, 0, std::string(operation_word(op)) + "する数値は");
    f.locate(44, 20);
    const float c = static_cast<float>(kova::val(f.line_input("")));
    clear_prompt_rows();
    // Adding 0 or multiplying by 1 is nothing to do, and there is no
    // division by 0; a constant beyond the range of a single would turn
    // the values into infinities.
    if (c == 0 || (op >= 3 && c == 1) || !std::isfinite(c)) return;
    kovatevi::zora(m.data().samples, op, c, m.column());
}

void multiply_divide_by_variable(EditMenu& m)
{
    const std::string answer = ask_on_row_20("特定変数を①乗算しますか、②除算しますか ?", {"取消", "２", "１"}, {"0", "2", "1"},
                                             {{"0", "0"}, {"1", "1"}, {"2", "2"}, {std::string(1, char(13)), "0"}});
    if (answer == "0") return;
    const int16_t op = answer == "1" ? 3 : 4;
    const int16_t other = choose_other_variable(m, op);
    // No variable chosen: nothing is changed.
    if (other < 1 || other > m.data().variables) {
        draw_edit_menu_header(m);
        draw_edit_menu_items(m);
        return;
    }
    if (op == 4) {
        int16_t zeros = 0;
        kovatevi::zoro(m.data().samples, m.data().column(other), zeros);
        if (zeros > 0) {
            edit_message(m, "０が含まれているため、実行できません", kova::Icon::Stop);
            return clear_prompt_rows();
        }
    }
    combine_with_variable(m, op, other);
}

}  // namespace kova::data
