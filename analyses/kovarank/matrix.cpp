// kovarank: the matrix path. Variables chosen on the selection screen (the
// unusable ones barred), samples missing in any of them dropped, the medians
// and ranges, the ranked data once per data set, the rank correlation matrix
// and, from its inverse, the partial rank correlation of every pair given
// the other chosen variables, each coefficient with its test.
#include "kovarank.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovaakim.h"
#include "kovasexi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "runtime_error.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace kovarank {

namespace {

// The chosen variables' columns, compacted to the complete samples, and
// their ranks.
struct Columns {
    std::vector<int16_t> chosen;  // data-set numbers, ascending
    int16_t p = 0, m = 0;
    kova::Mat<float> values, ranks;  // m x p (rows beyond m unused)
};

[[noreturn]] void refuse(const char* text)
{
    kova::message_box(text, kova::Buttons::Ok, kova::Icon::Stop, frame::state.program_label);
    frame::ask_restart();
}

// Every chosen column, without the samples missing in any of them.
void drop_incomplete(Columns& c)
{
    const int16_t n = st.copy.samples;
    c.values = kova::Mat<float>(n, c.p);
    for (int j = 1; j <= c.p; ++j) kovasexi::move(n, st.copy.values.column(c.chosen[static_cast<size_t>(j - 1)]), c.values.column(j));
    kova::Vec<float> flags(n);
    for (int j = 1; j <= c.p; ++j) kova_dll::sak1(n, c.values.column(j), flags.base());
    float d = 0;
    kova_dll::sak0(n, flags.base(), d);
    c.m = n;
    if (d == 0) return;
    int16_t kept = 0;
    for (int j = 1; j <= c.p; ++j) kova_dll::sak2(n, c.values.column(j), flags.base(), kept);
    c.m = kova::checked16(n - static_cast<long>(d));
}

const std::string& name_of(int16_t v) { return frame::state.data.names[static_cast<size_t>(v - 1)]; }

// The median, minimum and maximum of each chosen variable.
std::vector<std::string> statistics_block(Columns& c, bool default_names)
{
    const std::string rule(default_names ? 44 : 75, '-');
    std::vector<std::string> lines = {
        "Basal statistics for Spearman partial rank correlation   (N =" + kova::print_form(static_cast<int>(c.m)) + ")",
        rule, std::string("変数番号   　中央値    (最小値　-  最大値)") + (default_names ? "" : "  変数名"), rule};
    kova::Vec<float> sorted(c.m);
    for (int j = 1; j <= c.p; ++j) {
        float median = 0, minimum = 0, maximum = 0;
        kova_dll::medx(c.m, c.values.column(j), sorted.base(), median, minimum, maximum);
        const int16_t v = c.chosen[static_cast<size_t>(j - 1)];
        std::string line = kova::format_using("#####   ", v);
        for (float value : {median, minimum, maximum}) {
            char mask[9] = {};
            kovaakim::aki4(value, 8, mask);
            line += kova::format_using("###" + std::string(mask, 8), value);
        }
        line += "   ";
        if (!default_names) line += kova::sjis_left(name_of(v), 30);
        lines.push_back(line);
    }
    lines.push_back(rule);
    lines.push_back("");
    return lines;
}

std::vector<std::string> ranked_list(const Columns& c)
{
    const std::string rule(static_cast<size_t>(8 * c.p + 5), '-');
    std::string head(5, ' ');
    for (int16_t v : c.chosen) head += kova::format_using("  ####  ", v);
    std::vector<std::string> lines = {"順位データ一覧", rule, head, rule};
    for (int i = 1; i <= c.m; ++i) {
        std::string line = kova::format_using("####", i);
        for (int j = 1; j <= c.p; ++j) line += kova::format_using("######.#", c.ranks(i, j));
        lines.push_back(line);
    }
    lines.push_back("");
    return lines;
}

// A coefficient matrix in blocks of at most 10 columns: above the diagonal
// the coefficient of the pair (a, b), a < b, with its star; below it the P
// cell of the pair's t.
void matrix_blocks(std::vector<std::string>& lines, const std::string& title, int df, const Columns& c,
                   const std::function<double(int, int)>& coefficient, const std::function<double(int, int)>& t)
{
    const auto dfs = static_cast<float>(df);
    lines.push_back(title + kova::print_form(df) + ")");
    for (int first = 1; first <= c.p; first += 10) {
        const int w = std::min(10, c.p - first + 1);
        const std::string rule(static_cast<size_t>(8 * w + 6), '-');
        std::string head(5, ' ');
        for (int col = first; col < first + w; ++col) head += kova::format_using("   #### ", c.chosen[static_cast<size_t>(col - 1)]);
        lines.insert(lines.end(), {rule, head, rule});
        for (int s = 1; s <= c.p; ++s) {
            std::string line = kova::format_using("###  ", c.chosen[static_cast<size_t>(s - 1)]);
            for (int col = first; col < first + w; ++col) {
                if (s == col) {
                    line += std::string(8, ' ');
                } else if (s < col) {
                    const float ts = kova::checked(static_cast<float>(t(s, col)));
                    line += kova::format_nonzero("###.###", coefficient(s, col)) +
                            analyses::significance_star(analyses::t_test_p(ts, dfs));
                } else {
                    line += analyses::t_p_cell_text(kova::checked(static_cast<float>(t(col, s))), dfs,
                                                    analyses::PForm::Cell);
                }
            }
            lines.push_back(line);
        }
        lines.push_back("");
    }
}

// The matrices of the chosen variables, appended to the result text.
void rank_matrices(Columns& c, std::vector<std::string>& lines)
{
    const int p = c.p, m = c.m;
    c.ranks = kova::Mat<float>(m, p);
    for (int j = 1; j <= p; ++j) kova_dll::rank(c.m, c.values.column(j), c.ranks.column(j));
    if (c.m == st.copy.samples && st.rank_list_pending == 1 && p < 10) {
        for (std::string& l : ranked_list(c)) lines.push_back(std::move(l));
        ++st.rank_list_pending;
    }
    kova::Vec<double> ties(p);
    for (int j = 1; j <= p; ++j) {
        kova::Vec<float> done(m);
        kova_dll::hose(c.m, c.ranks.column(j), done.base(), ties[j]);
    }
    // R: 1 on the diagonal, rs below it, the t of each pair above it.
    kova::Mat<double> r(p, p);
    for (int j = 1; j <= p; ++j) r(j, j) = 1;
    for (int s = 1; s < p; ++s)
        for (int i = s + 1; i <= p; ++i) {
            double d2 = 0;
            kova_dll::scor(c.m, c.ranks.column(s), c.ranks.column(i), d2);
            kovasexi::kukr(static_cast<float>(m), ties[s], ties[i], d2, r(i, s));
            r(s, i) = coefficient_t(r(i, s), m - 2);
        }
    matrix_blocks(lines, "Rank correlation coefficient matrix [△: P value  ▽:順位相関係数]   (自由度 =", m - 2, c,
                  [&](int a, int b) { return r(b, a); }, [&](int a, int b) { return r(a, b); });
    frame::append_result(lines);
    lines.clear();

    // The symmetric R, laid out column by column for the inverse.
    for (int s = 1; s < p; ++s)
        for (int i = s + 1; i <= p; ++i) r(s, i) = r(i, s);
    std::vector<double> a(static_cast<size_t>(p * p) + 1);
    for (int j = 1; j <= p; ++j)
        for (int i = 1; i <= p; ++i) a[static_cast<size_t>(p * (j - 1) + i)] = r(i, j);
    kova::Mat<double> q(p, p);
    std::vector<double> work(static_cast<size_t>((p + 1) * (p + 1)) + 1);
    int16_t singular = 0;
    kova_dll::jaco(static_cast<int16_t>(p), a.data(), q.base(), work.data(), singular);
    if (singular == 1) {
        kova::message_box("逆行列の計算途中で致命的なエラーが生じました", kova::Buttons::Ok, kova::Icon::None,
                          frame::state.program_label);
        frame::ask_restart();
    }

    // P: the partial coefficient on and above the diagonal, its t below.
    kova::Mat<double> partial(p, p);
    const int df = m - p;
    for (int s = 1; s <= p; ++s)
        for (int i = s; i <= p; ++i) {
            const double pc = kova::checked_div(-q(s, i), kova::checked_sqrt(q(s, s) * q(i, i)));
            partial(s, i) = pc;
            if (i == s) continue;
            double t = kova::checked_div(pc * std::sqrt(static_cast<double>(df)), kova::checked_sqrt(1 - pc * pc));
            if (std::fabs(t) > 100) t = t < 0 ? -99.999 : 99.999;
            partial(i, s) = t;
        }
    matrix_blocks(lines, "Partial correlation coefficient matrix [△: P value  ▽: 偏相関係数]   (自由度 =", df, c,
                  [&](int x, int y) { return partial(x, y); }, [&](int x, int y) { return partial(y, x); });
    lines.push_back("");
}

[[noreturn]] void run_rank_matrix(Columns& c)
{
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    drop_incomplete(c);
    if (c.m < 10) refuse("サンプル数が10個未満のため解析を続けることができません");
    if (c.m - c.p < 3) refuse("解析に十分なサンプル数がありません");
    const auto with_var = [](int16_t v) { return name_of(v).find("var") != std::string::npos; };
    const bool default_names = std::all_of(c.chosen.begin(), c.chosen.end(), with_var);
    f.set_pointer(kova::Pointer::Hourglass);
    std::vector<std::string> lines = statistics_block(c, default_names);
    rank_matrices(c, lines);
    frame::append_result(lines);
    f.set_pointer(kova::Pointer::Normal);
    frame::transfer(ask_continue_rank);
}

}  // namespace

void bar_unusable_variables()
{
    std::vector<int16_t>& marks = frame::state.selection.marks;
    for (size_t i = 1; i < marks.size(); ++i)
        marks[i] = st.copy.barred[static_cast<int>(i)] == 1.0f ? frame::kBarred : int16_t{0};
}

void take_rank_selection()
{
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    Columns c;
    for (size_t j = 1; j < marks.size(); ++j)
        if (marks[j] == 1) c.chosen.push_back(static_cast<int16_t>(j));
    c.p = static_cast<int16_t>(c.chosen.size());
    if (c.p == 2) run_rank_pair(c.chosen[0], c.chosen[1]);
    if (c.p < 2) frame::ask_restart();
    if (st.copy.samples - c.p < 6) {
        kova::message_box("選択する変数がサンプル数に比べて多すぎます", kova::Buttons::Ok, kova::Icon::Stop,
                          frame::state.program_label);
        frame::select_variables();
    }
    run_rank_matrix(c);
}

}  // namespace kovarank
