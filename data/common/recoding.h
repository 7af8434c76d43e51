// The recoding of a variable with at most 15 distinct usable values: the
// values listed in ascending order, a new value typed beside each, and Esc
// (or BUTTON1 "終 了") applies the whole table. BUTTON2 "↓" and BUTTON3 "↑"
// move as the arrows do. The missing values are neither listed nor changed.
#pragma once

#include "sheet.h"

namespace kova::data {

// False, with nothing shown, when the current variable has more than 15
// distinct usable values or none: the plain replacement follows. True
// when the table was applied: the caller sets its sheet up anew. With
// `paint_form` the form is painted over before the screen's text.
bool recode_values(Sheet& s, bool paint_form);

}  // namespace kova::data
