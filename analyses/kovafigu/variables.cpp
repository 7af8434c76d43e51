// kovafigu: the Y, X and grouping variables chosen by number at the start
// of every analysis, the complete pairs and the counts of the group codes.
#include "kovafigu.h"

#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "refusal.h"
#include "number_text.h"

#include <string>

namespace kovafigu {

namespace {

kova::Form& form() { return frame::main_form(); }

void end_from_entry() { frame::end_program(); }

const analyses::NumberEntrySettings kEntry{
    .help_text = "≫ 矢印・数字キーで変更 ≫実行 (Enter)",
    .on_escape = end_from_entry,
};

// The grouping variable is neither Y nor X: the entry proposes the next
// number after X that is neither, and steps over both.
const analyses::NumberEntrySettings kGroupEntry{
    .help_text = kEntry.help_text,
    .eligible = [](int v) { return v != st.y_number && v != st.x_number; },
    .propose_next_eligible = true,
    .on_escape = end_from_entry,
};

// A prompt on a line of its own and the number entered on its row.
int16_t ask_number(const char* prompt, const analyses::NumberEntrySettings& settings = kEntry)
{
    kova::Form& f = form();
    const int row = f.row();
    f.print_line(prompt);
    return analyses::enter_variable_number(st.entry, settings, row, st.data.variables, st.names);
}

// Asks on the same row again, silently, while `equal` says the number is
// taken already.
template <typename Taken>
int16_t ask_distinct_number(const char* prompt, Taken taken, const analyses::NumberEntrySettings& settings = kEntry)
{
    kova::Form& f = form();
    for (;;) {
        const int row = f.row();
        const int16_t v = ask_number(prompt, settings);
        if (!taken(v)) return v;
        f.locate(0, row);
        f.print(std::string(78, ' '));
        f.locate(0, row);
    }
}

// Fewer than 3 complete pairs leave no residual variance, and an axis
// variable without spread no line and no r: the box says which, then the
// restart question.
void refuse_degenerate_pairs()
{
    if (st.n < 3) analyses::refuse_and_restart(analyses::too_few_reason(st.n, 3, "組"));
    if (const int axis = constant_axis(st.x, st.y, st.n); axis != 0) {
        const int16_t v = axis == 1 ? st.x_number : st.y_number;
        analyses::refuse_and_restart(analyses::constant_variable_reason(
            std::string(axis == 1 ? "Ｘ" : "Ｙ") + "（変数" + kova::print_form(static_cast<int>(v)) + variable_name(v) + "）",
            "回帰直線と相関係数は計算できません"));
    }
}

}  // namespace

void choose_plot_variables()
{
    kova::Form& f = form();
    f.color(1, 14);
    f.cls(0);
    f.locate(0, 0);
    f.print_line();
    f.print_line("  ２次元平面へのデータプロット");
    f.color(0, 14);
    f.print_line();
    st.y_number = ask_number("    Ｙ軸の変数番号は         ");
    st.x_number = ask_distinct_number("    Ｘ軸の変数番号は         ", [](int16_t v) { return v == st.y_number; });
    f.print_line();
    st.group_number = ask_distinct_number(
        "    群分けの変数番号は       ", [](int16_t v) { return v == st.x_number || v == st.y_number; }, kGroupEntry);
    st.band_choice = 'n';
    frame::set_error_exit(frame::on_system_error);
    f.cls(0);
    f.locate(30, 11);
    f.print("計算中です・・・・・");
    prepare_plot_pairs();
    refuse_degenerate_pairs();
    correlate_groups(st.x, st.y, st.code, st.n, st.groups);
    // Constant axes and too few pairs were refused above; whatever else
    // leaves no line is refused with the reason too.
    if (!fit_overall_line(st.x, st.y, st.n, st.fit)) analyses::refuse_and_restart("回帰直線と相関係数は計算できません");
    ask_plot_options();
}

void prepare_plot_pairs()
{
    const int16_t s = st.data.samples;
    st.x = kova::Vec<float>(s);
    st.y = kova::Vec<float>(s);
    st.code = kova::Vec<float>(s);
    kovasexi::move(s, st.data.column(st.x_number), st.x.base());
    kovasexi::move(s, st.data.column(st.y_number), st.y.base());
    kovasexi::move(s, st.data.column(st.group_number), st.code.base());
    st.n = keep_complete_pairs(st.x, st.y, st.code, s);
    count_group_rows(st.code, st.n, st.groups);
}

}  // namespace kovafigu
