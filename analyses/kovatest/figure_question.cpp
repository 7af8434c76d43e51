// What follows the figure: the question "print the figure above?" with its
// colour button, the printout into the run's print job, a typed range of
// the value axis, and the picture handed to the image viewer.
#include "kovatest.h"

#include "frame.h"
#include "printed_figure.h"
#include "printer.h"

#include <string>

namespace kovatest {

namespace {

Figure& fig() { return st.figure; }

}  // namespace

// The colour of the dots at start: by the minute of the hour.
void set_start_colour() { analyses::set_start_colour(fig().colour); }

void paint_colour(bool advance)
{
    if (advance) analyses::next_colour(fig().colour);
    else analyses::show_colour_name(fig().colour);
}

// The figure stands: handed over at once after a Paint request, printed
// out, or asked about.
void after_figure()
{
    Figure& f = fig();
    if (f.paint_request == "y" && !f.shape.printing) {
        hand_figure_to_paint();
        return;
    }
    if (f.shape.printing) {
        print_figure_tail();
        return;
    }
    if (in_series()) {
        f.paint_request = "n";
        f.reply = "n";
        f.shape.printing = false;
        frame::main_form().cls(0);
        hand_figure_to_paint();
        return;
    }
    ask_figure_action();
    const std::string reply = f.reply;
    if (reply == "m" || reply == "p") {
        f.reply = "n";
        f.shape.printing = false;
        f.paint_request = "y";
        if (reply == "m") {
            ask_figure_range();
            return;
        }
        clear_figure_area();
        draw_value_axis();
        plot_groups();
        finish_figure();
        return;
    }
    if (reply == "y") {
        print_figure();
        return;
    }
    f.paint_request = "n";
    f.shape.printing = false;
    hand_figure_to_paint();
}

// The paint question with the colour button on the strip; "M" asks a
// range for the axis.
void ask_figure_action()
{
    frame::draw_message_strip();
    frame::ask_paint_no_yes("上の図をプリントしますか ?");
    fig().reply = frame::state.reply_text;
}

void clear_figure_area() { frame::main_form().fill_box(0, 0, 647, 457, 15); }

void redraw_figure()
{
    analyses::set_figure_layout(fig().shape);
    clear_figure_area();
    draw_value_axis();
    plot_groups();
}

// A new maximum above the old one (below twice the range beyond it; Enter
// alone keeps it) and a new minimum below the old one (within the range
// below it) are taken and the figure drawn anew from them; a refused
// minimum redraws the old figure.
void ask_figure_range()
{
    Figure& f = fig();
    if (!analyses::ask_figure_range(f.shape, true)) {
        redraw_figure();
        finish_figure();
        return;
    }
    f.range_request = 1;
    f.shape.counts1.clear();
    f.shape.counts2.clear();
    draw_figure_from_classes();
}

// The figure on the printer page of the run's print job, 14 hundredths of
// an inch per counted line below the top; a page with more than 54 lines
// counted is ended first.
void print_figure()
{
    Figure& f = fig();
    f.paint_request = "n";
    f.shape.printing = true;
    frame::open_print_job();
    f.shape.y_offset = analyses::begin_printed_figure(54);
    draw_value_axis();
    plot_groups();
    finish_figure();
}

// Below the printed figure the text goes on
// (counter + 24) counted lines below the top of the page with the lines of
// the two group variables and their data files.
void print_figure_tail()
{
    analyses::end_printed_figure(24);
    frame::state.print_job.open = 1;
    frame::printer().print_line(group_variable_line(1) + st.first_path);
    frame::count_print_line();
    frame::printer().print_line(group_variable_line(2) + st.second_path);
    frame::count_print_line();
    for (int i = 0; i < 2; ++i) {
        frame::printer().print_line();
        frame::count_print_line();
    }
    hand_figure_to_paint();
}

// The end of every figure: the picture saved and opened in the image viewer
// when asked for, the class counts and sorted copies released. The printing
// ends here too, so that the next comparison's figure is drawn on the form.
void hand_figure_to_paint()
{
    Figure& f = fig();
    if (f.paint_request == "y") frame::save_graph_picture();
    analyses::release_figure(f.shape);
}

}  // namespace kovatest
