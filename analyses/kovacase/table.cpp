// The unpaired analysis: the M x 2 table of categories by group with its
// chi-square test, then the 2 x 2 table of (-) against (+) with the
// chi-square tests, the odds ratio and the relative risks of both cohort
// readings.
#include "kovacase.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "method.h"
#include "report.h"
#include "statistic_mask.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string mask(const char* m, double v) { return kova::format_statistic(m, v); }
// Counts, codes and degrees of freedom as the mask shows them.
std::string whole(const char* m, double v) { return kova::format_using(m, v); }


// The result text appended, the whole of it shown at the question.
[[noreturn]] void end_table_analysis(const std::vector<std::string>& block)
{
    frame::append_result(block);
    form().print_line();
    show_result_text();
    frame::ask_yes_no("この解析を続けますか ?");
    hide_result_text();
    if (frame::state.reply_text != "y") frame::end_program();
    choose_pair_again();
}

std::string heading_line()
{
    return blanks(11) + "カテゴリ－番号" + blanks(9) + "対照群" + blanks(9) + "患者群";
}

// The 2 x 2 table collapsed from the categories and its estimates.
[[noreturn]] void analyse_two_by_two(std::vector<std::string>& r, int top)
{
    r.push_back(blanks(16) + "患者対照研究 [ (-) = 0, (+) = 1 or over ]");
    r.push_back(separator_line());
    r.push_back(heading_line());
    r.push_back(separator_line());
    for (int k = 2; k <= top; ++k)
        for (int j = 1; j <= 2; ++j) st.category_table[1][j] = static_cast<int16_t>(st.category_table[1][j] + st.category_table[k][j]);
    auto& t = st.category_table;
    r.push_back(blanks(13) + "( - )" + blanks(14) + whole("######   ", t[0][1]) + whole("      ######", t[0][2]));
    r.push_back(blanks(13) + "( + )" + blanks(14) + whole("######   ", t[1][1]) + whole("      ######", t[1][2]));
    r.push_back(separator_line());
    const float a = t[0][1], b = t[0][2], c = t[1][1], d = t[1][2];
    double product = 0;
    const double yates = yates_chi_square(a, b, c, d, product);
    if (product == 0) {
        r.push_back("");
        end_table_analysis(r);
    }
    // Printed as formed, with more digits than a single holds; the P texts
    // from the singles.
    const double plain = plain_chi_square(a, b, c, d);
    r.push_back(blanks(14) + "χ2値       = " + mask("#######.### ", plain) +
                chi_square_p_text(static_cast<float>(plain), 1));
    r.push_back(blanks(14) + "χ2値(Yates)= " + mask("#######.### ", yates) +
                chi_square_p_text(static_cast<float>(yates), 1));
    r.push_back(blanks(14) + "自由度　     = " + whole("    #######", 1));
    r.push_back("");
    const OddsRatio o = odds_ratio_interval(a, b, c, d);
    // Limits in fields of nine: three significant digits of a limit far below 1.
    r.push_back(blanks(14) + "Odds 比      = " + mask("########.##", o.odds) + (o.zero_cell ? " (近似値) " : blanks(10)) +
                "[ 95% 信頼区間  " + mask("######.## ～", o.lower) + mask("######.## ", o.upper) + "]");
    r.push_back("");
    if (a * b * c * d == 0) {
        r.push_back("");
        end_table_analysis(r);
    }
    r.push_back(blanks(14) + "Cohort studyの場合       <対照群＝「非曝露群」、患者群＝「曝露群」>");
    r.push_back("");
    r.push_back(relative_risk_line(relative_risk(a, b, c, d)));
    r.push_back("");
    r.push_back(blanks(14) + "Cohort studyの場合       < (-)＝「非曝露群」、(+)＝「曝露群」>");
    r.push_back("");
    r.push_back(relative_risk_line(relative_risk(a, c, b, d)));
    r.push_back("");
    r.push_back("");
    end_table_analysis(r);
}

}  // namespace

void analyse_category_table()
{
    form().cls();
    print_pair_lines();
    form().print_line(blanks(18) + "患者対照研究");
    form().print_line(separator_line());
    form().print_line(blanks(11) + "カテゴリ－番号       対照群        患者群");
    form().print_line(separator_line());
    const int low = static_cast<int>(std::nearbyint(st.category_min));
    const int top = static_cast<int>(std::nearbyint(st.category_max));
    auto& t = st.category_table;
    for (int k = low; k <= top; ++k)
        form().print_line(blanks(12) + whole("###", k) + blanks(15) + whole("######   ", t[k][1]) + whole("     ######", t[k][2]));
    const CategoryMargins m = category_margins(t, low, top);
    form().print_line(separator_line());
    if (m.n == 0 || m.empty_row) choose_pair_again();
    if (m.column_total[1] == 0 || m.column_total[2] == 0) {
        kova::message_box("一方の群にデータがないため計算できません", kova::Buttons::Ok, kova::Icon::None,
                          frame::state.program_label);
        choose_pair_again();
    }
    const double chi = category_chi_square(t, low, top, m);
    const float df = st.category_max - st.category_min;
    form().print_line(blanks(14) + "χ2値        = " + mask("#######.### ", chi) + chi_square_p_text(chi, df));
    form().print_line(blanks(14) + "自由度　   = " + whole("    #######", df));
    form().print_line();
    form().print_line();

    std::vector<std::string> r;
    if (!(st.category_min == 0 && st.category_max == 1)) {
        r.push_back(blanks(21) + "患者対照研究");
        r.push_back(separator_line());
        r.push_back(heading_line());
        r.push_back(separator_line());
        for (int k = low; k <= top; ++k)
            r.push_back(blanks(14) + whole("##", k) + blanks(16) + whole("######   ", t[k][1]) + whole("      ######", t[k][2]));
        r.push_back(separator_line());
        r.push_back(blanks(14) + "χ2値        = " + mask("#######.### ", chi) + chi_square_p_text(chi, df));
        r.push_back(blanks(14) + "自由度　     = " + whole("    #######", df));
        r.push_back("");
    }
    if (!(st.category_min == 0 && st.category_max >= 1)) end_table_analysis(r);
    analyse_two_by_two(r, top);
}

}  // namespace kovacase
