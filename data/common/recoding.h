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

// The recoding, or when it does not apply the plain replacement of a value
// (the sheet then drawn anew from its first cell); either is remembered for
// the undo. True when the table was applied, as recode_values.
bool recode_or_replace_values(Sheet& s, bool paint_form);

}  // namespace kova::data
