// The figure of both groups over one value axis (dot histograms, or box
// plots when a value class holds more than 30 values), its question, its
// printout, a typed axis range and the picture for the image viewer.
#pragma once

#include "median_and_quartiles.h"
#include "value_axis.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovatest {

struct Figure {
    // The ends of the value axis.
    float maximum = 0, minimum = 0;
    // Values of each group in the classes 1 to 41 ([0] unused); empty
    // between figures.
    std::vector<int16_t> counts1, counts2;
    int16_t largest = 0;  // the largest class count m
    int16_t width = 0;    // of each group's panel
    int16_t half_bar = 0;
    int16_t radius = 0, gap = 0;  // of the dots
    std::string p_text;
    analyses::AxisScale axis;

    // Box plots: the box statistics of the comparison, computed once (a
    // median of -999 marks them as not yet computed) and kept for redraws.
    analyses::Quartiles box1, box2;
    int16_t upper_end1 = 0, lower_end1 = 0, upper_end2 = 0, lower_end2 = 0;  // whisker rows

    // The question and its outcomes.
    int16_t colour_index = 0;  // 0 黒, 1 青, 2 赤
    int16_t dot_colour = 0;
    int16_t printing = 0;  // 1 while the figure is drawn on the printer page
    int16_t y_offset = 0;
    float range_request = 0;
    std::string paint_request = "n";
    std::string reply;
};

// figure.cpp: the drawing.
void draw_two_group_figure();
void draw_figure_from_classes();
void set_figure_layout();
void draw_value_axis();
void plot_groups();
void prepare_box_statistics();
void draw_box_plots();
void mark_outside_values();
void draw_dot_histograms();
void draw_figure_bracket();
void finish_figure();
// The box statistics of a new comparison: not yet computed.
void reset_box_statistics();

// figure_question.cpp: what follows the drawing.
void set_start_colour();
void paint_colour(bool advance);
void show_colour_name();
void next_colour();
void after_figure();
void ask_figure_action();
void clear_figure_area();
void redraw_figure();
void ask_figure_range();
void print_figure();
void print_figure_tail();
void hand_figure_to_paint();

}  // namespace kovatest
