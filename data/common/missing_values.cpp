#include "missing_values.h"

#include "forms.h"
#include "missing.h"
#include "number_text.h"
#include "statistics_window.h"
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
    apply_kept_samples(s, compact_usable_samples(*s.data, s.current_variable));
    return true;
}

bool insert_group_mean(Sheet& s, const TransformScreen& screen)
{
    close_statistics_window();
    DataSet& d = *s.data;
    const ColumnStatistics st = column_statistics(d, s.current_variable);
    const float rounded = static_cast<float>(std::floor(st.mean * 1000 + 0.5) / 1000);
    if (d.samples - st.count <= 0) return false;
    if (!ask(screen, "欠損値に、集団平均値" + kova::text_form(rounded) + "を挿入しますか ?")) return false;
    main_form().set_pointer(kova::Pointer::Hourglass);
    float* x = d.column(s.current_variable);
    for (int r = 1; r <= d.samples; ++r)
        if (kova::is_missing(x[r])) x[r] = rounded;
    redraw_sheet_home(s);
    return true;
}

}  // namespace kova::data
