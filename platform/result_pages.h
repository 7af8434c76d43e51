// Paged printing of a text file in the package's result layout: 77 text
// lines a page after a nine-blank indent, three empty lines above and below,
// and the footer "Page ####" on the 84th line of every page; document
// "Results", "ＭＳ ゴシック" at 9 points, on the printer chosen in the print
// dialog. The file is read as UTF-8 or Shift-JIS by its own encoding; a line
// wider than the page goes on over the next lines (each after the indent), and
// the pages count the lines as printed. Lines are never interpreted.
#pragma once

#include <functional>
#include <string>

namespace kova {

// Prints every line of the file, the last one too (with or without its line
// end). Shows the print dialog with the pages 1 to P and prints the pages
// chosen there; `on_confirm` runs after the dialog's OK, before the job
// starts. A cancelled dialog prints nothing; a printer fault raises its
// run-time error. The file's last `lines_left_off` lines are not printed.
void print_result_pages(const std::string& file, const std::function<void()>& on_confirm = {},
                        size_t lines_left_off = 0);

}  // namespace kova
