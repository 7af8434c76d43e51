// Item 1: the unpaired two-by-two table test: Fisher's exact probabilities
// and the chi-square with and without Yates' correction.
#include "kovajobs.h"

#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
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
constexpr float kFisherLargestCell = 5000;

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

// "P = 0.0123456    (side)"; a probability that would show as 0.0000000
// is "P<0.0000001" in the same width.
std::string exact_p_text(double p, const char* side)
{
    if (p < 0.00000005) return std::string("P<0.0000001      ") + side;
    return kova::format_using(std::string("P = #.#######    ") + side, p);
}

// Fisher's lines: the smallest cell first (the first on ties), the table
// turned so that the cell comes first.
void fisher_lines(std::vector<std::string>& block)
{
    const float* x = st.cells + 1;
    const int smallest = static_cast<int>(std::min_element(x, x + 4) - x);
    const int order[4][4] = {{0, 1, 2, 3}, {1, 3, 0, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
    const auto cell = [&](int i) { return static_cast<int16_t>(x[order[smallest][i]]); };
    const int16_t a = cell(0), b = cell(1), c = cell(2), d = cell(3);
    std::vector<double> work(static_cast<size_t>(std::max(a + b, a + c)) + 1);
    double one_sided = 0, two_sided = 0;
    kova_dll::fish(a, b, c, d, work.data(), one_sided, two_sided);
    if (two_sided < one_sided) return;
    if (one_sided < 0) one_sided = 0;
    block.push_back("   直接確率 " + exact_p_text(one_sided, "(片側検定)"));
    const std::string two = "直接確率 " + exact_p_text(two_sided, "(両側検定)");
    print_at(25, 15, two, 7);
    block.push_back("   " + two);
    block.push_back("");
}

std::string chi_square_line(const char* label, double chi)
{
    return std::string(label) + kova::format_nonzero(choose_value_mask(chi), chi) + "    " +
           frame::p_value_text(chi_square_p(static_cast<float>(chi), 1));
}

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
    if (negative > 0 || zero > 1) show_menu_screen();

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
    if (*std::max_element(x + 1, x + 5) <= kFisherLargestCell) fisher_lines(block);

    double chi = 0, yates = 0, denominator = 0;
    kovasexi::mett(x[1], x[2], x[3], x[4], chi);
    kovasexi::mets(x[1], x[2], x[3], x[4], denominator, yates);
    const std::string plain = chi_square_line("χ2         =", chi);
    const std::string corrected = chi_square_line("χ2 (Yates) =", yates);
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
