#include "transform_commands.h"

#include "column_profile.h"
#include "forms.h"
#include "sheet_undo.h"
#include "mask.h"
#include "number_text.h"
#include "statistics_window.h"
#include "value_text.h"

#include <string>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

const char kRefused[] = "変換不能な数値（負数または０）が含まれています";
const char kNotRestored[] = "入力情報の脱落のため、数値を完全に復元できませんでした";
const char kProbabilityLabel[] = "[基準化後の正規確率]";
const char kNothingToUndo[] = "元に戻す操作はありません";

void refuse(const TransformScreen& screen, const std::string& text)
{
    kova::message_box(text, kova::Buttons::Ok, kova::Icon::Stop, screen.caption);
}

// The sheet drawn anew from its first cell; its loop goes on.
void finish_transformation(Sheet& s)
{
    main_form().set_pointer(kova::Pointer::Normal);
    return_to_sheet_home(s);
}

// The statistics window closed, the mouse traps and menus off, and the
// prompt lines showing the variable transformed.
void leave_sheet_for(const Sheet& s, const TransformScreen& screen)
{
    kova::Form& f = main_form();
    close_statistics_window();
    if (screen.stop_mouse_traps) screen.stop_mouse_traps();
    if (screen.disable_menus) screen.disable_menus();
    f.color(0, 14);
    print_at(29, 22, std::string(49, ' '));
    print_at(8, 21, "変換変数No＝" + std::string(58, ' '));
    print_at(21, 21, kova::format_using(" #####", s.current_variable));
}

std::string& name_of(Sheet& s) { return s.data->names[static_cast<size_t>(s.current_variable - 1)]; }

// The values 0 up to a typed boundary (the midpoint when none is typed)
// and 1 above it.
void two_value_split(Sheet& s, const ValueRange& range, const TransformScreen& screen)
{
    kova::Form& f = main_form();
    if (range.min == range.max) {
        refuse(screen, kRefused);
        return;
    }
    print_at(8, 22, std::string(70, ' '));
    print_at(35, 21, std::string(43, ' '));
    // The 44 columns left of the row.
    print_at(36, 21, range_text("使用可能範囲", range.min, range.max, 44));
    f.locate(8, 22);
    const std::string typed = f.line_input("０,１に分割する境界値(この値を含む)は    ");
    const float boundary = typed.empty() ? (range.min + range.max) / 2 : static_cast<float>(kova::val(typed));
    if (!(range.min <= boundary && boundary < range.max)) return;
    f.set_pointer(kova::Pointer::Hourglass);
    split_values(*s.data, s.current_variable, boundary);
}

// The data transform program's standardisation: a variable without spread
// stays as it is, without a message.
void standardise(Sheet& s)
{
    const ColumnStatistics st = column_statistics(*s.data, s.current_variable);
    if (st.sd == 0) return;
    standardise_values(*s.data, s.current_variable, st, false);
    name_of(s) += " [基準化]";
}

// The values back from their logarithm or root, rounded to the decimals
// recorded for the variable whose name the shortened name holds (the undo
// of a label that came with the data set).
void undo_label(Sheet& s, int16_t kind, const ColumnRecords& records, const TransformScreen& screen)
{
    std::string& name = name_of(s);
    name.erase(name.size() - std::string(transform_label(static_cast<int16_t>(kind - 3))).size());
    bool found = false;
    const int16_t decimals = recorded_decimals(records, s.current_variable, s.data->variables, name, found);
    round_values(*s.data, s.current_variable, decimals);
    if (!found) kova::message_box(kNotRestored, kova::Buttons::Ok, screen.restore_icon, screen.caption);
}

// The print format of the variable's column taken again from its values.
void update_column_format(const Sheet& s, const ColumnRecords& records)
{
    if (records.decimal_places == nullptr) return;
    const size_t i = static_cast<size_t>(s.current_variable - 1 + records.first_index);
    if (i < records.decimal_places->size())
        (*records.decimal_places)[i] = column_profile(*s.data, s.current_variable).decimals;
}

// The normal quantile: a name that carries the probability label ends in
// "[基準化]" from there on.
void quantile(Sheet& s)
{
    quantile_values(*s.data, s.current_variable);
    std::string& name = name_of(s);
    const size_t p = name.find(kProbabilityLabel);
    if (p == std::string::npos)
        name += " [基準化]";
    else
        name = name.substr(0, p) + "[基準化]";
}

