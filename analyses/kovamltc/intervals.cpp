// The Bonferroni and Morrison comparisons: simultaneous 95 % and 99 %
// intervals of the difference of the means for every pair of variables,
// and Hotelling's T-squared on the successive differences.
#include "kovamltc.h"

#include "frame.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_values.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>

namespace kovamltc {

namespace {

using Lines = std::vector<std::string>;

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string limit(double v) { return kova::format_nonzero("#####.###", v); }

const std::string kIntervalTitle = "同時信頼区間 (Simultaneous confidence intervals)";
const std::string kIntervalHead = "変数間         ９５％信頼区間" + blanks(12) + "９９％信頼区間       有意性";
const std::string kNote = blanks(13) + "注）μは２変数間の平均値の差を表わす";

struct Interval {
    double d = 0, h95 = 0, h99 = 0, h999 = 0;
};

// The variance of the difference of the i-th and j-th used variables; a
// rounding below zero counts as none.
double difference_variance(const ComparisonData& c, int i, int j)
{
    return std::max(0.0, c.cov(i, i) + c.cov(j, j) - 2 * c.cov(i, j));
}

// The pair's numbers and its two intervals: "  ### -###  " and the limits.
std::string interval_text(const ComparisonData& c, int i, int j, double d, double h95, double h99)
{
    return kova::format_using("  ### -", c.used[static_cast<size_t>(i)]) +
           kova::format_using("###  ", c.used[static_cast<size_t>(j)]) + limit(d - h95) + " ≦μ≦" + limit(d + h95) +
           " " + limit(d - h99) + " ≦μ≦" + limit(d + h99);
}

// The pair lines, with an empty line after the pairs of each first variable
// but the last; `line` gives the text of a pair.
template <class PairLine>
Lines pair_lines(const ComparisonData& c, int indent, PairLine line)
{
    Lines out;
    for (int i = 1; i < c.k; ++i) {
        for (int j = i + 1; j <= c.k; ++j) out.push_back(blanks(indent) + line(i, j));
        if (i < c.k - 1) out.push_back("");
    }
    return out;
}

// The Bonferroni mark of a pair: the narrowest interval that excludes 0.
std::string bonferroni_marks(const Interval& v, int& significant)
{
    std::string mark = "  n.s. ";
    if ((v.d - v.h95) * (v.d + v.h95) > 0) {
        mark = " P<0.05";
        ++significant;
    }
    if ((v.d - v.h99) * (v.d + v.h99) > 0) mark = " P<0.01";
    if ((v.d - v.h999) * (v.d + v.h999) > 0) mark = " P<0.001";
    return mark;
}

void append(Lines& to, Lines from)
{
    for (std::string& l : from) to.push_back(std::move(l));
}

}  // namespace

void compare_by_bonferroni()
{
    if (st.use_bonferroni != 1) compare_by_morrison();
    const ComparisonData& c = st.c;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const float k = c.k, df2 = static_cast<float>(c.n - 1);
    const double f95 = analyses::f_quantile(0.1f / k / (k - 1), 1, df2);
    const double f99 = analyses::f_quantile(0.02f / k / (k - 1), 1, df2);
    const double f999 = analyses::f_quantile(0.002f / k / (k - 1), 1, df2);
    int significant = 0;
    auto pair = [&](int i, int j) {
        const double v = difference_variance(c, i, j);
        Interval iv;
        iv.h95 = std::sqrt(v * f95 / c.n);
        iv.h99 = std::sqrt(v * f99 / c.n);
        iv.h999 = std::sqrt(v * f999 / c.n);
        iv.d = c.mean[static_cast<size_t>(i)] - c.mean[static_cast<size_t>(j)];
        return interval_text(c, i, j, iv.d, iv.h95, iv.h99) + "  " + bonferroni_marks(iv, significant);
    };

    const std::string rule = blanks(7) + std::string(73, '-');
    Lines result = {"   ● 変数間の有意差検定 (Bonferroni Method)", "", blanks(19) + kIntervalTitle, rule,
                    blanks(9) + kIntervalHead, rule};
    append(result, pair_lines(c, 5, pair));
    append(result, {rule, kNote, ""});
    frame::append_result(result);

    Lines summary = {"  ● 変数間の有意差検定 (Bonferroni Method)", "", blanks(11) + kIntervalTitle + "の解析結果", ""};
    if (significant == 0) {
        summary.push_back(blanks(15) + "いずれの変数間にも有意差は認められない");
    } else {
        const std::string short_rule = blanks(2) + std::string(73, '-');
        append(summary, {blanks(4) + kIntervalHead, short_rule});
        append(summary, pair_lines(c, 0, pair));
        append(summary, {short_rule, kNote});
    }
    summary.push_back("");
    frame::append_summary(summary);
    f.set_pointer(kova::Pointer::Normal);
    compare_by_morrison();
}

void compare_by_morrison()
{
    if (!st.morrison_now) close_analysis();
    ComparisonData& c = st.c;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const int m = c.k - 1;
    kovatevi::logv(c.k, static_cast<int16_t>(m), c.c2.data(), c.c1.data(), c.position.data());
    std::vector<double> inverse = invert_matrix(m, c.c1, c.k + 1);
    double t2 = 0, fv = 0;
    kovatevi::tev8(c.n, c.k, inverse.data(), c.mean.data(), c.position.data(), t2, fv);
    const float df1 = static_cast<float>(m), df2 = static_cast<float>(c.n - c.k + 1);
    double p = 0;
    const std::string p_text = f_test_p_text(static_cast<float>(kova::checked(fv)), df1, df2, p);
    const std::string f_line = blanks(10) + "Ｆ(" + kova::print_form(df1) + "," + kova::print_form(df2) + ") =" +
                               kova::format_nonzero("#####.###", fv) + blanks(3) + p_text;
    const std::string verdict = blanks(15) + (std::fabs(p) < 5 ? "変数間には有意な変動が認められる" : "有意な変動は認められない");
    frame::append_summary({"  ● 変数間の有意性検定 (Morrison Method)", "", f_line, "", verdict, ""});

    const double f95 = analyses::f_quantile(0.05f, df1, df2);
    const double f99 = analyses::f_quantile(0.01f, df1, df2);
    auto pair = [&](int i, int j) {
        const float s = static_cast<float>((c.n - 1.0) * m * difference_variance(c, i, j) / c.n / (c.n - c.k + 1.0));
        const float h95 = static_cast<float>(std::sqrt(s * f95));
        const float h99 = static_cast<float>(std::sqrt(s * f99));
        const float d = static_cast<float>(c.mean[static_cast<size_t>(i)] - c.mean[static_cast<size_t>(j)]);
        std::string text;
        if (s != 0) {
            double pp = 0;
            text = f_test_p_text(d * d / s, df1, df2, pp);
        } else {
            text = (d - h95) * (d + h95) > 0 ? " P<0.05" : " P>0.05";
            if ((d - h99) * (d + h99) > 0) text = " P<0.01";
        }
        return interval_text(c, i, j, d, h95, h99) + "  " + text;
    };
    const std::string rule = blanks(7) + std::string(73, '-');
    Lines result = {"   ● 変数間の有意性検定 (Morrison Method)", "", f_line, "", verdict, "",
                    blanks(19) + kIntervalTitle, rule, blanks(9) + kIntervalHead, rule};
    append(result, pair_lines(c, 5, pair));
    append(result, {rule, kNote, ""});
    frame::append_result(result);
    f.set_pointer(kova::Pointer::Normal);
    close_analysis();
}

}  // namespace kovamltc
