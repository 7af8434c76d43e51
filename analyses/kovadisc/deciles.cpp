// The decile check of the logistic probabilities of the scores: the
// samples sorted by score in ten deciles, the observed group-2 counts
// against the calibrated sums of P(z), with the chart and a chi-square.
#include "kovadisc.h"

#include "decile_chart.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "report.h"
#include "number_text.h"
#include "p_values.h"

#include <cmath>
#include <string>

namespace kovadisc {

namespace {

std::vector<std::string> decile_table(const std::string& first, const Decile (&deciles)[11], int size)
{
    std::vector<std::string> lines{first + "10分位法による検討（各分位のサンプル数は" + kova::print_form(size) + "個）", "",
                                   "    分位 観察数 期待数 平均確率  0      0.2     0.4     0.6     0.8      1",
                                   analyses::decile_scale()};
    for (int i = 1; i <= 10; ++i) {
        const Decile& d = deciles[i];
        lines.push_back(analyses::decile_row(i, d.observed, d.expected, d.mean, size));
    }
    lines.push_back(analyses::decile_scale());
    return lines;
}

}  // namespace

void check_deciles()
{
    const int total = static_cast<int>(st.n1 + st.n2);
    std::vector<float> z(static_cast<size_t>(total) + 1), flag(z.size()), prob(z.size());
    for (int i = 1; i <= total; ++i) {
        const bool second = i > st.n1;
        z[static_cast<size_t>(i)] = second ? st.score2[static_cast<size_t>(i - static_cast<int>(st.n1))]
                                           : st.score1[static_cast<size_t>(i)];
        flag[static_cast<size_t>(i)] = second ? 1.0f : 0.0f;
        prob[static_cast<size_t>(i)] = static_cast<float>(1 / (1 + std::exp(-static_cast<double>(z[static_cast<size_t>(i)]))));
    }
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const int size = total / 10;
    // Two data files pool up to 64000 scores: the 32-bit form of the sort.
    kova_dll::jnkL(total, z.data(), flag.data(), prob.data());
    Decile deciles[11];
    double observed_total = 0, expected_total = 0;
    for (int d = 1; d <= 10; ++d) {
        // Summed in double: a decile of two files holds up to 6400 samples.
        double expected = 0;
        for (int i = (d - 1) * size + 1; i <= d * size; ++i) {
            expected += prob[static_cast<size_t>(i)];
            if (flag[static_cast<size_t>(i)] >= 0.5f) deciles[d].observed += 1;
        }
        deciles[d].expected = static_cast<float>(expected);
        observed_total += deciles[d].observed;
        expected_total += deciles[d].expected;
    }
    f.set_pointer(kova::Pointer::Normal);
    if (observed_total == 0 || expected_total == 0) return;
    calibrate_deciles(deciles, size, observed_total, expected_total);
    frame::append_result(decile_table("  ", deciles, size));
    frame::append_summary(decile_table("○ ", deciles, size));

    float observed[11], expected[11];
    for (int d = 1; d <= 10; ++d) {
        observed[d] = deciles[d].observed;
        expected[d] = deciles[d].expected;
    }
    float groups = 0;
    double chi = 0;
    kovatevi::izu3(observed, expected, groups, chi);
    const float df = groups - 2;
    std::string p_text(7, ' ');
    if (df >= 1) {
        double p = analyses::chi_square_p(static_cast<float>(chi), df);
        p_text = format_p_value(p < 0 ? 0 : p);
    }
    const std::vector<std::string> closing{kova::format_statistic("     χ2値 =######.###  ", chi) + p_text +
                                               std::string(5, ' ') + "* は期待度合、+ は観測度合を表示",
                                           ""};
    frame::append_result(closing);
    frame::append_summary(closing);
}

}  // namespace kovadisc
