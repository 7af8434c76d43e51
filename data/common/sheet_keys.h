// The keys that both data programs' sheets take alike once their own
// commands are dispatched: a digit while a step command is pending, "J"
// (the jump), the four arrows and, for every other key, the typed entry.
#pragma once

#include "sheet.h"

#include <functional>
#include <string>

namespace kova::data {

// `disable_menus` and `stop_traps` are the program's own procedures.
void take_sheet_key(Sheet& s, const std::string& key, const std::function<void()>& disable_menus,
                    const std::function<void()>& stop_traps);

}  // namespace kova::data
