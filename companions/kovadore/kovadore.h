// kovadore: the caption writer. From the data file path on its command line
// and the program code in kova.kvb it writes the window caption of the
// analysis program that waits for it into kovatemp.tmp: the program's
// English title, ": " and the data file's name, one line in Shift-JIS.
#pragma once

namespace kovadore {

// The whole run. Does nothing when there is no path, no kova.kvb, no title
// library or no title.
void write_caption();

}  // namespace kovadore