// One special transformation; false when it is refused (its box shown).
bool special_transformation(Sheet& s, int16_t code, const TransformScreen& screen)
{
    kova::Form& f = main_form();
    DataSet& d = *s.data;
    const int16_t v = s.current_variable;
    if (code == 16) {
        f.set_pointer(kova::Pointer::Hourglass);
        rank_values(d, v);
        f.set_pointer(kova::Pointer::Normal);
        name_of(s) += " [順位]";
        return true;
    }
    if (code == 12) {
        if (count_zeros(d, v) > 0) {
            refuse(screen, "０が含まれているため、実行できません");
            return false;
        }
        reciprocal_values(d, v);
        name_of(s) += " [逆数]";
        return true;
    }
    const ColumnStatistics st = column_statistics(d, v);
    switch (code) {
    case 10:
        if (st.max > 15 || st.min < -15) {
            refuse(screen, "数値が大きいため、実行できません");
            return false;
        }
        logit_values(d, v);
        name_of(s) += " [Logit]";
        return true;
    case 11:
    case 14:
        if (st.sd == 0 || st.count < 3) {
            refuse(screen, "標準偏差が０のため、実行できません");
            return false;
        }
        f.set_pointer(kova::Pointer::Hourglass);
        standardise_values(d, v, st, code == 14);
        name_of(s) += code == 11 ? " [基準化]" : " [基準化後の正規確率]";
        f.set_pointer(kova::Pointer::Normal);
        return true;
    case 15:
        if (st.max >= 1 || st.min <= 0) {
            refuse(screen, "変換できない数値が混っています!!");
            return false;
        }
        f.set_pointer(kova::Pointer::Hourglass);
        quantile(s);
        f.set_pointer(kova::Pointer::Normal);
        return true;
    case 13:
        if (st.min < 0 || st.max > 100) {
            refuse(screen, "変換できない数値が混っています!!");
            return false;
        }
        name_of(s) += " [Fisher]";
        angular_values(d, v, st.max);
        return true;
    }
    return false;
}

// The latest change of this session put back, the cursor on the variable it
// changed; without one, the label of the current variable's name undone,
// or a box that there is nothing to undo. False when the label's undo is
// to run.
bool undo_latest(Sheet& s, int16_t& kind, const ColumnRecords& records, const TransformScreen& screen)
{
    SheetChange undone;
    if (undo_last_change(s, undone)) {
        leave_sheet_for(s, screen);
        const int16_t current = s.current_variable;
        s.current_variable = undone.variable;
        update_column_format(s, records);
        s.current_variable = current;
        main_form().set_pointer(kova::Pointer::Normal);
        compute_page_steps(s, true);
        prompt_value();
        redraw_sheet_at(s, undone.first_sample, undone.variable);
        return true;
    }
    kind = undo_kind(name_of(s));
    if (kind != 0) return false;
    kova::message_box(kNothingToUndo, kova::Buttons::Ok, kova::Icon::Information, screen.caption);
    return true;
}

}  // namespace

void transform_log_root(Sheet& s, int16_t kind, const ColumnRecords& records, const TransformScreen& screen)
{
    if (kind == kUndo && undo_latest(s, kind, records, screen)) return;
    if (kind == 0) return;
    leave_sheet_for(s, screen);
    remember_change(s, s.current_variable);
    const ValueRange range = usable_range(*s.data, s.current_variable);
    if (kind == kTwoValueSplit) {
        two_value_split(s, range, screen);
    } else if (kind == kStandardise) {
        standardise(s);
    } else if (kind >= kPower10 && kind <= kExponential) {
        transform_values(*s.data, s.current_variable, kind);
        undo_label(s, kind, records, screen);
    } else if (kind >= kLog10 && kind <= kNaturalLog) {
        if (kind == kSquareRoot ? range.min < 0 : range.min <= 0) {
            refuse(screen, kRefused);
        } else {
            transform_values(*s.data, s.current_variable, kind);
            name_of(s) += transform_label(kind);
        }
    }
    settle_change(s);
    finish_transformation(s);
}

void reciprocal_logit_standardise(Sheet& s, int16_t code, const ColumnRecords& records,
                                  const TransformScreen& screen)
{
    leave_sheet_for(s, screen);
    remember_change(s, s.current_variable);
    if (special_transformation(s, code, screen)) update_column_format(s, records);
    settle_change(s);
    finish_transformation(s);
}

}  // namespace kova::data
