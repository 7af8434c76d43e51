// The conversion of continuous variables into categories (item 1): up to
// ten variables chosen on the selection screen, each recoded value by value
// or cut into categories at typed upper limits, then appended to the loaded
// variables or put in their place, and saved as a new data set.
#include "kovacase.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "mask.h"
#include "missing.h"
#include "number_text.h"
#include "text.h"
#include "value_print_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

constexpr int kMostConverted = 10;

// The converted column of v kept as a new variable for the append layout.
void append_category_variable(int16_t v)
{
    const float* x = st.working.column(v);
    st.new_columns.emplace_back(x, x + st.working.samples + 1);
    st.new_names.push_back(kova::text_form(static_cast<int>(v)) + "番の変数のカテゴリー変換値");
}

void show_variable_line(int16_t v, float minimum, float maximum)
{
    const int row = form().row();
    form().locate(4, row);
    // v counts from 1 while names counts from 0, hence v - 1.
    form().print(kova::format_using("第###", v) + "番  " + kova::sjis_left(st.working.names[static_cast<size_t>(v - 1)], 20));
    // The range at column 47, further left when its values' digits would
    // run past the row's end.
    const std::string range =
        "[最小値" + analyses::value_print_text(minimum) + "- 最大値" + analyses::value_print_text(maximum) + "]";
    form().locate(std::min(47, 80 - kova::sjis_width(range)), row);
    form().color(5, 0);
    form().print(range);
    form().color(7, 0);
    form().print_line();
}

// A whole number read from a typed line, asked on the current row.
double typed_whole(const char* prompt) { return std::floor(kova::val(form().line_input(prompt))); }

// The recode of a variable of whole numbers 0 to 20, value by value, when
// the user wants it; true when the variable was recoded.
bool offer_recode(int16_t v, float minimum, float maximum)
{
    frame::ask_yes_no("数値の並べ替え(recode)を行いますか ?");
    if (frame::state.reply_text != "y") return false;
    form().print_line(blanks(8) + "古い数値　　　　新しい数値(-1<N<10)");
    float* x = st.working.column(v);
    const int n = st.working.samples;
    int16_t code_of[23] = {};
    for (int c = static_cast<int>(minimum); c <= static_cast<int>(maximum); ++c) {
        // Values that no sample holds are not asked for; with data 1, 2 and 5 the user types three
        // codes.
        if (std::none_of(x + 1, x + n + 1, [c](float value) { return value == static_cast<float>(c); })) continue;
        for (;;) {
            form().print(blanks(11) + kova::format_using("### ", c));
            const double code = typed_whole(" ------->        ");
            if (code >= 0 && code <= 9) {
                code_of[c] = static_cast<int16_t>(code);
                break;
            }
            // The typed line has moved the cursor down, so the refused entry is one row up; it is
            // blanked and the same old value is asked again.
            const int row = std::max(0, form().row() - 1);
            form().locate(0, row);
            form().print(blanks(75));
            form().locate(0, row);
        }
    }
    // The column changes only after all codes are typed, and each sample is looked up once.
    // Recoding 1 to 2 and 2 to 1 therefore swaps them instead of merging them. Missing values stay
    // as they are.
    for (int i = 1; i <= n; ++i)
        if (!kova::is_missing(x[i])) x[i] = code_of[static_cast<int>(x[i])];
    ++st.converted_count;
    append_category_variable(v);
    return true;
}

// The number of categories, 2 to 9; 0 or no number gives the restart question.
int16_t ask_category_count()
{
    for (;;) {
        const double k = typed_whole("      カテゴリ－数は（最大９個まで） ");
        if (k == 0) frame::ask_restart();
        if (k >= 2 && k <= 9) return static_cast<int16_t>(k);
        frame::erase_previous_line();
    }
}

// The upper limits of categories 0 to k - 2, each above the one before.
void ask_category_bounds(int16_t k, float bounds[11])
{
    form().print_line(blanks(6) + "カテゴリ－番号は０から始まります。");
    form().print_line(blanks(6) + "各カテゴリ－の境界値（上限値）を指定して下さい。");
    form().print_line(blanks(6) + "必ず、小さい方から入れて下さい");
    for (int j = 0; j <= k - 2; ++j) {
        for (;;) {
            form().print(blanks(8) + "第" + kova::format_using("##", j));
            const auto limit = static_cast<float>(kova::val(form().line_input("カテゴリ－の上限値は    ")));
            // The first limit may be any number; a later one that is equal or lower is erased and
            // asked again, so no category ends up with an empty interval.
            if (j == 0 || limit > bounds[j - 1]) {
                bounds[j] = limit;
                break;
            }
            frame::erase_previous_line();
        }
    }
}

