// The basic statistics of the groups: mean, standard deviation, minimum and
// maximum of each group's complete samples, into the result text and the
// summary, and the value range over all groups for the graph.
#include "kovapair.h"

#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "tables.h"

#include <string>

namespace kovapair {

void basic_statistics_table()
{
    const int k = st.group_count;
    const std::string title = std::string(20, ' ') + "基本統計  (サンプル数＝" + kova::print_form(static_cast<int>(st.n)) + ")";
    const std::string rule = std::string(8, ' ') + std::string(50, '-');
    const std::string heading = "ｸﾞﾙｰﾌﾟ    平  均  標準偏差   (最小値 ～ 最大値)";
    Lines groups;
    for (int g = 1; g <= k; ++g) {
        double mean = 0, sd = 0;
        float min = 0, max = 0, count = 0;
        kova_dll::mean(st.n, st.matrix.column(g), mean, sd, min, max, count);
        groups.push_back(std::string(10, ' ') + kova::format_nonzero(frame::state.print_mask[3], g) +
                         kova::format_nonzero(frame::state.print_mask[4], mean) +
                         kova::format_nonzero(frame::state.print_mask[4], sd) + kova::format_using(min_max_mask(min), min) +
                         kova::format_using(min_max_mask(max), max));
        if (g == 1 || max > st.value_max) st.value_max = max;
        if (g == 1 || min < st.value_min) st.value_min = min;
    }

    Lines result{title, rule, std::string(10, ' ') + " " + heading, rule};
    result.insert(result.end(), groups.begin(), groups.end());
    result.insert(result.end(), {rule, ""});
    frame::append_result(result);
    if (st.continuous != 0) return;
    Lines summary{"  ○ 基本統計量", "", title, rule, std::string(11, ' ') + heading, rule};
    summary.insert(summary.end(), groups.begin(), groups.end());
    summary.insert(summary.end(), {rule, ""});
    frame::append_summary(summary);
}

}  // namespace kovapair
