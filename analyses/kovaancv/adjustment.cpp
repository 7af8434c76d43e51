// The covariance adjustment: one linear model over the complete samples of
// both groups, the analysed variable on the group code and the covariate
// terms; the adjusted group means with the t test of their difference, the
// model's F test and each term's coefficient, to the result text and the
// summary. The adjusted values stay for the figure and for saving.
#include "kovaancv.h"
#include "method.h"

#include "data_set.h"
#include "dialogs.h"
#include "files.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_values.h"
#include "runtime_error.h"
#include "work_files.h"

#include <cmath>
#include <string>

namespace kovaancv {

namespace {

struct Model {
    int p = 0;     // regressors: the group code and the terms
    int n = 0;
    std::vector<float> column_mean;  // [1..p + 1]
    kova::Mat<double> s, c;          // (p + 1)^2 sums of squares and products, p^2 inverse
    std::vector<double> b, t;        // [1..p]
    double msreg = 0, mse = 0;
    float df = 0;
};

// The inverse of the top-left p x p block of S; a singular block ends the
// analysis with its message and the restart question.
void invert(Model& m)
{
    const int p = m.p;
    std::vector<double> w(static_cast<size_t>(p * p) + 1, 0.0);
    for (int c = 1; c <= p; ++c)
        for (int r = 1; r <= p; ++r) w[static_cast<size_t>((c - 1) * p + r)] = m.s(r, c);
    std::vector<double> work(static_cast<size_t>((p + 1) * (p + 2)) + 1, 0.0);
    m.c = kova::Mat<double>(p, p, 0.0);
    int16_t singular = 0;
    kova_dll::jaco(static_cast<int16_t>(p), w.data(), m.c.base(), work.data(), singular);
    if (singular == 1) {
        kova::message_box("逆行列の計算途中で致命的なエラーが生じました", kova::Buttons::Ok, kova::Icon::Stop,
                          frame::state.program_label);
        frame::ask_restart();
    }
}

// The design's columns: their plain means over all n rows (a group-1 value
// of 99 stored negated in an interaction column is a value like any other),
// and their sums of squares and products (the 32-bit form of `vari`: the
// rows of two data files pass 32767).
void fit(Model& m)
{
    const int q = m.p + 1;
    m.column_mean.assign(static_cast<size_t>(q) + 1, 0.0f);
    m.s = kova::Mat<double>(q, q, 0.0);
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    for (int c = 1; c <= q; ++c) {
        double sum = 0;
        for (int i = 1; i <= m.n; ++i) sum += st.design(i, c);
        m.column_mean[static_cast<size_t>(c)] = static_cast<float>(sum / m.n);
        for (int d = c; d <= q; ++d) {
            double cov = 0, sp = 0;
            kova_dll::varL(m.n, st.design.column(c), st.design.column(d), cov, sp);
            m.s(c, d) = m.s(d, c) = sp;
        }
    }
    frame::main_form().set_pointer(kova::Pointer::Normal);
    invert(m);
    m.b.assign(static_cast<size_t>(m.p) + 1, 0.0);
    double ssreg = 0;
    for (int r = 1; r <= m.p; ++r) {
        for (int k = 1; k <= m.p; ++k) m.b[static_cast<size_t>(r)] += m.c(r, k) * m.s(k, q);
        ssreg += m.b[static_cast<size_t>(r)] * m.s(r, q);
    }
    m.df = static_cast<float>(m.n - m.p - 1);
    m.msreg = ssreg / m.p;
    m.mse = kova::checked_div(m.s(q, q) - ssreg, static_cast<double>(m.df));
}

// A group's values adjusted to the covariates' common means; their mean.
double adjust_group(const Model& m, std::vector<float>& y, int n, int offset)
{
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        double shift = 0;
        for (int r = 2; r <= m.p; ++r)
            shift += m.b[static_cast<size_t>(r)] * (m.column_mean[static_cast<size_t>(r)] - st.design(offset + i, r));
        y[static_cast<size_t>(i)] = static_cast<float>(y[static_cast<size_t>(i)] + shift);
        sum += y[static_cast<size_t>(i)];
    }
    return sum / n;
}

double adjusted_sd(std::vector<float>& y, int n, double mean)
{
    double ss = 0;
    kovapask::comx(static_cast<int16_t>(n), mean, y.data(), ss);
    return kova::checked_sqrt(ss / (n - 1));
}

// Group codes, then the adjusted values, one a line.
void keep_adjusted_values(int n1, int n2)
{
    kova::delete_if_exists(kova::work::kAdjustedValues);
    const int n = n1 + n2;
    kova::Mat<float> x(n, 2, 0.0f);
    for (int i = 1; i <= n; ++i) {
        x(i, 1) = st.design(i, 1);
        x(i, 2) = i <= n1 ? st.values1[static_cast<size_t>(i)] : st.values2[static_cast<size_t>(i - n1)];
    }
    // A file that could not be written is missing when the values are saved;
    // more rows than a data set holds are never saved (see saving.cpp).
    if (n > kova::data::kMaxSamples) return;
    kovasexi::foup_checked(2, static_cast<int16_t>(n), x.base(), kova::work::kAdjustedValues);
}

std::vector<std::string> mean_lines(const char* indent_mean, const char* indent_sd)
{
    return {std::string(indent_mean) + kova::format_nonzero("  #####.###       ", st.adjusted_mean1) +
                kova::format_nonzero("#####.###       ", st.adjusted_mean2) +
                kova::format_nonzero("#####.###", st.adjusted_mean1 - st.adjusted_mean2),
            std::string(indent_sd) + kova::format_nonzero("  #####.###       ", st.adjusted_sd1) +
                kova::format_nonzero("#####.###       ", st.adjusted_sd2) +
                kova::format_nonzero("#####.### (推定の標準誤差)", st.se)};
}

std::vector<std::string> coefficient_lines(const Model& m)
{
    const double f = kova::checked_div(m.msreg, m.mse);
    const std::string f_p = p_value_text(analyses::f_test_p(static_cast<float>(f), static_cast<float>(m.p), m.df));
    std::vector<std::string> lines{
        std::string(10, ' ') + "共変量(交絡変数)の推定回帰係数 (β)    【Type Ⅲ 平方和モデル】", "",
        std::string(17, ' ') + "推定回帰モデルの有意性   Ｆ値 =" + kova::format_nonzero(f_mask(f), f) + " ( df1 =" +
            kova::print_form(static_cast<float>(m.p)) + ", df2 =" + kova::print_form(m.df) + ")    " + f_p,
        ""};
    for (int r = 2; r <= m.p; ++r) {
        const double b = m.b[static_cast<size_t>(r)];
        const float t = static_cast<float>(m.t[static_cast<size_t>(r)]);
        const int term = st.term_list[static_cast<size_t>(r - 1)];
        lines.push_back(std::string(17, ' ') + kova::format_using("β(###)=", term) +
                        kova::format_nonzero(std::abs(b) > 1000 ? "########.###     t=" : "#####.######     t=", b) +
                        kova::format_nonzero("######.##  ", t) + p_value_text(analyses::t_test_p(t, m.df)) + "    " +
                        name(term));
    }
    lines.emplace_back();
    return lines;
}

void covariance_adjustment_step()
{
    Model m;
    m.p = st.term_count + 1;
    m.n = static_cast<int>(st.n1 + st.n2);
    fit(m);
    if (m.mse == 0) end_adjustment();
    m.t.assign(static_cast<size_t>(m.p) + 1, 0.0);
    for (int r = 1; r <= m.p; ++r)
        if (m.c(r, r) == 0) end_adjustment();
    for (int r = 1; r <= m.p; ++r)
        m.t[static_cast<size_t>(r)] = kova::checked_div(m.b[static_cast<size_t>(r)], kova::checked_sqrt(m.c(r, r) * m.mse));
    const int n1 = static_cast<int>(st.n1), n2 = static_cast<int>(st.n2);
    st.adjusted_mean1 = adjust_group(m, st.values1, n1, 0);
    st.adjusted_mean2 = adjust_group(m, st.values2, n2, n1);
    if (frame::state.option[3] == 1) keep_adjusted_values(n1, n2);
    st.adjusted_sd1 = adjusted_sd(st.values1, n1, st.adjusted_mean1);
    st.adjusted_sd2 = adjusted_sd(st.values2, n2, st.adjusted_mean2);
    // The standard error of b1 itself: b1 / t1 is 0 / 0 when b1 is 0.
    st.se = kova::checked_sqrt(m.c(1, 1) * m.mse);
    const float t1 = static_cast<float>(m.t[1]);
    st.adjusted_p = static_cast<float>(analyses::t_test_p(t1, m.df));
    const std::string p_text = p_value_text(st.adjusted_p);
    const std::string rule = std::string(9, ' ') + std::string(77, '-');
    std::vector<std::string> block{"◆ 共分散分析 ― 共変量(Covariate)を調整した時の結果 ", "",
                                   std::string(10, ' ') + "調整後のデータ      1 ｸﾞﾙｰﾌﾟ        2 ｸﾞﾙｰﾌﾟ        ２群の差", rule};
    const std::string indent(12, ' ');
    for (std::string& l : mean_lines((indent + "平 均 値 :    ").c_str(), (indent + "標準偏差 :    ").c_str()))
        block.push_back(std::move(l));
    block.push_back(rule);
    block.push_back(std::string(10, ' ') + "調整後の２群の有意性     ｔ値 =" +
                    kova::format_nonzero("######.###  ( df =", -t1) + kova::print_form(m.df) + ")  " + p_text);
    block.push_back(rule);
    block.emplace_back();
    frame::append_result(block);
    if (!in_batch()) {
        std::vector<std::string> summary{"◆ 共分散分析 ― 共変量(Covariate)を調整した時の結果 ", "",
                                         "   調整後のデータ    1 ｸﾞﾙｰﾌﾟ        2 ｸﾞﾙｰﾌﾟ        ２群の差"};
        for (std::string& l : mean_lines("       平 均 値 : ", "       標準偏差 : ")) summary.push_back(std::move(l));
        summary.emplace_back();
        summary.push_back("   調整後の２群の有意性   　ｔ値 =" + kova::format_nonzero("######.### (df =", -t1) +
                          kova::print_form(m.df) + ")  " + p_text);
        summary.emplace_back();
        frame::append_summary(summary);
    }
    const std::vector<std::string> coefficients = coefficient_lines(m);
    frame::append_result(coefficients);
    if (!in_batch()) frame::append_summary(coefficients);
    draw_adjusted_figure();
}

void write_analysis_separator_step()
{
    frame::append_result({"", std::string(20, ' ') + std::string(40, '-'), ""});
    end_adjustment();
}

void end_adjustment_step()
{
    st.figure.printing = false;
    st.save_for_paint = "n";
    after_analysis_questions();
}

}  // namespace

void covariance_adjustment() { frame::transfer(covariance_adjustment_step); }
void write_analysis_separator() { frame::transfer(write_analysis_separator_step); }
void end_adjustment() { frame::transfer(end_adjustment_step); }

}  // namespace kovaancv
