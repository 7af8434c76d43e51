#include "method.h"

#include "frame.h"
#include "jaco_inverse.h"
#include "kova_dll.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "p_values.h"
#include "runtime_error.h"

#include <cmath>

namespace kovamlth {

float critical_f(float alpha, float first_df, float second_df)
{
    return static_cast<float>(analyses::f_quantile(alpha, first_df, second_df));
}

std::string make_p_text(double percent) { return frame::p_value_text(percent); }

std::string p_text_of_f(float f, float first_df, float second_df, float* percent)
{
    const float p = static_cast<float>(analyses::f_test_p(f, first_df, second_df));
    if (percent) *percent = p;
    return make_p_text(p);
}

std::string bonferroni_p_text(double percent, int k) { return make_p_text(percent < 0 ? 0 : percent * k); }

std::string sidak_p_text(double percent, int k)
{
    return make_p_text(percent < 0 ? 0 : 100 * (1 - std::pow(1 - percent / 100, k)));
}

std::vector<std::string> covariance_listing(const kova::Mat<double>& s, const std::vector<int16_t>& labels)
{
    const int k = s.rows();
    std::vector<std::string> out;
    for (int b = 0;; ++b) {
        const int first = 7 * b + 1;
        const int last = std::min(7 * (b + 1), k);
        std::string head(4, ' ');
        for (int i = first; i <= last; ++i) head += kova::format_using("      ####    ", labels[static_cast<size_t>(i)]);
        out.push_back(head);
        for (int j = first; j <= k; ++j) {
            std::string line = kova::format_using("####", labels[static_cast<size_t>(j)]);
            for (int i = first; i <= std::min(last, j); ++i) {
                std::string mask(14, ' ');
                kovatevi::lud1(s(j, i), 14, mask.data());
                line += kova::format_nonzero(mask, s(j, i));
            }
            out.push_back(line);
        }
        out.emplace_back();
        if (7 * (b + 1) >= k) break;
    }
    return out;
}

std::optional<kova::Mat<double>> invert_covariance_matrix(const kova::Mat<double>& s)
{
    if (s.rows() == 1 && s(1, 1) == 0) return std::nullopt;
    kova::Mat<double> inverse;
    if (!analyses::invert_by_jaco(s, inverse)) return std::nullopt;
    return inverse;
}

double matrix_determinant(kova::Mat<double> a)
{
    double det = 1;
    kovatevi::tev6(static_cast<int16_t>(a.rows()), a.base(), det);
    return std::isfinite(det) ? det : 0;
}

std::optional<double> box_chi_square(double det1, double det2, const kova::Mat<double>& pooled, int n1, int n2,
                                     int k)
{
    const double det = matrix_determinant(pooled);
    if (det1 * det2 * det == 0 || det1 < 0 || det2 < 0 || det < 0) return std::nullopt;
    try {
        const double big_n = n1 + n2;
        double chi = (big_n - 2) * kova::checked_log(det) - (n1 - 1) * kova::checked_log(det1) -
                     (n2 - 1) * kova::checked_log(det2);
        const double kk = k;
        chi = chi * (1 - (kova::checked_div(1.0, n1 - 1.0) + kova::checked_div(1.0, n2 - 1.0) -
                          kova::checked_div(1.0, big_n - 2)) *
                             (2 * kk * kk + 3 * kk - 1) / (6 * kk + 6));
        return kova::checked(chi);
    } catch (const kova::RunTimeError&) {
        return std::nullopt;
    }
}

}  // namespace kovamlth
