// The basic statistics and the correlation matrix of the analysed
// variables, the refusal of a constant variable or of a perfect
// correlation, the standardisation of the scores, and the statistics table.
#include "kovacomp.h"

#include "default_name.h"
#include "dialogs.h"
#include "frame.h"
#include "kovaakim.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "text.h"

#include <algorithm>

namespace kovacomp {

namespace {

// The statistics of one analysis, 1-based.
struct BasicStatistics {
    std::vector<double> means, sds, variances, pop_sds;
    std::vector<float> maxima, minima;
};

[[noreturn]] void refuse(const char* message)
{
    kova::message_box(message, kova::Buttons::Ok, kova::Icon::Question, frame::state.program_label);
    frame::ask_restart();
}

// "  #" and the 8-character mask that aki4 chooses for the value.
std::string min_max_text(float value)
{
    char mask[9] = "        ";
    kovaakim::aki4(value, 8, mask);
    return kova::format_nonzero("  #" + std::string(mask, 8), value);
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
    st.score_means.assign(k + 1, 0.0f);
    st.score_sds.assign(k + 1, 0.0f);
    for (size_t i = 1; i <= k; ++i) {
        std::string line = kova::format_using("####", st.chosen[i - 1]) + std::string(10, ' ') +
                           kova::format_nonzero("#####.###     ", b.means[i]) + kova::format_nonzero("#####.### ", b.sds[i]) +
                           min_max_text(b.minima[i]) + min_max_text(b.maxima[i]);
        if (names_real) line += std::string(7, ' ') + kova::sjis_left(st.names[i - 1], 30);
        lines.push_back(line);
        st.score_means[i] = static_cast<float>(b.means[i]);
        st.score_sds[i] = static_cast<float>(b.pop_sds[i]);
    }
    lines.push_back(dash_line(names_real));
    lines.push_back(std::string(15, ' ') + "サンプル数 =" + kova::print_form(st.n));
    lines.push_back("");
    frame::append_result(lines);
}

}  // namespace

void compute_basic_statistics()
{
    const int16_t n = static_cast<int16_t>(st.n);
    const int16_t k = static_cast<int16_t>(st.p);
    const size_t size = static_cast<size_t>(k) + 1;
    BasicStatistics b{std::vector<double>(size), std::vector<double>(size), std::vector<double>(size),
                      std::vector<double>(size), std::vector<float>(size), std::vector<float>(size)};
    st.correlation = kova::Mat<double>(k, k);
    int16_t err = 0;
    kovavill::shok(n, k, st.analysis.base(), b.means.data(), b.maxima.data(), b.minima.data(), b.sds.data(),
                   b.variances.data(), st.correlation.base(), err);
    if (err > 0) refuse("標準偏差に０の変数があり解析できません");
    int16_t perfect = 0;
    kovatevi::lud7(k, st.correlation.base(), perfect);
    if (perfect > 0) refuse("相関行列の中に±１があり解析できません");
    std::vector<double> scratch(size);
    kovatevi::lud8(n, k, b.pop_sds.data(), b.sds.data(), scratch.data(), b.variances.data());
    print_basic_statistics(b);
    start_eigen_analysis();
}

}  // namespace kovacomp
