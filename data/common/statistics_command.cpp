/*
 * Runs one statistics command of the sheet and leaves the menu and pointer usable again. MENU08 is
 * disabled while the command works. The table command returns true after showing its table, so
 * that the caller sets up the sheet anew; the other paths go through end_statistics_command and
 * return false.
 */
#include "statistics_command.h"

#include "files.h"
#include "forms.h"
#include "normality.h"
#include "outlier_test.h"
#include "runtime_error.h"
#include "sheet.h"
#include "statistics_window.h"
#include "work_files.h"

namespace kova::data {

void end_statistics_command()
{
    kova::Form& f = kova::form("MAINFORM");
    draw_sheet_separators();
    f.set_menu_enabled("MENU08", true);
    f.set_pointer(kova::Pointer::Normal);
}

namespace {

// Code 4 is the outlier test, where the program only changes the wording; for the other code it
// decides which normality test runs.
void run_variable_test(int16_t code, const DataSet& d, int16_t current, const StatisticsCommandScreen& screen)
{
    if (code == 4) {
        test_outliers(d, current, screen.title,
                      screen.transform_program ? OutlierWording::transform : OutlierWording::editor);
    } else if (screen.transform_program) {
        compare_normality(d, current, screen.title);
    } else {
        check_normality(d, current, screen.title);
    }
}

}  // namespace

bool statistics_command(int16_t code, const DataSet& d, int16_t current, const StatisticsCommandScreen& screen)
{
    kova::Form& f = kova::form("MAINFORM");
    f.set_menu_enabled("MENU08", false);
    f.set_pointer(kova::Pointer::Hourglass);
    if (code == 2) {
        unload_statistics_window();
        if (screen.disable_menus) screen.disable_menus();
        kova::delete_if_exists(kova::work::kStatisticsTable);
        if (d.variables < 2) {
            // No table: the sheet's menus come back with the loop.
            if (screen.enable_menus) screen.enable_menus();
            end_statistics_command();
            return false;
        }
        statistics_table(d, screen.data_name, screen.table);
        // The closing lines of the sheet are not drawn here, as the sheet is set up anew after
        // true.
        f.set_menu_enabled("MENU08", true);
        return true;
    }
    if (code == 3 || code == 4) {
        // A test that fails returns to the sheet without a message.
        try {
            run_variable_test(code, d, current, screen);
        } catch (const kova::RunTimeError&) {
        }
    }
    // The result is not needed: with too few values no window appears and the command ends in the
    // same way.
    if (code == 1) show_variable_statistics_window(d, current, screen.title);
    end_statistics_command();
    return false;
}

}  // namespace kova::data
