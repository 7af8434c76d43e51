// Commands that reshape the data set on the sheet: the move of the current
// variable to another position and the deletions of the current variable
// and sample.
#include "kovadata.h"

#include "deletion.h"
#include "sheet.h"
#include "variable_move.h"

namespace kovadata {

namespace {

namespace data = kova::data;

// The deletions ask with the warning in the hint label.
data::DeletionScreen deletion_screen() { return {true, disable_sheet_menus, stop_mouse_traps}; }

}  // namespace

Outcome move_variable()
{
    const int16_t to = data::ask_move_position(state.sheet.current_variable, state.data.variables);
    if (to == 0) {
        data::prompt_value();
        enable_sheet_menus();
        return std::nullopt;
    }
    data::move_variable(state.data, state.sheet.current_variable, to);
    state.sheet_layout_ready = 0;
    return Step::Sheet;
}

Outcome delete_current_sample()
{
    data::delete_current_sample(state.sheet, deletion_screen());
    return std::nullopt;
}

Outcome delete_variable()
{
    if (data::delete_current_variable(state.sheet, deletion_screen())) compute_column_profiles();
    return std::nullopt;
}

}  // namespace kovadata
