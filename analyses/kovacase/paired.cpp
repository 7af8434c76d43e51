// The paired study: matched pairs split into (-) and (+) at a boundary, the
// paired 2 x 2 table, the McNemar test with its exact binomial P, and the
// matched odds ratio with its exact interval.
#include "kovacase.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "mask.h"
#include "method.h"
#include "number_text.h"
#include "value_print_text.h"
#include "report.h"
#include "statistic_mask.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string mask(const char* m, double v) { return kova::format_statistic(m, v); }
// Counts and codes as the mask shows them.
std::string whole(const char* m, double v) { return kova::format_using(m, v); }

// The four cells of the paired table: a and d are the pairs that agree, both (-) and both (+), and
// b has the case (-) with the control (+). Only b and c enter the McNemar test and the odds ratio
// c / b. `reversed` records that the user made the higher categories the (-) side.
struct Paired {
    float boundary = 0;
    int16_t a = 0, b = 0, c = 0, d = 0;  // c: the case (+) with the control (-)
    bool reversed = false;
};

// The boundary asked on its line until it lies in [minimum, maximum).
float ask_paired_boundary()
{
    const float lo = st.category_min, hi = st.category_max;
    // With the categories 0 and 1 there is only one way to split, so nothing is asked.
    if (lo == 0 && hi == 1) return 0;
    form().print_line("    カテゴリ－の区間は [ " + analyses::value_print_text(lo) + " - " + analyses::value_print_text(hi) + " ] です");
    form().print_line("    ２区分で計算しますので、最初の区分の上限値を指定して下さい");
    for (;;) {
        form().print("        境界値（上限値）は  ");
        const float c = static_cast<float>(kova::val(form().line_input("")));
        // The upper end is refused because the boundary belongs to the lower class and the upper
        // one would be left empty. For 0 to 3 the answers 0, 1 and 2 pass, and 3 is asked again.
        if (c >= lo && c < hi) return c;
        frame::erase_previous_line();
    }
}

std::string category_list(int from, int to)
{
    std::string out;
    // Each number takes two places and a comma, the last one too: 0 to 1 gives " 0, 1,". The list
    // is empty when `from` exceeds `to`.
    for (int k = from; k <= to; ++k) out += whole("##,", k);
    return out;
}

// The table on the screen and in the result text, the tests and the odds ratio.
void report_paired_table(const Paired& p)
{
    const std::string dashes = blanks(14) + std::string(31, '-');
    form().cls();
    print_pair_lines();
    for (const std::string& l :
         {blanks(19) + "対応のある患者対照研究", dashes, blanks(31) + "対  照  ", blanks(27) + "( - )    ( + )", dashes,
          blanks(14) + " 患   ( - )  " + whole("#####", p.a) + whole("    #####", p.b),
          blanks(14) + " 者   ( + )  " + whole("#####", p.c) + whole("    #####", p.d), dashes,
          blanks(21) + "( - ) :影響因子なし", blanks(21) + "( + ) :影響因子あり", std::string()})
        form().print_line(l);
    // Computed once and used for both the screen and the result text, so the two cannot disagree.
    const McNemar mcnemar = mcnemar_test(p.b, p.c);
    const double chi = mcnemar.chi;
    if (!mcnemar.computable) {
        form().print_line(blanks(15) + "McNemar検定 :  χ2値 算出できない！");
    } else {
        form().print_line(blanks(15) + "McNemar検定 :  χ2値 = " + mask("#####.###", chi) + chi_square_p_text(chi, 1));
    }
    // With b at 0 the division is impossible and the screen leaves the ratio out. With c = 12 and
    // b = 4 it shows 3. The result text instead goes through matched_odds_ratio, which has
    // separate kinds for such cases.
    if (p.b != 0) {
        form().print_line(blanks(15) + "Odds比        = " + mask("#####.###", static_cast<float>(p.c) / p.b));
        form().print_line();
    }

    std::vector<std::string> r = {blanks(21) + "対応のある患者対照研究", dashes, blanks(31) + "　対　照",
                                  blanks(29) + "( - )    ( + )", dashes,
                                  blanks(15) + "患   ( - )  " + whole("#####", p.a) + whole("    #####", p.b),
                                  blanks(15) + "者   ( + )  " + whole("#####", p.c) + whole("    #####", p.d), dashes};
    const int low = static_cast<int>(std::nearbyint(st.category_min));
    const int top = static_cast<int>(std::nearbyint(st.category_max));
    const int cut = static_cast<int>(std::nearbyint(p.boundary));
    // The labels follow the swap made in paired_case_control. For categories 0 to 3 cut at 1, (-)
    // lists 0 and 1 and (+) lists 2 and 3; reversed, the two lists change places.
    const std::string minus = p.reversed ? category_list(cut + 1, top) : category_list(low, cut);
    const std::string plus = p.reversed ? category_list(low, cut) : category_list(cut + 1, top);
    r.push_back(blanks(14) + "(-):影響因子なし ･･･[カテゴリ－番号]" + minus);
    r.push_back(blanks(14) + "(+):影響因子あり ･･･[カテゴリ－番号]" + plus);
    r.push_back("");
    r.push_back("");
    for (const std::string& l : mcnemar_lines(mcnemar)) r.push_back(l);
    r.push_back("");
    for (const std::string& l : matched_odds_ratio_lines(matched_odds_ratio(p.b, p.c))) r.push_back(l);
    r.push_back("");
    r.push_back("");
    frame::append_result(r);
}

