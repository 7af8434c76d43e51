// The statistics menu's entry: the statistics window of one variable and
// the table of all variables. The normality check and the outlier test
// pass through here too.
#include "kovadata.h"

#include "files.h"
#include "forms.h"
#include "sheet.h"
#include "statistics_table.h"
#include "statistics_window.h"

namespace kovadata {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The end of every statistics command: the sheet's lines and the menu back.
Outcome end_statistics_command()
{
    kova::Form& f = main_form();
    kova::data::draw_sheet_separators();
    f.set_menu_enabled("MENU08", true);
    f.set_pointer(kova::Pointer::Normal);
    return std::nullopt;
}

}  // namespace

Outcome show_variable_statistics(int16_t code)
{
    kova::Form& f = main_form();
    f.set_menu_enabled("MENU08", false);
    f.set_pointer(kova::Pointer::Hourglass);
    if (code == 2) {
        kova::data::unload_statistics_window();
        disable_sheet_menus();
        kova::delete_if_exists("kovainfo.tmp");
        if (state.data.variables < 2) {
            // No table: the sheet's menus come back with the loop.
            enable_sheet_menus();
            return end_statistics_command();
        }
        kova::data::statistics_table(state.data, state.data_base_name, {true, stop_mouse_traps});
        f.set_menu_enabled("MENU08", true);
        return Step::Sheet;
    }
    if (code == 1)
        kova::data::show_variable_statistics_window(state.data, state.sheet.current_variable, state.label);
    return end_statistics_command();
}

}  // namespace kovadata
