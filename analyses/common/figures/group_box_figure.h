// The figure of k columns side by side over one value scale: a box per
// column (quartile box, median line, mean mark, whiskers to the outermost
// values within 1.5 box lengths, the values beyond them as dots stacked by
// class) or one line per sample across the columns, inside a frame from
// x 100 to 100 + k * width and from y 5 to y 300.
#pragma once

#include "figure_canvas.h"
#include "median_and_quartiles.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace analyses {

struct GroupFigure {
    float lo = 0, hi = 0;  // the value scale: lo at row 270, hi at row 30
    int k = 0;
    int width = 0;     // of one column
    int half_box = 0;  // half a box's width

    int centre(int i) const { return 100 + (2 * i - 1) * width / 2; }
    int right() const { return 100 + k * width; }
    int row(float v) const;
};

// The figure of k columns (3 to 12) over the values from minimum to
// maximum: the maximum raised by a 40th of the range, the minimum taken
// down to 0 when it lies above 0 by less than a tenth of the new range;
// columns 80, 56 or 42 pixels wide, boxes 60, 36 or 28, by k.
GroupFigure group_figure(float minimum, float maximum, int k);

// The frame, both sides broken between rows 287 and 292 when the scale
// does not start at 0 or below; then the printer's pen width 1.
void draw_group_frame(FigureCanvas& canvas, const GroupFigure& fig);

// Where the programs' figures differ.
struct GroupBoxStyle {
    // Each whisker drawn from its end to the box and its cap from right to
    // left (else from the box outwards, the cap from left to right).
    bool whiskers_from_their_ends = false;
    // An odd count of three or more dots stands from 4 * round(count / 2)
    // pixels left of the centre up to the centre (else centred on it).
    bool odd_dots_end_at_centre = false;
};

constexpr int kGroupFigureClasses = 41;

// One column: its quartiles, the rows of its mean and whisker ends, and
// the counts of its values in the 41 classes of the scale (class j on row
// 276 - 6 j).
struct GroupBox {
    Quartiles q;
    int mean_row = 0;
    int upper_row = 0, lower_row = 0;
    int16_t counts[kGroupFigureClasses + 1] = {};
};

// The quartiles (the hourglass shows while the values are sorted), the
// whisker ends and the class counts of one column's values (at least 1);
// the mean row is the caller's.
GroupBox measure_group_box(const std::vector<float>& values, const GroupFigure& fig);

// Column i's mark under the frame, mean mark, box, median line and
// whiskers with their caps.
void draw_group_box(FigureCanvas& canvas, const GroupFigure& fig, int i, const GroupBox& box, GroupBoxStyle style);

// Column i's values beyond the whiskers: each class outside the whiskers
// (by more than 3 rows) as its count of dots 4 pixels apart.
void draw_class_dots(FigureCanvas& canvas, const GroupFigure& fig, int i, const GroupBox& box, GroupBoxStyle style);

// Every sample of n as dots in the k columns, each joined to the one
// before, then the marks under the frame.
void draw_sample_profiles(FigureCanvas& canvas, const GroupFigure& fig, int n,
                          const std::function<float(int sample, int column)>& value);

}  // namespace analyses
