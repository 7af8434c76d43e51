/*
 * Builds the statistics of all variables as fixed-width text, shows it in EDIT1 and waits until
 * the user leaves. statistics_table_text makes the text, one variable_line for each variable;
 * statistics_table writes it to the work file, fills the box and hands over to wait_on_table.
 * Printing reads the work file, not the box, so in printing mode the file has to stay until the
 * wait is over. The number of samples decides once for the whole table whether there is a median
 * column.
 */
#include "statistics_table.h"

#include "files.h"
#include "forms.h"
#include "kova_dll.h"
#include "kovaakim.h"
#include "mask.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "result_pages.h"
#include "statistic_mask.h"
#include "value_text.h"
#include "text.h"
#include "work_files.h"

#include <string>
#include <vector>

namespace kova::data {

namespace {

const char* const kTableFile = kova::work::kStatisticsTable;
const std::string kRule = std::string(90, '-') + "\r\n";

// Twelve columns for a minimum, maximum or median: "####" and the value's
// own eight-character mask, widened to the digits the single holds where
// that mask would round them away (100007.5, 1000146.75).
std::string value_column(float x)
{
    // The string is built with the length 8 rather than up to a closing zero, for which the array
    // has no room. The four places in front bring the column to 12.
    char mask[8];
    kovaakim::aki4(x, 8, mask);
    return value_field("####" + std::string(mask, 8), x);
}

std::string variable_line(const DataSet& d, int i, bool median)
{
    const int n = d.samples;
    double mean = 0, sd = 0;
    float min = 0, max = 0, count = 0;
    float* x = const_cast<float*>(d.column(i));
    kova_dll::mean(d.samples, x, mean, sd, min, max, count);
    const float missing = static_cast<float>(n) - count;
    std::string line = kova::format_using("#####", i);
    // True when fewer than two values are usable: of 10 samples with 1 usable, 9 are missing and 9
    // > 8 leaves the figures blank; with 2 usable, 8 > 8 is false and they are computed.
    if (missing > n - 2) {
        // Five columns of 12 with the median, four without, so that the missing count and the name
        // stay in their columns.
        line += std::string(median ? 60 : 48, ' ');
    } else {
        // A blank before each of the twelve places, so that a mean that
        // fills them (-1234567.125) stands apart from the number before it;
        // three significant digits at least in small units.
        line += kova::format_statistic(" #######.###", mean) + kova::format_statistic(" #######.###", sd);
        line += value_column(min) + value_column(max);
        if (median) {
            float med = 0, cnt = 0;
            // A second array for medi, separate from the column of the data set.
            std::vector<float> w(static_cast<size_t>(n) + 1);
            kova_dll::medi(d.samples, x, w.data(), med, cnt);
            line += value_column(med);
        }
    }
    line += kova::format_using("#####  ", missing);
    // The name takes the width that the median leaves: 5 + 60 + 7 + 16 = 88 places with it, 5 + 48
    // + 7 + 30 = 90 without, both within the rule of 90.
    return line + kova::sjis_left(d.names[static_cast<size_t>(i - 1)], median ? 16 : 30) + "\r\n";
}

// Enter (or BUTTON1) leaves; "P" (or BUTTON2) prints when printing is on.
void wait_on_table(const StatisticsTableScreen& screen)
{
    kova::Form& f = kova::form("MAINFORM");
    bool printed = false;
    for (;;) {
        // Cleared before inkey as well, so a press left from before this pass is dropped.
        dialog.button_code = 0;
        std::string key = kova::inkey();
        const int16_t button = dialog.button_code;
        dialog.button_code = 0;
        // Buttons are turned into their keys, so the tests below deal with keys alone.
        if (button == 1) key = "\r";
        if (button == 2) key = "P";
        if (key.empty()) continue;
        if (!screen.printing) break;
        if (key == "\r") break;
        // Without the work file there is nothing to print, and the key is ignored.
        if ((key != "P" && key != "p") || !kova::file_exists(kTableFile)) continue;
        editor_hide_button2();
        // From the first printing on, the button pair is replaced by BUTTON1 alone, and this flag
        // tells the end of the function which of the two sets to hide. The key P still prints
        // again.
        printed = true;
        editor_show_button1();
        f.control("BUTTON1").set_caption("終了");
        // The closing empty line is not printed.
        kova::print_result_pages(kTableFile, {}, 1);
    }
    if (printed || !screen.printing) editor_hide_button1();
    else editor_hide_button2();
}

}  // namespace

std::string statistics_table_text(const DataSet& d, const std::string& name)
{
    // 5000 samples still have the median, 5001 do not; heading, lines and footnote all follow this
    // one flag.
    const bool median = d.samples <= kMedianSampleLimit;
    std::string t;
    if (!name.empty()) t += "Used Data" + std::string(20, ' ') + "(" + name + ")\r\n\r\n";
    t += "Basal Statistics" + std::string(20, ' ') + "sample number=" + kova::print_form(static_cast<int>(d.samples)) +
         "\r\n";
    t += kRule;
    t += std::string("V-No.        Mean        S.D.        Min.        Max.  ") + (median ? "    Median  " : "") +
         " MV  Variable name\r\n";
    t += kRule;
    for (int i = 1; i <= d.variables; ++i) t += variable_line(d, i, median);
    t += kRule;
    t += std::string("  MV は欠損値(Missing value)の数。Mean、SD、Min、Max") + (median ? "、Median" : "") +
         "は欠損値を除外した値\r\n\r\n";
    return t;
}

void statistics_table(const DataSet& d, const std::string& name, const StatisticsTableScreen& screen)
{
    kova::Form& f = kova::form("MAINFORM");
    const std::string text = statistics_table_text(d, name);
    {
        // Written and closed before the form is cleared, so an exception from the writing leaves
        // the screen as it was, and a later print finds the complete file.
        kova::TextFile out(kTableFile, kova::FileMode::Output);
        out.write(text);
        out.close();
    }
    f.set_pointer(kova::Pointer::Normal);
    f.cls();
    f.fill_box(0, 0, 646, 459, 14);
    kova::Control box = f.control("EDIT1");
    box.set_text(text);
    box.set_font("ＭＳ ゴシック", 12);
    box.set_visible(true);
    if (screen.printing) {
        editor_show_button2();
        f.control("BUTTON1").set_caption("終了");
        f.control("BUTTON2").set_caption("印刷");
    } else {
        editor_show_button1();
        f.control("BUTTON1").set_caption("終了");
        // Possible this early because wait_on_table leaves before it looks for the file when
        // printing is off.
        kova::delete_if_exists(kTableFile);
    }
    f.set_pointer(kova::Pointer::Normal);
    if (screen.stop_mouse_traps) screen.stop_mouse_traps();
    wait_on_table(screen);
    kova::delete_if_exists(kTableFile);
    box.set_text("");
    box.set_visible(false);
    f.color(0, 14);
}

}  // namespace kova::data
