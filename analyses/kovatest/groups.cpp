// The two groups: two variables of one data file, one data file divided by
// a classifying variable and a boundary, a variable of two data sets, and a
// series of variables after a division.
#include "kovatest.h"

#include "dialogs.h"
#include "frame.h"
#include "group_split.h"
#include "kova_dll.h"
#include "number_text.h"
#include "mask.h"
#include "missing.h"

#include <string>

namespace kovatest {

namespace {

kova::Form& form() { return frame::main_form(); }

// The valid values of variable v, in sample order (`move`).
Column valid_values(kova::data::DataSet& d, int v)
{
    std::vector<float> out(static_cast<size_t>(d.samples) + 1, 0.0f);
    float m = 0;
    kova_dll::move(d.samples, d.column(v), out.data(), m);
    return Column(out.begin() + 1, out.begin() + 1 + static_cast<long>(m));
}

// The samples in which both values are valid (`sak3`).
void complete_pairs(int16_t samples, float* x, float* y)
{
    std::vector<float> a(static_cast<size_t>(samples) + 1, 0.0f), b(a.size(), 0.0f);
    int16_t m = 0;
    kova_dll::sak3(samples, x, y, a.data(), b.data(), m);
    st.group1.assign(a.begin() + 1, a.begin() + 1 + m);
    st.group2.assign(b.begin() + 1, b.begin() + 1 + m);
}

// The valid values of variable v with, when a covariate is set, a valid
// covariate value of the same sample.
void collect(kova::data::DataSet& d, int v, int covariate, Column& values, Column& covariates)
{
    values.clear();
    covariates.clear();
    for (int i = 1; i <= d.samples; ++i) {
        const float x = d.at(i, v);
        if (kova::is_missing(x)) continue;
        if (covariate > 0) {
            const float c = d.at(i, covariate);
            if (kova::is_missing(c)) continue;
            covariates.push_back(c);
        }
        values.push_back(x);
    }
}

// The prompt, then the number entry on its row.
int16_t ask_number(const std::string& prompt, int name_list, int upper_bound)
{
    form().print_line(prompt);
    return enter_variable_number(name_list, upper_bound);
}

// Groups of 3 samples at the least, for a two-valued variable too.
const analyses::GroupSplitSettings kSplit{
    .two_value_minimum = 3, .erase = analyses::EntryErase::AfterEitherUpOne, .group_minimum = 3,
    .two_value_reason = true};

void divide(int16_t size1, int16_t size2)
{
    const kova::data::DataSet& w = st.working;
    st.set1 = kova::data::DataSet{w.variables, size1, w.names, {}, w.path};
    st.set2 = kova::data::DataSet{w.variables, size2, w.names, {}, w.path};
    st.set1.allocate(0.0f);
    st.set2.allocate(0.0f);
    int r1 = 0, r2 = 0;
    for (int i = 1; i <= w.samples; ++i) {
        const float g = w.at(i, st.split_variable);
        if (kova::is_missing(g)) continue;
        kova::data::DataSet& to = g <= st.split_boundary ? st.set1 : st.set2;
        const int r = g <= st.split_boundary ? ++r1 : ++r2;
        for (int v = 1; v <= w.variables; ++v) to.at(r, v) = w.at(i, v);
    }
}

[[noreturn]] void split_into_sets(const analyses::GroupSplit& split)
{
    st.split_boundary = split.boundary;
    const int16_t size1 = split.size1, size2 = split.size2;
    divide(size1, size2);
    st.divided_by_boundary = 1;
    st.file_layout = 2;
    st.data_source = 2;
    form().print_line();
    st.covariate_reply = "n";
    form().color(1, 14);
    form().print_line(std::string(10, ' ') + "境界値以下のデータは第１群に割振られました    (" +
                      kova::format_using("##### 個)", size1));
    form().print_line(std::string(10, ' ') + "境界値以上のデータは第２群に割振られました    (" +
                      kova::format_using("##### 個)", size2));
    st.series_state = 1;
    if (st.working.variables < 3) choose_compared_variable();
    st.covariate1 = 0;
    form().color(0, 14);
    frame::ask_yes_no("共変量(交絡変数)を１個設定しますか ?");
    if (frame::state.reply_text == "y") {
        form().locate(6, 18);
        st.covariate1 = ask_number("  共変量の番号は  ", 1, st.working.variables);
        st.covariate2 = st.covariate1;
        st.covariate_reply = "y";
    }
    offer_series();
}

}  // namespace

const char* const kTooFewSamples = "サンプル数が少ないため解析を続けることができません";

void show_message(const char* text)
{
    kova::message_box(text, kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
}

int16_t enter_variable_number(int name_list, int upper_bound)
{
    static const analyses::NumberEntrySettings settings{};
    return analyses::enter_variable_number(st.entry, settings, form().row() - 1, upper_bound,
                                           name_list == 2 ? names2() : names1());
}

void offer_split()
{
    form().color(0, 14);
    form().cls(0);
    if (!paired()) {
        frame::ask_yes_no("特定の変数で２群にデータを分割して検討しますか ?");
        if (frame::state.reply_text == "y") split_by_variable();
    }
    st.file_layout = 1;
    st.data_source = 2;
    choose_group_variables();
}

void choose_group_variables()
{
    kova::data::DataSet& w = st.working;
    for (;;) {
        form().cls(0);
        form().print_line();
        form().color(0, 14);
        st.group1_variable = ask_number("  第１群の変数番号は  ", 1, w.variables);
        if (w.variables < 2) {
            // Paired data too: the second number could never differ from the first.
            show_message("１変数しか無いため解析を続けることができません");
            frame::ask_restart();
        }
        if (!paired()) {
            st.group1 = valid_values(w, static_cast<int>(st.group1_variable));
            if (st.group1.size() < 3) {
                show_message(kTooFewSamples);
                continue;
            }
        }
        for (;;) {
            form().color(0, 14);
            st.group2_variable = ask_number("  第２群の変数番号は  ", 1, w.variables);
            if (st.group2_variable != st.group1_variable) break;
            const int prompt_row = form().row() - 1;
            form().locate(0, prompt_row);
            form().print(std::string(78, ' '));
            form().locate(0, prompt_row);
        }
        if (paired())
            complete_pairs(w.samples, w.column(static_cast<int>(st.group1_variable)),
                           w.column(static_cast<int>(st.group2_variable)));
        else
            st.group2 = valid_values(w, static_cast<int>(st.group2_variable));
        if (st.group1.size() > 2 && st.group2.size() > 2) break;
        show_message(kTooFewSamples);
    }
    st.covariate_reply = "n";
    form().print_line();
    form().print_line();
    start_comparison();
}

void split_by_variable()
{
    kova::data::DataSet& w = st.working;
    frame::set_error_exit(frame::on_system_error);
    analyses::SplitRange range;
    for (;;) {
        form().cls(0);
        form().color(1, 14);
        form().print_line();
        form().print_line("  Datafile：  " + st.first_path);
        form().print_line();
        form().color(0, 14);
        st.split_variable = 0;
        st.split_variable = ask_number("    分割する変数の番号は       ", 1, w.variables);
        const int prompt_row = form().row() - 1;
        if (analyses::split_range_shown(kSplit, prompt_row, w.samples, w.column(st.split_variable), range)) {
            st.split_min = range.minimum;
            st.split_max = range.maximum;
            form().print_line();
            break;
        }
    }
    split_into_sets(analyses::split_at_boundary(kSplit, w.samples, w.column(st.split_variable), range));
}

namespace {

// Fewer than 3 samples of the compared variable in a group: the message,
// then another variable; when the data set holds none besides the
// classifying variable, the restart question (the number entry would
// only come back to the same one).
[[noreturn]] void refuse_small_groups()
{
    show_message(kTooFewSamples);
    if (st.divided_by_boundary && st.set1.variables <= 2) frame::ask_restart();
    choose_compared_variable();
}

}  // namespace

void choose_compared_variable()
{
    form().cls(0);
    form().fill_box(0, 0, 647, 457, 14);
    form().color(0, 14);
    // The variable that splits the data into the two groups is never the
    // one proposed for the comparison (after a refusal the next number
    // could be it): the proposal passes over it.
    if (st.divided_by_boundary && st.split_variable > 0) {
        const int upper = st.set1.variables;
        const int next = st.entry.current + 1 > upper ? 1 : st.entry.current + 1;
        if (next == st.split_variable && upper > 1) st.entry.current = static_cast<int16_t>(next);
    }
    const char* prompt = st.divided_by_boundary ? "  比較する変数番号は  " : "  第１群の変数番号は  ";
    st.group1_variable = ask_number(prompt, 1, st.set1.variables);
    collect_groups();
}

void collect_groups()
{
    st.group1.clear();
    st.group2.clear();
    const int v1 = static_cast<int>(st.group1_variable);
    const bool covariate = st.covariate_reply == "y";
    if (!paired()) {
        collect(st.set1, v1, covariate ? st.covariate1 : 0, st.group1, st.covariate_values1);
        if (st.group1.size() < 3) {
            if (in_series()) next_series_variable();
            refuse_small_groups();
        }
    }
    if (st.divided_by_boundary) {
        st.group2_variable = st.group1_variable;
    } else {
        form().color(0, 14);
        --st.entry.current;
        st.group2_variable = ask_number("  第２群の変数番号は  ", 2, st.set2.variables);
        form().color(0, 14);
    }
    const int v2 = static_cast<int>(st.group2_variable);
    if (paired()) {
        complete_pairs(st.set1.samples, st.set1.column(v1), st.set2.column(v2));
        if (st.group1.size() < 3) {
            show_message("サンプル数が少ないため解析を続行できません");
            choose_compared_variable();
        }
    } else {
        collect(st.set2, v2, covariate ? st.covariate2 : 0, st.group2, st.covariate_values2);
        if (st.group2.size() < 3) {
            if (in_series()) next_series_variable();
            refuse_small_groups();
        }
    }
    form().print_line();
    form().print_line();
    start_comparison();
}

}  // namespace kovatest
