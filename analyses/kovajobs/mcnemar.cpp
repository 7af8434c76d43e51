// Item 2: the McNemar test of matched pairs, with the exact binomial
// probability and the matched-pairs odds ratio with its exact interval.
#include "kovajobs.h"

#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "narrow_field.h"
#include "number_text.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovajobs {

namespace {

// Serves twice: as the heading of the entry screen and as the first line of the block written to
// the results.
constexpr const char* kTitle = "▼ McNemar検定 (対応のあるχ2検定)";

kova::Form& form() { return frame::main_form(); }

void draw_entry_table()
{
    const char* table[][2] = {{"3", "          対  照  群 "}, {"4", "         ( - )  ( + )"},
                              {"6", "患 (-)    X11    X21 "}, {"7", "者                   "},
                              {"8", "群 (+)    X12    X22 "}};
    for (auto& line : table) print_at(2, std::stoi(line[0]), line[1], 7);
    const char* notes[] = {"McNemar 検定は、対応のある患者", "・対照群間において、要因Ａが両",
                           "群で有意に異なっているかどうか", "を検討(χ2検定)する手法です"};
    for (int i = 0; i < 4; ++i) print_at(43, 4 + i, notes[i], 14);
    print_at(26, 10, "総ペアー数", 7);
    kova::Form& f = form();
    // The rules use the form's drawing coordinates, not the columns and rows of print_at(), so
    // moving the table means changing both sets of numbers.
    f.line(16, 99, 192, 99, 7);
    f.line(76, 54, 76, 171, 7);
    f.line(76, 171, 288, 171, 7);
    f.line(192, 99, 192, 198, 7);
    print_at(4, 15, "ペアー数", 4);
}

// One cell: its label in the table, then a whole number of at least 0 typed
// on row 15; the value replaces the label's left neighbour.
float enter_cell(const char* label, int column, int row)
{
    print_at(column, row, label, 14);
    // Starting below 0 makes the loop ask at least once.
    float value = -1;
    while (value < 0) {
        form().locate(12, 15);
        // Rounding down comes before the sign test: 2.7 is taken as 2, while -0.5 becomes -1 and
        // is asked for again.
        value = static_cast<float>(std::floor(kova::val(form().line_input(std::string(label) + " = "))));
    }
    print_at(12, 15, std::string(20, ' '), 7);
    // Five characters from one column left of the label cover all three letters of it, so the
    // number stands in its place.
    print_at(column - 1, row, kova::format_using("#####", value), 3);
    return value;
}

// Exact limits of the proportion x12 / (x12 + x21), 2.5 % in each tail,
// turned into odds.
}  // namespace

void mcnemar_test()
{
    frame::clear_screen();
    print_at(0, 0, kTitle, 5);
    draw_entry_table();
    // Entry runs down the first column and then the second. The columns 12 and 19 must match where
    // draw_entry_table() put the labels.
    const float x11 = enter_cell("X11", 12, 6);
    const float x12 = enter_cell("X12", 12, 8);
    const float x21 = enter_cell("X21", 19, 6);
    const float x22 = enter_cell("X22", 19, 8);
    print_at(0, 15, std::string(60, ' '), 7);
    // This check has to come before mcnemar(), which divides by x12 + x21; with both at 0 its
    // numerator is 1 and the quotient is not finite.
    if (x12 + x21 == 0) refuse_table("不一致の対 (X12, X21) がともに０のため、McNemar 検定は計算できません");

    // Only the discordant pairs enter the test; x11 and x22 are used just for the printed table
    // and the total.
    const McNemar r = mcnemar(x12, x21);
    const std::string chi_text = chi_square_text(r.chi);
    print_at(15, 17, "χ2値 (McNemar 検定)  =" + chi_text, 7);

    std::vector<std::string> block = {
        kTitle,
        "",
        "         │  　対　照　群　",
        "         │   (-)     (+)  ",
        "   ───┼────────┐",
        kova::format_using("   患 (-)│######  ######  │", {double(x11), double(x21)}),
        "   者    │                │",
        kova::format_using("   群 (+)│######  ######  │", {double(x12), double(x22)}),
        "         └────────┼────",
        kova::format_using("                         　│######", double(x11) + x21 + x12 + x22),
        "",
        "   McNemar 検定：     χ2値  =" + chi_text,
    };
    // Above 10000 discordant pairs exact_computed stays false, and neither the results nor row 19
    // of the screen gets a line for the exact probability.
    if (r.exact_computed) {
        block.push_back(analyses::exact_p_statistic("   McNemar exact test： 直接確率 =  ##.#######", r.exact_p));
        print_at(15, 19, analyses::exact_p_statistic("McNemar 直接確率        =    ##.#######", r.exact_p), 7);
    }
    for (std::string& l : mcnemar_odds_lines(r)) block.push_back(l);
    block.push_back("");
    block.push_back("");
    write_result_block(block);
    // Going on starts this screen afresh for another table; otherwise the menu is drawn again.
    if (ask_continue()) frame::transfer(mcnemar_test);
    show_menu_screen();
}

}  // namespace kovajobs
