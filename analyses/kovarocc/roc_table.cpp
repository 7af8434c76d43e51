// The table of sensitivities and specificities of one curve by cut-off,
// each with its exact 95 % interval, and the likelihood ratios. Of
// consecutive cut-offs with the same sensitivity only the one with the
// largest specificity is listed.
#include "kovarocc.h"

#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_values.h"
#include "range_mask.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace kovarocc {

namespace {

const char* const kCutMasks[4] = {"#########", "#######.#", "######.##", "#####.###"};
const char* const kIntervalMask = " (#####.### -#####.###)";

struct Walk {
    int curve;
    const std::string& cut_mask;
    std::vector<std::string>& lines;
    int16_t rows_written = 0;

    void write_row(int i)
    {
        ++rows_written;
        const GroupStatistics& s = st.statistics[curve];
        const float se = roc_cell(curve, i, kSensitivity), fpr = roc_cell(curve, i, kFalsePositive);
        // The cut-off, a value of the data, with every digit of its single.
        const float cut = roc_cell(curve, i, kCutOff);
        const auto [se_low, se_high] = exact_interval(se, s.count[1]);
        const auto [sp_low, sp_high] = exact_interval(1.0f - fpr, s.count[0]);
        // Every rate and ratio in a field of nine: room for three
        // significant digits of a small one in exponent form, its own
        // blank first ("1.52E-05").
        std::string line = kova::format_using("  ###   ", rows_written) +
                           analyses::digits_kept(kova::format_statistic(cut_mask, cut), cut) +
                           kova::format_statistic("#####.###", se) + kova::format_statistic(kIntervalMask, {se_low, se_high}) +
                           kova::format_statistic("#####.###", 1.0f - fpr) +
                           kova::format_statistic(kIntervalMask, {sp_low, sp_high});
        line += fpr == 0 ? std::string(13, ' ') : kova::format_statistic(" ######.##   ", se / fpr);
        line += fpr == 1 ? std::string(" ") : kova::format_statistic("######.##", (1 - se) / (1 - fpr));
        lines.push_back(line);
    }
};

}  // namespace

void write_roc_table(int curve)
{
    const int m = st.cutoff_count[curve];
    const kova::data::DataSet& d = frame::state.data;
    const int16_t variable = curve == 1 ? st.test1_variable : st.test2_variable;
    const char* suffix = st.curve_mode == 3 ? (curve == 1 ? " (Test1)" : " (Test2)") : "";
    const char* note = st.curve_mode == 2 ? (curve == 1 ? " <補正後>" : " <補正前>") : "";
    const std::string rule(106, '-');
    const std::string head = std::string("        検査データ   感度        (95% C.I.)") + (curve == 1 ? "　 　" : " 　　") +
                             "    特異度       (95% C.I.)        陽性尤度比  陰性尤度比";
    std::vector<std::string> lines{std::string(curve == 1 ? "☆" : "★") + " 感度と特異度の解析結果" + suffix + "    【 " +
                                       d.names[static_cast<size_t>(variable - 1)] + note + " 】",
                                   rule, head, rule};
    float decimals = 0;
    kova_dll::keta(static_cast<int16_t>(m), st.roc_table[curve].column(kCutOff + 1), decimals);
    const std::string cut_mask = kCutMasks[static_cast<int>(decimals)];
    Walk w{curve, cut_mask, lines};

    if (m > 0) {
        const int limit = curve == 1 ? 299 : 100;
        const bool descending = roc_cell(curve, m, kSensitivity) > roc_cell(curve, 1, kSensitivity);
        const int step = descending ? -1 : 1, first = descending ? m : 1, last = descending ? 1 : m;
        // Rates at three decimals; curve 2's descending walk rounds them.
        auto scaled = [&](int i, RocColumn c) {
            const float v = 1000 * roc_cell(curve, i, c);
            return std::floor(curve == 2 && descending ? v + 0.5f : v);
        };
        for (int i = first; w.rows_written <= limit && i >= 1 && i <= m; i += step) {
            if (i == first || i == last) {
                w.write_row(i);
                continue;
            }
            for (;;) {
                const int j = i + step;
                if (scaled(j, kSensitivity) < scaled(i, kSensitivity) ||
                    scaled(i, kFalsePositive) < scaled(j, kFalsePositive)) {
                    w.write_row(i);
                    break;
                }
                i = j;
                if (i == last) {
                    w.write_row(i);
                    break;
                }
            }
        }
    }
    lines.push_back(rule);
    lines.push_back("※ 同一の感度の時は最大の特異度のみ表示（≧検査データ)　　サンプル数＝" +
                    kova::print_form(static_cast<int>(st.complete_count)));
    lines.push_back("");
    frame::append_result(lines);
}

}  // namespace kovarocc
