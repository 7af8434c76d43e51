// The basic data of each group with a two-group test per variable, the
// covariance matrices of the groups and the pooled one, and the starting
// model of the selection method.
#include "kovadisc.h"

#include "cross_products.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "mask.h"
#include "statistic_mask.h"
#include "method.h"
#include "number_text.h"
#include "p_values.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovadisc {

namespace {

const std::string kRule = std::string(7, ' ') + std::string(75, '-');

bool used(int v) { return frame::state.selection.marks[static_cast<size_t>(v)] == 1; }

// Per variable: the standard deviations, degrees of freedom and P texts of
// the table.
struct Tests {
    kova::Vec<double> sd1, sd2;
    kova::Vec<float> df;
    std::vector<std::string> p_text;
};

void test_variable(int v, Tests& t)
{
    if (t.sd1(v) * t.sd2(v) == 0) {
        st.test_p(v) = 100;
        st.not_tested(v) = 1;
        return;
    }
    double ratio = kova::checked(std::pow(t.sd1(v) / t.sd2(v), 2));
    float df1 = st.n1 - 1, df2 = st.n2 - 1;
    if (!(ratio > 1)) {
        ratio = 1 / ratio;
        std::swap(df1, df2);
    }
    float df = 0, dfw = 0, student = 0, welch = 0;
    kovavill::welc(st.n1, st.n2, st.mean1(v), st.mean2(v), t.sd1(v), t.sd2(v), df, dfw, student, welch);
    const bool unequal = static_cast<float>(analyses::f_test_p(static_cast<float>(ratio), df1, df2)) < 2.5f;
    st.variable_t(v) = unequal ? welch : student;
    t.df(v) = unequal ? dfw : df;
    float p = static_cast<float>(analyses::t_test_p(static_cast<float>(st.variable_t(v)), t.df(v)));
    if (p < 0) p = 0;
    st.test_p(v) = p;
    t.p_text[static_cast<size_t>(v)] = " " + format_p_value(p);
}

void write_basic_data(const Tests& t)
{
    std::vector<std::string> lines{std::string(37, ' ') + "各群の基本デ－タ", kRule,
                                   std::string(24, ' ') + "第１群         第２群     有意差検定", kRule};
    const std::string indent(7, ' ');
    for (int v = 1; v <= st.k; ++v) {
        if (!used(v) || v == st.barred_variable) continue;
        const std::string& name = frame::state.data.names[static_cast<size_t>(v - 1)];
        const bool untested = st.not_tested(v) == 1;
        lines.push_back(indent + kova::format_using(" 変数  ####", v) +
                        (name.find("var") != std::string::npos ? "" : " --- " + name));
        lines.push_back(indent + "    平　　均" + kova::format_nonzero(" ######.###    ", st.mean1(v)) +
                        kova::format_nonzero(" ######.###    ", st.mean2(v)) +
                        (untested ? "       -" : kova::format_nonzero(" t=####.###", st.variable_t(v))));
        lines.push_back(indent + "    標準偏差" + kova::format_nonzero(" ######.###    ", t.sd1(v)) +
                        kova::format_nonzero(" ######.###    ", t.sd2(v)) +
                        (untested ? "       -" : "  " + t.p_text[static_cast<size_t>(v)]));
        lines.push_back(indent + "    サンプル" + kova::format_using("  #########    ", st.n1) +
                        kova::format_using("  #########    ", st.n2) +
                        (untested ? "       -" : kova::format_using(" df= ######", t.df(v))));
    }
    lines.insert(lines.end(), {kRule, ""});
    frame::append_result(lines);
}

// Group covariances over every variable, chosen or not, and the pooled one,
// from the shared kernel of centred cross products.
void compute_covariances()
{
    const int k = st.k;
    st.cov1 = kova::Mat<double>(k, k, 0.0);
    st.cov2 = kova::Mat<double>(k, k, 0.0);
    st.pooled = kova::Mat<double>(k, k, 0.0);
    const auto fill = [k](kova::data::DataSet& g, kova::Mat<double>& cov) {
        const int n = g.samples;
        std::vector<const float*> columns;
        for (int j = 1; j <= k; ++j) columns.push_back(g.column(j));
        const kova::CentredProducts c = kova::centred_products(n, columns);
        for (int j = 1; j <= k; ++j)
            for (int i = 1; i <= j; ++i) cov(i, j) = cov(j, i) = kova::checked_div(c.sp(i, j), static_cast<double>(n - 1));
    };
    fill(st.group1, st.cov1);
    fill(st.group2, st.cov2);
    for (int j = 1; j <= k; ++j)
        for (int i = 1; i <= j; ++i)
            st.pooled(i, j) = st.pooled(j, i) =
                ((st.n1 - 1) * st.cov1(i, j) + (st.n2 - 1) * st.cov2(i, j)) / (st.n - 2);
}

// The pooled matrix of the chosen variables, lower triangles in blocks of
// seven columns.
void list_pooled_covariance()
{
    std::vector<std::string> lines{"[ ２群のプールした分散共分散  (自由度" +
                                   kova::print_form(static_cast<int>(st.n1 + st.n2 - 2)) + ") ]"};
    const int c = static_cast<int>(st.chosen.size()) - 1;
    for (int b = 0; 7 * b < c; ++b) {
        std::string head(4, ' ');
        for (int q = 7 * b + 1; q <= std::min(7 * b + 7, c); ++q)
            head += kova::format_using("  ##########  ", st.chosen[static_cast<size_t>(q)]);
        lines.push_back(head);
        for (int r = 7 * b + 1; r <= c; ++r) {
            const int vr = st.chosen[static_cast<size_t>(r)];
            std::string line = kova::format_using("####", vr);
            for (int q = 7 * b + 1; q <= std::min(7 * b + 7, r); ++q) {
                const double value = st.pooled(vr, st.chosen[static_cast<size_t>(q)]);
                char mask[16] = {};
                kovatevi::lud1(value, 14, mask);
                line += kova::format_nonzero(std::string(mask, 14), value);
            }
            lines.push_back(line);
        }
        lines.emplace_back();
    }
    frame::append_result(lines);
}

[[noreturn]] void set_up_initial_model()
{
    kova::Form& f = frame::main_form();
    f.cls(0);
    const int method = frame::state.option[2];
    bool single = false;
    if (method == 1) {
        float best = 5.1f;
        int best_variable = 0;
        for (int v = 1; v <= st.k; ++v)
            if (st.step_status(v) == 10 && st.test_p(v) < best) {
                best = st.test_p(v);
                best_variable = v;
            }
        if (best_variable > 0 && best < 5) {
            st.step_status(best_variable) = 11;
            st.step_mode = 2;
            single = true;
        }
    }
    if (!single) {
        st.entry_done = 0;
        st.step_mode = method == 3 ? 0 : 1;
        for (int v = 1; v <= st.k; ++v)
            if (st.step_status(v) == 10) st.step_status(v) = 11;
    }
    st.model.assign(1, 0);
    for (int v = 1; v <= st.k; ++v)
        if (st.step_status(v) == 11) st.model.push_back(static_cast<int16_t>(v));
    st.model_size = static_cast<int16_t>(st.model.size() - 1);
    f.cls(0);
    if (st.n - st.model_size > 3) start_step();
    kova::message_box("サンプル数が少ないため解析ができません", kova::Buttons::Ok, kova::Icon::None,
                      frame::state.program_label);
    frame::ask_restart();
}

[[noreturn]] void compute_pooled_covariance()
{
    compute_covariances();
    list_pooled_covariance();
    st.mean_difference.redim(st.k);
    for (int v = 1; v <= st.k; ++v) st.mean_difference(v) = st.mean1(v) - st.mean2(v);
    set_up_initial_model();
}

}  // namespace

