// The complete samples of the chosen variables, the statistics of every
// variable and the correlations of the chosen ones: the "Basal Statistics"
// and "Correlation Matrix" blocks.
#include "kovastrg.h"

#include "correlation_block.h"
#include "correlation_marks.h"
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
    frame::append_result(
        analyses::correlation_matrix_block(st.cp, chosen, st.n, st.r_star, analyses::PForm::ShortOneCell));
    for (int i = 1; i <= st.p; ++i)
        if (st.stats.sd[i] == 0) st.role[static_cast<size_t>(i)] = kUnused;
    frame::transfer(begin_regression_analysis);
}

}  // namespace kovastrg
