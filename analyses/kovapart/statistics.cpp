// Complete cases of the used variables, their basic statistics and the
// correlation matrix of all variables on them.
#include "kovapart.h"

#include "cross_products.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "range_mask.h"

#include <vector>

namespace kovapart {

namespace {

// The rows of the data as loaded (the frame's data set) that this role
// choice leaves out: flag 1 where a used variable is missing.
std::vector<float> left_out;

kova::data::DataSet& loaded() { return frame::state.data; }

// The role of variable i in the current choice.
bool is_used(int i) { return frame::state.selection.marks[static_cast<size_t>(i)] != kNotUsed; }

// Variable i on the complete cases, in their first n elements (1-based).
std::vector<float> complete_cases_of(int i)
{
    const int16_t total = loaded().samples;
    const float* x = loaded().column(i);
    std::vector<float> v(x, x + total + 1);
    int16_t kept = 0;
    kova_dll::sak2(total, v.data(), left_out.data(), kept);
    return v;
}

// Every pair's r as kova_dll corr gives it on the complete cases (over the
// pairs in which neither value is missing: variables that are not used
// keep their missing values), all at once from the shared kernel of centred
// cross products, which leaves out the flagged rows itself.
void compute_correlation_matrix()
{
    kova::Mat<double>& r = st.correlation;
    r.redim(st.v, st.v);
    std::vector<const float*> columns;
    for (int i = 1; i <= st.v; ++i) columns.push_back(loaded().column(i));
    const kova::CentredProducts c =
        kova::centred_products(loaded().samples, columns, kova::MissingValues::Skip, left_out.data());
    for (int i = 1; i <= st.v; ++i) {
        r(i, i) = 1;
        for (int j = 1; j < i; ++j) r(j, i) = r(i, j) = c.correlation(j, i);
    }
}

// The value through its range mask.
std::string min_max_text(float value) { return kova::format_nonzero(analyses::range_mask(value), value); }

[[noreturn]] void compute_basic_statistics()
{
    kova::Form& f = frame::main_form();
    f.locate(21, 11);
    f.color(7, 14);
    f.print("基本統計量および相関係数を算出中です");
    f.color(0, 14);
    const int16_t n = static_cast<int16_t>(st.n);
    std::vector<std::string> lines{std::string(28, ' ') + "基   本   統   計", std::string(8, ' ') + std::string(56, '-'),
                                   std::string(10, ' ') + "変数番号  　 平　均   標準偏差 　 (最小値　-  最大値)",
                                   std::string(8, ' ') + std::string(56, '-')};
    int zero_sd = 0;
    for (int i = 1; i <= st.v; ++i) {
        if (!is_used(i)) continue;
        double mean = 0, sd = 0;
        float min = 0, max = 0, count = 0;
        kova_dll::mean(n, complete_cases_of(i).data(), mean, sd, min, max, count);
        if (sd == 0) ++zero_sd;
        lines.push_back(std::string(10, ' ') + kova::format_using("#####   ", i) + kova::format_nonzero("#######.###", mean) +
                        kova::format_nonzero("#######.###", sd) + min_max_text(min) + min_max_text(max));
    }
    compute_correlation_matrix();
    if (zero_sd > 0) {
        frame::wait_for_end_key("標準偏差が０の変数があり、解析を続けられません");
        draw_role_screen();
    }
    lines.push_back(std::string(8, ' ') + std::string(56, '-'));
    lines.push_back(std::string(15, ' ') + "ｻﾝﾌﾟﾙ数 =" + kova::print_form(st.n));
    lines.push_back("");
    frame::append_result(lines);
    frame::clear_screen();
    report_simple_correlations();
}

}  // namespace

void extract_complete_samples()
{
    frame::clear_screen();
    const int16_t total = loaded().samples;
    st.n = total;
    left_out.assign(static_cast<size_t>(total) + 1, 0.0f);
    for (int i = 1; i <= st.v; ++i)
        if (is_used(i)) kova_dll::sak1(total, loaded().column(i), left_out.data());
    float dropped = 0;
    kova_dll::sak0(total, left_out.data(), dropped);
    if (dropped == 0) compute_basic_statistics();
    st.n = total - static_cast<int16_t>(dropped);
    if (st.n < 10) {
        kova::beep();
        kova::Form& f = frame::main_form();
        f.locate(13, 12);
        f.print("サンプル数が10個未満のため解析を続けることができません");
        frame::ask_restart();
    }
    compute_basic_statistics();
}

}  // namespace kovapart
