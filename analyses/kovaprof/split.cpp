// One data file split into the two groups: the first k samples and the
// rest, or a classifying variable with a boundary (values up to it in
// group 1, above it in group 2).
#include "kovaprof.h"

#include "forms.h"
#include "frame.h"
#include "group_split.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "number_text.h"
#include "value_print_text.h"

#include <cmath>
#include <string>

namespace kovaprof {

namespace {

kova::Form& form() { return frame::main_form(); }

void blank_row(int row)
{
    form().locate(0, row);
    form().print(std::string(78, ' '));
    form().locate(0, row);
}

// Both groups made with every variable of the data set.
void make_groups(int16_t size1, int16_t size2)
{
    const kova::data::DataSet& w = st.whole_values;
    st.group1 = kova::data::DataSet{w.variables, size1, {}, {}, w.path};
    st.group2 = kova::data::DataSet{w.variables, size2, {}, {}, w.path};
    st.group1.allocate(0.0f);
    st.group2.allocate(0.0f);
}

[[noreturn]] void finish_split(const std::vector<std::string>& lines)
{
    write_profile_header();
    frame::append_result(lines);
    st.whole_values = {};
    save_groups();
}

// The boundary typed two rows below the variable's number; a two-valued
// variable needs 4 samples at each value (fewer are refused with the
// counts), a typed boundary no group size.
const analyses::GroupSplitSettings kSplit{.range_color = 2,
                                          .two_value_minimum = 4,
                                          .entry_prompt = "        ２群に分ける境界(上限)値は   ",
                                          .entry_color = 4,
                                          .group_minimum = 0,
                                          .two_value_reason = true};

// The groups by the boundary: the samples whose classifying value is not
// missing, in sample order.
[[noreturn]] void split_at_boundary(const analyses::GroupSplit& split)
{
    st.split_boundary = split.boundary;
    kova::data::DataSet& w = st.whole_values;
    float* classifier = w.column(st.split_variable);
    const int16_t lower = split.size1, upper = split.size2;
    make_groups(lower, upper);
    int16_t m1 = 0, m2 = 0;
    kovavill::siml(w.samples, w.variables, lower, upper, st.split_boundary, classifier, w.matrix(),
                   st.group1.matrix(), st.group2.matrix(), m1, m2);
    st.total_count = static_cast<float>(m1 + m2);
    // The boundary with every digit of its single (100339.7, not 100340), so
    // that the line tells which samples went to which group.
    finish_split({std::string(30, ' ') + kova::print_form(static_cast<int>(st.split_variable)) +
                      "番の変数で分類（境界値: " + analyses::value_print_text(st.split_boundary) + ")",
                  ""});
}

[[noreturn]] void choose_classifying_variable()
{
    form().print("    どの変数で分類しますか    ");
    st.prompt_row = form().row();
    form().color(1, 14);
    static const analyses::NumberEntrySettings kEntry{};
    st.split_variable = analyses::enter_variable_number(st.entry, kEntry, st.prompt_row, st.variable_count,
                                                        variable_names());
    form().print_line();
    kova::data::DataSet& w = st.whole_values;
    float* column = w.column(st.split_variable);
    analyses::SplitRange range;
    if (!analyses::split_range_shown(kSplit, st.prompt_row, w.samples, column, range))
        frame::transfer(choose_classifying_variable);
    st.split_minimum = range.minimum;
    st.split_maximum = range.maximum;
    split_at_boundary(analyses::split_at_boundary(kSplit, w.samples, column, range, st.prompt_row + 2));
}

}  // namespace

void split_by_sample_number()
{
    const int n = static_cast<int>(st.total_count);
    double k = 0;
    for (;;) {
        form().print("    サンプルの何番までを第１群としますか (全ｻﾝﾌﾟﾙ" + kova::print_form(n));
        // The whole part of the typed number: a group never takes part of a sample.
        k = std::trunc(kova::val(form().line_input(")   ")));
        form().color(0, 14);
        blank_row(form().row() - 1);
        if (k >= 4 && k <= n - 4) break;
        // Said on the row of the question, which is asked again below it.
        form().print_line("    各群４サンプル以上が必要です（4 から" + kova::print_form(n - 4) + "までの番号）");
    }
    const auto k1 = static_cast<int16_t>(k);
    make_groups(k1, static_cast<int16_t>(n - k1));
    kova::data::DataSet& w = st.whole_values;
    for (int j = 1; j <= w.variables; ++j) {
        kovasexi::move(k1, w.column(j), st.group1.column(j));
        kovasexi::move(static_cast<int16_t>(n - k1), w.column(j) + k1, st.group2.column(j));
    }
    const std::string blanks(25, ' ');
    finish_split({blanks + "第１群のデータ    (サンプル番号は" + kova::print_form(1) + "から" + kova::print_form(k1) + "まで)",
                  blanks + "第２群のデータ    (サンプル番号は" + kova::print_form(k1 + 1) + "から" + kova::print_form(n) +
                      "まで)",
                  ""});
}

void split_by_variable() { choose_classifying_variable(); }

}  // namespace kovaprof
