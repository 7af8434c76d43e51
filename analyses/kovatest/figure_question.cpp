// What follows the figure: the question "print the figure above?" with its
// colour button, the printout into the run's print job, a typed range of
// the value axis, and the picture handed to the image viewer.
#include "kovatest.h"

#include "clock.h"
#include "frame.h"
#include "number_text.h"
#include "printed_figure.h"
#include "printer.h"

#include <cstdint>
#include <string>

namespace kovatest {

namespace {

Figure& fig() { return st.figure; }

// The dot colours of the colour indexes 0, 1 and 2, and their names.
const int16_t kDotColours[3] = {0, 3, 5};
const char* const kColourNames[3] = {"黒", "青", "赤"};

// A typed number on row 22 after its prompt; the row is blanked again.
std::string ask_on_row_22(const std::string& question, const char* prompt)
{
    kova::Form& f = frame::main_form();
    f.locate(4, 22);
    f.print(question);
    const std::string typed = f.line_input(prompt);
    f.locate(4, 22);
    f.print(std::string(73, ' '));
    return typed;
}

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// The colour of the dots at start: by the minute of the hour.
void set_start_colour()
{
    fig().colour_index = static_cast<int16_t>(kova::clock_now().minute % 3);
    fig().dot_colour = kDotColours[fig().colour_index];
}

void paint_colour(bool advance)
{
    if (advance) next_colour();
    else show_colour_name();
}

void show_colour_name()
{
    fig().dot_colour = kDotColours[fig().colour_index];
    frame::main_form().control("BUTTON4").set_caption(kColourNames[fig().colour_index]);
}

void next_colour()
{
    fig().colour_index = static_cast<int16_t>(fig().colour_index >= 2 ? 0 : fig().colour_index + 1);
    show_colour_name();
}

// The figure stands: handed over at once after a Paint request, printed
// out, or asked about.
void after_figure()
{
    Figure& f = fig();
    if (f.paint_request == "y" && f.printing == 0) {
        hand_figure_to_paint();
        return;
    }
    if (f.printing == 1) {
        print_figure_tail();
        return;
    }
    if (in_series()) {
        f.paint_request = "n";
        f.reply = "n";
        f.printing = 0;
        frame::main_form().cls(0);
        hand_figure_to_paint();
        return;
    }
    ask_figure_action();
    const std::string reply = f.reply;
    if (reply == "m" || reply == "p") {
        f.reply = "n";
        f.printing = 0;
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
    f.printing = 0;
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
    set_figure_layout();
    clear_figure_area();
    draw_value_axis();
    plot_groups();
}

// A new maximum above the old one (below twice the range beyond it) and a
// new minimum below the old one (within the range below it) are taken and
// the figure drawn anew from them; a refused minimum redraws the old figure.
void ask_figure_range()
{
    Figure& f = fig();
    const std::string top = ask_on_row_22(">> 図の最大値は (現在" + kova::print_form(f.maximum), ")   ");
    const auto typed_top = static_cast<float>(kova::val(top));
    float new_maximum = f.maximum;
    if (!blank(top) && typed_top > f.maximum && typed_top < 2 * f.maximum - f.minimum) new_maximum = typed_top;
    const std::string bottom = ask_on_row_22(">> 図の最小値は (現在" + kova::print_form(f.minimum), ")    ");
    const auto typed_bottom = static_cast<float>(kova::val(bottom));
    if (blank(bottom) || typed_bottom >= f.minimum || typed_bottom < 2 * f.minimum - f.maximum) {
        redraw_figure();
        finish_figure();
        return;
    }
    f.maximum = new_maximum;
    f.minimum = typed_bottom;
    f.range_request = 1;
    f.counts1.clear();
    f.counts2.clear();
    draw_figure_from_classes();
}

// The figure on the printer page of the run's print job, 14 hundredths of
// an inch per counted line below the top; a page with more than 54 lines
// counted is ended first.
void print_figure()
{
    Figure& f = fig();
    f.paint_request = "n";
    f.printing = 1;
    frame::open_print_job();
    frame::PrintJob& job = frame::state.print_job;
    if (job.line_counter > 54) {
        frame::set_print_font();
        job.line_counter = 0;
    }
    ++job.line_counter;
    kova::PrintJob& p = frame::printer();
    p.set_units(kova::PrintUnits::HundredthInch);
    p.set_font(frame::state.printer.font_name, 10);
    f.y_offset = static_cast<int16_t>(14 * job.line_counter);
    draw_value_axis();
    plot_groups();
    finish_figure();
}

// Below the printed figure: the bracket of box plots, then the text goes on
// (counter + 24) counted lines below the top of the page with the lines of
// the two group variables and their data files.
void print_figure_tail()
{
    Figure& f = fig();
    if (f.largest > 30) draw_figure_bracket();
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
    f.counts1.clear();
    f.counts2.clear();
    if (f.box1.median != -999) {
        f.box1.sorted.clear();
        f.box2.sorted.clear();
    }
    f.printing = 0;
}

}  // namespace kovatest