void compute_basic_statistics()
{
    const int k = st.k;
    Tests t{kova::Vec<double>(k), kova::Vec<double>(k), kova::Vec<float>(k), std::vector<std::string>(k + 1)};
    st.mean1.redim(k);
    st.mean2.redim(k);
    st.variable_t.redim(k);
    st.test_p.redim(k);
    st.not_tested.redim(k);
    int zero_sd_variable = 0;
    for (int v = 1; v <= k; ++v) {
        float low = 0, high = 0, count = 0;
        kova_dll::mean(static_cast<int16_t>(st.n1), st.group1.column(v), st.mean1(v), t.sd1(v), low, high, count);
        kova_dll::mean(static_cast<int16_t>(st.n2), st.group2.column(v), st.mean2(v), t.sd2(v), low, high, count);
        if (t.sd1(v) * t.sd2(v) == 0 && used(v)) zero_sd_variable = v;
    }
    if (zero_sd_variable != 0) {
        kova::message_box("標準偏差が０の変数(" + kova::text_form(zero_sd_variable) +
                              " )があるので、その変数を削除して下さい",
                          kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
        restore_split_data();
        frame::select_variables();
    }
    for (int v = 1; v <= k; ++v) test_variable(v, t);
    write_basic_data(t);
    compute_pooled_covariance();
}

}  // namespace kovadisc
