// The analysis matrix (the listed variables' complete samples, in list
// order), its "Basal Statistics" block, and the correlation matrix block of
// the final subset.
#include "kovahock.h"

#include "correlation_block.h"
#include "cross_products.h"
#include "correlation_marks.h"
#include "dialogs.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "refusal.h"
#include "regression_masks.h"
#include "runtime_error.h"
#include "text.h"

#include <algorithm>
#include <numeric>

namespace kovahock {

namespace {

// The listed variables of the data set as columns 1..k of the analysis
// matrix, without the samples that miss a value in any of them.
int16_t take_complete_samples()
{
    kova::data::DataSet& data = frame::state.data;
    kova::data::DataSet& x = st.x;
    x = kova::data::DataSet{};
    x.variables = static_cast<int16_t>(st.list.size());
    x.samples = data.samples;
    x.allocate(0.0f);
    for (int j = 1; j <= x.variables; ++j) {
        const int16_t v = st.list[static_cast<size_t>(j - 1)];
        kovasexi::move(x.samples, data.column(v), x.column(j));
        x.names.push_back(variable_name(v));
    }
    std::vector<int16_t> columns(static_cast<size_t>(x.variables));
    std::iota(columns.begin(), columns.end(), int16_t{1});
    return analyses::drop_incomplete_samples(x, columns, 10);
}

std::vector<std::string> basal_statistics_block()
{
    const int k = st.x.variables;
    const std::vector<std::string>& names = st.x.names;
    const bool with_names =
        !std::all_of(names.begin(), names.end(), [](const std::string& n) { return n.find("var") != std::string::npos; });
    const std::string rule(with_names ? 92 : 62, '-');
    std::vector<std::string> lines{
        "Basal Statistics" + std::string(20, ' ') + "sample number=" + kova::print_form(static_cast<int>(st.x.samples)),
        rule,
        std::string(" 変数          Mean          S.D.          Min.          Max.") +
            (with_names ? "  Names of variables" : ""),
        rule};
    for (int i = 1; i <= k; ++i) {
        std::string line = kova::format_using("#####", i) + kova::format_statistic("##########.###", st.stats.mean[i]) +
                           kova::format_statistic("##########.###", st.stats.sd[i]) +
                           analyses::min_max_text(st.stats.min[i]) + analyses::min_max_text(st.stats.max[i]);
        if (with_names) line += "  " + kova::sjis_left(names[static_cast<size_t>(i - 1)], 30);
        else if (i == 1) line += "  曝露指標";
        else if (i == k) line += "  影響指標";
        lines.push_back(line);
    }
    lines.push_back(rule);
    if (st.log_scale) lines.push_back(" * 影響量データは対数変換前の値で算出しています");
    lines.insert(lines.end(), {" # 以下の変数表示はここで定義された通し番号になります", ""});
    return lines;
}

}  // namespace

void report_basic_statistics()
{
    if (take_complete_samples() < 10) {
        kova::message_box("サンプル数が10個未満のため解析を続けることができません", kova::Buttons::Ok,
                          kova::Icon::Exclamation, frame::state.program_label);
        frame::ask_restart();
    }
    st.stats = analyses::compute_variable_statistics(st.x);
    // A variable without spread over the complete samples cannot enter the
    // regression (a confounder cannot be standardised, a constant effect or
    // exposure leaves nothing to fit): the message names it.
    for (int j = 1; j <= st.x.variables; ++j) {
        const double sd = st.stats.sd[j], n = st.x.samples;
        if (!kova::no_spread(sd * sd * (n - 1), n, st.stats.mean[j])) continue;
        analyses::refuse_and_restart(
            analyses::constant_variable_reason(st.x.names[static_cast<size_t>(j - 1)], "解析を続けることができません"));
    }
    st.exposure_max = st.stats.max[1];
    frame::append_result(basal_statistics_block());
    draw_exposure_effect_graph();
    search_hockey_stick();
}

std::vector<std::string> correlation_block()
{
    const int16_t n = st.x.samples;
    const double r_crit = analyses::critical_correlation(0.05f, static_cast<float>(n - 2));
    std::vector<int16_t> columns(static_cast<size_t>(st.x.variables));
    std::iota(columns.begin(), columns.end(), int16_t{1});
    std::vector<std::string> lines = analyses::correlation_matrix_block(st.cp, columns, n, r_crit, analyses::PForm::Cell);
    lines.insert(lines.end(), {std::string(8, ' ') + "Sample number=" + kova::print_form(static_cast<int>(n)), ""});
    return lines;
}

}  // namespace kovahock
