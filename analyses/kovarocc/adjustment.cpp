// The adjustment of a test for covariates: the test regressed on the
// covariates and the disease flag by least squares; each sample's value
// less the covariates' part of the fit about their means. The model's F
// test and each covariate's coefficient with its t test go to the result
// text.
#include "kovarocc.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "rounding.h"
#include "runtime_error.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovarocc {

namespace {

struct Regression {
    int n = 0, k = 0, p = 0;
    std::vector<double> column_means;  // [1..p + 1]
    kova::Mat<double> cross_products;  // (p + 1) x (p + 1)
    kova::Mat<double> inverse;         // p x p
    std::vector<double> b;             // [1..p]
    std::vector<float> t;              // [1..p]
    double residual_variance = 0, ms_regression = 0;
};

// The block of the regressors cannot be inverted, or leaves no residual:
// nothing has been written; the restart question follows.
[[noreturn]] void fail()
{
    frame::main_form().set_pointer(kova::Pointer::Normal);
    kova::message_box("逆行列の計算途中で致命的なエラーが生じました", kova::Buttons::Ok, kova::Icon::None,
                      frame::state.program_label);
    frame::ask_restart();
}

void sums(Regression& m)
{
    const int q = m.p + 1;
    const auto n = static_cast<int16_t>(m.n);
    m.column_means.assign(static_cast<size_t>(q) + 1, 0.0);
    m.cross_products = kova::Mat<double>(q, q);
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    for (int j = 1; j <= q; ++j) {
        double sd = 0;
        float lo = 0, hi = 0, count = 0;
        kova_dll::mean(n, &covariate_cell(0, j), m.column_means[static_cast<size_t>(j)], sd, lo, hi, count);
    }
    for (int a = 1; a <= q; ++a)
        for (int c = a; c <= q; ++c) {
            double cov = 0, sp = 0;
            kova_dll::vari(n, &covariate_cell(0, a), &covariate_cell(0, c), cov, sp);
            m.cross_products(a, c) = sp;
            m.cross_products(c, a) = sp;
        }
    frame::main_form().set_pointer(kova::Pointer::Normal);
}

void invert(Regression& m)
{
    const int p = m.p;
    std::vector<double> packed(static_cast<size_t>(p * p) + 1, 0.0);
    for (int j = 1; j <= p; ++j)
        for (int i = 1; i <= p; ++i) packed[static_cast<size_t>((j - 1) * p + i)] = m.cross_products(i, j);
    std::vector<double> work(static_cast<size_t>((p + 1) * (p + 2)) + 1, 0.0);
    m.inverse = kova::Mat<double>(p, p);
    int16_t singular = 0;
    kova_dll::jaco(static_cast<int16_t>(p), packed.data(), m.inverse.base(), work.data(), singular);
    if (singular != 0) fail();
}

void fit(Regression& m)
{
    const int p = m.p;
    m.b.assign(static_cast<size_t>(p) + 1, 0.0);
    m.t.assign(static_cast<size_t>(p) + 1, 0.0f);
    double ss_regression = 0;
    for (int i = 1; i <= p; ++i) {
        double b = 0;
        for (int j = 1; j <= p; ++j) b += m.inverse(i, j) * m.cross_products(j, p + 1);
        m.b[static_cast<size_t>(i)] = b;
    }
    for (int j = 1; j <= p; ++j) ss_regression += m.b[static_cast<size_t>(j)] * m.cross_products(j, p + 1);
    const double ss_residual = m.cross_products(p + 1, p + 1) - ss_regression;
    m.ms_regression = ss_regression / p;
    m.residual_variance = ss_residual / (m.n - p - 1);
    if (!(m.residual_variance > 0)) fail();
    for (int j = 1; j <= p; ++j)
        if (m.inverse(j, j) == 0) fail();
    for (int j = 1; j <= p; ++j)
        m.t[static_cast<size_t>(j)] = static_cast<float>(
            m.b[static_cast<size_t>(j)] / kova::checked_sqrt(m.inverse(j, j) * m.residual_variance));
    for (int r = 1; r <= m.n; ++r) {
        double z = covariate_cell(r, p + 1);
        for (int j = 1; j <= m.k; ++j)
            z += m.b[static_cast<size_t>(j)] * (m.column_means[static_cast<size_t>(j)] - covariate_cell(r, j));
        covariate_cell(r, 0) = kova::checked(static_cast<float>(z));
    }
}

std::string f_mask(float f)
{
    const float l = kova::checked_log(f) / std::log(10.0f);
    if (l > 3) return "#####.#";
    if (l > 2) return "####.##";
    return "###.###";
}

void write_model(const Regression& m)
{
    const float f = kova::checked(static_cast<float>(m.ms_regression / m.residual_variance));
    const auto df1 = static_cast<float>(m.p), df2 = static_cast<float>(m.n - m.p - 1);
    // The model's F test is one-sided: its upper tail alone.
    const std::string p_text = analyses::p_value_form(analyses::f_test_p(f, df1, df2), analyses::PForm::Text);
    std::vector<std::string> lines{"◇ 補正用回帰モデルの有意性   Ｆ =" + kova::format_nonzero(f_mask(f), f) + " ( df1 =" +
                                       kova::print_form(df1) + ", df2 =" + kova::print_form(df2) + ")    " + p_text,
                                   ""};
    const kova::data::DataSet& d = frame::state.data;
    for (int j = 1; j <= m.k; ++j) {
        const int16_t v = st.covariate_list[static_cast<size_t>(j)];
        const std::string t_text =
            analyses::p_value_form(analyses::t_test_p(m.t[static_cast<size_t>(j)], df2), analyses::PForm::Text);
        lines.push_back(std::string(10, ' ') + kova::format_using("β(###)", v) +
                        kova::format_nonzero(" = #####.###### ", m.b[static_cast<size_t>(j)]) + t_text + "    " +
                        d.names[static_cast<size_t>(v - 1)]);
    }
    lines.push_back("");
    frame::append_result(lines);
}

void adjust_for_covariates_step()
{
    Regression m;
    m.n = st.complete_count;
    m.k = st.covariate_count;
    m.p = m.k + 1;
    // No residual degree of freedom: the same end as a singular block.
    if (m.n <= m.p + 1) fail();
    sums(m);
    invert(m);
    fit(m);
    write_model(m);
    build_adjusted_table();
}

void build_adjusted_table_step()
{
    const int n = st.complete_count, k = st.covariate_count;
    st.test_table = kova::Mat<float>(n, 3);
    st.test1_variable = st.test_variable;
    st.test2_variable = st.test_variable;
    st.curve_mode = 2;
    float decimals = 0;
    kova_dll::keta(static_cast<int16_t>(n), &covariate_cell(0, k + 2), decimals);
    st.adjusted_decimals = adjusted_decimals_for(decimals);
    for (int r = 1; r <= n; ++r) {
        test_cell(r, 1) = round_adjusted(covariate_cell(r, 0), st.adjusted_decimals);
        test_cell(r, 2) = covariate_cell(r, k + 1);
        test_cell(r, 0) = covariate_cell(r, k + 2);
    }
    st.covariate_matrix = kova::Mat<float>();
    compute_roc_tables();
}

}  // namespace

void adjust_for_covariates() { frame::transfer(adjust_for_covariates_step); }
void build_adjusted_table() { frame::transfer(build_adjusted_table_step); }

}  // namespace kovarocc
