// The end of a figure printed into the run's print job: the page goes back
// to its text scale and font, and the text goes on a given number of lines
// below the top of the figure.
#pragma once

namespace analyses {

// From the top left of the page, (line counter + lines_below) empty lines,
// each counted from a counter of 0.
void end_printed_figure(int lines_below);

}  // namespace analyses
