// The result box (EDIT1) over the text screen: a work file's whole text
// shown in it with its end in view, and the box emptied and hidden again.
#pragma once

#include <string_view>

namespace analyses {

// Shows the text of `file` in the result box (the printer font at
// `font_size`, scrolled to its end) after clearing the text screen; a file
// that is missing or longer than `limit` bytes is not shown. Gives whether
// the box is shown.
bool show_result_box(std::string_view file, int limit, int font_size);

// The result box's points: cells of 7 pixels, so that the box shows the
// result texts' 80 columns beside its scroll bar (at 14 points it showed 64).
inline constexpr int kResultBoxPoints = 11;

// Empties and hides the result box when `shown`, and clears `shown`.
void hide_result_box(bool& shown);

}  // namespace analyses
