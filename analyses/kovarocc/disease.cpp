// The variable number questions, and the disease variable: its range, the
// boundary that divides it, the side of the disease, the 0/1 disease flags
// and the check of the diseased count.
#include "kovarocc.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "group_split.h"
#include "kovapask.h"
#include "number_text.h"
#include "value_print_text.h"

#include <string>
#include <vector>

namespace kovarocc {

namespace {

const analyses::NumberEntrySettings kEntry{};

kova::Form& form() { return frame::main_form(); }

// A cleared screen in black on yellow; run-time errors go to the system
// error from here on.
void clear()
{
    frame::clear_screen();
    frame::set_error_exit(frame::on_system_error);
    form().color(0, 14);
}

int16_t enter_number(int row)
{
    const kova::data::DataSet& d = frame::state.data;
    return analyses::enter_variable_number(st.entry, kEntry, row, d.variables, d.names);
}

// The lines of a question in dark blue, each after an empty line, an empty
// line, and the prompt of the number below them; run-time errors go to the
// system error from here on.
void show_question(const std::vector<std::string>& lines)
{
    kova::Form& f = form();
    f.color(1, 14);
    for (const std::string& l : lines) {
        f.print_line();
        f.print_line("    " + l);
    }
    frame::set_error_exit(frame::on_system_error);
    f.print_line();
    f.color(0, 14);
    f.locate(6, f.row() + 1);
    f.print("上述の変数番号は     ");
}

void show_file_and_variable()
{
    kova::Form& f = form();
    f.color(1, 14);
    f.locate(4, 2);
    f.print("使用するファイル名:  " + st.data_path);
    f.locate(4, 4);
    f.print("｢病気の有／無｣を表す変数番号:  " + kova::print_form(static_cast<int>(st.disease_variable)));
    f.color(0, 14);
}

// The disease variable's range beside its number.
const analyses::GroupSplitSettings kRange{.range_column = 40, .range_middle = "～ 最大値", .range_color = 1};

// The boundary: the midpoint of a variable with two values, else typed.
void take_cut_value(float* column, const analyses::SplitRange& range)
{
    const kova::data::DataSet& d = frame::state.data;
    const float midpoint = range.middle();
    if (analyses::two_valued(d.samples, column, range, 0)) {
        st.cut_value = midpoint;
        return;
    }
    kova::Form& f = form();
    f.locate(6, 6);
    const std::string typed = f.line_input("｢病気の有／無｣を区分する境界値は   ");
    st.cut_value = typed.empty() ? midpoint : static_cast<float>(kova::val(typed));
    f.locate(0, 6);
    f.print(std::string(78, ' '));
    f.color(2, 14);
    f.locate(40, 4);
    f.print(std::string(38, ' '));
    f.locate(50, 4);
    f.print("(境界値 =" + analyses::value_print_text(st.cut_value) + ")");
    f.color(0, 14);
}

void choose_disease_variable_step()
{
    kova::data::DataSet& d = frame::state.data;
    frame::clear_screen();
    show_question({"ファイル名：  " + st.data_path, "確定診断結果（病気の有無）を表す変数を指定して下さい"});
    st.disease_variable = enter_number(6);

    clear();
    show_file_and_variable();
    if (st.result_header_written == 0) {
        st.result_header_written = 1;
        const std::vector<std::string> heading = frame::result_heading_lines();
        frame::append_result({heading[0], heading[1], "File - " + st.data_path, ""});
    }
    float* column = d.column(st.disease_variable);
    const analyses::SplitRange range = analyses::split_range(d.samples, column);
    st.disease_min = range.minimum;
    st.disease_max = range.maximum;
    if (!(st.disease_min < st.disease_max)) frame::transfer(choose_disease_variable_step);
    analyses::print_split_range(kRange, 4, range);
    take_cut_value(column, range);
    frame::append_result({"■", "□ 確定診断結果（病気の有無）を表す変数: " + d.names[static_cast<size_t>(st.disease_variable - 1)],
                          std::string(10, ' ') + "(境界値 =" + analyses::value_print_text(st.cut_value) + ")", "■", ""});

    frame::ask_yes_no("大きい方が病気｢有｣、小さい方が｢無｣で良いですか ?");
    clear();
    show_file_and_variable();
    st.cut_direction = frame::state.reply_text == "y" ? 0 : 1;
    st.disease_flag.assign(static_cast<size_t>(d.samples) + 1, 0.0f);
    kovapask::cutv(d.samples, st.cut_direction, st.cut_value, column, st.disease_flag.data());
    st.diseased_count = 0;
    for (int i = 1; i <= d.samples; ++i)
        if (st.disease_flag[static_cast<size_t>(i)] == 1) ++st.diseased_count;

    const std::string& label = frame::state.program_label;
    if (st.diseased_count == 0) {
        kova::Answer a = kova::message_box("有病者数が皆無! ｢病気の有/無｣変数を再設定しますか", kova::Buttons::RetryCancel,
                                           kova::Icon::Stop, label);
        if (a == kova::Answer::Retry) frame::transfer(choose_disease_variable_step);
        frame::ask_restart();
    }
    if (st.diseased_count < d.samples / 8.0) {
        kova::Answer a = kova::message_box("有病者数は" + kova::text_form(static_cast<int>(st.diseased_count)) +
                                               "です! ｢病気の有/無｣変数を再設定しますか",
                                           kova::Buttons::AbortRetryIgnore, kova::Icon::Exclamation, label);
        if (a == kova::Answer::Retry) frame::transfer(choose_disease_variable_step);
        if (a != kova::Answer::Ignore) frame::ask_restart();
    }
    st.cut_value = 0.5f;
    choose_display_option();
}

}  // namespace

int16_t ask_variable_number(const char* question)
{
    clear();
    show_question({question});
    st.test_variable = enter_number(4);
    clear();
    return st.test_variable;
}

void choose_disease_variable() { frame::transfer(choose_disease_variable_step); }

}  // namespace kovarocc
