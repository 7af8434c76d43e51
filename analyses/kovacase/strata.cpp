// The Mantel-Haenszel analysis, second half: one 2 x 2 table per stratum
// with the running totals, the pooled chi-square and common odds ratio with
// its interval, the crude table's Yates chi-square and odds ratio, and the
// closing questions.
#include "kovacase.h"

#include "forms.h"
#include "frame.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "method.h"
#include "number_text.h"
#include "report.h"
#include "value_print_text.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

using Cells = StratumCells;

constexpr const char* kStratumMask = "       ###### | ###### ";
constexpr const char* kStratumRule = "      --------+--------";

std::string cell_pair(const char* mask, float left, float right) { return kova::format_using(mask, {left, right}); }

// Stratum s counted into its cells and shown on rows 14 to 18, the running
// totals beside it from the second stratum on.
Cells count_stratum(int16_t s, Cells& crude)
{
    const int16_t k = st.stratum_count;
    float counting[5] = {};  // rows 1 to 4: cases (+), controls (+), cases (-), controls (-)
    const int16_t x = st.exposure_variable, z = st.stratifying_variable;
    kovatevi::mmh1(st.control_count, s, st.exposure_boundary, st.control_group.column(x),
                   st.control_group.column(z), st.stratum_bounds, counting);
    kovatevi::mmh2(st.case_count, s, st.exposure_boundary, st.case_group.column(x), st.case_group.column(z),
                   st.stratum_bounds, counting);
    const Cells cells{0, counting[4], counting[3], counting[2], counting[1]};
    form().color(s % 2 == 0 ? 3 : 5, 0);
    form().locate(7, 14);
    form().print("第" + kova::print_form(s) + "層別化データの四分表");
    form().locate(0, 16);
    form().print(cell_pair("        ###### | ###### ", cells[1], cells[2]));
    form().locate(0, 17);
    form().print("       --------+--------");
    form().locate(0, 18);
    form().print(cell_pair("        ###### | ###### ", cells[3], cells[4]));
    for (int i = 1; i <= 4; ++i) crude[i] += cells[5 - i];  // A = ΣX4, B = ΣX3, C = ΣX2, D = ΣX1
    if (s == k)
        for (int row = 3; row <= 7; ++row) {
            form().locate(40, row);
            form().print(blanks(38));
        }
    if (s >= 2) {
        form().locate(45, 15);
        form().print("累計");
        form().locate(47, 16);
        form().print(cell_pair(" ###### | ###### ", crude[4], crude[3]));
        form().locate(47, 17);
        form().print("--------+--------");
        form().locate(47, 18);
        form().print(cell_pair(" ###### | ###### ", crude[2], crude[1]));
    }
    if (s < k) frame::wait_for_end_key("次の層別化データを表示します");
    return cells;
}

void show_pooled(const Pooled& p)
{
    form().locate(13, 20);
    form().print("Mantel-Haenszel法によるχ2値  =" +
                 (p.chi_known ? kova::format_statistic("#######.###", p.chi) + blanks(5) + pooled_p_text(p) : "  " + std::string(kCannotCompute)));
    form().locate(13, 21);
    form().print("Mantel-Haenszel法によるOdds ratio =" +
                 (p.odds_known ? kova::format_statistic("#######.###", p.odds) : "  " + std::string(kCannotCompute)));
}

void write_result_block(const std::vector<Cells>& strata, const Cells& crude, const Pooled& p)
{
    const int16_t k = st.stratum_count;
    std::vector<std::string> r;
    r.push_back("◆ Mantel-Haenszel法" + blanks(15) + kova::format_using("発症因子の変数番号 ###  ", st.exposure_variable) +
                st.group_variable_names[st.exposure_variable - 1]);
    r.push_back("");
    for (const char* line : {"       対照群   患者群 ", "発                     ", "症 (-)   X1   |   X2   "})
        r.push_back(blanks(20) + line);
    r.push_back(blanks(20) + "因    --------+--------          この境界値(上限値) " + analyses::value_print_text(st.exposure_boundary));
    r.push_back(blanks(20) + "子 (+)   X3   |   X4   ");
    r.push_back("");
    r.push_back("");
    for (int j = 1; j <= k; ++j) {
        const Cells& x = strata[static_cast<size_t>(j - 1)];
        const bool last = j == k;
        r.push_back("       第" + kova::print_form(j) + "層別化データ" +
                    (last ? blanks(41) + "総計" : "  (層別化の上限値" + analyses::value_print_text(st.stratum_bounds[j]) + ")"));
        const std::string gap = blanks(20);
        r.push_back(gap + cell_pair(kStratumMask, x[1], x[2]) + (last ? gap + cell_pair(kStratumMask, crude[4], crude[3]) : ""));
        r.push_back(gap + kStratumRule + (last ? gap + kStratumRule : ""));
        r.push_back(gap + cell_pair(kStratumMask, x[3], x[4]) + (last ? gap + cell_pair(kStratumMask, crude[2], crude[1]) : ""));
        r.push_back("");
    }
    for (const std::string& l : pooled_lines(p)) r.push_back(l);
    for (const std::string& l : crude_lines(crude_estimates(crude))) r.push_back(l);
    r.push_back("");
    frame::append_result(r);
}

}  // namespace

void stratified_tables()
{
    frame::set_error_exit(frame::on_system_error);
    form().cls(5);
    Cells crude{};
    std::vector<Cells> strata;
    for (int16_t s = 1; s <= st.stratum_count; ++s) strata.push_back(count_stratum(s, crude));
    form().color(7, 0);
    const Pooled pooled = pool_strata(strata);
    show_pooled(pooled);
    write_result_block(strata, crude, pooled);

    show_result_text();
    frame::ask_yes_no("発症因子を変えて解析を続けますか ?");
    hide_result_text();
    if (frame::state.reply_text == "y") frame::transfer(choose_exposure_factor);
    frame::clear_screen();
    frame::ask_yes_no("層別化変数を変えて解析を行ないますか ?");
    if (frame::state.reply_text == "y") frame::transfer(mantel_haenszel_method);
    release_groups_and_end();
}

}  // namespace kovacase
