// Item 1: the unpaired two-by-two table test: Fisher's exact probabilities
// and the chi-square with and without Yates' correction.
#include "kovajobs.h"

#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kovajobs {

namespace {

constexpr const char* kTitle = "★ 対応のない２×２分割表の検定";

kova::Form& form() { return frame::main_form(); }

void draw_table_frame()
{
    const bool test_reading = st.sensitivity_mode == 1;
    const char* rows[] = {"      │        疾  病      │", "      │     (-)       (+)  │", "───┼──────────┼───",
                          test_reading ? "検(-) │      X1        X2  │      " : "曝(-) │      X1        X2  │      ",
                          test_reading ? "査(+) │      X3        X4  │      " : "露(+) │      X3        X4  │      ",
                          "───┼──────────┼───", "      │                    │      "};
    for (int i = 0; i < 7; ++i) print_at(6, 2 + i, rows[i], 7);
    const char* notes[] = {"Fisher直接確率とχ2値の他、", "Odds比［＝(X1･X4)／(X2･X3)］", "とその信頼区間も算出されます",
                           test_reading ? "D=疾病、T=検査結果(+有、-無)" : "D=疾病、E=曝露因子(+有、-無)"};
    for (int i = 0; i < 4; ++i) print_at(49, 4 + i, notes[i], 14);
}

float enter_cell(int cell)
{
    const int row = cell <= 2 ? 5 : 6, column = cell % 2 == 1 ? 20 : 30;
    const std::string label = "X" + std::to_string(cell);
    float value = -1;
    while (value < 0) {
        print_at(column, row, label, 3);
        form().locate(10, 11);
        value = static_cast<float>(std::floor(kova::val(form().line_input("Ｘ" + std::to_string(cell) + "  =   "))));
        print_at(10, 11, std::string(30, ' '), 7);
    }
    print_at(column - 3, row, kova::format_using("#####", value), 7);
    return value;
}

void print_total(int column, int row, double total) { print_at(column, row, kova::format_using("######", total), 7); }

}  // namespace

void two_by_two_test()
{
    frame::clear_screen();
    print_at(0, 0, kTitle, 5);
    st.sensitivity_mode = 0;
    print_at(40, 21, "感度・特異度を算出しますか (Yes/No) ?", 7);
    std::string key;
    while (key.empty()) key = kova::inkey();
    if (key == "Y" || key == "y") st.sensitivity_mode = 1;
    print_at(0, 21, std::string(78, ' '), 7);
    draw_table_frame();
    float* x = st.cells;
    for (int cell = 1; cell <= 4; ++cell) {
        x[cell] = enter_cell(cell);
        if (cell == 2) print_total(36, 5, x[1] + x[2]);
        if (cell == 3) print_total(16, 8, x[1] + x[3]);
    }
    print_total(36, 6, x[3] + x[4]);
    print_total(26, 8, x[2] + x[4]);
    print_total(36, 8, double(x[1]) + x[2] + x[3] + x[4]);
    two_by_two_analysis();
}

void two_by_two_analysis()
{
    const float* x = st.cells;
    const int negative = static_cast<int>(std::count_if(x + 1, x + 5, [](float v) { return v < 0; }));
    const int zero = static_cast<int>(std::count(x + 1, x + 5, 0.0f));
    if (negative > 0) refuse_table("負の度数があるため、この表は計算できません");
    if (zero > 1) refuse_table("度数が０のセルが" + std::to_string(zero) + "つあるため、この表は計算できません");

    const char* row = st.sensitivity_mode == 1 ? "T" : "E";
    std::vector<std::string> block = {
        std::string(kTitle) + " (Fisher直接確率とχ2検定)",
        "",
        "         │  D (-)  D (+)  ",
        "   ───┼────────",
        kova::format_using(std::string("    ") + row + " (-)│###### ######   ", {double(x[1]), double(x[2])}),
        kova::format_using(std::string("    ") + row + " (+)│###### ######   ", {double(x[3]), double(x[4])}),
        "",
    };
    const Fisher fisher = fisher_exact(st.cells);
    if (fisher.computed) print_at(25, 15, fisher_two_sided_text(fisher), 7);
    for (std::string& l : fisher_lines(fisher)) block.push_back(std::move(l));

    const ChiSquares chi = two_by_two_chi_squares(st.cells);
    const std::string plain = "χ2         =" + chi_square_text(chi.plain);
    const std::string corrected = "χ2 (Yates) =" + chi_square_text(chi.yates);
    print_at(25, 17, plain, 7);
    print_at(25, 18, corrected, 7);
    block.push_back(std::string(8, ' ') + plain);
    block.push_back(std::string(8, ' ') + corrected);
    block.push_back("");
    two_by_two_estimates(block);
    block.push_back("");
    write_result_block(block);
    if (st.current_item == 3) mxn_continuation();
    if (ask_continue()) frame::transfer(two_by_two_test);
    show_menu_screen();
}

}  // namespace kovajobs
