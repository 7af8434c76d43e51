// The value search in one variable, shared by the data editor and the data
// transform program: a number asked for in an input box, then every sample
// of the variable that holds exactly that number, one message box a time.
// The data and the sheet's cursor stay as they are.
#pragma once

#include "data_set.h"
#include "dialogs.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kova::data {

struct SearchScreen {
    std::string title;  // heads the captions: title + " - 検索"
    kova::Icon not_found_icon = kova::Icon::Question;
    kova::Icon found_icon = kova::Icon::Question;
    std::function<void()> stop_mouse_traps, arm_mouse_traps;
};

// Closes the statistics window, asks for the value (a cancelled box ends
// the search; text that is no number searches for 0) and shows the hits of
// `variable` until the user cancels or the last one is shown. The mouse
// traps are armed again and the pointer is normal on the way out.
void search_value(const DataSet& d, int16_t variable, const SearchScreen& screen);

}  // namespace kova::data