// Converts column v of st.working in place, by offer_recode or by typed limits, and keeps a copy
// through append_category_variable. Both ways add one to converted_count and append one column, so
// the new columns follow the order of the calls.
void define_categories(int16_t v)
{
    frame::clear_screen();
    float* x = st.working.column(v);
    const int16_t n = st.working.samples;
    float maximum = 0, minimum = 0, fractions = 0, outside = 0;
    kovavill::cass(n, x, maximum, minimum, fractions, outside);
    int16_t k = 0;
    float bounds[11] = {};
    for (;;) {
        show_variable_line(v, minimum, maximum);
        // A successful recode has already counted and stored the variable, so the function must
        // leave here; going on would convert and append it a second time.
        if (fractions == 0 && outside == 0 && offer_recode(v, minimum, maximum)) return;
        // A correction starts the entry over, perhaps with fewer categories. Going from k = 5 to k
        // = 3 would otherwise leave old limits in bounds[2] and bounds[3].
        std::fill(bounds, bounds + 11, 0.0f);
        k = ask_category_count();
        ask_category_bounds(k, bounds);
        frame::ask_yes_no("訂正がありますか ?");
        if (frame::state.reply_text == "y") {
            form().cls();
            continue;
        }
        if (k >= 3 && !std::is_sorted(bounds, bounds + k - 1, std::less_equal<float>())) {
            frame::wait_for_end_key("上限値の入れ方が間違っています！　最初から・・");
            form().cls();
            continue;
        }
        break;
    }
    ++st.converted_count;
    float counts[9] = {};
    form().print_line(blanks(8) + "各カテゴリ－の数を算出します");
    kovasexi::cals(n, k, x, counts, bounds);
    // The counts are listed under category numbers from 0, before the optional shift to numbers
    // from 1.
    for (int i = 0; i < k; ++i)
        form().print_line(blanks(8) + "第" + kova::format_using("##", i) +
                          kova::format_using("カテゴリ－の数     ####", counts[i]));
    frame::ask_yes_no("カテゴリ－を１個づつ繰り上げますか (例 0->1) ?");
    frame::clear_screen();
    if (frame::state.reply_text == "y") kovasexi::calt(n, x);
    // Must follow the optional shift, because the copy is taken from the column as it stands;
    // taken earlier, the appended variable would keep numbers from 0.
    append_category_variable(v);
}

void release_conversion()
{
    st.working = kova::data::DataSet{};
    st.new_columns.clear();
    st.new_names.clear();
    frame::state.data = kova::data::DataSet{};
}

// The loaded variables followed by the new ones.
kova::data::DataSet appended_data_set()
{
    const kova::data::DataSet& w = st.working;
    const auto added = static_cast<int16_t>(st.new_columns.size());
    kova::data::DataSet d{static_cast<int16_t>(w.variables + added), w.samples, w.names, {}, w.path};
    d.allocate(0.0f);
    for (int v = 1; v <= w.variables; ++v) kovasexi::move(w.samples, st.loaded.column(v), d.column(v));
    for (int m = 1; m <= added; ++m) {
        kovasexi::move(w.samples, st.new_columns[static_cast<size_t>(m - 1)].data(), d.column(w.variables + m));
        // names began as a copy of the working names, so pushing in the same order as the columns
        // keeps name and column in step.
        d.names.push_back(st.new_names[static_cast<size_t>(m - 1)]);
    }
    return d;
}

[[noreturn]] void finish_conversion()
{
    if (st.converted_count == 0) {
        release_conversion();
        show_method_menu();
    }
    frame::clear_screen();
    frame::ask_yes_no("カテゴリー化データを元のファイルに合成しますか ?");
    frame::clear_screen();
    if (frame::state.reply_text == "y") {
        frame::state.data = appended_data_set();
        // Does not return, so everything below belongs to the other answer, where the codes take
        // the place of the original values.
        edit_variable_names();
    }
    frame::state.data = st.working;
    // The flags are indexed by variable number from 1, the names from 0. Only replaced columns get
    // the suffix; appended ones carry the names made in append_category_variable.
    for (int v = 1; v <= st.working.variables; ++v)
        if (st.convert_flags[static_cast<size_t>(v)] == 1) frame::state.data.names[static_cast<size_t>(v - 1)] += " [カテゴリー化]";
    frame::clear_screen();
    form().color(6, 0);
    form().locate(19, 12);
    form().print("ファイル名は既存の名前を使用しないで下さい");
    form().locate(26, 9);
    form().print("ファイルの変数は" + kova::text_form(static_cast<int>(frame::state.data.variables)) + "個です");
    form().color(7, 0);
    frame::wait_for_end_key("新しいデータファイルを保存します");
    frame::clear_screen();
    save_new_data_set();
}

// The selection ends in conversion_list_done, which main.cpp registers as the accept hook, not in
// a return to this function.
[[noreturn]] void open_conversion_list()
{
    frame::VariableSelection& s = frame::state.selection;
    s.heading = nullptr;
    // The position is the mark: 0 leaves a variable alone, 1 converts it. Both texts are equally
    // wide, so one fully covers the other.
    s.state_texts = {" 未変換 ", "  変換  "};
    s.hint = "矢印・数字キーで変更≫ 終了 (Esc)";
    s.end_caption = "終了";
    s.without_all_button = false;
    s.key_loop = nullptr;
    frame::select_variables();
}

}  // namespace

void category_conversion()
{
    frame::run_data_transform();
    st.loaded = frame::state.data;
    open_conversion_list();
}

void conversion_list_done()
{
    frame::VariableSelection& s = frame::state.selection;
    const int chosen = static_cast<int>(s.chosen_count);
    if (chosen == 0) {
        release_conversion();
        show_method_menu();
    }
    if (chosen > kMostConverted) {
        kova::message_box("変換できる変数は10個までです", kova::Buttons::Ok, kova::Icon::Question,
                          frame::state.program_label);
        // Too many marks open the list again; nothing has been copied or converted at this point.
        frame::transfer(open_conversion_list);
    }
    st.convert_flags = s.marks;
    st.loaded.names = frame::state.data.names;  // the names given to unnamed variables kept
    // define_categories overwrites columns of this copy, while st.loaded keeps the original values
    // for appended_data_set.
    st.working = st.loaded;
    st.converted_count = 0;
    // Columns left from an earlier conversion in the same run would otherwise be appended to this
    // data set too.
    st.new_columns.clear();
    st.new_names.clear();
    for (int16_t v = 1; v <= st.working.variables; ++v)
        if (st.convert_flags[static_cast<size_t>(v)] == 1) define_categories(v);
    finish_conversion();
}

}  // namespace kovacase
