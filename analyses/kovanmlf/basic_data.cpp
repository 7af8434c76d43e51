// The basic data of the two groups on every chosen variable: means,
// standard deviations and counts, and a t test whose form (pooled or
// Welch) a preceding F test of the variances chooses (method.cpp).
#include "kovanmlf.h"
#include "report.h"

#include "frame.h"

#include <vector>

namespace kovanmlf {

void write_basic_data()
{
    std::vector<BasicDataRow> rows;
    for (int c = 1; c <= st.chosen_count; ++c) {
        const int v = st.chosen[static_cast<size_t>(c)];
        rows.push_back({v, frame::state.data.names[static_cast<size_t>(v - 1)],
                        group_test(st.design, st.coefficient_count, st.cut_value, c)});
    }
    frame::append_result(basic_data_lines(rows, st.elimination_active == 1));
    fit_logistic_model();
}

}  // namespace kovanmlf
