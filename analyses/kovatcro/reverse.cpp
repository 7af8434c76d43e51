// The reverse-rank conversion: a variable of small whole ranks turned round
// in place (x becomes low + high - x), one variable at a time, then the
// save of the converted data and the alpha computation on it.
#include "kovatcro.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kovavill.h"
#include "missing.h"
#include "number_text.h"
#include "text.h"

#include <algorithm>

namespace kovatcro {

namespace {

// This ending is the only record of which variables are turned round: the count of converted
// variables is taken from the names.
const std::string kMark = "(逆順)";

kova::Form& form() { return frame::main_form(); }

const analyses::NumberEntrySettings kEntry{
    .entry_column = 35,
    .name_column = 40,
    .help_column = 40,
    .erase_column = 40,
    .erase_width = 38,
    .name_blanks = 38,
    .end_button = true,
};

[[noreturn]] void convert_reverse_ranks();

// Called before the column is changed, so a refused variable keeps its values. The cursor returns
// to the prompt row and the question starts afresh.
[[noreturn]] void refuse(const char* text)
{
    kova::message_box(text, kova::Buttons::Ok, kova::Icon::Exclamation, frame::state.program_label);
    form().locate(0, st.prompt_row);
    convert_reverse_ranks();
}

[[noreturn]] void ask_alpha(const char* question)
{
    frame::draw_message_strip();
    frame::ask_yes_no(question);
    frame::clear_screen();
    if (frame::state.reply_text != "y") frame::end_program();
    // The backup has to be renewed before the choice opens: an analysis restores its data from
    // there, and the converted ranks would otherwise be lost.
    back_up_data();
    frame::select_variables();
}

[[noreturn]] void finish_conversion()
{
    // With no converted name there is nothing to save, so only the alpha question is put.
    if (st.converted_count == 0) ask_alpha("Cronbachのα係数を算出しますか ?");
    for (;;) {
        frame::draw_message_strip();
        frame::ask_yes_no("変換したデータファイルを一旦保存しますか ?");
        frame::clear_screen();
        // The save dialog opens only after a yes. If it is cancelled the question comes again; a
        // refusal or a finished save goes on to alpha.
        if (frame::state.reply_text != "y" || save_data_set()) break;
    }
    ask_alpha("変換後のデータでCronbachのα係数を算出しますか ?");
}

void convert_reverse_ranks_step()
{
    kova::data::DataSet& d = frame::state.data;
    for (;;) {
        form().print("    変換する変数の番号は        ");
        st.prompt_row = form().row();
        const int16_t v = analyses::enter_variable_number(st.entry, kEntry, st.prompt_row, d.variables, d.names);
        if (v == 0) finish_conversion();
        // The bounds start the wrong way round, so that ordinary ranks replace both of them.
        float low = 999999, high = -999999;
        int16_t fractions = 0;
        kovavill::tccc(d.samples, d.column(v), fractions, low, high);
        // Whether any value is present is asked of the values themselves:
        // a smallest value of 999999 (whole numbers near 1e6) leaves the
        // starting bound as it was and is still a value to refuse.
        const float* x = d.column(v);
        // Element 0 of a column is not a sample, so the test runs from element 1. A variable with
        // no value at all leads to a restart, which does not return.
        if (std::none_of(x + 1, x + 1 + d.samples, [](float value) { return !kova::is_missing(value); }))
            frame::ask_restart();
        // The refusals come before the conversion and leave whole values from 0 to 20.
        if (low < 0) refuse("最小値が負の数であるため変換できません");
        if (fractions > 0) refuse("小数が含まれているため変換できません");
        if (high > 20) refuse("最大値が20を超えているため変換できません");
        if (low > 1) {
            const std::string caption =
                "変数内の値は最小値" + kova::text_form(low) + "～最大値" + kova::text_form(high) + "です";
            if (kova::message_box("変更後の最小値を１に変更しますか", kova::Buttons::YesNo, kova::Icon::Stop, caption) ==
                kova::Answer::Yes)
                low = 1;
        }
        kovavill::tccd(d.samples, d.column(v), low, high);
        std::string& name = d.names[static_cast<size_t>(v - 1)];
        name = toggle_reverse_mark(name);
        // Counted afresh from all names rather than stepped up, so a variable converted twice
        // drops out, and a name that already carried the ending is included.
        st.converted_count = 0;
        for (const std::string& n : d.names)
            if (is_reverse_mark_name(n)) ++st.converted_count;
        form().locate(10, st.prompt_row + 5);
        form().color(3, 14);
        form().print("変数 " + kova::print_form(static_cast<int>(st.converted_count)) + "個を変換しました");
        form().color(7, 14);
        // Back to the prompt row, so that the next question is written over the last one.
        form().locate(0, st.prompt_row);
    }
}

void convert_reverse_ranks() { frame::transfer(convert_reverse_ranks_step); }

}  // namespace

bool is_reverse_mark_name(const std::string& name)
{
    // The length is tested first, because the subtraction would wrap round for a name shorter than
    // the mark.
    return name.size() >= kMark.size() && name.compare(name.size() - kMark.size(), kMark.size(), kMark) == 0;
}

std::string toggle_reverse_mark(const std::string& name)
{
    if (is_reverse_mark_name(name)) return name.substr(0, name.size() - kMark.size());
    return name + kMark;
}

void show_conversion_intro()
{
    frame::clear_screen();
    kova::Form& f = form();
    f.color(0, 14);
    f.print_line("  変数内の順位データの逆順位変換");
    f.color(1, 14);
    f.print_line("");
    for (const char* line :
         {"    ここでは、既に入力されている順位データ(例えば､0=いいえ 1=はい)の内、単純加",
          "  算すると合計点が当初の目的と異なってしまうよう場合に使用します。すなわち、順",
          "  位の方向を逆に(例えば入力データが１～４の場合、1⇒4、2⇒3、3⇒2、4⇒1に変換)",
          "  するプログラムです。これらは変数を選択しますと、その変数内の数値を読み取って",
          "  自動的に変換されますが、最大値が20以下で最小値が０以上の整数の時のみ実行でき",
          "  ます。終了後、データを一旦保存し、変更後のデータを用いてCronbachのα係数を算",
          "  出することができます。なお、「実行」ボタンは逆順位変換の実行、「終了」ボタン",
          "  はこの変換プログラムを終了します。"})
        f.print_line(line);
    f.print_line("");
    f.color(0, 14);
    // Control does not come back from here: the conversion loop leaves through finish_conversion()
    // or a restart.
    convert_reverse_ranks();
}

}  // namespace kovatcro
