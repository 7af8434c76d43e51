// The unpaired comparison: group means and covariance matrices, the pooled
// covariance, the test of equal covariance matrices, Bonferroni intervals
// and adjusted P values, and with N ≥ k + 2 the two-sample Hotelling test
// with Morrison's intervals.
#include "kovamlth.h"

#include "comparison.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "method.h"
#include "number_text.h"
#include "output.h"

#include <cmath>
#include <string>

namespace kovamlth {

namespace {

kova::Mat<double> group_covariance(kova::Mat<float>& group, int16_t n, const std::vector<double>& means)
{
    kova::Mat<double> s(st.k, st.k, 0.0);
    for (int i = 1; i <= st.k; ++i)
        for (int j = 1; j <= st.k; ++j)
            kova_dll::deve(n, group.column(i), means[static_cast<size_t>(i)], group.column(j),
                           means[static_cast<size_t>(j)], s(i, j));
    return s;
}

// Box's test of equal covariance matrices; nothing when it cannot be
// formed.
std::vector<std::string> equal_covariance_test(double det1, double det2, const kova::Mat<double>& pooled, int n1,
                                               int n2, int k)
{
    const std::optional<double> chi = box_chi_square(det1, det2, pooled, n1, n2, k);
    if (!chi) return {};
    const float percent = static_cast<float>(analyses::chi_square_p(static_cast<float>(*chi), static_cast<float>(k * (k + 1) / 2)));
    const std::string blanks(12, ' ');
    return {"      ２群の分散共分散行列が等しいか否かの検定",
            "",
            blanks + "χ2値 = " + kova::format_nonzero("######.##    ", *chi) + make_p_text(percent),
            "",
            blanks + (percent < 5 ? "２群は等分散ではありません！" : "２群は等分散です"),
            ""};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines)
{
    to.insert(to.end(), lines.begin(), lines.end());
}

}  // namespace

void unpaired_comparison()
{
    const int16_t n1 = st.group_size1, n2 = st.group_size2;
    const int big_n = n1 + n2;
    const int k = st.k;
    Comparison c = new_comparison();
    for (int j = 1; j <= k; ++j) {
        group_mean(st.complete1, n1, j, c.means1, c.sds1);
        group_mean(st.complete2, n2, j, c.means2, c.sds2);
        c.d[static_cast<size_t>(j)] = c.means1[static_cast<size_t>(j)] - c.means2[static_cast<size_t>(j)];
    }
    kova::Mat<double> s1 = group_covariance(st.complete1, n1, c.means1);
    kova::Mat<double> s2 = group_covariance(st.complete2, n2, c.means2);
    // The table shows each group's standard deviation from its covariance.
    for (int j = 1; j <= k; ++j) {
        c.sds1[static_cast<size_t>(j)] = std::sqrt(s1(j, j));
        c.sds2[static_cast<size_t>(j)] = std::sqrt(s2(j, j));
    }
    std::vector<std::string> text = variable_list(c, frame::state.data.names);
    const double det1 = matrix_determinant(s1);
    const double det2 = matrix_determinant(s2);
    kovatevi::tev5(n1, n2, static_cast<int16_t>(k), c.s.base(), s1.base(), s2.base());
    text.push_back("  ○ ２群の総和の分散共分散 (自由度" + kova::print_form(static_cast<float>(big_n - 2)) + ")");
    append(text, covariance_listing(c.s, c.labels));
    append(text, equal_covariance_test(det1, det2, c.s, n1, n2, k));

    c.error_df = static_cast<float>(big_n - 2);
    c.group_factor = static_cast<float>(big_n) / n1 / n2;
    const CriticalValues bonferroni = bonferroni_critical_values(c);
    append(text, bonferroni_intervals(c, bonferroni));
    frame::append_result(text);

    clear_text_screen();
    const std::string sizes = "多重比較の結果 (サンプル数: 第１群" + kova::print_form(static_cast<float>(n1)) +
                              ", 第２群" + kova::print_form(static_cast<float>(n2)) + ")";
    frame::append_result(comparison_table(c, std::string(15, ' ') + sizes));
    frame::append_summary(bonferroni_summary(c, bonferroni, "＊＊ ２群間の対応のない有意差検定（多重比較）＊＊",
                                             std::string(9, ' ') + sizes));
    if (big_n >= k + 2) {
        kova::Mat<double> inverse = inverse_or_restart(c.s);
        frame::append_result(morrison_heading());
        double t2 = 0, f = 0;
        std::vector<double> d = c.d;
        kovatevi::tev3(n1, n2, static_cast<int16_t>(k), inverse.base(), d.data(), t2, f);
        const float first_df = static_cast<float>(k), second_df = static_cast<float>(big_n - k - 1);
        write_blocks(hotelling_result(t2, f, first_df, second_df));
        std::vector<double> f_values(static_cast<size_t>(k) + 1, 0.0);
        for (int j = 1; j <= k; ++j) {
            const double dj = c.d[static_cast<size_t>(j)];
            f_values[static_cast<size_t>(j)] =
                kova::checked_div(dj * dj * n1 * n2 * (big_n - k - 1), c.s(j, j)) / (big_n - 2) / k / big_n;
        }
        const float interval_factor =
            static_cast<float>(big_n - 2) * static_cast<float>(k) / static_cast<float>(big_n - k - 1);
        write_blocks(morrison_intervals(c, interval_factor, first_df, second_df, f_values, 4));
    }
    end_two_group_analysis();
}

}  // namespace kovamlth
