// kovafigu: the result text's block of an analysis (the variables before
// the first drawing; r, its test and interval, the regression equation and
// the group lines after it) and the results block above a printed figure,
// from the results of method.cpp.
#include "kovafigu.h"

#include "coefficient_mask.h"
#include "correlation_cell.h"
#include "forms.h"
#include "frame.h"
#include "interval_text.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "printer.h"
#include "score_scatter.h"

#include <cmath>

namespace kovafigu {

namespace {

const char* const kGroupLabels[6] = {"● (0)", "△ (1)", "■ (2)", "○ (3)", "□ (4)", "× (5)"};
const char* const kPrintedGroupLabels[6] = {"● 群の相関係数　", "△ 群の相関係数　", "■ 群の相関係数　",
                                            "○ 群の相関係数　", "□ 群の相関係数　", "× 群の相関係数　"};

void write_result_header()
{
    if (st.header_written) return;
    st.header_written = true;
    std::vector<std::string> lines = frame::result_heading_lines();
    lines.pop_back();
    lines.push_back("File - " + st.data.path);
    lines.push_back("");
    frame::append_result(lines);
}

void write_variable_lines()
{
    frame::append_result({kova::format_using("Ｘ 変数番号 ####  ", st.x_number) + variable_name(st.x_number),
                          kova::format_using("Ｙ 変数番号 ####  ", st.y_number) + variable_name(st.y_number), "",
                          std::string(30, ' ') + "サンプル数 ＝" + kova::print_form(st.n), ""});
}

}  // namespace

void write_analysis_heading()
{
    write_result_header();
    frame::set_error_exit(frame::on_system_error);
    write_variable_lines();
}

// The r cell of a group row: a group whose X or Y does not vary has none.
// A group's r in its printed column, or (sentence) unpadded after "r=".
std::string group_r_text(const GroupRow& row, bool sentence)
{
    if (row.constant) return "計算不能（値が一定）";
    return sentence ? analyses::correlation_value(row.r) : analyses::correlation_cell(row.r);
}

std::string group_p_text(const GroupRow& row)
{
    return row.tested ? analyses::p_value_form(row.p, analyses::PForm::Bare) : std::string();
}

const std::string& variable_name(int16_t v) { return st.names[static_cast<size_t>(v - 1)]; }

void print_counted(const std::string& line)
{
    frame::printer().print_line(line);
    frame::count_print_line();
}

std::string correlation_text()
{
    std::string text = "単相関係数　　（ｒ）    " + analyses::correlation_cell(st.fit.r);
    if (st.fit.tested) text += "   " + analyses::p_value_form(st.fit.p, analyses::PForm::Bare);
    return text;
}

std::string interval_line()
{
    return std::string(16, ' ') + "--> 単相関係数ｒの95％信頼区間 :" +
           analyses::correlation_interval(st.fit.lower, st.fit.upper, false);
}

std::string equation_line()
{
    const double b = st.fit.b, a = st.fit.a;
    return std::string(16, ' ') + "Y(" + kova::print_form(static_cast<int>(st.y_number)) + ") = " +
           kova::format_statistic(analyses::choose_coefficient_mask(b), b) + " x X(" +
           kova::print_form(static_cast<int>(st.x_number)) + ") " + (a < 0 ? "-" : "+") +
           kova::format_statistic(analyses::choose_coefficient_mask(a), std::fabs(a));
}

std::vector<std::string> fit_summary()
{
    std::vector<std::string> lines;
    // Without an interval (|r| above 0.9994 or fewer than 4 pairs) only its
    // line is left out.
    if (st.fit.interval) {
        lines.push_back(interval_line());
        lines.push_back("");
    }
    lines.push_back(equation_line());
    lines.push_back("");
    for (int g = 0; g <= 5; ++g) {
        const GroupRow& row = st.groups[g];
        if (!row.active) continue;
        lines.push_back(std::string(20, ' ') + kGroupLabels[g] + "  r=" + group_r_text(row, true) + " " +
                        group_p_text(row) + "  ( N=" + kova::format_using("##### )", row.count));
    }
    lines.push_back("");
    return lines;
}

void print_plot_results()
{
    frame::PrintJob& job = frame::state.print_job;
    if (job.line_counter > 55) {
        frame::set_print_font();
        job.line_counter = 0;
    }
    print_counted(std::string(16, ' ') + correlation_text());
    print_counted("");
    if (st.fit.interval) print_counted(interval_line());
    print_counted("");
    for (int g = 0; g <= 5; ++g) {
        const GroupRow& row = st.groups[g];
        if (!row.active) continue;
        print_counted(std::string(20, ' ') + kPrintedGroupLabels[g] + group_r_text(row) + "  " +
                      group_p_text(row) + "  (" + kova::print_form(row.count) + ")");
    }
    print_counted("");
}

}  // namespace kovafigu
