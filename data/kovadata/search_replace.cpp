// The value search and the value replacement in the current variable (the
// recoding of few distinct values first).
#include "kovadata.h"

#include "dialogs.h"
#include "recoding.h"
#include "sheet.h"
#include "value_search.h"

namespace kovadata {

namespace data = kova::data;

Outcome search_value()
{
    state.sheet.entry_buffer.clear();
    data::search_value(state.data, state.sheet.current_variable,
                       {state.label, kova::Icon::Question, kova::Icon::Question, stop_mouse_traps, rearm_mouse_traps});
    return std::nullopt;
}

Outcome replace_value()
{
    if (data::recode_or_replace_values(state.sheet, false)) return Step::Sheet;
    return std::nullopt;
}

}  // namespace kovadata
