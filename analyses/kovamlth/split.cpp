// One data file split into the two groups: by a sample number, or by a
// classifying variable and a boundary.
#include "kovamlth.h"

#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "number_text.h"

#include <string>

namespace kovamlth {

namespace {

kova::Form& form() { return frame::main_form(); }

void blank_row(int row)
{
    form().locate(0, row);
    form().print(std::string(78, ' '));
}

void release_data_values() { frame::state.data.values = {}; }

[[noreturn]] void ask_boundary();
[[noreturn]] void check_boundary();

// The typed upper limit of group 1; Esc gives the restart question, an
// empty reply the middle value. Asking again goes through the frame's
// dispatcher, so repeated refusals never deepen the stack.
void ask_boundary()
{
    form().print(std::string(10, ' ') + "２群の境界値(上限値)は ");
    const std::string reply = form().line_input(" ", true);
    if (reply == "\x1b") frame::ask_restart();
    if (reply.empty()) {
        st.boundary = (st.minimum + st.maximum) / 2;
    } else {
        st.boundary = static_cast<float>(kova::val(reply));
        const int row = form().row();
        blank_row(row);
        form().locate(0, row);
    }
    check_boundary();
}

void check_boundary()
{
    kova::data::DataSet& d = frame::state.data;
    if (st.boundary < st.minimum || st.boundary >= st.maximum) {
        frame::erase_previous_line();
        frame::transfer(ask_boundary);
    }
    int16_t size1 = 0, size2 = 0;
    kovasexi::sepa(d.samples, st.boundary, d.column(st.class_variable), size1, size2);
    if (size1 < 5 || size2 < 5) {
        form().color(2, 14);
        form().print_line(std::string(12, ' ') + "いずれか一方のサンプル数が少なすぎます!!");
        ++st.tries;
        form().color(7, 14);
        frame::cursor_up_two();
        if (st.tries > 3) frame::ask_restart();
        frame::transfer(ask_boundary);
    }
    st.group_matrix1 = kova::data::DataSet{d.variables, size1, {}, {}, d.path};
    st.group_matrix2 = kova::data::DataSet{d.variables, size2, {}, {}, d.path};
    st.group_matrix1.allocate(0.0f);
    st.group_matrix2.allocate(0.0f);
    int16_t m1 = 0, m2 = 0;
    kovavill::siml(d.samples, d.variables, size1, size2, st.boundary, d.column(st.class_variable), d.matrix(),
                   st.group_matrix1.matrix(), st.group_matrix2.matrix(), m1, m2);
    st.acquired_size1 = m1;
    st.acquired_size2 = m2;
    release_data_values();
    form().print_line();
    write_two_group_header();
}

}  // namespace

void split_by_sample_number()
{
    kova::data::DataSet& d = frame::state.data;
    int row = 0;
    for (;;) {
        row = form().row();
        form().print("    何番から第２群としますか (全サンプル" + kova::print_form(static_cast<int>(d.samples)));
        const std::string reply = form().line_input(")   ");
        st.start_number = kova::to_int16(kova::val(reply));
        blank_row(row);
        if (st.start_number == 0) frame::ask_restart();
        if (d.samples - 10 > st.start_number && st.start_number > 10) break;
        // Each group keeps at least 11 samples: the allowed numbers are said
        // on the row below, and the number is asked again.
        form().locate(4, row + 1);
        form().color(2, 14);
        if (d.samples - 11 >= 11)
            form().print("11 から" + kova::print_form(d.samples - 11) + "までの番号を入力して下さい (0: 終了)");
        else
            form().print("サンプル数が少ないため２群に分けられません (0: 終了)");
        form().color(7, 14);
        form().locate(0, row);
    }
    blank_row(row + 1);
    form().locate(78, row);
    form().print_line();
    const int16_t k = st.start_number;
    st.group_matrix1 = kova::data::DataSet{d.variables, static_cast<int16_t>(k - 1), {}, {}, d.path};
    st.group_matrix2 = kova::data::DataSet{d.variables, static_cast<int16_t>(d.samples - k + 1), {}, {}, d.path};
    st.group_matrix1.allocate(0.0f);
    st.group_matrix2.allocate(0.0f);
    for (int v = 1; v <= d.variables; ++v) {
        kovasexi::move(st.group_matrix1.samples, d.column(v), st.group_matrix1.column(v));
        kovasexi::move(st.group_matrix2.samples, d.column(v) + (k - 1), st.group_matrix2.column(v));
    }
    st.acquired_size1 = st.group_matrix1.samples;
    st.acquired_size2 = st.group_matrix2.samples;
    release_data_values();
    write_two_group_header();
}

void choose_classifying_variable()
{
    form().print_line("    どの変数で分類しますか    ");
    st.prompt_row = form().row() - 1;
    static const analyses::NumberEntrySettings kEntry{.help_row_offset = 1};
    const int16_t v = analyses::enter_variable_number(st.entry, kEntry, st.prompt_row, frame::state.data.variables,
                                                      frame::state.data.names);
    // The strip goes as the frame's dialogs remove it.
    form().cls(5);
    st.class_variable = v;
    st.tries = 0;
    st.minimum = st.maximum = 0;
    split_by_boundary();
}

void split_by_boundary()
{
    kova::data::DataSet& d = frame::state.data;
    const int r = st.prompt_row;
    float missing = 0;
    kova_dll::defo(d.samples, d.column(st.class_variable), st.minimum, st.maximum, missing, 0);
    form().locate(35, r);
    form().print(std::string(43, ' '));
    if (st.maximum <= st.minimum) {
        form().locate(0, r);
        frame::transfer(choose_classifying_variable);
    }
    form().locate(35, r);
    form().color(2, 14);
    form().print("(最小値" + kova::print_form(st.minimum) + "  ～ 最大値" + kova::print_form(st.maximum) + ")");
    form().color(0, 14);
    form().print_line();
    st.boundary = (st.minimum + st.maximum) / 2;
    int16_t at_minimum = 0, at_maximum = 0, others = 0;
    kovasexi::chan(d.samples, st.minimum, st.maximum, d.column(st.class_variable), at_minimum, at_maximum, others);
    if (others == 0) {
        if (at_minimum < 5 || at_maximum < 5) frame::ask_restart();
        check_boundary();
    }
    frame::ask_yes_no("２群の境界値は" + kova::text_form(st.boundary) + " で良いですか ？");
    if (frame::state.reply_text == "y") check_boundary();
    ask_boundary();
}

}  // namespace kovamlth
