// The likelihood of the fitted model against the constant-only model, the
// elimination decision, and the fitted linear predictors and probabilities
// with their table.
#include "kovanmlf.h"

#include "frame.h"
#include "kovasexi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_values.h"

#include <string>

namespace kovanmlf {

namespace {

void report_likelihood_lines()
{
    const int16_t n = static_cast<int16_t>(st.design.rows());
    double p0 = static_cast<double>(st.event_count) / n;
    if (p0 == 0 || p0 == 1) return;
    double null_log_likelihood = 0;
    kovasexi::logk(n, st.cut_value, p0, st.design.column(st.coefficient_count), null_log_likelihood);
    const double d0 = -2 * null_log_likelihood, d1 = -2 * st.log_likelihood, lr = d0 - d1;
    const int k = st.chosen_count;
    const std::string p_text =
        "  " + format_p_value(analyses::chi_square_p(static_cast<float>(lr), static_cast<float>(k)));
    const std::string null_line = kova::format_nonzero("        -2対数尤度（定数項のみ）    #########.###", d0);
    frame::append_result(
        {null_line,
         kova::format_nonzero("        -2対数尤度（回帰モデル）    #########.###   ", d1) + "(AIC =" +
             kova::format_nonzero("########.##", d1 + 2 * (k + 1)) + ")",
         "",
         kova::format_nonzero("        モデルの尤度比検定(-2 LOG L) ########.###   ", lr) + "(自由度 =" +
             kova::print_form(k) + ")" + p_text,
         ""});
    frame::append_summary({null_line, kova::format_nonzero("        -2対数尤度（回帰モデル）    #########.###", d1), "",
                           kova::format_nonzero("        モデルの尤度比検定(-2 LOG L) ########.###  ", lr) + p_text, "",
                           ""});
}

std::string fitted_line(int number, int row)
{
    std::string line = kova::format_using("####", number) + kova::format_nonzero("####.####", st.fitted(row, 1)) +
                       kova::format_nonzero("###.#####", st.fitted(row, 2));
    for (int j = 1; j <= st.chosen_count; ++j)
        line += kova::format_nonzero(st.value_masks[static_cast<size_t>(st.chosen[static_cast<size_t>(j)])],
                                   st.design(row, j));
    return line;
}

void append_group(std::vector<std::string>& lines, bool second, const std::string& rule, const char* number_mask)
{
    std::string heading = " No.  Y value  P value";
    for (int j = 1; j <= st.chosen_count; ++j)
        heading += kova::format_using(number_mask, st.chosen[static_cast<size_t>(j)]);
    lines.insert(lines.end(), {second ? "  第２群" : "  第１群", rule, heading, rule});
    int number = 0;
    for (int i = 1; i <= st.design.rows(); ++i)
        if ((st.design(i, st.coefficient_count) > st.cut_value) == second) lines.push_back(fitted_line(++number, i));
}

void write_fitted_table()
{
    const std::string rule(static_cast<size_t>(9 * st.coefficient_count + 14), '-');
    std::vector<std::string> lines{"  多重ロジステック回帰分析による推定値および確率", ""};
    append_group(lines, false, rule, "   ######");
    lines.insert(lines.end(), {rule, ""});
    append_group(lines, true, rule, "    #####");
    lines.insert(lines.end(), {rule, "  Y valueは算出推定値、P valueはP=1/(1+exp(-Y))で算出された推定確率", ""});
    frame::append_result(lines);
}

}  // namespace

void report_model_likelihood()
{
    report_likelihood_lines();
    if (st.candidate_significant == 0 && st.elimination_active == 1) remove_weakest_variable();
    const int16_t n = static_cast<int16_t>(st.design.rows());
    st.fitted = kova::Mat<float>(n, 2);
    kovasexi::logl(n, st.coefficient_count, st.fit.coefficients.base(), st.design.base(), st.fitted.column(1),
                   st.fitted.column(2));
    if (st.coefficient_count <= 11 && print_option() != 2) write_fitted_table();
    if (n >= 70) decile_check();
    ask_continue_with_file();
}

}  // namespace kovanmlf
