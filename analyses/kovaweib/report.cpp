// The report of one Weibull analysis: basic data of the covariates, the
// covariance matrix of their coefficients, the Wald tests with hazard
// ratios, the shape, the likelihoods with AIC and the likelihood ratio test;
// the summary for the result box; the fitted curve at the covariate means.
#include "kovaweib.h"

#include "forms.h"
#include "frame.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "range_mask.h"
#include "text.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovaweib {

namespace {

int k() { return st.covariate_count; }

double se(int j) { return std::sqrt(st.covariance(j, j)); }

std::string value_text(double v) { return kova::format_statistic(choose_value_mask(v), v); }

// A cell of the covariance matrix: its mask's first position kept blank, so
// that a value filling the field (about 1e10) never runs into the cell
// before it.
std::string cell_text(double v)
{
    std::string mask = choose_value_mask(v);
    mask[0] = ' ';
    return kova::format_statistic(mask, v);
}

std::string name_of(int covariate)
{
    return frame::state.data.names[static_cast<size_t>(st.column_list[static_cast<size_t>(covariate)] - 1)];
}

// The parameter of report row r: the constant for row 0, else covariate r.
int parameter_of_row(int r) { return r == 0 ? k() + 1 : r; }

void write_basic_data(std::vector<std::string>& out)
{
    const std::string rule(90, '-');
    out.push_back(rule);
    out.push_back(" 変数      平均値    標準偏差      最小値      最大値    変 数 名");
    out.push_back(rule);
    for (int i = 1; i <= k(); ++i) {
        const CovariateSummary s = covariate_summary(st.case_count, st.model_data.column(i));
        out.push_back(kova::format_using("#### ", i) + kova::format_statistic("########.###", s.mean) +
                      kova::format_statistic("########.###", s.sd) +
                      " " + analyses::range_text(s.minimum) +
                      " " + analyses::range_text(s.maximum) + "    " +
                      kova::sjis_left(name_of(i), 30));
    }
    out.push_back(rule);
    out.push_back("");
}

// The lower triangle of the coefficients' covariance matrix, 7 columns a
// block.
void write_covariance_blocks(std::vector<std::string>& out)
{
    out.push_back("  ♪ 説明変数間の推定分散共分散行列" + std::string(16, ' ') + "(Iteration=" +
                  kova::print_form(static_cast<int>(st.iteration_count)) + ")");
    for (int first = 1; first <= k(); first += 7) {
        const int last = std::min(first + 6, k());
        std::string header(6, ' ');
        for (int m = first; m <= last; ++m) header += kova::format_using("###########  ", m);
        out.push_back(header);
        out.push_back(std::string(static_cast<size_t>(13 * (last - first + 1) + 8), '-'));
        for (int i = first; i <= k(); ++i) {
            std::string row = kova::format_using(" #### ", i);
            for (int m = first; m <= last && m <= i; ++m) row += cell_text(st.covariance(i, m));
            out.push_back(row);
        }
        out.push_back("");
    }
}

// One row of the Wald table: estimate and standard error, and for a
// covariate its z, chi-square and P with the masks of the result text or
// of the summary.
std::string wald_row(int r, bool summary)
{
    const int j = parameter_of_row(r);
    std::string row = kova::format_using("#### ", r) + value_text(st.parameters(j)) + "  " + value_text(se(j));
    if (r == 0) return row;
    const WaldTest w = wald_test(st.parameters, st.covariance, j);
    row += kova::format_statistic(summary ? "   #######.###    " : "  ########.###   ", w.z) +
           kova::format_statistic(summary ? "  ######.###   " : "######.###   ", w.chi) + frame::p_value_text(w.p);
    return row;
}

// The hazard ratio and its 95 % interval, for a coefficient of at most 7.
std::string hazard_ratio(int r)
{
    const WaldTest w = wald_test(st.parameters, st.covariance, parameter_of_row(r));
    if (!w.ratio_shown) return "";
    std::string text = kova::format_statistic("#####.### (", w.ratio) + kova::format_statistic("#####.###", w.lower) + "～";
    if (w.upper < 100000000) return text + kova::format_statistic(w.upper <= 9999 ? "####.###" : "########", w.upper) + ")";
    return text + "   ∞   )";
}

std::string shape_line()
{
    const double alpha = st.parameters(k() + 2);
    const std::string mask = choose_value_mask(alpha);
    return "  形状母数(shape parameter)α " + kova::format_statistic(mask, alpha) + "    (標準誤差" +
           kova::format_statistic(mask, se(k() + 2)) + ")";
}

// The two likelihood lines with the AIC.
std::vector<std::string> likelihood_lines()
{
    const double model = deviance(st.log_likelihood);
    const char* mask = model > 1000000 ? "##############  " : "##########.###  ";
    return {std::string(6, ' ') + "全尤値（共変量によらない対数尤度）" + kova::format_statistic(mask, st.null_deviance),
            std::string(6, ' ') + "偏尤値（共変量からの最大対数尤度）" + kova::format_statistic(mask, model) + "(AIC =" +
                kova::format_statistic(st.aic > 999999 ? "#########" : "######.##", st.aic) + ")",
            ""};
}

void write_result_text(const std::string& lr_statistic, const std::string& lr_p)
{
    kova::Form& form = frame::main_form();
    std::vector<std::string> out;
    form.set_pointer(kova::Pointer::Text);
    out.push_back("◆ 基本データ" + std::string(45, ' ') + "解析の症例数 = " +
                  kova::print_form(static_cast<int>(st.case_count)));
    write_basic_data(out);
    write_covariance_blocks(out);
    form.set_pointer(kova::Pointer::Normal);
    out.push_back("  ○ Weibull Functionによる推定 (Wald検定)" + std::string(13, ' ') + "(注：変数０は定数項)");
    form.set_pointer(kova::Pointer::Hourglass);
    const std::string rule(102, '-');
    out.push_back(rule);
    out.push_back(" 変数    推定値(β)      標準誤差   推定値／標準誤差　  χ2値    有意性   exp(β)  exp(β)の95% C.I.");
    out.push_back(rule);
    for (int r = 0; r <= k(); ++r) out.push_back(wald_row(r, false) + (r == 0 ? "" : hazard_ratio(r)));
    out.push_back(rule);
    out.push_back(shape_line());
    out.push_back("  exp(β)はHazard比、95%C.I.は95%信頼区間を指す");
    out.push_back("");
    for (std::string& line : likelihood_lines()) out.push_back(line);
    out.push_back(std::string(10, ' ') + "モデルの尤度比検定 (-2 log L)" + lr_statistic + "(自由度 =" +
                  kova::print_form(k()) + ")   " + lr_p);
    out.push_back("");
    frame::append_result(out);
}

void write_summary_text(const std::string& lr_statistic, const std::string& lr_p)
{
    std::vector<std::string> out;
    out.push_back("◆ 使用変数名" + std::string(20, ' ') + "解析の症例数 = " +
                  kova::print_form(static_cast<int>(st.case_count)));
    out.push_back("◆");
    for (int i = 1; i <= k(); ++i) out.push_back(kova::format_using("     変数###    ", i) + name_of(i));
    out.push_back("");
    out.push_back("  ○ Weibull Functionによる推定 (Wald検定)" + std::string(10, ' ') + "(注：変数０は定数項)");
    const std::string rule(77, '-');
    out.push_back(rule);
    out.push_back(" 変数    推定値(β)      標準誤差   推定値／標準誤差  　  χ2値    有意性");
    out.push_back(rule);
    for (int r = 0; r <= k(); ++r) out.push_back(wald_row(r, true));
    out.push_back(rule);
    out.push_back(shape_line());
    out.push_back("");
    for (std::string& line : likelihood_lines()) out.push_back(line);
    out.push_back(std::string(10, ' ') + "モデルの尤度比検定 (-2 log L)" + lr_statistic + lr_p);
    out.push_back("");
    frame::append_summary(out);
    frame::main_form().set_pointer(kova::Pointer::Normal);
}

// The fitted failure probability at the covariate means on n equal steps
// from 0 to the largest time.
void make_fitted_curve_table()
{
    const int n = st.case_count;
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    st.fitted_curve = fitted_failure_curve(st.case_count, st.covariate_count, st.parameters, st.model_data);
    st.time_lower = 0;
    st.time_upper = st.fitted_curve(n, 1);
    st.survival_lower = 0;
    st.survival_upper = 0;
}

}  // namespace

std::string choose_value_mask(double value)
{
    char mask[14] = "             ";
    kovatevi::be13(value, 13, mask);
    return std::string(mask, 13);
}

void write_estimation_report()
{
    const LikelihoodRatio lr = likelihood_ratio(st.null_deviance, st.log_likelihood, k());
    const std::string lr_statistic = kova::format_statistic("###########.###  ", lr.statistic);
    const std::string lr_p = frame::p_value_text(lr.p);
    write_result_text(lr_statistic, lr_p);
    write_summary_text(lr_statistic, lr_p);
    frame::clear_summary_view();
    make_fitted_curve_table();
    show_survival_curves();
}

}  // namespace kovaweib
