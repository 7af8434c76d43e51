// Choice 6, the comparison of two data sets handed over one after the
// other by the data transform program: variable by variable (same sample
// counts only) or by samples whose key variables hold equal values. Each
// comparison writes its report on the screen and into kovatemp.tmp, which
// the text viewer shows.
#include "kovaedit.h"

#include "files.h"
#include "forms.h"
#include "mask.h"
#include "number_text.h"
#include "value_text.h"
#include "programs.h"
#include "question_dialogs.h"
#include "text.h"
#include "work_files.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <utility>

namespace kovaedit {

namespace {

using kova::data::DataSet;

kova::Form& main_form() { return kova::form("MAINFORM"); }

const char* const kReport = kova::work::kScratchText;
const char kEnter[] = "\r";
const char kUp[] = "\x1e";
const char kDown[] = "\x1f";

struct Comparison {
    DataSet first, second;
    std::string first_base, second_base;
    int16_t picker = 0;  // the variable the picker shows; kept between picks
};

// A line on the screen and in the report.
void both(kova::TextFile& report, const std::string& line)
{
    main_form().print_line(line);
    report.write_line(line);
}

// A task header that the data list program left behind is no part of the
// report.
kova::TextFile open_report()
{
    kova::delete_if_exists(kReport);
    return kova::TextFile(kReport, kova::FileMode::Append);
}

void start_viewer()
{
    // The viewer gets a copy of its own: the report may go at once.
    kova::start_program("Write.exe", kReport, kova::kNormal, false);
    main_form().print_line("");
}

// A cleared screen with the title in colour 2, an empty row, the lines and
// an empty row.
void print_title_screen(const std::string& title, std::initializer_list<std::string> lines)
{
    kova::Form& f = main_form();
    edit_clear_screen();
    f.locate(0, 0);
    f.color(2, 2);
    f.print_line(title);
    f.color(7, 2);
    f.print_line("");
    for (const std::string& line : lines) f.print_line(line);
    f.print_line("");
}

// The number typed after `question` on the cursor's row, asked again on
// the same row while it lies outside 0..count.
int16_t ask_variable(const std::string& question, int16_t count)
{
    kova::Form& f = main_form();
    const int row = f.row();
    for (;;) {
        f.locate(0, row);
        f.print(std::string(78, ' '));
        f.locate(0, row);
        f.print(question + kova::format_using("### )  [    ]", count));
        f.locate(53, row);
        const double v = kova::val(f.line_input(""));
        if (v < -32768 || v > 32767) continue;
        const int16_t n = kova::to_int16(v);
        if (n >= 0 && n <= count) return n;
    }
}

bool compare_variables(Comparison& c)
{
    kova::Form& f = main_form();
    edit_clear_screen();
    f.locate(0, 1);
    const int16_t v1 = ask_variable("  照合比較する第１ファイルの変数番号は  ( 0 -", c.first.variables);
    if (v1 == 0) return false;
    f.locate(63, f.row() - 1);
    f.print(kova::sjis_left(c.first.names[static_cast<size_t>(v1 - 1)], 12));
    f.locate(0, f.row() + 1);
    const int16_t v2 = ask_variable("  上に対応する第２ファイルの変数番号は  ( 0 -", c.second.variables);
    if (v2 == 0) return false;
    f.locate(63, f.row() - 1);
    f.print(kova::sjis_left(c.second.names[static_cast<size_t>(v2 - 1)], 12));
    f.locate(0, f.row() + 1);
    edit_clear_screen();
    kova::TextFile report = open_report();
    for (const std::string& line : {std::string("２つのデ－タファイルの比較検討"), std::string(),
                                    "    第１ファイル：    " + c.first_base, "    第２ファイル：    " + c.second_base,
                                    std::string()})
        report.write_line(line);
    const int n = c.first.samples;
    int differ = 0;
    for (int j = 1; j <= n; ++j) {
        const float a = c.first.at(j, v1), b = c.second.at(j, v2);
        if (a == b) continue;
        if (++differ == 1) {
            kova::beep();
            both(report, "  異っていたサンプル番号　　　 その値(1)    その値(2)");
        }
        // Each value with every digit of its single, so that values that
        // differ in their last digit differ on the page.
        both(report, kova::format_using("          #####    ", j) + kova::data::value_field("         ######.###", a, true) +
                         " " + kova::data::value_field("  ######.###", b, true));
    }
    both(report, "");
    if (differ == 0) both(report, "      両ファイルの値は全く同一でした");
    else
        both(report, "      計" + kova::print_form(n - differ) + "個のみ同一でした (" + kova::print_form(differ) +
                         "個異なっていました)");
    f.print_line("");
    report.close();
    start_viewer();
    const std::string reply = ask_yes_no("この操作を繰り返しますか ?");
    kova::delete_if_exists(kReport);
    return reply == "y";
}

// The picker of a key variable on the cursor's row.
int16_t pick_variable(Comparison& c, const DataSet& d)
{
    kova::Form& f = main_form();
    const int row = f.row();
    kova::data::editor_show_button3();
    f.control("BUTTON3").set_caption("↑");
    f.control("BUTTON2").set_caption("↓");
    f.control("BUTTON1").set_caption("実行");
    for (;;) {
        if (c.picker > d.variables) c.picker = 1;
        if (c.picker <= 0) c.picker = d.variables;
        f.locate(40, row);
        f.print(std::string(38, ' '));
        f.locate(35, row);
        f.print_line(kova::format_using("###  ", c.picker) + kova::sjis_left(d.names[static_cast<size_t>(c.picker - 1)], 30));
        int16_t button = 0;
        std::string key;
        while (key.empty() && button == 0) key = poll_key(button);
        if (button == 1) key = kEnter;
        if (button == 2) key = kDown;
        if (button == 3) key = kUp;
        if (key == kDown) ++c.picker;
        if (key == kUp) --c.picker;
        if (key == kEnter) break;
    }
    kova::data::editor_hide_button3();
    return c.picker;
}

bool compare_samples(Comparison& c)
{
    kova::Form& f = main_form();
    int16_t k = 0;
    for (;;) {
        print_title_screen("２つのファイルの比較検討", {"    第１ファイル： " + c.first_base, "    第２ファイル： " + c.second_base});
        const double v = kova::val(f.line_input("    何個の変数でサンプル同定を行ないますか (０は終了)   "));
        if (v == 0) return false;
        // A negative count is asked again like one above the counts.
        if (v >= 1 && v <= c.first.variables && v <= c.second.variables) {
            k = kova::to_int16(v);
            break;
        }
    }
    std::vector<std::pair<int16_t, int16_t>> keys(static_cast<size_t>(k));
    f.print_line("");
    c.picker = 0;
    for (int i = 1; i <= k; ++i) {
        ++c.picker;
        f.color(6, 2);
        f.print(kova::format_using("◆ ###    ", i));
        f.color(5, 2);
        f.print("第１ファイルの変数番号");
        f.color(7, 2);
        keys[static_cast<size_t>(i - 1)].first = pick_variable(c, c.first);
        f.color(5, 2);
        f.print("          第２ファイルの変数番号");
        f.color(7, 2);
        keys[static_cast<size_t>(i - 1)].second = pick_variable(c, c.second);
        f.print_line("");
    }
    edit_clear_screen();
    kova::TextFile report = open_report();
    for (const std::string& line : {std::string("２つのファイルの比較検討"), std::string(),
                                    "  First file name  :  " + c.first_base, "  Second file name :  " + c.second_base,
                                    std::string()})
        report.write_line(line);
    // The second data set's samples in the order of their keys, so that the
    // matches of a sample of the first are found by a binary search; equal
    // keys keep their sample order.
    std::vector<int> order(static_cast<size_t>(c.second.samples));
    std::iota(order.begin(), order.end(), 1);
    auto less = [&](int s, int t) {
        for (const auto& key : keys)
            if (c.second.at(s, key.second) != c.second.at(t, key.second))
                return c.second.at(s, key.second) < c.second.at(t, key.second);
        return false;
    };
    std::stable_sort(order.begin(), order.end(), less);
    long pairs = 0;
    for (int s1 = 1; s1 <= c.first.samples; ++s1) {
        auto below = [&](int t, int) {
            for (const auto& key : keys)
                if (c.second.at(t, key.second) != c.first.at(s1, key.first))
                    return c.second.at(t, key.second) < c.first.at(s1, key.first);
            return false;
        };
        auto first = std::lower_bound(order.begin(), order.end(), 0, below);
        for (auto it = first; it != order.end(); ++it) {
            const int s2 = *it;
            bool equal = true;
            for (const auto& key : keys) equal = equal && c.second.at(s2, key.second) == c.first.at(s1, key.first);
            if (!equal) break;
            ++pairs;
            both(report, kova::format_using("    (１) ##### ", s1) + kova::format_using("番と　 (２) ##### ", s2) +
                             "番が同一です");
        }
    }
    report.write_line("");
    f.print_line("");
    if (pairs == 0) both(report, "   ２つのファイルには同一サンプルはありません");
    else both(report, "   同一サンプルは以上の如く" + kova::print_form(pairs) + "個ありました");
    report.write_line("");
    report.close();
    start_viewer();
    const std::string reply = ask_yes_no("今の操作を繰り返しますか ?");
    kova::delete_if_exists(kReport);
    return reply == "y";
}

// The hand-over of one data set; false when the user cancelled it.
bool load_one(DataSet& d, std::string& base, const char* label)
{
    run_data_transform();
    if (!read_handed_over_data()) return false;
    d = std::move(state.data);
    base = state.base_path;
    release_data_set();
    main_form().print_line(label + base);
    return true;
}

void show_comparison_title(const Comparison& c)
{
    print_title_screen(" ２つのデ－タファイルの比較検討",
                       {"    第１のファイル：    " + c.first_base, "", "    第２のファイル：    " + c.second_base});
}

}  // namespace

Next compare_data_sets()
{
    Comparison c;
    edit_clear_screen();
    if (!load_one(c.first, c.first_base, "    第１ファイル：    ")) return Next::Choices;
    main_form().print_line("");
    if (!load_one(c.second, c.second_base, "    第２ファイル：    ")) return Next::Choices;
    show_comparison_title(c);
    int16_t method = 2;
    if (c.first.samples == c.second.samples) {
        kova::Form& f = main_form();
        f.print_line("    １．２つのファイルの個々の変数を照合する");
        f.print_line("    ２．数個の変数により同一サンプルが何個あるか調べる。");
        method = ask_one_or_two("上のどちらを実行しますか ?");
    }
    if (method == 1)
        while (compare_variables(c)) {}
    if (method == 2)
        while (compare_samples(c)) {}
    return Next::Choices;
}

}  // namespace kovaedit
