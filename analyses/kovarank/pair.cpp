// kovarank: a pair of variables chosen by number, or the two typed columns:
// the complete pairs, Spearman's coefficient with the correction for ties,
// Pearson's coefficient with its 95 % interval, their t values and P texts,
// the result block and, for typed pairs, the list of the pairs with their
// ranks.
#include "kovarank.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "runtime_error.h"

#include <cmath>

namespace kovarank {

namespace {

void rank_exit() { end_rank_program(); }

const analyses::NumberEntrySettings kNumberEntry{
    .help_text = "≫ 矢印・数字キーで変更 ≫実行 (Enter)",
    .clear_drawing = true,
    .on_escape = rank_exit,
};

const char* const kXPrompt = "    Ｘ軸の変数番号は         ";
const char* const kYPrompt = "    Ｙ軸の変数番号は         ";

int16_t ask_number(int row)
{
    const kova::data::DataSet& d = frame::state.data;
    return analyses::enter_variable_number(st.entry, kNumberEntry, row, st.copy.variables, d.names);
}

// 99.999 with the sign of v.
double held(double v) { return v < 0 ? -99.999 : 99.999; }

// The lines of the typed pairs with their ranks.
std::vector<std::string> keyboard_list()
{
    const Pair& p = st.pair;
    std::vector<std::string> lines = {"○ Data from keyboard（X－変数１　Y－変数２）", "",
                                      std::string(9, ' ') + "X-value        Y-value           Ranked X       Ranked Y"};
    for (int i = 1; i <= p.m; ++i)
        lines.push_back(kova::format_using("#####  ", i) + kova::format_nonzero("#####.###      ", p.x[i]) +
                        kova::format_nonzero("#####.###      ", p.y[i]) +
                        kova::format_using("   ######.#    ", p.x_rank[i]) +
                        kova::format_using("   ######.#    ", p.y_rank[i]));
    lines.push_back("");
    return lines;
}

}  // namespace

double coefficient_t(double c, int df)
{
    if (std::fabs(c) == 1) return held(c);
    const double t = c * kova::checked_sqrt(df / (1 - c * c));
    return std::fabs(t) > 100 ? held(t) : t;
}

std::string t_p_value_text(double t, int df)
{
    return analyses::t_p_cell_text(kova::checked(static_cast<float>(t)), static_cast<float>(df), analyses::PForm::Text);
}

void enter_rank_pair()
{
    kova::Form& f = frame::main_form();
    f.locate(0, 0);
    f.print("  ２次元平面へのデータプロット");
    f.locate(0, 2);
    f.print(kXPrompt);
    const int16_t x = ask_number(2);
    int16_t y = 0;
    for (;;) {
        f.locate(0, 4);
        f.print(kYPrompt);
        y = ask_number(4);
        if (y != x) break;
        f.locate(0, 4);
        f.print(std::string(78, ' '));
    }
    run_rank_pair(x, y);
}

void run_rank_pair(int16_t x_number, int16_t y_number)
{
    st.pair = Pair{};
    st.pair.x_number = x_number;
    st.pair.y_number = y_number;
    rank_pair_analysis();
    std::vector<std::string> lines = st.data_source == 2 ? keyboard_list() : std::vector<std::string>{};
    for (std::string& l : rank_pair_result()) lines.push_back(std::move(l));
    frame::append_result(lines);
    st.pair.x_rank = {};
    st.pair.y_rank = {};
    st.plot_state = 1;
    st.paint_answer = 'n';
    frame::transfer(draw_rank_scatter);
}

void rank_pair_analysis()
{
    kova::Form& f = frame::main_form();
    Pair& p = st.pair;
    const int16_t n = st.copy.samples;
    f.set_pointer(kova::Pointer::Hourglass);
    kova::Vec<float> px(n), py(n), flags(n);
    kovasexi::move(n, st.copy.values.column(p.x_number), px.base());
    kovasexi::move(n, st.copy.values.column(p.y_number), py.base());
    kova_dll::sak1(n, px.base(), flags.base());
    kova_dll::sak1(n, py.base(), flags.base());
    float c = 0;
    kova_dll::sak0(n, flags.base(), c);
    f.set_pointer(kova::Pointer::Normal);
    p.m = n;
    if (c != 0) {
        int16_t kept = 0;
        kova_dll::sak2(n, px.base(), flags.base(), kept);
        kova_dll::sak2(n, py.base(), flags.base(), kept);
        p.m = kova::checked16(n - static_cast<long>(c));
    }
    // Also a data set of fewer than 6 samples without a missing value: the
    // interval and the tests need at least 6 pairs.
    if (p.m < 6) {
        kova::message_box("サンプル数が6個未満のため解析を続けることができません", kova::Buttons::Ok,
                          kova::Icon::Question, frame::state.program_label);
        frame::ask_restart();
    }
    const int16_t m = p.m;
    f.set_pointer(kova::Pointer::Hourglass);
    p.x = kova::Vec<float>(m);
    p.y = kova::Vec<float>(m);
    kovasexi::move(m, px.base(), p.x.base());
    kovasexi::move(m, py.base(), p.y.base());
    p.x_rank = kova::Vec<float>(m);
    p.y_rank = kova::Vec<float>(m);
    kova_dll::rank(m, p.x.base(), p.x_rank.base());
    kova_dll::rank(m, p.y.base(), p.y_rank.base());
    double tx = 0, ty = 0, d2 = 0;
    kova::Vec<float> done_x(m), done_y(m);
    kova_dll::hose(m, p.x_rank.base(), done_x.base(), tx);
    kova_dll::hose(m, p.y_rank.base(), done_y.base(), ty);
    kova_dll::scor(m, p.x_rank.base(), p.y_rank.base(), d2);
    kovasexi::kukr(static_cast<float>(m), tx, ty, d2, p.rs);
    p.ts = coefficient_t(p.rs, m - 2);
    float missing = 0;
    kova_dll::defo(m, p.x.base(), p.x_min, p.x_max, missing, 0);
    kova_dll::defo(m, p.y.base(), p.y_min, p.y_max, missing, 0);
    int16_t unpaired = 0;
    kova_dll::corr(m, p.x.base(), p.y.base(), p.r, unpaired);
    p.tr = coefficient_t(p.r, m - 2);
    p.interval = std::fabs(static_cast<float>(p.r)) <= 0.9994f;
    if (p.interval) kovasexi::kukn(static_cast<float>(p.r), static_cast<float>(m), p.upper, p.lower);
    f.set_pointer(kova::Pointer::Normal);
}

std::vector<std::string> rank_pair_result()
{
    const Pair& p = st.pair;
    const std::vector<std::string>& names = frame::state.data.names;
    const std::string pad(16, ' ');
    std::string count = pad + "サンプル数 ＝" + kova::print_form(static_cast<int>(p.m));
    if (p.m != st.copy.samples) count += "  (欠損値があり元サンプル数と異なる)";
    std::vector<std::string> lines = {
        kova::format_using("○ 変数番号 ####  ", p.x_number) + names[static_cast<size_t>(p.x_number - 1)],
        kova::format_using("● 変数番号 ####  ", p.y_number) + names[static_cast<size_t>(p.y_number - 1)],
        "",
        count,
        "",
        pad + "順位相関係数 (ｒs)   " + kova::format_nonzero("##.###  ", p.rs) + t_p_value_text(p.ts, p.m - 2),
        "",
        pad + "単相関係数  （ｒ）   " + kova::format_nonzero("##.###  ", p.r) + t_p_value_text(p.tr, p.m - 2),
    };
    if (p.interval) {
        lines.push_back("");
        lines.push_back(std::string(20, ' ') + "--> 単相関係数ｒの95％信頼区間 :" +
                        kova::format_nonzero(" ###.#### ", p.lower) + "≦ ｒ ≦" + kova::format_nonzero("##.####", p.upper));
    }
    lines.push_back("");
    return lines;
}

}  // namespace kovarank
