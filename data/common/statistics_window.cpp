/*
 * Keeps the small window FORM2 and the record of what it shows. A window is opened with
 * open_statistics_window, filled, and then pinned with pin_statistics_window, which also ends the
 * hourglass set at opening. The shared statistics_window is what lets a repeated command step on
 * to the next variable.
 */
#include "statistics_window.h"

#include "forms.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "value_text.h"

#include <string>

namespace kova::data {

StatisticsWindow statistics_window;

void unload_statistics_window()
{
    if (!statistics_window.loaded) return;
    kova::form("FORM2").set_keep_on_top(false);
    kova::unload_form("FORM2");
    statistics_window.loaded = false;
}

void close_statistics_window()
{
    if (!statistics_window.loaded) return;
    unload_statistics_window();
    kova::form("MAINFORM").bring_to_front();
}

kova::Form& open_statistics_window(const std::string& label)
{
    kova::Form& f = kova::form("FORM2");
    statistics_window.loaded = true;
    // Cleared at each opening, so other content in FORM2 does not count as a variable's
    // statistics; the function that fills in such statistics sets it afterwards.
    statistics_window.shows_statistics = false;
    f.show();
    f.set_caption(label + " - BASIC STATISTICS");
    f.cls();
    kova::form("MAINFORM").set_pointer(kova::Pointer::Hourglass);
    return f;
}

void pin_statistics_window()
{
    kova::Form& main = kova::form("MAINFORM");
    kova::form("FORM2").set_keep_on_top(true);
    main.bring_to_front();
    main.set_pointer(kova::Pointer::Normal);
}

void print_statistics_lines(kova::Form& f, double mean, double sd, float min, float max)
{
    f.print_line(kova::format_statistic(" 平 均 値 #########.###", mean));
    f.print_line(kova::format_statistic(" 標準偏差 #########.###", sd));
    f.print_line(" 最 小 値" + value_field(" #########.###", min));
    f.print_line(" 最 大 値" + value_field(" #########.###", max));
}

bool show_variable_statistics_window(const DataSet& d, int16_t current, const std::string& label)
{
    kova::Form& main = kova::form("MAINFORM");
    // Has to be read before the unload, which clears `loaded`. Both flags are needed, because
    // shows_statistics stays set when the window is unloaded.
    const bool repeat = statistics_window.loaded && statistics_window.shows_statistics;
    unload_statistics_window();
    float variable = current;
    if (repeat) {
        variable = statistics_window.shown_variable + 1;
        // With 5 variables and the fifth on show, 6 > 5 leads back to variable 1.
        if (variable > d.variables) {
            variable = 1;
            kova::beep();
        }
    }
    const int v = static_cast<int>(variable);
    double mean = 0, sd = 0;
    float min = 0, max = 0, count = 0;
    std::vector<float> x(d.column(v), d.column(v) + d.samples + 1);
    kova_dll::mean(d.samples, x.data(), mean, sd, min, max, count);
    main.set_pointer(kova::Pointer::Normal);
    // The earlier window is already unloaded here, so the next command starts from `current`
    // again.
    if (count < 3) return false;

    kova::Form& f = open_statistics_window(label);
    f.fill_box(0, 0, 196, 17, 13);
    f.locate(0, 0);
    f.print_line(kova::format_using("      変数番号 ###", v));
    print_statistics_lines(f, mean, sd, min, max);
    // The star marks a variable with missing values, such as 18 usable out of 20 samples.
    const char* count_mask = count == d.samples ? "  ｻﾝﾌﾟﾙ数        ######" : " *ｻﾝﾌﾟﾙ数        ######";
    f.print_line(kova::format_using(count_mask, count));
    f.color(3, 14);
    f.print_line(kova::format_using(" 変数名: &            &", d.names[static_cast<size_t>(v - 1)]));
    pin_statistics_window();
    statistics_window.shown_variable = variable;
    statistics_window.shows_statistics = true;
    return true;
}

}  // namespace kova::data
