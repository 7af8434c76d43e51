// kovarank: a pair of variables chosen by number, or the two typed columns:
// the complete pairs and their statistics, then the result block (after the
// list of the typed pairs) and the plot.
#include "kovarank.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "refusal.h"
#include "number_text.h"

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

}  // namespace

std::string variable_label(int16_t v)
{
    const std::vector<std::string>& names = frame::state.data.names;
    std::string label = "変数" + kova::print_form(static_cast<int>(v));
    if (v >= 1 && static_cast<size_t>(v) <= names.size()) label += "(" + names[static_cast<size_t>(v - 1)] + ")";
    return label;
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
    f.set_pointer(kova::Pointer::Hourglass);
    CompleteColumns c =
        drop_incomplete(st.copy.samples, {st.copy.values.column(p.x_number), st.copy.values.column(p.y_number)});
    f.set_pointer(kova::Pointer::Normal);
    p.m = c.m;
    // Also a data set of fewer than 6 samples without a missing value: the
    // interval and the tests need at least 6 pairs.
    if (c.m < 6) {
        kova::message_box("サンプル数が6個未満のため解析を続けることができません", kova::Buttons::Ok,
                          kova::Icon::Question, frame::state.program_label);
        frame::ask_restart();
    }
    // A variable that never varies over the pairs has no ranks to correlate.
    if (const int j = constant_column(c, 2); j != 0)
        analyses::refuse_and_restart(
            analyses::constant_variable_reason(variable_label(j == 1 ? p.x_number : p.y_number), "相関係数は計算できません"));
    f.set_pointer(kova::Pointer::Hourglass);
    pair_statistics(c, p);
    f.set_pointer(kova::Pointer::Normal);
}

}  // namespace kovarank
