/*
 * Deals with the missing values of the sheet's current variable, either by dropping their samples
 * or by filling in the rounded mean. Both commands close the statistics window, ask the user,
 * change the data set in place and then draw the sheet anew. They return false when the user
 * declines or there is nothing to do, which leaves the data as it was.
 */
#include "missing_values.h"

#include "forms.h"
#include "missing.h"
#include "number_text.h"
#include "sheet_undo.h"
#include "statistics_window.h"
#include "value_text.h"
#include "value_transforms.h"

#include <cmath>
#include <string>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

bool ask(const TransformScreen& screen, const std::string& question)
{
    return kova::message_box(question, kova::Buttons::YesNo, kova::Icon::Question, screen.caption) ==
           kova::Answer::Yes;
}

}  // namespace

float rounded_mean(double mean)
{
    // Three decimals; a mean too small for them to hold three significant
    // digits (one in small units) keeps three significant digits instead,
    // so that it never becomes 0 or 0.001.
    double scale = 1000;
    const double size = std::fabs(mean);
    // A mean of 0.01234 has floor(log10) = -2, so the scale is 10^4 and the result 0.0123, where
    // 1000 would leave 0.012. Zero is kept out because it has no logarithm.
    if (size > 0 && size < 0.1) scale = std::pow(10.0, 2 - std::floor(std::log10(size)));
    return static_cast<float>(std::floor(mean * scale + 0.5) / scale);
}

void apply_kept_samples(Sheet& s, int16_t kept)
{
    s.data->shrink(s.data->variables, kept);
    return_to_sheet_home(s);
}

bool remove_missing_samples(Sheet& s, const TransformScreen& screen)
{
    kova::Form& f = main_form();
    close_statistics_window();
    if (!ask(screen, "当該変数の欠損値(-99、-999)を除いたデータファイルを作成しますか？")) return false;
    // A data set of fewer than two samples is never made.
    if (usable_count(*s.data, s.current_variable) < 2) return false;
    f.set_pointer(kova::Pointer::Normal);
    if (screen.stop_mouse_traps) screen.stop_mouse_traps();
    if (screen.disable_menus) screen.disable_menus();
    f.set_pointer(kova::Pointer::Hourglass);
    // The argument is worked out first: the usable samples are already moved up when the data set
    // is cut to their count.
    apply_kept_samples(s, compact_usable_samples(*s.data, s.current_variable));
    return true;
}

bool insert_group_mean(Sheet& s, const TransformScreen& screen)
{
    close_statistics_window();
    DataSet& d = *s.data;
    const ColumnStatistics st = column_statistics(d, s.current_variable);
    const float rounded = rounded_mean(st.mean);
    if (d.samples - st.count <= 0) return false;
    if (!ask(screen, "欠損値に、集団平均値" + value_text(rounded) + "を挿入しますか ?")) return false;
    main_form().set_pointer(kova::Pointer::Hourglass);
    // Must come before the loop overwrites the column, while the old values are still there to be
    // remembered.
    remember_change(s, s.current_variable);
    float* x = d.column(s.current_variable);
    for (int r = 1; r <= d.samples; ++r)
        if (kova::is_missing(x[r])) x[r] = rounded;
    settle_change(s);
    redraw_sheet_home(s);
    return true;
}

}  // namespace kova::data
