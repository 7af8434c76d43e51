// The two outcome groups: the second group from a sample number, or a
// classifying variable cut at a value; the response, the variables that
// cannot be used, the header of the result text and the copy of the data
// as split from which every analysis starts.
#include "kovanmlf.h"

#include "forms.h"
#include "frame.h"
#include "group_split.h"
#include "kova_dll.h"
#include "kovaakim.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "number_text.h"
#include "value_print_text.h"

#include <cmath>
#include <string>

namespace kovanmlf {

namespace {

kova::Form& form() { return frame::main_form(); }
kova::data::DataSet& data() { return frame::state.data; }

void blank_at(int column, int row, int width)
{
    form().locate(column, row);
    form().print(std::string(static_cast<size_t>(width), ' '));
}

void write_logistic_header()
{
    const std::vector<std::string> heading = frame::result_heading_lines();
    std::vector<std::string> lines{heading[0], heading[1], "File - " + data().path, ""};
    if (st.split_used == 2) {
        std::string line = std::string(10, ' ') + "変数" + kova::print_form(static_cast<int>(st.class_variable)) +
                           "のデータで分割（基準値は" + analyses::value_print_text(st.cut_value) + "）";
        const std::string& name = data().names[static_cast<size_t>(st.class_variable - 1)];
        if (!name.empty()) line += std::string(11, ' ') + "⇒ " + name;
        lines.push_back(line);
        lines.emplace_back();
    }
    frame::append_result(lines);
}

void save_split_data()
{
    st.saved = data();
    st.saved_response = st.response;
}

[[noreturn]] void build_response()
{
    kova::data::DataSet& d = data();
    st.response.redim(d.samples, 0.0f);
    if (st.split_used == 2) {
        kovasexi::move(d.samples, d.column(st.class_variable), st.response.base());
    } else {
        st.cut_value = 0.5f;
        kovaakim::aki1(static_cast<int16_t>(st.split_sample - 1), st.response.base());
        kovaakim::aki6(static_cast<int16_t>(d.samples - st.split_sample + 1), st.response.base() + st.split_sample - 1);
    }
    frame::clear_screen();
    st.unusable_flags.redim(d.variables, 0.0f);
    kovatevi::siki(d.samples, d.variables, st.cut_value, d.matrix(), st.response.base(), st.unusable_flags.base());
    write_logistic_header();
    save_split_data();
    restore_split_data();
}

[[noreturn]] void ask_split_sample()
{
    const int16_t n = data().samples;
    for (;;) {
        form().locate(0, st.screen_row);
        form().print("    何番から第２群としますか (全ｻﾝﾌﾟﾙ" + kova::print_form(static_cast<int>(n)));
        const double answer = kova::val(form().line_input(")    "));
        blank_at(0, st.screen_row, 78);
        // A number beyond any sample count is asked again like any other.
        if (!(std::fabs(answer) < 32767)) continue;
        st.split_sample = kova::to_int16(answer);
        if (st.split_sample > 10 && st.split_sample < n - 10) break;
    }
    build_response();
}

// The cut typed two rows below the variable's number, until it lies from
// the minimum up to below the maximum; a two-valued variable needs 5
// samples at each value (fewer are refused with the counts), a typed cut
// no group size.
const analyses::GroupSplitSettings kSplit{.proposal_head = "２群に分割する基準値は",
                                          .proposal_tail = " で良いですか ?",
                                          .entry_prompt = "    ２群に分割する基準値は    ",
                                          .entry_blank_width = 75,
                                          .group_minimum = 0,
                                          .two_value_reason = true};

// Every variable keeps the samples whose classifying value is not missing.
void drop_samples_without_class()
{
    kova::data::DataSet& d = data();
    std::vector<float> flags(static_cast<size_t>(d.samples) + 1, 0.0f);
    kova_dll::sak1(d.samples, d.column(st.class_variable), flags.data());
    int16_t kept = d.samples;
    for (int v = 1; v <= d.variables; ++v) kova_dll::sak2(d.samples, d.column(v), flags.data(), kept);
    d.shrink(d.variables, kept);
}

[[noreturn]] void ask_class_variable()
{
    static const analyses::NumberEntrySettings kEntry{.clear_drawing = true};
    analyses::SplitRange range;
    for (;;) {
        st.class_variable = 0;
        form().locate(0, st.screen_row);
        form().print("    どの変数で分類しますか    ");
        st.entry_row = st.screen_row;
        st.class_variable =
            analyses::enter_variable_number(st.entry, kEntry, st.entry_row, data().variables, data().names);
        range = analyses::split_range(data().samples, data().column(st.class_variable));
        blank_at(35, st.entry_row, 43);
        form().print_line();
        if (range.maximum > range.minimum) break;
        form().locate(0, st.entry_row);
    }
    st.class_min = range.minimum;
    st.class_max = range.maximum;
    drop_samples_without_class();
    st.entry_row = form().row() - 1;
    analyses::print_split_range(kSplit, st.entry_row, range);
    form().print_line();
    st.cut_value = analyses::split_at_boundary(kSplit, data().samples, data().column(st.class_variable), range,
                                               st.entry_row + 2)
                       .boundary;
    build_response();
}

}  // namespace

void make_two_groups()
{
    form().cls(0);
    st.screen_row = 2;
    st.class_variable = 0;
    st.split_sample = 0;
    form().color(0, 14);
    if (split_option() == 1) {
        st.split_used = 1;
        ask_split_sample();
    }
    st.split_used = 2;
    ask_class_variable();
}

void restore_split_data()
{
    data() = st.saved;
    st.response = st.saved_response;
    frame::clear_screen();
    frame::select_variables();
}

}  // namespace kovanmlf
