// The figure of both groups over one value axis (dot histograms, or box
// plots when a value class holds more than 30 values), its question, its
// printout, a typed axis range and the picture for the image viewer.
#pragma once

#include "two_group_figure.h"

#include <string>

namespace kovatest {

struct Figure {
    // The drawing, in this program's style: rows rounded half away from
    // zero, the labels to x 92 and the P text from width + 92 on the form,
    // the printer's own pen, the note of plus marks on the form only.
    analyses::TwoGroupFigure shape{analyses::FigureStyle{
        .rows_half_away = true, .label_end_x = 92, .p_text_x = 92, .printer_pens = false, .note_on_printer = false}};
    analyses::DotColour colour;

    // The question and its outcomes.
    float range_request = 0;
    std::string paint_request = "n";
    std::string reply;
};

// figure.cpp: the drawing.
void draw_two_group_figure();
void draw_figure_from_classes();
void draw_value_axis();
void plot_groups();
void finish_figure();
// The box statistics of a new comparison: not yet computed.
void reset_box_statistics();

// figure_question.cpp: what follows the drawing.
void set_start_colour();
void paint_colour(bool advance);
void after_figure();
void ask_figure_action();
void clear_figure_area();
void redraw_figure();
void ask_figure_range();
void print_figure();
void print_figure_tail();
void hand_figure_to_paint();

}  // namespace kovatest
