// Item 4: the Mantel-Haenszel method over strata of two-by-two tables typed
// one by one: the continuity-corrected chi-square, the common odds ratio and
// its 95 % interval. One stratum goes to the two-by-two test.
#include "kovajobs.h"

#include "arrays.h"
#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovajobs {

namespace {

constexpr const char* kTitle = "◆ Mantel-Haenszel 法";
constexpr const char* kPattern[] = {"            結果因子     ", "  発      (－)     (＋)  ",
                                    "  症 (-)   X1   |   X2   ", "  因    --------+--------",
                                    "  子 (+)   X3   |   X4   "};
constexpr const char* kExplanation[] = {"交絡因子の影響を取り除くために", "左の形式の層別化したデータ（例",
                                        "えば年齢階級別データ）を複数個", "作成し、全体として有意な因果関",
                                        "係があるかどうか推定する　　　"};
constexpr const char* kNotComputed = "計算ができません！！";

kova::Form& form() { return frame::main_form(); }

void blank_row(int row) { print_at(0, row, std::string(78, ' '), 7); }

void draw_first_screen()
{
    frame::clear_screen();
    print_at(0, 0, kTitle, 5);
    for (int i = 0; i < 5; ++i) {
        print_at(0, 2 + i, std::string(kPattern[i]) + std::string(18, ' '), 7);
        print_at(43, 2 + i, kExplanation[i], 14);
    }
}

// One cell of a stratum at its prompt, as typed; a negative value is asked
// again.
float enter_cell(int cell, int column, int row)
{
    for (;;) {
        form().locate(column, row);
        const float value = static_cast<float>(kova::val(form().line_input("Ｘ" + std::to_string(cell) + "  =   ")));
        if (value >= 0) return value;
        print_at(column, row, std::string(30, ' '), 7);
    }
}

// The four cells of stratum s into its column of the table; false when the
// user gives the test up at a stratum of fewer than 2 cases.
bool enter_stratum(kova::Mat<float>& table, int s)
{
    kova::Form& f = form();
    for (;;) {
        print_at(10, 9, "第", 7);
        f.color(3, 2);
        f.print(kova::print_form(s));
        f.color(7, 2);
        f.print("層別データの四分表");
        table(1, s) = enter_cell(1, 16, 13);
        table(2, s) = enter_cell(2, 46, 13);
        blank_row(17);
        blank_row(19);
        table(3, s) = enter_cell(3, 16, 15);
        table(4, s) = enter_cell(4, 46, 15);
        if (double(table(1, s)) + table(2, s) + table(3, s) + table(4, s) >= 2) break;
        kova::beep();
        print_at(40, 17, "総和が小さすぎて計算出来ません", 3);
        if (kova::message_box("中断しますか", kova::Buttons::YesNo, kova::Icon::Question, frame::state.program_label) ==
            kova::Answer::Yes)
            return false;
        blank_row(13);
        blank_row(15);
    }
    blank_row(13);
    blank_row(15);
    blank_row(9);
    return true;
}

// The whole number of strata, confirmed with "y"; below 1 the restart
// question, 1 the two-by-two test.
int16_t ask_strata()
{
    for (;;) {
        draw_first_screen();
        form().locate(10, 9);
        const double k = std::floor(kova::val(form().line_input("層別化した層の数は  ")));
        if (k < 1) frame::ask_restart();
        if (k == 1) frame::transfer(two_by_two_test);
        const int16_t strata = kova::to_int16(k);
        print_at(40, 21, ">> 宜しいですね (y/n) ?", 2);
        form().set_menu_enabled("MENU4", true);
        form().set_menu_enabled("MENU3", true);
        const bool confirmed = wait_for_yes_no();
        blank_row(21);
        if (confirmed) return strata;
    }
}

void write_report(const kova::Mat<float>& table, const MantelHaenszel& r)
{
    std::vector<std::string> block = {kTitle, ""};
    for (const char* line : kPattern) block.push_back(std::string(10, ' ') + line);
    block.push_back("");
    for (int s = 1; s <= table.cols(); ++s) {
        block.push_back("    第" + kova::print_form(s) + "層別化データ");
        for (int i : {1, 3})
            block.push_back(std::string(10, ' ') + "X" + std::to_string(i) + "=" +
                            kova::format_using("##########", table(i, s)) + std::string(10, ' ') + "X" +
                            std::to_string(i + 1) + "=" + kova::format_using("##########", table(i + 1, s)));
        block.push_back("");
    }
    // A sum of R, S or V of 0 (no stratum with both cells of a diagonal)
    // leaves the ratio and the chi-square without a value.
    if (!r.computed) {
        print_at(13, 15, kNotComputed, 7);
        block.push_back(std::string(10, ' ') + kNotComputed);
    } else {
        print_at(13, 15, mantel_haenszel_chi_line(r), 7);
        print_at(13, 17, mantel_haenszel_odds_line(r), 7);
        for (std::string& l : mantel_haenszel_lines(r)) block.push_back(std::move(l));
    }
    block.push_back("");
    block.push_back("");
    write_result_block(block);
}

}  // namespace

void mantel_haenszel_test()
{
    const int16_t strata = ask_strata();
    kova::Mat<float> table(4, strata);
    bool entered = true;
    for (int s = 1; s <= strata && entered; ++s) entered = enter_stratum(table, s);
    if (entered) {
        write_report(table, mantel_haenszel(table));
    }
    if (ask_continue()) frame::transfer(mantel_haenszel_test);
    show_menu_screen();
}

}  // namespace kovajobs
