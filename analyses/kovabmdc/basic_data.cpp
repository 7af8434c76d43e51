// The basic data of one exposure form: the result text's header once per
// run, the table of the analysis columns with the notes on their
// transformations, the same in the summary with the exposure-response
// correlation, and the correlation matrix when confounders are used.
#include "kovabmdc.h"

#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "text.h"

#include <algorithm>
#include <cmath>

namespace kovabmdc {

namespace {

std::string column_name(int j)
{
    return frame::state.data.names[static_cast<size_t>(st.analysis_columns(j) - 1)];
}

std::string statistics(int j)
{
    const char* mask = "########.###";
    return kova::format_nonzero(mask, st.column_mean(j)) + kova::format_nonzero(mask, st.column_sd(j)) +
           kova::format_using(mask, st.column_min(j)) + kova::format_using(mask, st.column_max(j));
}

std::string case_count_line()
{
    return "■■ 基本データ ■■" + std::string(37, ' ') + "解析の症例数 = " +
           kova::print_form(static_cast<int>(st.case_count));
}

// The summary's r line: the P text's "<" form keeps the less-than sign, the
// others become "=" and their digits.
std::string correlation_line()
{
    const int p = st.work_column_count;
    std::string text = correlation_p_text(st.correlations(p, 1), st.case_count);
    text = text.find('<') != std::string::npos ? text.substr(1) : "=" + text.substr(2);
    return "   量－影響の関係      ( r =" + kova::format_nonzero("##.###   P", st.correlations(1, p)) + text + ")";
}

void write_correlation_matrix()
{
    const int p = st.work_column_count;
    std::vector<std::string> lines = {"◇ 相関行列 [▲: Ｐ値   ▼: 相関係数]"};
    for (int first = 1; first <= p; first += 12) {
        const int last = std::min(p, first + 11);
        const std::string rule(static_cast<size_t>(6 + 8 * (last - first + 1)), '-');
        std::string numbers(5, ' ');
        for (int j = first; j <= last; ++j) numbers += kova::format_using("   #### ", j);
        lines.insert(lines.end(), {rule, numbers, rule});
        for (int i = 1; i <= p; ++i) {
            std::string line = kova::format_using("###  ", i);
            for (int j = first; j <= last; ++j) {
                if (i == j) line += std::string(8, ' ');
                else if (i < j) line += kova::format_nonzero("###.### ", st.correlations(i, j));
                else line += correlation_p_text(st.correlations(i, j), st.case_count);
            }
            lines.push_back(line);
        }
        lines.push_back("");
    }
    frame::append_result(lines);
}

}  // namespace

void write_basic_data()
{
    kova::Form& f = frame::main_form();
    const int p = st.work_column_count, k = st.regressor_count;
    if (st.exposure_form == 3) {
        const float rounded = static_cast<float>(std::floor(1000 * st.exposure_power + 0.5) / 1000);
        st.power_text = kova::text_form(rounded);
        if (!st.power_text.empty() && st.power_text[0] == ' ') st.power_text.erase(0, 1);
        if (!st.power_text.empty() && st.power_text[0] == '.') st.power_text.insert(0, "0");
        f.locate(0, 14);
        f.print(std::string(78, ' '));
    }
    if (!st.header_written) {
        const std::vector<std::string> heading = frame::result_heading_lines();
        frame::append_result({heading[0], "Benchmark Dose Calculation", "File - " + st.data_path, ""});
        st.header_written = true;
    }
    f.set_pointer(kova::Pointer::Hourglass);

    std::vector<std::string> result = {case_count_line(), std::string(90, '-'),
                                       " 変数      平均値    標準偏差      最小値      最大値    変 数 名",
                                       std::string(90, '-')};
    for (int j = 1; j <= p; ++j)
        result.push_back(kova::format_using("#### ", j) + statistics(j) + "    " + kova::sjis_left(column_name(j), 30));
    result.push_back(std::string(90, '-'));
    if (st.exposure_form == 1) result.push_back("  注）曝露データはlog(X+1)変換値");
    if (st.exposure_form == 2) result.push_back("　注）曝露データは√X 変換値");
    if (st.response_logged == 1) result.push_back("  注）影響データはlog(X)変換値");
    if (st.exposure_form == 3) result.push_back("　注）曝露データはX^" + st.power_text + "変換値");
    if (st.exposure_form == 3 && st.power_at_limit)
        result.push_back("　注）|t|は探索範囲(1≦k≦6)の上限 k=6 で最大：より大きい k で更に大きい可能性があります");
    result.push_back("");
    frame::append_result(result);

    std::vector<std::string> summary;
    if (st.exposure_form == 0) summary.push_back("Benchmark Dose Calculation");
    summary.insert(summary.end(), {"", case_count_line(), std::string(78, '-'),
                                   "            平均値    標準偏差      最小値      最大値    変 数 名",
                                   std::string(78, '-')});
    for (int j = 1; j <= p; ++j) {
        const char* role = j == 1 ? " 曝露 " : j <= k ? " 交絡 " : " 影響 ";
        summary.push_back(role + statistics(j) + "    " + kova::sjis_left(column_name(j), 20));
    }
    summary.push_back(std::string(78, '-'));
    if (st.exposure_form == 1) summary.push_back("   注）曝露データはlog(X+1)変換値");
    if (st.exposure_form == 2) summary.push_back("　 注）曝露データは√X 変換値");
    if (st.exposure_form == 3) summary.push_back("　 注）曝露データはX^" + st.power_text + "変換値");
    if (st.response_logged == 1) summary.push_back("   注）影響データはlog(X)変換値");
    summary.insert(summary.end(), {"", correlation_line(), ""});
    frame::append_summary(summary);

    for (int j = 2; j <= k; ++j) {
        st.column_mean(j) = 0;
        st.column_sd(j) = 1;
    }
    if (p >= 3) write_correlation_matrix();
    write_regression_report();
}

}  // namespace kovabmdc
