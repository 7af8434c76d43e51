/*
 * Offers two ways to judge whether the current variable is normally distributed. One writes the
 * variable to a scratch file and runs a separate program on it; the other calls nor1 in process
 * and prints its measures in the statistics window. Both first unload that window, so an earlier
 * result does not stay on show when a check ends early. The data set itself is only read.
 */
#include "normality.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "kovatevi.h"
#include "mask.h"
#include "number_text.h"
#include "programs.h"
#include "statistic_mask.h"
#include "read_failure.h"
#include "runtime_error.h"
#include "statistics_window.h"
#include "work_files.h"

#include <vector>

namespace kova::data {

namespace {

// Writes the count, then one value a line, then the name, so the reader knows from the first line
// how many values follow. Samples count from 1 in the column, while names is indexed from 0. File
// errors pass to the caller.
void write_normality_task(const DataSet& d, int16_t current)
{
    kova::delete_if_exists(kova::work::kScratchText);
    kova::TextFile f(kova::work::kScratchText, kova::FileMode::Output);
    f.write_line(kova::print_form(static_cast<int>(d.samples)));
    const float* x = d.column(current);
    for (int i = 1; i <= d.samples; ++i) f.write_line(kova::value_print_form(x[i]));
    f.write_line(d.names[static_cast<size_t>(current - 1)]);
    f.close();
}

}  // namespace

void check_normality(const DataSet& d, int16_t current, const std::string& label)
{
    unload_statistics_window();
    // The program lies outside the package: only an installed one is
    // started, and the user is told what is there instead.
    if (kova::program_path("kovanorm.exe").empty()) {
        kova::message_box(kNormalityNotInstalled, kova::Buttons::Ok, kova::Icon::Information, label);
        return;
    }
    if (d.samples < 5) {
        kova::message_box("正規性の検討には5個以上のサンプルが必要です", kova::Buttons::Ok, kova::Icon::Information,
                          label);
        return;
    }
    try {
        // The task file is closed before the program starts, and a failed write skips the start,
        // so the program never runs on a half-written task.
        write_normality_task(d, current);
        kova::start_program("kovanorm.exe", "", kova::kNormal, true);
    } catch (const kova::RunTimeError& e) {
        kova::form("MAINFORM").set_pointer(kova::Pointer::Normal);
        kova::message_box(run_time_error_text(e.number()), kova::Buttons::Ok, kova::Icon::Stop, label);
    }
}

int16_t best_normality_measure(float q1, float q2, float q3)
{
    // The comparisons are strict, so a tie for the lowest has no winner: 0.03, 0.04, 0.04 gives 1,
    // but 0.03, 0.03, 0.04 gives 0.
    if (q1 < q2 && q1 < q3) return 1;
    if (q2 < q1 && q2 < q3) return 2;
    if (q3 < q1 && q3 < q2) return 3;
    return 0;
}

std::string normality_mark(float q, int16_t k, int16_t best)
{
    // The limit itself does not count as below: a best measure of exactly 0.05 gets "△", not "◎".
    if (q < 0.05f && best == k) return "◎";
    if (q < 0.05f) return "○";
    if (best == k) return "△";
    return "";
}

void compare_normality(const DataSet& d, int16_t current, const std::string& label)
{
    kova::Form& main = kova::form("MAINFORM");
    unload_statistics_window();
    const int16_t n = d.samples;
    std::vector<float> table(2 * (static_cast<size_t>(n) + 1), 0.0f);
    // A copy of elements 0 to n, so that nor1 works on its own values and cannot change the
    // sheet's column.
    std::vector<float> x(d.column(current), d.column(current) + n + 1);
    float q1 = 1, q2 = 1, q3 = 1;
    int16_t stage = 0;
    kovatevi::nor1(n, x.data(), table.data(), q1, q2, q3, stage);
    main.set_pointer(kova::Pointer::Normal);
    // Below stage 1 there is nothing to show, and the window stays closed.
    if (stage < 1) return;

    kova::Form& f = open_statistics_window(label);
    f.fill_box(0, 0, 196, 17, 15);
    // The title is one character wider than the window's text rows: drawn,
    // so that it is cut at the edge instead of running on to the next row.
    f.draw_text(0, 0, "ズレ尺度による正規性検討", 2);
    f.locate(0, 1);
    f.fill_box(0, 18, 197, 35, 13);
    f.color(0, 13);
    f.print_line(kova::format_using("      変数番号 ###", current));
    f.color(0, 14);
    // q2 takes part in the choice but has no row of its own: when it is the lowest, neither row
    // shown is marked as best.
    const int16_t best = best_normality_measure(q1, q2, q3);
    // At stage 1 the logarithm has no row, and the one measure is set between blank lines instead.
    if (stage == 1) f.print_line();
    f.print(kova::format_statistic(" 無 変 換    ##.#### ", q1));
    f.print_line(normality_mark(q1, 1, best));
    if (stage == 1) {
        f.print_line();
    } else {
        f.print(kova::format_statistic(" 対数変換    ##.#### ", q3));
        f.print_line(normality_mark(q3, 3, best));
    }
    f.color(4, 14);
    f.print_line(" 値が小さい程正規性ｱｯﾌﾟ");
    f.color(3, 14);
    f.print_line(kova::format_using(" 変数名: &            &", d.names[static_cast<size_t>(current - 1)]));
    pin_statistics_window();
}

}  // namespace kova::data
