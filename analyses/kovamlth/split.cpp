// One data file split into the two groups: by a sample number, or by a
// classifying variable and a boundary.
#include "kovamlth.h"

#include "frame.h"
#include "group_split.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "number_text.h"

#include <string>

namespace kovamlth {

namespace {

kova::Form& form() { return frame::main_form(); }

// Leaves the cursor behind the blanks it printed, so a caller has to locate again before it
// writes.
void blank_row(int row)
{
    form().locate(0, row);
    form().print(std::string(78, ' '));
}

// Has to come after the groups are filled, since they are copied out of these values. The sample
// and variable counts of the data set stay usable.
void release_data_values() { frame::state.data.values = {}; }

// Four refusals of too small a group give the restart question.
const analyses::GroupSplitSettings kSplit{.range_color = 2,
                                          .after_refusal_color = 7,
                                          .refusals_to_restart = 4};

// Does not return, so write_two_group_header must leave by a transfer of control; coming back from
// it would be undefined behaviour. The sizes in split only dimension the matrices, while the sizes
// kept in st are the counts siml reports.
[[noreturn]] void make_groups(const analyses::GroupSplit& split)
{
    kova::data::DataSet& d = frame::state.data;
    st.boundary = split.boundary;
    const int16_t size1 = split.size1, size2 = split.size2;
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
        // Should the restart question return, 0 still fails the range test below and the number is
        // asked again.
        if (st.start_number == 0) frame::ask_restart();
        // Accepts 11 to samples - 11; with 30 samples that is 11 to 19.
        if (d.samples - 10 > st.start_number && st.start_number > 10) break;
        // Each group keeps at least 11 samples: the allowed numbers are said
        // on the row below, and the number is asked again.
        form().locate(4, row + 1);
        form().color(2, 14);
        // The range has a member only from 22 samples on, where 11 is the single choice; with 21
        // it would read 11 to 10, so the other message is shown.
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
    // k is the first sample of the second group: with k = 15 and 40 samples the groups hold 14 and
    // 26.
    const int16_t k = st.start_number;
    st.group_matrix1 = kova::data::DataSet{d.variables, static_cast<int16_t>(k - 1), {}, {}, d.path};
    st.group_matrix2 = kova::data::DataSet{d.variables, static_cast<int16_t>(d.samples - k + 1), {}, {}, d.path};
    st.group_matrix1.allocate(0.0f);
    st.group_matrix2.allocate(0.0f);
    for (int v = 1; v <= d.variables; ++v) {
        kovasexi::move(st.group_matrix1.samples, d.column(v), st.group_matrix1.column(v));
        // The column pointer stands at sample 1, so k - 1 further on is sample k.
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
    // print_line has already moved to the next row, hence the 1 subtracted. The row is kept in st
    // because split_by_boundary needs it too.
    st.prompt_row = form().row() - 1;
    static const analyses::NumberEntrySettings kEntry{.help_row_offset = 1};
    const int16_t v = analyses::enter_variable_number(st.entry, kEntry, st.prompt_row, frame::state.data.variables,
                                                      frame::state.data.names);
    // The strip goes as the frame's dialogs remove it.
    form().cls(5);
    // Must be set before split_by_boundary, which picks its column by it.
    st.class_variable = v;
    st.minimum = st.maximum = 0;
    split_by_boundary();
}

void split_by_boundary()
{
    kova::data::DataSet& d = frame::state.data;
    float* column = d.column(st.class_variable);
    analyses::SplitRange range;
    // When no range results, control goes back to the choice of variable. The lines below read
    // range, so they rely on this transfer not coming back.
    if (!analyses::split_range_shown(kSplit, st.prompt_row, d.samples, column, range))
        frame::transfer(choose_classifying_variable);
    st.minimum = range.minimum;
    st.maximum = range.maximum;
    form().print_line();
    make_groups(analyses::split_at_boundary(kSplit, d.samples, column, range));
}

}  // namespace kovamlth
