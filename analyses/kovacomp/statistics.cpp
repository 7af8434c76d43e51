// The basic statistics and the correlation matrix of the analysed
// variables, the refusal of a constant variable or of a perfect
// correlation, the standardisation of the scores, and the statistics table.
#include "kovacomp.h"

#include "default_name.h"
#include "dependent_variables_text.h"
#include "dialogs.h"
#include "frame.h"
#include "mask.h"
#include "method.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "range_mask.h"
#include "text.h"
#include "variable_faults.h"

#include <algorithm>
#include <string>

namespace kovacomp {

namespace {

[[noreturn]] void refuse(const std::string& message)
{
    kova::message_box(message, kova::Buttons::Ok, kova::Icon::Question, frame::state.program_label);
    frame::ask_restart();
}

std::string dash_line(bool names_real) { return std::string(names_real ? 100 : 64, '-'); }

void print_basic_statistics(const BasicStatistics& b)
{
    // The name column is left out only when every name is the default one.
    const bool names_real = !std::all_of(st.names.begin(), st.names.end(), [](const std::string& name) {
        return analyses::is_default_variable_name(name);
    });
    std::vector<std::string> lines;
    if (st.header_done == 0) {
        lines = frame::result_heading_lines();
        lines.insert(lines.end() - 1, "File - " + st.work_path);
        st.header_done = 1;
    }
    lines.push_back(dash_line(names_real));
    lines.push_back(std::string("変  数           平均値      標準偏差     (最小値  -  最大値) ") +
                    (names_real ? "     変数名" : ""));
    lines.push_back(dash_line(names_real));
    const size_t k = st.chosen.size();
    for (size_t i = 1; i <= k; ++i) {
        std::string line = kova::format_using("####", st.chosen[i - 1]) + std::string(10, ' ') +
                           kova::format_statistic("#####.###     ", b.means[i]) + kova::format_statistic("#####.### ", b.sds[i]) +
                           analyses::range_text(b.minima[i]) +
                           analyses::range_text(b.maxima[i]);
        if (names_real) line += std::string(7, ' ') + kova::sjis_left(st.names[i - 1], 30);
        lines.push_back(line);
    }
    lines.push_back(dash_line(names_real));
    lines.push_back(std::string(15, ' ') + "サンプル数 =" + kova::print_form(st.n));
    lines.push_back("");
    frame::append_result(lines);
}

// A chosen variable as the refusals name it: "X(3) name".
std::string variable_label(int i)
{
    return analyses::dependent_variables_text({st.chosen[static_cast<size_t>(i - 1)]}, {st.names[static_cast<size_t>(i - 1)]});
}

}  // namespace

void compute_basic_statistics()
{
    // Named from the data as they stand, before the statistics are formed.
    const int constant = analyses::first_constant_column(st.analysis, static_cast<int>(st.n), static_cast<int>(st.p));
    BasicStatistics b;
    const BasicFault fault = basic_statistics(static_cast<int16_t>(st.n), static_cast<int16_t>(st.p), st.analysis, b);
    st.correlation = std::move(b.correlation);
    if (fault == BasicFault::constant_variable) {
        refuse("標準偏差に０の変数があり解析できません" + (constant > 0 ? "：" + variable_label(constant) : std::string()));
    }
    if (fault == BasicFault::perfect_correlation) {
        const auto [i, j] = analyses::first_perfect_pair(st.correlation, static_cast<int>(st.p));
        refuse("相関行列の中に±１があり解析できません" +
               (i > 0 ? "：" + variable_label(i) + " と " + variable_label(j) : std::string()));
    }
    // The scores standardise with the means and the standard deviations of
    // divisor n, kept in double: a single mean of data near 1e6 is off by
    // up to 0.03, which moves every score.
    st.score_means = b.means;
    st.score_sds = b.pop_sds;
    print_basic_statistics(b);
    start_eigen_analysis();
}

}  // namespace kovacomp
