// The value transformations of the data editor on the current variable
// (the logarithms, the root, the 0/1 split and the undo; the special
// transformations of codes 10 to 16), the removal of the samples whose value
// of it is missing, and the insertion of its mean for the missing values.
#include "kovadata.h"

#include "missing_values.h"
#include "transform_commands.h"

namespace kovadata {

namespace {

namespace data = kova::data;

data::ColumnRecords column_records() { return {&state.base_names, &state.decimals, 1}; }

data::TransformScreen transform_screen()
{
    return {state.label, kova::Icon::Question, disable_sheet_menus, stop_mouse_traps};
}

}  // namespace

Outcome transform_current_variable(int16_t code)
{
    if (code == 1 || code == 2 || code == 3 || code == 7 || code == 9)
        data::transform_log_root(state.sheet, code, column_records(), transform_screen());
    else if (code >= 10 && code <= 16)
        data::reciprocal_logit_standardise(state.sheet, code, column_records(), transform_screen());
    return std::nullopt;
}

Outcome remove_missing_values()
{
    data::remove_missing_samples(state.sheet, transform_screen());
    return std::nullopt;
}

Outcome insert_mean_values()
{
    data::insert_group_mean(state.sheet, transform_screen());
    return std::nullopt;
}

}  // namespace kovadata
