// The analysis-of-covariance page that follows the unpaired t page when a
// covariate is chosen. A part that cannot be computed reads "計算不能"
// after its label, and the comparison goes on with the rank tests.
#include "kovatest.h"

#include "covariate.h"
#include "correlation_cell.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_values.h"
#include "runtime_error.h"

#include <cmath>

namespace kovatest {

namespace {

using Lines = std::vector<std::string>;

const char* const kNotComputable = "計算不能";

// The count must not be negative: cast to size_t, it would become a huge length and std::string
// would throw.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
// The mask carries the text around the number as well, so callers put labels and spacing, even an
// opening parenthesis, into it and close that themselves.
std::string statistic(const char* mask, double v) { return kova::format_statistic(mask, kova::checked(v)); }

void write_dash_rule(Lines& page) { page.push_back(blanks(8) + std::string(80, '-')); }

std::string covariate_name()
{
    // Variable numbers count from 1, so number 3 reads names[2]. A number of 0 wraps to the
    // largest size_t, fails the bounds test below and gives an empty name.
    const size_t i = static_cast<size_t>(st.covariate1) - 1;
    return i < st.set1.names.size() ? st.set1.names[i] : std::string();
}

// Call only when a.wxx is not 0; otherwise the slope, r and adjusted means still hold their
// initial zeros and would print as results.
void write_regression_and_means(const CovariateAdjustment& a, Lines& page)
{
    // This tests r over both groups together with n1 + n2 - 2 degrees of freedom; the adjusted t
    // below has one fewer, the slope being estimated too. With 6 samples in each group these are
    // 10 and 9.
    const float r_t = correlation_t(a.r, a.df);
    const std::string r_p = p_value_text(t_p_value(r_t, static_cast<float>(a.df)));
    page.push_back(blanks(5) + "⇒ 推定回帰係数 (β):" + statistic("########.##### (２群総和の相関係数 r=", a.b) +
                   analyses::correlation_value(kova::checked(a.r)) + ", df=" + kova::print_form(static_cast<int>(a.df)) + "," + r_p + ")");
    write_dash_rule(page);
    page.push_back(blanks(8) + "調整後のデータ      1 ｸﾞﾙｰﾌﾟ        2 ｸﾞﾙｰﾌﾟ        ２群の差");
    write_dash_rule(page);
    page.push_back(blanks(13) + "平 均 値 : " + statistic("  #####.###       ", a.adjusted_mean1) +
                   statistic("#####.###       ", a.adjusted_mean2) + statistic("#####.###", a.difference));
    page.push_back(blanks(13) + "標準偏差 : " + statistic("  #####.###       ", a.adjusted_sd1) +
                   statistic("#####.###       ", a.adjusted_sd2) + statistic("#####.### ←推定の標準誤差", a.standard_error));
    write_dash_rule(page);
    const std::string label = blanks(8) + "調整後の２群の有意性     t value = ";
    // The same condition under which adjust_for_covariate fills a.t; without it the initial 0
    // would be shown as a computed t.
    if (a.standard_error > 0) {
        const float df = static_cast<float>(a.df - 1);
        page.push_back(label + statistic("######.### (df=", a.t) + kova::print_form(static_cast<int>(a.df - 1)) + ")  " +
                       p_value_text(t_p_value(static_cast<float>(a.t), df)));
    } else {
        page.push_back(label + kNotComputable);
    }
    write_dash_rule(page);
    page.push_back("");
}

void write_correlation_comparison(const CovariateAdjustment& a, Lines& page)
{
    page.push_back(blanks(5) + "⇒ ２群の相関係数の差の検定(正規分布近似) ― 共変量と比較変数との相関係数");
    page.push_back("");
    page.push_back(blanks(11) + "1 ｸﾞﾙｰﾌﾟの相関係数  " + analyses::correlation_cell(kova::checked(a.r1)) + "      ( df=" +
                   kova::print_form(static_cast<int>(n1()) - 2) + ")");
    page.push_back(blanks(11) + "2 ｸﾞﾙｰﾌﾟの相関係数  " + analyses::correlation_cell(kova::checked(a.r2)) + "      ( df=" +
                   kova::print_form(static_cast<int>(n2()) - 2) + ")");
    page.push_back("");
    // A correlation of 1 in a group has no Fisher's z.
    if (std::fabs(a.r1) >= 1 || std::fabs(a.r2) >= 1) {
        page.push_back(blanks(19) + "統計量Ｔ= " + kNotComputable);
    } else {
        const float z = correlation_difference_z(a.r1, a.r2, n1(), n2());
        const double p = analyses::normal_two_sided_p(z);
        std::string line = blanks(19) + "統計量Ｔ= " + statistic("#####.###", z) + blanks(5) + p_value_text(p);
        // P is in percent, so 5 is the 5 % level, and exactly 5 does not count as different. For r
        // 0.9979 and 0.9964 with 6 samples each, z is about 0.32 and P about 75, so the sentence
        // is left out.
        if (p < 5) line += blanks(7) + "２群の相関係数は有意に異なっています";
        page.push_back(line);
    }
    page.push_back("");
}

}  // namespace

void run_covariate_adjustment()
{
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    // Value i of a group and covariate value i must belong to the same sample, as collect() leaves
    // them by skipping a sample that lacks either. The means must come from these same values,
    // since the sums of squares of y are taken about them.
    const CovariateAdjustment a = adjust_for_covariate(st.group1, st.covariate_values1, st.group2,
                                                       st.covariate_values2, st.g1.mean, st.g2.mean);
    f.set_pointer(kova::Pointer::Normal);
    Lines page{"◆ 共変量(Covariate)を調整した時 <共分散分析> の結果", "",
               blanks(5) + "⇒ 共変量 (交絡変数):  " + covariate_name()};
    // A covariate constant within both groups: no regression on it.
    if (a.wxx == 0) {
        page.insert(page.end(), {"", blanks(10) + kNotComputable, ""});
        frame::append_result(page);
        return;
    }
    write_regression_and_means(a, page);
    // Fisher's z divides by n - 3, so 3 samples in a group would divide by zero. When the
    // covariate is constant in just one group, the regression above is still written and only this
    // part is dropped.
    if (a.correlations && n1() >= 4 && n2() >= 4) write_correlation_comparison(a, page);
    frame::append_result(page);
}

}  // namespace kovatest
