// Layouts of the number entry that several programs share.
#pragma once

#include "number_entry.h"

namespace analyses {

// The entry at column 35 and the name at column 40 in colour 5, the help
// line under it from column 40 (the Weibull and benchmark dose programs).
inline const NumberEntrySettings kEntryWithNameAtColumn40{
    .entry_column = 35,
    .name_column = 40,
    .name_color = 5,
    .help_column = 40,
    .erase_column = 35,
    .erase_width = 43,
    .name_blanks = 38,
};

}  // namespace analyses
