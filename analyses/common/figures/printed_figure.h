// The end of a figure printed into the run's print job: the page goes back
// to its text scale and font, and the text goes on a given number of lines
// below the top of the figure.
#pragma once

namespace analyses {

// The start of a figure on the page of the run's print job: a page with
// more than `most_lines` lines counted is ended first, one more line is
// counted (unless `count_a_line` is false), and the page goes to hundredths
// of an inch with the printer font at size 10. Gives the figure's offset on
// the page: 14 hundredths of an inch per counted line.
int begin_printed_figure(int most_lines, bool count_a_line = true);

// From the top left of the page, (line counter + lines_below) empty lines,
// each counted from a counter of 0.
void end_printed_figure(int lines_below);

}  // namespace analyses
