// The complete samples of the chosen variables, the statistics of every
// variable and the correlations of the chosen ones: the "Basal Statistics"
// and "Correlation Matrix" blocks.
#include "kovastrg.h"

#include "correlation_block.h"
#include "correlation_marks.h"
#include "dependent_variables_text.h"
#include "dialogs.h"
#include "frame.h"
#include "regression_masks.h"

#include <cmath>

namespace kovastrg {

void report_basic_statistics(std::vector<int16_t> chosen)
{
    kova::data::DataSet& data = frame::state.data;
    const int16_t q = analyses::drop_incomplete_samples(data, chosen, 10);
    if (q < 10) {
        kova::message_box("サンプル数が10個未満のため解析を続けることができません", kova::Buttons::Ok,
                          kova::Icon::Exclamation, frame::state.program_label);
        frame::ask_restart();
    }
    st.n = q;
    st.p = data.variables;
    st.stats = analyses::compute_variable_statistics(data);
    frame::append_result(basal_statistics_block(chosen));
    std::vector<bool> used(static_cast<size_t>(st.p) + 1, false);
    for (int16_t v : chosen) used[static_cast<size_t>(v)] = true;
    st.cp = analyses::compute_cross_products(data, used);
    st.r_star = analyses::critical_correlation(0.05f, static_cast<float>(st.n - 2));
    // A variable constant over the complete samples (though not over all)
    // is listed without correlations and leaves the analysis.
    std::vector<bool> constant(static_cast<size_t>(st.p) + 1, false);
    for (int i = 1; i <= st.p; ++i) constant[static_cast<size_t>(i)] = st.stats.sd[i] == 0;
    frame::append_result(
        analyses::correlation_matrix_block(st.cp, chosen, st.n, st.r_star, analyses::PForm::ShortOneCell, constant));
    std::vector<int> numbers;
    std::vector<std::string> names;
    for (int16_t v : chosen) {
        if (!constant[static_cast<size_t>(v)]) continue;
        numbers.push_back(v);
        names.push_back(data.names[static_cast<size_t>(v - 1)]);
    }
    if (!numbers.empty())
        frame::append_result({"  標準偏差が０の変数は回帰分析から除きます：" + analyses::dependent_variables_text(numbers, names), ""});
    for (int i = 1; i <= st.p; ++i)
        if (constant[static_cast<size_t>(i)]) st.role[static_cast<size_t>(i)] = kUnused;
    frame::transfer(begin_regression_analysis);
}

}  // namespace kovastrg
