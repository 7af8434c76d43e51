// The data set from the data transform program, then the first screens of
// an analysis: the survival-time variable, the death/censoring variable,
// its boundary and the direction of a death.
#include "kovaweib.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "group_split.h"
#include "kova_dll.h"
#include "number_entry_layouts.h"
#include "number_text.h"
#include "programs.h"
#include "value_print_text.h"

#include <string>

namespace kovaweib {

namespace {

kova::Form& form() { return frame::main_form(); }

const analyses::NumberEntrySettings& kEntry = analyses::kEntryWithNameAtColumn40;

int16_t enter_number(int row)
{
    const kova::data::DataSet& d = frame::state.data;
    return analyses::enter_variable_number(st.entry, kEntry, row, d.variables, d.names);
}

// The smallest and largest present value of a variable (999999 and -999999
// when none is present).
void range_of(int variable, float& minimum, float& maximum)
{
    kova::data::DataSet& d = frame::state.data;
    float missing = 0;
    kova_dll::defo(d.samples, d.column(variable), minimum, maximum, missing, 0);
}

void print_at(int column, int row, int color, const std::string& text)
{
    form().color(color, 14);
    form().locate(column, row);
    form().print(text);
}

[[noreturn]] void confirm_death_direction()
{
    print_at(0, 15, 0, std::string(78, ' '));
    print_at(0, 13, 0, std::string(78, ' '));
    print_at(4, 13, 4, "●　打ち切り・死亡のカットオフ値(境界値)          [" + analyses::value_print_text(st.boundary) + "]");
    form().color(0, 14);
    if (st.status_minimum != st.status_maximum) {
        frame::ask_yes_no("境界値より大きい数値が｢死亡｣で良いですか ?");
        st.death_direction = frame::state.reply_text == "y" ? 0 : 1;
    }
    // Without a death there is nothing to fit: the status variable is asked
    // again.
    kova::data::DataSet& d = frame::state.data;
    if (!deaths_present(d.samples, d.column(st.status_variable))) choose_status_variable();
    frame::select_variables();
}

// The status variable's range below its question, in black; the entry
// after it in blue.
const analyses::GroupSplitSettings kRange{
    .range_column = 40, .range_middle = "～ 最大値", .range_color = 0, .text_color = 1};

// A variable of exactly two values is cut half-way between them; otherwise
// the user types the boundary (an empty answer: half-way).
[[noreturn]] void ask_boundary()
{
    kova::data::DataSet& d = frame::state.data;
    print_at(4, 13, 4, "●　打ち切り・死亡のカットオフ値を指定して下さい");
    const analyses::SplitRange range{st.status_minimum, st.status_maximum};
    analyses::print_split_range(kRange, 15, range);
    st.boundary = range.middle();
    if (!analyses::two_valued(d.samples, d.column(st.status_variable), range, 0)) {
        form().locate(4, 15);
        const std::string typed = form().line_input("｢死亡/打切り｣の境界値は   ");
        if (!typed.empty()) st.boundary = static_cast<float>(kova::val(typed));
    }
    confirm_death_direction();
}

}  // namespace

void refuse_status(const std::string& reason, const StatusCounts& c)
{
    const std::string& name = frame::state.data.names[static_cast<size_t>(st.status_variable - 1)];
    kova::message_box("｢打ち切り・死亡｣の変数" + kova::print_form(static_cast<int>(st.status_variable)) + "(" + name +
                          ")" + reason + "（死亡" + kova::print_form(c.deaths) + "例、打ち切り" +
                          kova::print_form(c.censored) + "例）",
                      kova::Buttons::Ok, kova::Icon::Exclamation, frame::state.program_label);
}

bool deaths_present(int n, const float* status)
{
    const StatusCounts c = count_status(n, status, st.boundary, st.death_direction);
    if (c.deaths > 0) return true;
    refuse_status("に死亡がないため解析できません", c);
    return false;
}

// The message of a data set that cannot be analysed: "Yes" goes back to the
// main screen, "No" to the restart question.
void too_few_data(const std::string& reason)
{
    const kova::Answer a = kova::message_box(reason + "。別のファイルで行いますか", kova::Buttons::YesNo,
                                             kova::Icon::Stop, frame::state.program_label);
    if (a != kova::Answer::Yes) frame::ask_restart();
    frame::state.data = kova::data::DataSet{};
    frame::reset_main_screen();
}

void constant_covariate(int variable)
{
    too_few_data("共変量 " + frame::state.data.names[static_cast<size_t>(variable - 1)] +
                 " の値がすべて同じ(標準偏差0)のため計算できません");
}

void acquire_data_set()
{
    frame::clear_screen();
    frame::run_data_transform();
    kova::data::DataSet& d = frame::state.data;
    // Two variables leave no room for a covariate beside the time and the
    // status: they are refused here rather than ending the program later.
    if (d.variables < 3 || d.samples < 10) too_few_data();
    frame::set_caption_from_data_file();
    choose_survival_time();
}

void choose_survival_time()
{
    frame::set_error_exit(frame::on_system_error);
    form().color(0, 14);
    form().cls(0);
    form().fill_box(0, 0, 647, 54, 3);
    st.death_direction = 0;
    print_at(2, 1, 7, "ワイブル関数を用いた生存分析            " + frame::state.data.path);
    print_at(4, 4, 0, "●　｢生存期間｣を表す変数を指定して下さい");
    print_at(6, 6, 1, "上述の変数番号は　　　");
    st.time_variable = enter_number(6);
    float minimum = 0, maximum = 0;
    range_of(st.time_variable, minimum, maximum);
    if (minimum <= 0) {
        kova::message_box("０以下の数値が含まれているため解析を続行できません", kova::Buttons::Ok, kova::Icon::None,
                          frame::state.program_label);
        frame::transfer(choose_survival_time);
    }
    choose_status_variable();
}

void choose_status_variable()
{
    print_at(4, 9, 0, "●　｢打ち切り・死亡｣を表す変数を指定して下さい");
    for (;;) {
        print_at(0, 11, 0, std::string(78, ' '));
        print_at(6, 11, 1, "上述の変数番号は　　　");
        st.status_variable = enter_number(11);
        if (st.status_variable == st.time_variable) continue;
        range_of(st.status_variable, st.status_minimum, st.status_maximum);
        if (st.status_minimum > st.status_maximum) continue;
        break;
    }
    // One value only: every case a death, unless the value is 0, the code
    // of a censored time, when no case is.
    if (st.status_minimum == st.status_maximum) {
        st.boundary = st.status_maximum == 0 ? 1 : st.status_maximum - 1;
        confirm_death_direction();
    }
    ask_boundary();
}

}  // namespace kovaweib
