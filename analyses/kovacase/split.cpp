// One data file split into the control group (values up to the boundary)
// and the case group (values above it) by a variable.
#include "kovacase.h"

#include "forms.h"
#include "frame.h"
#include "group_split.h"
#include "kovavill.h"
#include "mask.h"
#include "number_text.h"

#include <string>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }

// The groups of a split test with matched samples must be of one size.
const char* unmatched_sizes(int16_t size1, int16_t size2)
{
    return st.menu_item == 3 && size1 != size2 ? "サンプル数が２群で一致しません!!" : nullptr;
}

const analyses::GroupSplitSettings kSplit{.text_color = 7,
                                          .background = 0,
                                          .proposal_tail = " で良いですか ?",
                                          .after_proposal = show_file_input_title,
                                          .entry_prompt = "            ２群の境界値(上限値)は ",
                                          .refusal = unmatched_sizes,
                                          .after_refusal_color = 7};

[[noreturn]] void split_into_groups(const analyses::GroupSplit& split)
{
    st.split_boundary = split.boundary;
    const int16_t size1 = split.size1, size2 = split.size2;
    kova::data::DataSet& d = frame::state.data;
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
    float* column = d.column(st.split_variable);
    // The range's blanks already in the range's colour.
    form().color(6, 0);
    analyses::SplitRange range;
    if (!analyses::split_range_shown(kSplit, st.entry_row, d.samples, column, range))
        frame::transfer(choose_split_variable);
    st.split_minimum = range.minimum;
    st.split_maximum = range.maximum;
    form().print_line();
    split_into_groups(analyses::split_at_boundary(kSplit, d.samples, column, range));
}

}  // namespace kovacase
