// The loading tables before and after the normal varimax rotation, the
// check of the communalities, and the summary of the rotated loadings.
#include "kovafact.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kovavill.h"
#include "mask.h"
#include "statistic_mask.h"
#include "work_files.h"

#include <algorithm>

namespace kovafact {

namespace {

// One block of the loading table: factors first..last, with the
// communality column when asked.
void table_block(std::vector<std::string>& lines, const kova::Mat<double>& loadings,
                 const std::vector<double>& communalities, const std::vector<double>& sums,
                 const std::vector<int>& chosen, int first, int last, bool with_communality)
{
    std::string head = "変数";
    for (int j = first; j <= last; ++j) head += kova::format_using("   ###   ", j);
    if (with_communality) head += "   共通性";
    lines.push_back(head);
    lines.push_back(std::string(static_cast<size_t>(14 + 9 * (last - first + 1)), '-'));
    for (size_t i = 1; i <= chosen.size(); ++i) {
        std::string line = kova::format_using("####", chosen[i - 1]);
        for (int j = first; j <= last; ++j) line += kova::format_nonzero("#####.###", loadings(static_cast<int>(i), j));
        if (with_communality) line += kova::format_nonzero("   ##.###", communalities[i]);
        lines.push_back(line);
    }
    std::string sum_line = "ｺﾕｳﾁ";
    for (int j = first; j <= last; ++j) sum_line += kova::format_nonzero("#####.###", sums[static_cast<size_t>(j)]);
    lines.push_back(sum_line);
}

// The ordered table appended to the result text; a communality above 1
// ends the analysis here.
std::vector<double> write_loading_table(std::vector<std::string> lines)
{
    std::vector<double> sums = order_factors(st.loadings, st.p, st.m);
    int over_one = 0;
    for (std::string& l : loading_table(st.loadings, st.communalities, sums, st.chosen, st.m, over_one))
        lines.push_back(std::move(l));
    if (over_one > 0) {
        kova::message_box("共通性に異常があります", kova::Buttons::Ok, kova::Icon::Exclamation,
                          frame::state.program_label);
        lines.insert(lines.end(), {std::string(20, ' ') + "共通性に異常があります！！", ""});
    }
    frame::append_result(lines);
    if (over_one > 0) close_factor_analysis();
    return sums;
}

void write_loading_summary(const std::vector<double>& sums)
{
    kova::delete_if_exists(kova::work::kSummaryText);
    const int w = std::min(9, st.m);
    std::string head = "変数";
    for (int j = 1; j <= w; ++j) head += kova::format_using("  ##   ", j);
    std::vector<std::string> lines{"[ Varimax回転後の因子負荷量 ]", "", head + "   共通性",
                                   std::string(static_cast<size_t>(14 + 7 * w), '-')};
    for (int i = 1; i <= st.p; ++i) {
        std::string line = kova::format_using("####", st.chosen[static_cast<size_t>(i - 1)]);
        for (int j = 1; j <= w; ++j) line += kova::format_nonzero("###.###", st.loadings(i, j));
        lines.push_back(line + kova::format_nonzero("   ##.###", st.communalities[static_cast<size_t>(i)]));
    }
    std::string sum_line = "ｺﾕｳﾁ";
    for (int j = 1; j <= w; ++j) sum_line += kova::format_nonzero("###.###", sums[static_cast<size_t>(j)]);
    lines.insert(lines.end(), {"", sum_line, "", ""});
    frame::append_summary(lines);
}

}  // namespace

std::vector<double> order_factors(kova::Mat<double>& loadings, int p, int m)
{
    std::vector<double> sums(static_cast<size_t>(m) + 1, 0.0);
    kovavill::shoq(static_cast<int16_t>(p), static_cast<int16_t>(m), sums.data(), loadings.base());
    return sums;
}

std::vector<std::string> loading_table(const kova::Mat<double>& loadings, const std::vector<double>& communalities,
                                       const std::vector<double>& sums, const std::vector<int>& chosen, int m,
                                       int& over_one)
{
    std::vector<std::string> lines;
    table_block(lines, loadings, communalities, sums, chosen, 1, std::min(10, m), m <= 10);
    if (m > 10) {
        lines.push_back("");
        table_block(lines, loadings, communalities, sums, chosen, 11, m, true);
    }
    lines.push_back("");
    over_one = static_cast<int>(std::count_if(communalities.begin() + 1, communalities.end(),
                                              [](double h) { return h > 1; }));
    return lines;
}

void write_loadings_and_rotate()
{
    write_loading_table({"主因子法による因子負荷量と共通性", "", "[ Varimax回転前の因子負荷量 ]", ""});
    frame::clear_screen();
    frame::main_form().fill_box(0, 0, 646, 457, 14);
    int16_t err = 0;
    kovavill::vark(static_cast<int16_t>(st.p), static_cast<int16_t>(st.p), static_cast<int16_t>(st.m),
                   st.communalities.data(), st.loadings.base(), err);
    if (err != 0) {
        kova::message_box("Varimax回転が収束しません", kova::Buttons::Ok, kova::Icon::Stop, frame::state.program_label);
        not_converged();
    }
    const std::vector<double> sums = write_loading_table({"[ Varimax回転後の因子負荷量 ]", ""});
    if (100 * st.p <= 32000) write_loading_summary(sums);
    offer_loading_plots();
}

}  // namespace kovafact
