// The classified variable: its number, the samples with a known value of
// it, and its categories, either its distinct values or ranges below typed
// upper limits.
#include "kovacate.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "mask.h"
#include "number_text.h"
#include "value_print_text.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kovacate {

namespace {

kova::Form& form() { return frame::main_form(); }

void print_variable_number()
{
    form().locate(6, st.prompt_row);
    form().print(kova::format_using("変数番号 ### ：", st.class_variable));
}

void print_range_line()
{
    form().locate(21, st.prompt_row);
    const std::string range =
        "最小値" + analyses::value_print_text(st.class_minimum) + "～ 最大値" + analyses::value_print_text(st.class_maximum);
    form().print(range + std::string(25, ' '));
    // The name after the range when its values' digits reach column 55.
    form().locate(std::max(55, 21 + kova::sjis_width(range)), st.prompt_row);
    form().print("》 " + kova::format_using("&              &", variable_name(st.class_variable)));
}

// The minimum, maximum and missing count of a column of `n` values.
float column_range(int16_t n, float* column, float& minimum, float& maximum)
{
    float missing = 0;
    kova_dll::defo(n, column, minimum, maximum, missing, 0);
    return missing;
}

// The samples with a known value of the classified variable as WorkData;
// false when fewer than 10 are left of a variable with missing values.
bool take_known_samples()
{
    kova::data::DataSet& loaded = frame::state.data;
    const float missing =
        column_range(st.loaded_samples, loaded.column(st.class_variable), st.class_minimum, st.class_maximum);
    print_range_line();
    st.variables = st.loaded_variables;
    if (missing == 0) {
        st.work = kova::Mat<float>(st.loaded_samples, st.loaded_variables);
        for (int c = 1; c <= st.loaded_variables; ++c)
            kovasexi::move(st.loaded_samples, loaded.column(c), st.work.column(c));
        st.samples = st.loaded_samples;
        return true;
    }
    const int16_t rows = static_cast<int16_t>(st.loaded_samples - static_cast<int>(missing));
    st.work = kova::Mat<float>(rows, st.loaded_variables);
    int16_t copied = 0;
    kova_dll::caat(st.loaded_samples, st.loaded_variables, st.class_variable, rows, loaded.matrix(), st.work.base(),
                   copied);
    st.samples = copied;
    if (copied < 10) return false;
    column_range(st.samples, st.work.column(st.class_variable), st.class_minimum, st.class_maximum);
    print_range_line();
    return true;
}

// A count typed on a line: the integer part of its value (0 for no number),
// kept within what a count can be.
double typed_count(const std::string& line) { return std::floor(kova::val(line)); }

}  // namespace

void choose_class_variable()
{
    st.class_by_values = false;
    st.class_variable = 0;
    for (;;) {
        form().print(std::string(6, ' ') + "分類する変数の番号は       ");
        st.prompt_row = form().row();
        st.class_variable = number_entry_screen(st.prompt_row);
        frame::clear_screen();
        print_variable_number();
        if (take_known_samples()) break;
        kova::message_box("サンプル数が少ないので解析できません", kova::Buttons::Ok, kova::Icon::None,
                          frame::state.program_label);
        form().locate(0, st.prompt_row);
        form().print(std::string(78, ' '));
        form().locate(0, st.prompt_row);
    }
    frame::transfer(find_class_values);
}

void find_class_values()
{
    const int16_t most = st.samples > 20 ? 15 : static_cast<int16_t>(st.samples - 5);
    if (most < 2) frame::transfer(enter_class_limits);
    kova::Vec<float> values(most + 1);
    int16_t count = 0, all_missing = 0;
    kova_dll::gory(st.samples, most, st.work.column(st.class_variable), values.base(), count, all_missing);
    if (all_missing == 1) frame::on_system_error();
    if (count > most) frame::transfer(enter_class_limits);
    if (count == 1) {
        frame::clear_screen();
        frame::transfer(choose_class_variable);
    }
    kova_dll::sort(count, values.base());
    if (count == 2) {
        frame::state.reply_text = "y";
    } else {
        frame::ask_yes_no("区分（カテゴリー）は" + kova::text_form(static_cast<int>(count)) + "個で良いですか ?");
        frame::clear_screen();
    }
    print_variable_number();
    if (frame::state.reply_text != "y") frame::transfer(enter_class_limits);
    st.class_count = count;
    st.class_limits = kova::Vec<float>(count);
    st.class_counts = kova::Vec<float>(count);
    for (int j = 1; j <= count; ++j) st.class_limits(j) = values(j);
    st.class_by_values = true;
    form().locate(0, st.prompt_row + 2);
    st.class_limits(0) = kBelowAll;
    frame::transfer(classify_samples);
}

void enter_class_limits()
{
    const int limit = st.samples - 2 > 99 ? 99 : st.samples - 2;
    double count = 0;
    for (;;) {
        form().locate(6, st.prompt_row + 2);
        form().print(std::string(72, ' '));
        form().locate(6, st.prompt_row + 2);
        count = typed_count(form().line_input("区分（カテゴリ－）は何個ですか  "));
        if (count == 0) frame::end_program();
        if (count >= 2 && count < limit) break;
    }
    const int k = static_cast<int>(count);
    form().print_line();
    form().print_line();
    st.class_count = static_cast<int16_t>(k);
    st.class_limits = kova::Vec<float>(k);
    st.class_counts = kova::Vec<float>(k);
    st.class_limits(0) = kBelowAll;
    const std::string indent(6, ' ');
    for (bool ascending = false; !ascending;) {
        form().print_line(indent + "境界値の数は" + kova::print_form(k - 1) + "です｡");
        form().print_line(indent + "境界値は必ず小さい方から入力して下さい｡");
        form().print_line(indent + "なお、境界値は各区分の上限値になります｡");
        form().print_line();
        ascending = true;
        for (int j = 1; j <= k - 1; ++j) {
            form().print(std::string(8, ' ') + "第" + kova::format_using("##", j));
            st.class_limits(j) = static_cast<float>(kova::val(form().line_input("番目の境界値   ")));
            if (j >= 2 && st.class_limits(j - 1) > st.class_limits(j)) {
                frame::clear_screen();
                ascending = false;
                break;
            }
        }
    }
    form().print_line();
    form().print_line();
    form().print_line(indent + "各区分に含まれるサンプル数を算出します｡");
    st.class_limits(k) = st.class_maximum;
    st.class_by_values = false;
    frame::transfer(classify_samples);
}

int16_t number_entry_screen(int prompt_row)
{
    static const analyses::NumberEntrySettings kEntry{.entry_column = 35,
                                                      .name_column = 40,
                                                      .help_column = 40,
                                                      .background = 2,
                                                      .name_blanks = 38,
                                                      .clear_drawing = true};
    return analyses::enter_variable_number(st.entry, kEntry, prompt_row, st.variables, st.names);
}

}  // namespace kovacate
