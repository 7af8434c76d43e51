// The split menu (編集 > 分割変数): a grouping variable derived from the
// current variable or from two chosen variables, appended as the last one.
#include "kovadata.h"

#include "splits.h"

namespace kovadata {

Outcome split_variables(int16_t code)
{
    namespace data = kova::data;
    const data::SplitScreen screen{state.label, disable_sheet_menus, stop_mouse_traps};
    const data::SplitOutcome done =
        data::split_by_variables(static_cast<data::SplitKind>(code), state.data, state.sheet.current_variable, screen);
    if (done == data::SplitOutcome::no_room) return std::nullopt;
    // A new variable: the sheet computes its column profiles anew.
    if (done == data::SplitOutcome::appended) state.sheet_layout_ready = 0;
    return Step::Sheet;
}

}  // namespace kovadata