bool asked_on_result_box(const char* question)
{
    show_result_text();
    frame::ask_yes_no(question);
    hide_result_text();
    // Only the reply "y" counts as yes; whatever else is in reply_text is taken as no. The result
    // box is hidden before the answer is looked at, so it is gone on either path.
    return frame::state.reply_text == "y";
}

}  // namespace

// Needs the pair, the joint category range, group_count and sample_count already set by the pair
// choice. It asks the boundary, counts the pairs, lets the user turn the two classes round,
// reports, and then offers another boundary or another pair.
void paired_case_control()
{
    frame::clear_screen();
    Paired p;
    p.boundary = ask_paired_boundary();
    frame::set_error_exit(frame::on_system_error);
    const bool one_set = st.group_count == 1;
    float* control = st.control_group.column(st.control_variable);
    // With one data set both columns lie in control_group; with two, the case column comes from
    // case_group and is matched to the controls row by row.
    float* cases = (one_set ? st.control_group : st.case_group).column(st.case_variable);
    int16_t error = 0;
    kovasexi::tabl(st.sample_count, p.boundary, control, cases, p.a, p.b, p.c, p.d, error);
    if (error != 0) {
        kova::message_box("計算間違い！！", kova::Buttons::Ok, kova::Icon::Question, frame::state.program_label);
        frame::ask_restart();
    }
    form().print_line("        小さい数値の区分が「影響因子なし ( - )」");
    form().print_line("        大きい数値の区分が「影響因子あり ( + )」");
    frame::ask_yes_no("上記の区分で宜しいですか ?");
    frame::clear_screen();
    // Turning the classes round exchanges (-) and (+) for cases and controls together, so a trades
    // with d and b with c. Cells 10, 4, 12, 6 become 6, 12, 4, 10, and the odds ratio of 12/4 = 3
    // becomes 4/12 = 0.333.
    if (frame::state.reply_text == "n") {
        p.reversed = true;
        std::swap(p.a, p.d);
        std::swap(p.b, p.c);
    }
    report_paired_table(p);
    // Neighbouring categories, such as 1 and 2, can be split in one way only, so another boundary
    // is offered only for a wider or narrower range than 1.
    if (st.category_max - st.category_min != 1 && asked_on_result_box("区間を変えて検討しますか ?"))
        frame::transfer(paired_case_control);
    // choose_pair_again does not come back, so the program ends only after this question is
    // declined.
    if (asked_on_result_box("異なる変数で検討しますか ?")) choose_pair_again();
    frame::end_program();
}

}  // namespace kovacase
