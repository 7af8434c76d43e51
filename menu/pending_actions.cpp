// Actions of the menu that are not built yet: each comes back to the main
// screen at once.
#include "menu.h"

namespace menu {

void copy_data_file() {}
void working_copy_question() {}

}  // namespace menu
