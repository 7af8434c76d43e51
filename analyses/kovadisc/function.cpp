// One STEP: the heading, the test of equal covariance matrices, the linear
// discriminant function with each coefficient's D² and t, D² with its F
// test and Hotelling's T², then the misclassification block.
#include "kovadisc.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "method.h"
#include "number_text.h"
#include "p_values.h"
#include "clock.h"
#include "work_files.h"

#include <cmath>
#include <string>

namespace kovadisc {

namespace {

int p() { return st.model_size; }
int var(int i) { return st.model[static_cast<size_t>(i)]; }
const std::string& name(int v) { return frame::state.data.names[static_cast<size_t>(v - 1)]; }

// The model part of a covariance matrix, with the positions of `skip`
// left out (0: none).
kova::Mat<double> model_matrix(const kova::Mat<double>& cov, int skip = 0)
{
    const int n = p() - (skip > 0 ? 1 : 0);
    kova::Mat<double> m(n, n, 0.0);
    for (int i = 1, r = 1; i <= p(); ++i) {
        if (i == skip) continue;
        for (int j = 1, c = 1; j <= p(); ++j) {
            if (j == skip) continue;
            m(r, c++) = cov(var(i), var(j));
        }
        ++r;
    }
    return m;
}

void write_step_heading()
{
    if (!(st.step_mode == 1 || st.step_mode == 2 || st.step_number > 0)) return;
    st.step_number += 1;
    std::string second;
    if (st.step_number == 1 && st.step_mode == 1) {
        st.step_limit = 3.0f * static_cast<float>(st.model_size);
        second = "変数減少法";
    }
    else if (st.step_number == 1 && st.step_mode == 2) second = "変数増減法";
    else second = "   " + kova::time_text();
    frame::append_result({std::string(25, ' ') + "* * * * STEP" + kova::print_form(st.step_number) + "* * * *" +
                              std::string(8, ' '),
                          second, ""});
}

// The determinant of a model matrix, or false when it cannot be computed
// or is not positive (its logarithm would fail).
bool model_determinant(const kova::Mat<double>& cov, double& determinant)
{
    kova::Mat<double> w = model_matrix(cov);
    return determinant_of_work(w, p(), determinant) && determinant > 0;
}

}  // namespace

void singular_matrix()
{
    kova::message_box("逆行列の計算途中で致命的なエラーが生じました", kova::Buttons::Ok, kova::Icon::None,
                      frame::state.program_label);
    frame::ask_restart();
}

namespace {

void test_covariance_matrices(double det1, double det2, double det)
{
    const int q = p();
    const double m = (st.n - 2) * kova::checked_log(det) - (st.n1 - 1) * kova::checked_log(det1) -
                     (st.n2 - 1) * kova::checked_log(det2);
    const double c = (1.0 / (st.n1 - 1) + 1.0 / (st.n2 - 1) - 1.0 / (st.n - 2)) * (2.0 * q * q + 3 * q - 1) /
                     (6.0 * q + 6);
    const double chi = m * (1 - c);
    const float df = static_cast<float>(q * (q + 1) / 2);
    double chi_p = analyses::chi_square_p(static_cast<float>(chi), df);
    if (chi_p < 0) chi_p = 0;
    frame::append_result({"[ 分散共分散行列の検定 ]", "",
                          kova::format_nonzero("     χ2値 = ############.##      ", chi) + format_p_value(chi_p) +
                              "        (自由度 =" + kova::print_form(static_cast<int>(df)) + ")",
                          ""});
}

// D² of the model without position j. With W the inverse of the whole
// pooled model matrix (st.work) and d the mean differences, leaving the
// variable out lowers D² by (W d)_j^2 / W(j, j), where -(W d)_j is its
// coefficient: one step, where inverting the reduced matrix for each
// variable takes p^4 operations. Without a usable W(j, j) the reduced
// pooled matrix is inverted.
double d2_without(int j)
{
    if (p() == 1) return 0;
    const double wjj = st.work(j, j), wd = -st.coefficient(j);
    if (wjj > 0 && std::isfinite(wjj) && std::isfinite(wd)) return st.d2 - wd * wd / wjj;
    kova::Mat<double> inverse;
    if (!invert_model_matrix(model_matrix(st.pooled, j), p() - 1, inverse)) singular_matrix();
    double sum = 0;
    for (int i = 1, r = 1; i <= p(); ++i) {
        if (i == j) continue;
        for (int l = 1, s = 1; l <= p(); ++l) {
            if (l == j) continue;
            sum += inverse(r, s++) * st.mean_difference(var(i)) * st.mean_difference(var(l));
        }
        ++r;
    }
    return sum;
}

}  // namespace

// The function of the current model into `coefficient`, D² into `d2`, and
// the D², t and P of the coefficients from position `first` on.
void compute_discriminant_function(int first)
{
    const int q = p();
    st.coefficient.redim(q);
    st.d2_without.redim(q);
    st.coef_t.redim(q);
    st.coef_p.redim(q);
    st.d2 = 0;
    for (int i = 1; i <= q; ++i)
        for (int j = 1; j <= q; ++j) {
            const double dd = st.mean_difference(var(j));
            st.d2 += st.work(i, j) * st.mean_difference(var(i)) * dd;
            st.coefficient(0) += (st.mean1(var(i)) + st.mean2(var(i))) / 2 * st.work(i, j) * dd;
        }
    for (int j = 1; j <= q; ++j) {
        double sum = 0;
        for (int i = 1; i <= q; ++i) sum += st.work(j, i) * st.mean_difference(var(i));
        st.coefficient(j) = kova::checked(-sum);
    }
    kova::checked(st.d2);
    const double total = st.n, n1n2 = static_cast<double>(st.n1) * st.n2;
    const float df = st.n - static_cast<float>(q) - 1;
    for (int j = first; j <= q; ++j) {
        st.d2_without(j) = d2_without(j);
        const double t = kova::checked_sqrt(std::fabs(
            kova::checked_div(df * n1n2 * (st.d2 - st.d2_without(j)), total * (total - 2) + n1n2 * st.d2_without(j))));
        st.coef_t(j) = st.coefficient(j) < 0 ? -t : t;
        st.coef_p(j) = analyses::t_test_p(static_cast<float>(t), df);
    }
}

void invert_pooled_model_matrix()
{
    if (!invert_model_matrix(model_matrix(st.pooled), p(), st.work)) singular_matrix();
}

namespace {

std::string coefficient_line(int i, bool with_name)
{
    const double p_value = st.coef_p(i) < 0 ? 0 : st.coef_p(i);
    std::string line = std::string(i == 1 ? "   Ｚ＝  " : "   　　  ") +
                       kova::format_nonzero(coefficient_mask(st.coefficient(i)), st.coefficient(i)) + " x Ｘ(" +
                       kova::format_using("###", var(i)) + ")    " +
                       kova::format_nonzero("#####.###", st.d2_without(i)) +
                       kova::format_nonzero("#####.###", st.coef_t(i)) + "  " +
                       format_p_value(static_cast<float>(p_value));
    return with_name ? line + "  " + name(var(i)) : line;
}

void report_function()
{
    const int q = p();
    st.reported = st.coefficient;
    if (q == 1) st.d2_without(1) = st.d2;
    const std::string constant =
        "   　　  " + kova::format_nonzero(coefficient_mask(st.coefficient(0)), st.coefficient(0));
    const float df2 = st.n - static_cast<float>(q) - 1;
    const float f_value = static_cast<float>(
        kova::checked_div(df2 * static_cast<double>(st.n1) * st.n2 * st.d2, q * static_cast<double>(st.n) * (st.n - 2)));
    const float t2 = static_cast<float>(st.d2 * st.n1 * st.n2 / st.n);
    double f_p = analyses::f_test_p(f_value, static_cast<float>(q), df2);
    const std::string f_text = format_p_value(static_cast<float>(f_p < 0 ? 0 : f_p));
    const std::string d2_text = kova::format_nonzero(value_mask(st.d2), st.d2);
    const std::string f_number = kova::format_nonzero(value_mask(f_value), f_value);
    const std::string dfs = kova::print_form(q) + "," + kova::print_form(static_cast<int>(df2)) + ")";

    std::vector<std::string> result{"[ Discriminant Analysis ]", "",
                                    std::string(30, ' ') + "各係数のＤ^2   　ｔ値    有意性  変数名"};
    for (int i = 1; i <= q; ++i) result.push_back(coefficient_line(i, true));
    result.insert(result.end(), {constant, "", "    Mahalanobis の平方距離（Ｄ^2）", "",
                                 std::string(9, ' ') + "Ｄ^2　＝" + d2_text + "       Ｆ(" + dfs + " ＝ " + f_number +
                                     "  " + f_text,
                                 ""});

    std::vector<std::string> summary{"● 使用変数", ""};
    for (int i = 1; i <= q; ++i) summary.push_back(kova::format_using("      ### :   ", var(i)) + name(var(i)));
    summary.insert(summary.end(),
                   {"", "", "● 線形判別関数", "", std::string(30, ' ') + "各係数のＤ^2     ｔ値    有意性"});
    for (int i = 1; i <= q; ++i) summary.push_back(coefficient_line(i, false));
    summary.insert(summary.end(), {constant, "", "    Mahalanobis の平方距離（Ｄ^2）", "",
                                   "         Ｄ^2　＝" + d2_text + std::string(7, ' ') + "Ｆ(" + dfs + " ＝" +
                                       f_number + "  " + f_text,
                                   "", ""});
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::append_summary(summary);
    if (q != 1)
        result.insert(result.end(), {"        [ 参考 ] Hotelling の Ｔ^2 :  " + kova::format_nonzero(value_mask(t2), t2), ""});
    frame::append_result(result);
}

}  // namespace

void start_step()
{
    write_step_heading();
    frame::set_error_exit(frame::on_system_error);
    st.determinant_failed = 0;
    double det1 = 0, det2 = 0, det = 0;
    // A determinant that cannot be computed leaves out the covariance test.
    if (p() <= 12) {
        if (!model_determinant(st.cov1, det1) || !model_determinant(st.cov2, det2) ||
            !model_determinant(st.pooled, det))
            st.determinant_failed = 1;
    }
    invert_pooled_model_matrix();
    if (p() <= 12 && st.determinant_failed == 0) test_covariance_matrices(det1, det2, det);
    compute_discriminant_function(1);
    frame::main_form().cls(0);
    report_function();
    report_misclassification();
    decide_next_step();
}

}  // namespace kovadisc
