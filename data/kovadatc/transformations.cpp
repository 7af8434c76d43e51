// The value transformations of the data transform program on the current
// variable (the logarithms, the root, the 0/1 split, the undo and its own
// standardisation as kind 10), and the removal of the samples whose value
// of it is missing.
#include "kovadatc.h"

#include "missing_values.h"
#include "question_dialogs.h"
#include "transform_commands.h"

namespace kovadatc {

namespace {

namespace data = kova::data;

data::ColumnRecords column_records()
{
    return {&state.sheet.variable_load_names, &state.sheet.variable_decimal_places, 0};
}

data::TransformScreen transform_screen()
{
    return {state.label, kova::Icon::Information, disable_sheet_menus, stop_mouse_traps};
}

}  // namespace

Outcome transform_current_variable(int16_t code)
{
    if (code != 1 && code != 2 && code != 3 && code != 7 && code != 9 && code != 10) return std::nullopt;
    data::hide_text1_label();
    data::transform_log_root(state.sheet.sheet, code, column_records(), transform_screen());
    return std::nullopt;
}

Outcome remove_missing_values()
{
    data::remove_missing_samples(state.sheet.sheet, transform_screen());
    return std::nullopt;
}

}  // namespace kovadatc
