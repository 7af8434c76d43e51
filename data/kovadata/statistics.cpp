// The statistics menu's entry: the statistics window of one variable and
// the table of all variables. The normality check and the outlier test
// pass through here too.
#include "kovadata.h"

#include "statistics_command.h"

namespace kovadata {

Outcome show_variable_statistics(int16_t code)
{
    const kova::data::StatisticsCommandScreen screen{
        state.label, state.data_base_name, {true, stop_mouse_traps}, disable_sheet_menus, enable_sheet_menus, false};
    if (kova::data::statistics_command(code, state.data, state.sheet.current_variable, screen)) return Step::Sheet;
    return std::nullopt;
}

}  // namespace kovadata
