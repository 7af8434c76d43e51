// One data set split into the two groups: at a sample number, or by a
// classifying variable and a boundary; the copies of the groups as split.
#include "kovadisc.h"

#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "group_split.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "number_text.h"
#include "value_print_text.h"

#include <string>

namespace kovadisc {

namespace {

kova::Form& form() { return frame::main_form(); }
int16_t& split_choice() { return frame::state.option[3]; }

void blank_row(int row)
{
    form().locate(0, row);
    form().print(std::string(78, ' '));
    form().locate(0, row);
}

void set_split_controls_visible(bool on)
{
    for (const char* name : {"TEXT3", "RADIO6", "RADIO7", "BUTTON1"}) {
        kova::Control c = form().control(name);
        c.set_visible(on);
        if (on) c.set_font("ＭＳ Ｐゴシック", 12);
    }
}

// The split screen's poll: true for another pass, false on Enter.
bool poll_split_screen()
{
    const int events = frame::state.form_events;
    for (;;) {
        const std::string key = kova::inkey();
        if (frame::take_button() == frame::Button::End) return false;
        if (frame::state.form_events != events) return true;
        if (key == "3") {
            ++split_choice();
            return true;
        }
        if (key == "\r") return false;
    }
}

void choose_split()
{
    form().control("RADIO6").set_caption("特定のｻﾝﾌﾟﾙ番号");
    form().control("RADIO7").set_caption("特定変数の数値");
    form().control("TEXT3").set_caption("２群の分割方法");
    form().control("BUTTON1").set_caption("実行");
    set_split_controls_visible(true);
    frame::draw_message_strip();
    split_choice() = 2;
    do {
        if (split_choice() > 2) split_choice() = 1;
        form().control("RADIO6").set_value(split_choice() == 1);
        form().control("RADIO7").set_value(split_choice() == 2);
    } while (poll_split_screen());
    set_split_controls_visible(false);
}

// The groups' matrices with every variable, for n1 and n2 samples.
void make_group_matrices(int16_t size1, int16_t size2)
{
    st.group1 = kova::data::DataSet{st.k, size1, {}, {}, st.data_path1};
    st.group2 = kova::data::DataSet{st.k, size2, {}, {}, st.data_path1};
    st.group1.allocate(0.0f);
    st.group2.allocate(0.0f);
}

[[noreturn]] void split_at_sample_number()
{
    const int16_t total = static_cast<int16_t>(st.n);
    int16_t size1 = 0;
    for (;;) {
        blank_row(st.question_row);
        form().print("   サンプルの何番までを第１群としますか (全ｻﾝﾌﾟﾙ" + kova::print_form(static_cast<int>(total)));
        size1 = kova::to_int16(kova::int_floor(kova::val(form().line_input(")   "))));
        form().print_line();
        if (size1 >= 5 && size1 <= total - 5) break;
    }
    make_group_matrices(size1, static_cast<int16_t>(total - size1));
    for (int v = 1; v <= st.k; ++v) {
        kovasexi::move(size1, st.all_data.column(v), st.group1.column(v));
        kovasexi::move(st.group2.samples, st.all_data.column(v) + size1, st.group2.column(v));
    }
    st.n1 = size1;
    st.n2 = static_cast<float>(total - size1);
    std::vector<std::string> lines = result_header();
    lines.push_back(std::string(10, ' ') + "第１群は 1 から" + kova::print_form(static_cast<int>(size1)) + "まで" +
                    std::string(10, ' ') + "第２群は" + kova::print_form(size1 + 1) + "から" +
                    kova::print_form(static_cast<int>(total)) + "まで");
    lines.emplace_back();
    frame::append_result(lines);
    st.all_data = {};
    save_split_data();
}

[[noreturn]] void split_by_variable()
{
    st.barred_variable = static_cast<int16_t>(st.class_variable);
    make_group_matrices(st.c1, st.c2);
    int16_t rows1 = 0, rows2 = 0;
    kovavill::siml(static_cast<int16_t>(st.n), st.k, st.c1, st.c2, st.boundary,
                   st.all_data.column(static_cast<int>(st.class_variable)), st.all_data.matrix(), st.group1.matrix(),
                   st.group2.matrix(), rows1, rows2);
    st.n1 = rows1;
    st.n2 = rows2;
    st.n = st.n1 + st.n2;
    std::vector<std::string> lines = result_header();
    lines.push_back(std::string(15, ' ') + kova::print_form(st.class_variable) + "番の変数で２群に分類 (境界値は" +
                    analyses::value_print_text(st.boundary) + "、境界値は第１群)");
    lines.emplace_back();
    frame::append_result(lines);
    st.all_data = {};
    save_split_data();
}

// The range without colours, the boundary typed on the row below the
// variable's number without Esc; groups of fewer than 6 samples are asked
// again after a message box that says so, and a two-valued variable with
// fewer than 6 at a value is refused with its counts.
const analyses::GroupSplitSettings kSplit{.range_column = 40,
                                          .range_width = 38,
                                          .range_head = "(最小値は",
                                          .range_middle = "  最大値は",
                                          .range_color = -1,
                                          .two_value_minimum = 6,
                                          .proposal_head = "２群に分ける境界値は",
                                          .proposal_tail = " で良いですか ?",
                                          .entry_prompt = "    ２群に分ける境界(上限)値は      ",
                                          .escape_restarts = false,
                                          .line_after_entry = true,
                                          .group_minimum = 6,
                                          .refusal_shown = analyses::SmallGroupRefusal::Box,
                                          .two_value_reason = true};

[[noreturn]] void ask_class_variable()
{
    blank_row(st.question_row);
    form().print("   何番の変数で分類しますか     ");
    static const analyses::NumberEntrySettings kEntry{
        .entry_column = 35, .name_column = 40, .help_column = 40, .erase_column = 40, .erase_width = 38};
    const int16_t v = analyses::enter_variable_number(st.entry, kEntry, st.question_row, st.k,
                                                      frame::state.data.names);
    // The strip goes as the frame's dialogs remove it.
    form().cls(5);
    st.class_variable = v;
    float* column = st.all_data.column(v);
    const auto n = static_cast<int16_t>(st.n);
    analyses::SplitRange range;
    if (!analyses::split_range_shown(kSplit, st.question_row, n, column, range)) frame::transfer(ask_class_variable);
    st.minimum = range.minimum;
    st.maximum = range.maximum;
    form().print_line();
    const analyses::GroupSplit split = analyses::split_at_boundary(kSplit, n, column, range, st.question_row + 1);
    st.boundary = split.boundary;
    st.c1 = split.size1;
    st.c2 = split.size2;
    split_by_variable();
}

}  // namespace

void make_two_groups()
{
    kova::Form& f = form();
    frame::run_data_transform();
    st.data_path1 = frame::state.data.path;
    st.two_file_header = 0;
    st.data_path2.clear();
    f.cls(0);
    f.print_line();
    f.print_line("  ファイル名：    " + st.data_path1);
    kova::data::DataSet& d = frame::state.data;
    st.n = d.samples;
    st.k = d.variables;
    st.all_data = kova::data::DataSet{d.variables, d.samples, {}, {}, d.path};
    st.all_data.allocate(0.0f);
    for (int v = 1; v <= d.variables; ++v) kovasexi::move(d.samples, d.column(v), st.all_data.column(v));
    d.values = {};
    st.class_variable = 0;
    frame::set_caption_from_data_file();
    choose_split();
    f.cls(0);
    f.color(1, 14);
    f.print_line();
    f.print_line("   ファイル:  " + st.data_path1);
    f.print_line();
    st.question_row = f.row();
    f.color(0, 14);
    if (split_choice() == 1) split_at_sample_number();
    ask_class_variable();
}

void save_split_data()
{
    frame::main_form().color(0, 14);
    frame::set_error_exit(frame::on_system_error);
    st.saved1 = st.group1;
    st.saved2 = st.group2;
    frame::state.data.variables = st.k;
    frame::state.data.samples = 0;
    frame::select_variables();
}

void restore_split_data()
{
    st.group1 = st.saved1;
    st.group2 = st.saved2;
    st.n1 = st.group1.samples;
    st.n2 = st.group2.samples;
}

}  // namespace kovadisc
