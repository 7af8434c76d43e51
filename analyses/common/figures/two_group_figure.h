// The figure of two groups over one value axis: a panel per group beside
// the axis, dot histograms (a row of dots per class of values and a bar at
// the group's mean) while no class holds more than 30 values, else box
// plots with the values beyond the whiskers as dots (or, when too many,
// plus marks at each group's minimum and maximum), and the P text over the
// groups. The same steps draw on the main form and on the print job's page.
#pragma once

#include "dot_colour.h"
#include "median_and_quartiles.h"
#include "value_axis.h"

#include <cstdint>
#include <string>
#include <vector>

namespace analyses {

// Where one program's figure differs from another's.
struct FigureStyle {
    // Rows rounded half away from zero (270 - round(240 (v - minimum) /
    // range)) in place of INT(270.5 - 240 (v - minimum) / range).
    bool rows_half_away = false;
    // On the form: the tick labels' last character at this x, and the P text
    // starting at width + this - 3.5 L (on the printer 90 and 100).
    int label_end_x = 90;
    int p_text_x = 96;
    // Pens of 2 (borders and scale), 0 (dots) and 1 (the rest) on the
    // printer; false: the printer's own pen throughout.
    bool printer_pens = true;
    // The note of the plus marks goes where the figure goes; false: on the
    // form only.
    bool note_on_printer = true;
};

struct TwoGroupFigure {
    TwoGroupFigure() = default;
    explicit TwoGroupFigure(const FigureStyle& s) : style(s) {}

    FigureStyle style;

    // What is drawn: the values of each group (1-based), the group means
    // and the P text.
    std::vector<float> values1, values2;
    double mean1 = 0, mean2 = 0;
    std::string p_text;
    int16_t dot_colour = 0;

    // Where: the form, or the print job's page `y_offset` below its top.
    bool printing = false;
    int y_offset = 0;

    // The ends of the value axis.
    float maximum = 0, minimum = 0;
    // Values of each group in the classes 1 to 41 ([0] unused); empty
    // between figures.
    std::vector<int16_t> counts1, counts2;
    int16_t largest = 0;  // the largest class count
    int16_t width = 0;    // of each group's panel
    int16_t half_bar = 0;
    int16_t radius = 0, gap = 0;  // of the dots
    AxisScale axis;

    // Box plots: the statistics of the figure's values, computed once (a
    // median of -999 marks them as not yet computed) and kept for redraws.
    Quartiles box1, box2;
    int16_t upper_end1 = 0, lower_end1 = 0, upper_end2 = 0, lower_end2 = 0;  // whisker rows
};

// The range widened by a fortieth at the top, and at the bottom (or set to
// 0 when the minimum lies within a tenth of the range above 0); the values
// of both groups counted into the 41 classes by `tesh`.
void count_figure_classes(TwoGroupFigure& f);
// Dots, panels and mean bars sized by the largest class count.
void set_figure_layout(TwoGroupFigure& f);
// The row of a value: INT(270.5 - 240 (v - minimum) / (maximum - minimum)),
// or by the style's rounding.
int figure_row(const TwoGroupFigure& f, float v);
// The panel borders (dot histograms only), then the scale's ticks and
// labels.
void draw_figure_axis(TwoGroupFigure& f);
// Dot histograms with the mean bars, or box plots with their outside
// values.
void plot_figure_groups(TwoGroupFigure& f);
// The P text at row 2 centred over the panels, and over box plots a bracket
// joining both groups to it.
void draw_figure_p_label(TwoGroupFigure& f);
void reset_box_statistics(TwoGroupFigure& f);
// The class counts and the sorted copies released.
void release_figure(TwoGroupFigure& f);

// A new maximum and minimum typed on row 22: a maximum above the old one
// and below twice the range beyond it is taken, else the old one stays (an
// empty entry reads as 0, or keeps the old maximum when
// `empty_keeps_maximum`); a minimum below the old one and within the range
// below it is taken, else (or when empty) nothing changes. True when the
// range changed.
bool ask_figure_range(TwoGroupFigure& f, bool empty_keeps_maximum = false);

}  // namespace analyses
