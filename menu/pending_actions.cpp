// Actions of the menu that are not built yet: each comes back to the main
// screen at once.
#include "menu.h"

namespace menu {

void group_submenu(int) {}
void run_tool(int16_t) {}
void help_document(int16_t) {}
void text_file_printer() {}
void data_control_setting(int16_t) {}
void show_results() {}
void choose_result_viewer(int16_t) {}

}  // namespace menu
