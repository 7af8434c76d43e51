// After the survival curves: the summary in the result box, the listing of
// the analysed data when the print option asks for it, and the question
// whether to go on with the same data file.
#include "kovaweib.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "work_files.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovaweib {

namespace {

// The mask of a column as spec's width and decimals give it.
std::string spec_mask(int column)
{
    static const char* const kDecimals[] = {"", ".#", ".##", ".###"};
    const std::string run(20, '#');
    int16_t width = 0, decimals = 0, count = 0;
    double mean = 0;
    float minimum = 0, maximum = 0;
    kova_dll::spec(st.case_count, st.model_data.column(column), width, decimals, mean, minimum, maximum, count);
    if (count == 0) return "##";
    const int w = std::max(0, std::min<int>(width, 20));
    return "##" + run.substr(run.size() - static_cast<size_t>(w)) + kDecimals[std::max(0, std::min<int>(decimals, 3))];
}

// The mask of a column: "##", its width's digit positions and its
// decimals; "##" alone for a column without a present value. A column
// holding a value below a thousandth, which prints in exponent form, gets
// at least 11 places so that the form keeps three significant digits and a
// blank before its sign ("  -5.91E-06", not "-6E-06" run into the column
// before).
std::string column_mask(int column)
{
    const std::string mask = spec_mask(column);
    for (int j = 1; j <= st.case_count; ++j) {
        const float v = st.model_data(j, column);
        if (v != 0 && std::fabs(v) < 0.001f)
            return mask.size() >= 11 ? mask : "#######.###";
    }
    return mask;
}

}  // namespace

void list_analysed_data()
{
    const int k = st.covariate_count;
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    std::vector<std::string> masks(static_cast<size_t>(k) + 2);
    for (int i = 1; i <= k + 1; ++i) masks[static_cast<size_t>(i)] = column_mask(i);
    size_t rule_width = 7;
    for (int i = 1; i <= k + 1; ++i) rule_width += masks[static_cast<size_t>(i)].size();
    const std::string& time_mask = masks[static_cast<size_t>(k + 1)];
    std::string heading = "ID No ";
    heading += time_mask.size() > 3 ? std::string(time_mask.size() - 4, ' ') + "実測" : std::string(time_mask.size() - 2, ' ') + "実";
    for (int i = 1; i <= k; ++i)
        heading += kova::format_using(std::string(masks[static_cast<size_t>(i)].size(), '#'), i);
    std::vector<std::string> out = {"解析データ", heading, std::string(rule_width, '-')};
    for (int j = 1; j <= st.case_count; ++j) {
        std::string line = kova::format_using("##### ", j) + kova::format_statistic(time_mask, st.model_data(j, k + 1));
        for (int i = 1; i <= k; ++i) line += kova::format_statistic(masks[static_cast<size_t>(i)], st.model_data(j, i));
        out.push_back(line);
    }
    out.push_back(std::string(rule_width, '-'));
    out.push_back("");
    frame::append_result(out);
    frame::main_form().set_pointer(kova::Pointer::Normal);
}

void ask_continue_with_file()
{
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::ask_yes_no("このファイルで分析を続けますか ?");
    frame::clear_summary_view();
    if (frame::state.reply_text != "y") frame::end_program();
    frame::append_result({"", ""});
    st.parameters = kova::Vec<double>();
    st.covariance = kova::Mat<double>();
    st.model_data = kova::Mat<float>();
    st.column_list.clear();
    frame::select_variables();
}

}  // namespace kovaweib
