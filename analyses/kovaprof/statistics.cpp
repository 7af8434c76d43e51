// Means and standard deviations of every variable in both groups, the
// comparison of the groups on each variable, the basic data table, the
// covariance matrix of the profile tests and the list of used variables.
#include "kovaprof.h"

#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovavill.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"

#include <cmath>
#include <string>

namespace kovaprof {

namespace {

size_t at(int v) { return static_cast<size_t>(v); }

void group_statistics(kova::data::DataSet& g, std::vector<float>& means, std::vector<float>& sds,
                      std::vector<double>& exact)
{
    for (int j = 1; j <= st.variable_count; ++j) {
        double mean = 0, sd = 0;
        float low = 0, high = 0, count = 0;
        kova_dll::mean(g.samples, g.column(j), mean, sd, low, high, count);
        means[at(j)] = static_cast<float>(mean);
        exact[at(j)] = sd;
        sds[at(j)] = static_cast<float>(sd);
    }
}

// The P text of a two-sided t test, with its leading blank.
std::string t_p_text(float t, float df)
{
    double p = analyses::t_test_p(t, df);
    return analyses::p_value_form(p < 0 ? 0 : p, analyses::PForm::Text);
}

// Unpaired: Welch's t when the variance ratio's upper-tail P is below 2.5 %,
// else Student's; paired: the t of the differences.
void compute_variable_comparisons()
{
    const float n1 = group1_count(), n2 = group2_count();
    for (int v = 1; v <= st.variable_count; ++v) {
        if (paired()) {
            double d = 0, sd = 0;
            kova_dll::pair(group1_count(), st.group1.column(v), st.group2.column(v), d, sd);
            if (sd < 0.000001) {
                st.variable_t[at(v)] = 9999;
                continue;
            }
            st.variable_t[at(v)] = static_cast<float>(d * std::sqrt(static_cast<double>(n1)) / sd);
            st.variable_df[at(v)] = n1 - 1;
        } else {
            const double s1 = st.group1_sd_exact[at(v)], s2 = st.group2_sd_exact[at(v)];
            if (s1 < 0.00001 || s2 < 0.00001) continue;
            auto f = static_cast<float>((s1 / s2) * (s1 / s2));
            float df1 = n1 - 1, df2 = n2 - 1;
            if (!(f > 1)) {
                f = 1 / f;
                df1 = n2 - 1;
                df2 = n1 - 1;
            }
            float df = 0, dfw = 0, t = 0, tw = 0;
            kovavill::welc(n1, n2, st.group1_means[at(v)], st.group2_means[at(v)], s1, s2, df, dfw, t, tw);
            const bool welch = analyses::f_test_p(f, df1, df2) < 2.5;
            st.variable_t[at(v)] = welch ? tw : t;
            st.variable_df[at(v)] = welch ? dfw : n1 + n2 - 2;
        }
        st.variable_p_text[at(v)] = t_p_text(st.variable_t[at(v)], st.variable_df[at(v)]);
    }
}

void write_basic_data_table()
{
    const std::string indent(7, ' ');
    const std::string rule = indent + std::string(75, '-');
    std::vector<std::string> out{"", std::string(29, ' ') + "各群の基本デ－タ" + (paired() ? "（対応あり）" : "（対応なし）"),
                                 rule, std::string(21, ' ') + "第　１　群 　　第　２　群 　　有意差検定", rule};
    for (int i = 1; i <= st.used_count; ++i) {
        const int v = st.used_variables[at(i)];
        const std::string& name = variable_names()[at(v - 1)];
        const bool none = st.group1_sd_exact[at(v)] < 0.00001 || st.group2_sd_exact[at(v)] < 0.00001 ||
                          st.variable_t[at(v)] == 9999;
        out.push_back(indent + " 変数   " + kova::format_using("###", v) +
                      (name.find("var") != std::string::npos ? "" : " --- " + name));
        out.push_back(indent + "    平　　均" + kova::format_nonzero("  #####.###    ", st.group1_means[at(v)]) +
                      kova::format_nonzero("  #####.###    ", st.group2_means[at(v)]) +
                      (none ? "      -" : kova::format_nonzero(" t=####.###", st.variable_t[at(v)])));
        out.push_back(indent + "    標準偏差" + kova::format_nonzero("#######.###    ", st.group1_sd_exact[at(v)]) +
                      kova::format_nonzero("#######.###    ", st.group2_sd_exact[at(v)]) +
                      (none ? "      -" : "  " + st.variable_p_text[at(v)]));
        out.push_back(indent + "    サンプル" + kova::format_using("  #######      ", group1_count()) +
                      kova::format_using("  #######      ", group2_count()) +
                      (none ? "" : kova::format_using(" df= ######", st.variable_df[at(v)])));
    }
    out.insert(out.end(), {rule, "", ""});
    frame::append_result(out);
}

// Over the used variables only: the tests and the printed matrix read no
// other entry.
void compute_covariance_matrices()
{
    const int p = st.variable_count, k = st.used_count;
    st.covariance_matrix = kova::Mat<double>(p, p, 0.0);
    const std::vector<int16_t>& u = st.used_variables;
    const int n1 = group1_count(), n2 = group2_count();
    for (int a = 1; a <= k; ++a)
        for (int b = a; b <= k; ++b) {
            const int i = u[at(a)], j = u[at(b)];
            double value = 0;
            if (paired()) {
                const double da = st.mean_differences[at(i)], db = st.mean_differences[at(j)];
                for (int s = 1; s <= n1; ++s)
                    value += (st.group1.at(s, i) - st.group2.at(s, i) - da) * (st.group1.at(s, j) - st.group2.at(s, j) - db);
                value /= n1 - 1;
            } else {
                double cov = 0, sp1 = 0, sp2 = 0;
                kova_dll::vari(st.group1.samples, st.group1.column(i), st.group1.column(j), cov, sp1);
                kova_dll::vari(st.group2.samples, st.group2.column(i), st.group2.column(j), cov, sp2);
                value = (sp1 + sp2) / (n1 + n2 - 2);
            }
            st.covariance_matrix(i, j) = st.covariance_matrix(j, i) = value;
        }
    frame::append_result({paired() ? "両群の差の分散共分散 (自由度" + kova::print_form(n1 - 1) + ")"
                                    : "１，２群の総和の分散共分散 (自由度" + kova::print_form(n1 + n2 - 2) + ")"});
}

void write_used_variable_list()
{
    if (st.used_count == st.variable_count) return;
    std::vector<std::string> out{"  使用変数番号"};
    for (int i = 1; i <= st.used_count; ++i) {
        const int v = st.used_variables[at(i)];
        out.push_back(kova::format_using("     ####   ", v) + variable_names()[at(v - 1)]);
    }
    out.emplace_back();
    frame::append_result(out);
}

}  // namespace

void compute_group_statistics()
{
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    f.locate(22, 11);
    f.color(5, 14);
    f.print("基本統計および分散共分散を算出中です");
    f.color(0, 14);
    const size_t p = at(st.variable_count) + 1;
    st.group1_means.assign(p, 0);
    st.group2_means.assign(p, 0);
    st.group1_sds.assign(p, 0);
    st.group2_sds.assign(p, 0);
    st.group1_sd_exact.assign(p, 0);
    st.group2_sd_exact.assign(p, 0);
    st.variable_t.assign(p, 0);
    st.variable_df.assign(p, 0);
    st.variable_p_text.assign(p, "");
    st.mean_differences.assign(p, 0);
    st.total_count = static_cast<float>(group1_count() + group2_count());
    group_statistics(st.group1, st.group1_means, st.group1_sds, st.group1_sd_exact);
    group_statistics(st.group2, st.group2_means, st.group2_sds, st.group2_sd_exact);
    frame::set_error_exit(frame::on_system_error);
    compute_variable_comparisons();
    write_basic_data_table();
    if (paired())
        for (size_t v = 1; v < p; ++v) st.mean_differences[v] = st.group1_means[v] - st.group2_means[v];
    compute_covariance_matrices();
    write_covariance_blocks();
    write_used_variable_list();
    run_profile_tests();
}

}  // namespace kovaprof
