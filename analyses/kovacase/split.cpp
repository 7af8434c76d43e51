// One data file split into the control group (values up to the boundary)
// and the case group (values above it) by a variable.
#include "kovacase.h"

#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "mask.h"
#include "number_text.h"

#include <string>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }

[[noreturn]] void split_into_groups();

// The typed upper limit of the control group; Esc gives the restart
// question, an empty reply the middle value.
[[noreturn]] void ask_boundary()
{
    form().print(std::string(12, ' ') + "２群の境界値(上限値)は ");
    const std::string reply = form().line_input(" ", true);
    if (reply == "\x1b") frame::ask_restart();
    if (reply.empty()) {
        st.split_boundary = (st.split_minimum + st.split_maximum) / 2;
    } else {
        st.split_boundary = static_cast<float>(kova::val(reply));
        const int row = form().row();
        form().locate(0, row);
        form().print(std::string(78, ' '));
        form().locate(0, row);
    }
    split_into_groups();
}

// The boundary again after a refusal shown in colour 2 on the line below.
[[noreturn]] void refuse_split(const char* message)
{
    form().color(2, 0);
    form().print_line(std::string(12, ' ') + message);
    form().color(7, 0);
    frame::cursor_up_two();
    frame::transfer(ask_boundary);
}

void split_into_groups()
{
    if (st.split_boundary < st.split_minimum || st.split_boundary >= st.split_maximum) {
        frame::erase_previous_line();
        frame::transfer(ask_boundary);
    }
    kova::data::DataSet& d = frame::state.data;
    int16_t size1 = 0, size2 = 0;
    kovasexi::sepa(d.samples, st.split_boundary, d.column(st.split_variable), size1, size2);
    if (st.menu_item == 3 && size1 != size2) refuse_split("サンプル数が２群で一致しません!!");
    if (size1 < 5 || size2 < 5) refuse_split("いずれか一方のサンプル数が少なすぎます!!");
    frame::set_error_exit(frame::on_system_error);
    st.control_group = kova::data::DataSet{d.variables, size1, {}, {}, d.path};
    st.case_group = kova::data::DataSet{d.variables, size2, {}, {}, d.path};
    st.control_group.allocate(0.0f);
    st.case_group.allocate(0.0f);
    int16_t m1 = 0, m2 = 0;
    kovavill::siml(d.samples, d.variables, size1, size2, st.split_boundary, d.column(st.split_variable), d.matrix(),
                   st.control_group.matrix(), st.case_group.matrix(), m1, m2);
    d = kova::data::DataSet{};
    st.control_count = m1;
    st.case_count = m2;
    if (m1 == m2) st.sample_count = m1;
    form().print_line();
    form().print_line(std::string(10, ' ') + "境界値以下のデータは第１群(対照群)に割振られました  (" +
                      kova::format_using("##### 個)", m1));
    form().print_line(std::string(10, ' ') + "境界値以上のデータは第２群(患者群)に割振られました  (" +
                      kova::format_using("##### 個)", m2));
    const int notes = form().row() - 2;
    frame::wait_for_end_key("いずれかのキーを押して下さい");
    form().locate(0, notes);
    form().print_line(std::string(78, ' '));
    form().print_line(std::string(78, ' '));
    st.group_count = 2;
    st.case_file_path = st.control_file_path;
    write_group_header();
}

}  // namespace

void choose_split_variable()
{
    form().print_line("    ２分割する変数の番号は     ");
    st.entry_row = form().row() - 1;
    st.split_variable = number_entry_screen();
    kova::data::DataSet& d = frame::state.data;
    const int r = st.entry_row;
    known_range(d.samples, d.column(st.split_variable), st.split_minimum, st.split_maximum);
    form().locate(35, r);
    form().print(std::string(43, ' '));
    form().color(6, 0);
    if (st.split_maximum <= st.split_minimum) {
        form().locate(0, r);
        frame::transfer(choose_split_variable);
    }
    form().locate(35, r);
    form().print("(最小値" + kova::print_form(st.split_minimum) + "  ～ 最大値" + kova::print_form(st.split_maximum) +
                 ")");
    form().color(7, 0);
    form().print_line();
    st.split_boundary = (st.split_minimum + st.split_maximum) / 2;
    int16_t at_minimum = 0, at_maximum = 0, others = 0;
    kovasexi::chan(d.samples, st.split_minimum, st.split_maximum, d.column(st.split_variable), at_minimum, at_maximum,
                   others);
    if (others == 0) {
        if (at_minimum < 5 || at_maximum < 5) frame::ask_restart();
        split_into_groups();
    }
    frame::ask_yes_no("２群の境界値は" + kova::text_form(st.split_boundary) + " で良いですか ?");
    show_file_input_title();
    if (frame::state.reply_text == "y") split_into_groups();
    ask_boundary();
}

}  // namespace kovacase
