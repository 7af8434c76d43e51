// The data of one analysis: the samples complete in every used variable,
// their statistics and covariance matrix, and the blocks of the used
// variables, the basic statistics and the covariance matrix.
#include "kovamltc.h"

#include "files.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "programs.h"
#include "range_mask.h"
#include "text.h"
#include "work_files.h"

#include <algorithm>

namespace kovamltc {

namespace {

using Lines = std::vector<std::string>;

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string dashes(int n) { return std::string(static_cast<size_t>(n), '-'); }

// Listwise deletion: the samples with no -99 or -999 in a used variable,
// as an n x k matrix of the used variables.
void take_complete_samples(ComparisonData& c)
{
    kova::data::DataSet& d = frame::state.data;
    std::vector<float> flags(static_cast<size_t>(d.samples) + 1, 0.0f);
    for (int j = 1; j <= c.k; ++j) kova_dll::sak1(d.samples, d.column(c.used[static_cast<size_t>(j)]), flags.data());
    int n = 0;
    for (int s = 1; s <= d.samples; ++s) n += flags[static_cast<size_t>(s)] == 0 ? 1 : 0;
    c.n = static_cast<int16_t>(n);
    c.x.assign(static_cast<size_t>(n + 1) * static_cast<size_t>(c.k) + 1, 0.0f);
    for (int j = 1; j <= c.k; ++j) {
        const float* column = d.column(c.used[static_cast<size_t>(j)]);
        int row = 0;
        for (int s = 1; s <= d.samples; ++s)
            if (flags[static_cast<size_t>(s)] == 0)
                c.x[static_cast<size_t>(++row + (n + 1) * (j - 1))] = column[s];
    }
}

// Means, standard deviations, extremes and the covariance matrix (twice)
// of the used variables.
void compute_statistics(ComparisonData& c)
{
    const size_t k1 = static_cast<size_t>(c.k) + 1;
    c.mean.assign(k1, 0.0);
    c.sd.assign(k1, 0.0);
    c.min.assign(k1, 0.0f);
    c.max.assign(k1, 0.0f);
    c.c1.assign(k1 * k1, 0.0);
    c.c2.assign(k1 * k1, 0.0);
    std::vector<float> copy(c.x.size(), 0.0f);
    kovatevi::logw(c.n, c.k, c.x.data(), copy.data(), c.mean.data(), c.sd.data(), c.min.data(), c.max.data(),
                   c.c1.data(), c.c2.data());
    c.position.resize(k1);
    for (size_t j = 0; j < k1; ++j) c.position[j] = static_cast<int16_t>(j);
}

bool names_shown(const ComparisonData& c)
{
    const std::vector<std::string>& names = frame::state.data.names;
    for (int j = 1; j <= c.k; ++j)
        if (names[static_cast<size_t>(c.used[static_cast<size_t>(j)] - 1)].find("var") == std::string::npos)
            return true;
    return false;
}

Lines statistics_block(ComparisonData& c)
{
    const bool named = names_shown(c);
    const std::string rule = blanks(7) + dashes(named ? 92 : 60);
    Lines out = {"【 多重比較に使用する変数 】", "", blanks(9) + "基   本   統   計", rule,
                 blanks(9) + "変数番号  　平　均    標準偏差 　 (最小値　-  最大値)" + (named ? "   変数名" : ""), rule};
    c.overall_max = -999999;
    c.overall_min = 999999;
    for (int j = 1; j <= c.k; ++j) {
        const size_t i = static_cast<size_t>(j);
        std::string line = blanks(9) + kova::format_using("#####   ", c.used[i]) +
                           kova::format_nonzero("#######.###", c.mean[i]) + kova::format_nonzero("#######.###", c.sd[i]) +
                           kova::format_nonzero(choose_extreme_mask(c.min[i]), c.min[i]) +
                           kova::format_nonzero(choose_extreme_mask(c.max[i]), c.max[i]);
        if (named) line += blanks(4) + kova::sjis_left(frame::state.data.names[static_cast<size_t>(c.used[i] - 1)], 28);
        out.push_back(line);
        c.overall_max = std::max(c.overall_max, c.max[i]);
        c.overall_min = std::min(c.overall_min, c.min[i]);
    }
    out.push_back(rule);
    out.push_back(blanks(24) + "サンプル数＝" + kova::print_form(static_cast<int>(c.n)));
    out.push_back("");
    return out;
}

Lines covariance_block(const ComparisonData& c)
{
    Lines out = {"  ○ 分散共分散行列 (自由度" + kova::print_form(c.n - 1) + ")", ""};
    for (int first = 1; first <= c.k; first += 7) {
        const int last = std::min<int>(first + 6, c.k);
        std::string head = blanks(4);
        for (int col = first; col <= last; ++col)
            head += kova::format_using("     #####    ", c.used[static_cast<size_t>(col)]);
        out.push_back(head);
        for (int row = first; row <= c.k; ++row) {
            std::string line = kova::format_using("####", c.used[static_cast<size_t>(row)]);
            for (int col = first; col <= std::min(last, row); ++col) {
                const double v = c.c1[static_cast<size_t>(row + (c.k + 1) * (col - 1))];
                line += kova::format_nonzero(choose_matrix_mask(v), v);
            }
            out.push_back(line);
        }
        out.push_back("");
    }
    return out;
}

}  // namespace

std::string choose_matrix_mask(double value)
{
    char mask[15] = {};
    kovatevi::lud1(value, 14, mask);
    return std::string(mask, 14);
}

std::string choose_extreme_mask(float value) { return analyses::range_mask(value); }

void prepare_comparison()
{
    ComparisonData& c = st.c;
    kova::Form& f = frame::main_form();
    take_complete_samples(c);
    if (c.n < 5) {
        kova::beep();
        frame::ask_restart();
    }
    f.set_pointer(kova::Pointer::Hourglass);
    compute_statistics(c);
    // Too few samples for the differences' covariance matrix: the Morrison
    // method is left out of this analysis.
    st.morrison_now = st.use_morrison == 1 && c.k <= c.n - 2;
    frame::clear_screen();
    f.set_pointer(kova::Pointer::Hourglass);
    write_result_header();
    Lines lines = statistics_block(c);
    for (std::string& l : covariance_block(c)) lines.push_back(std::move(l));
    frame::append_result(lines);
    f.set_pointer(kova::Pointer::Normal);
    kova::delete_if_exists(kova::work::kSummaryText);
    if (!st.morrison_now && st.use_bonferroni == 0 && st.use_glantz == 0) ask_continue();
    compare_by_glantz();
}

}  // namespace kovamltc
