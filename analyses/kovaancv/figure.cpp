// The figure of the adjusted groups and its menu: printed with a short
// heading into the run's print job, saved for the image viewer (after a
// typed maximum and minimum too), or left; the colour button of the dots.
#include "kovaancv.h"

#include "frame.h"
#include "kovasexi.h"
#include "printed_figure.h"
#include "printer.h"

#include <string>

namespace kovaancv {

namespace {

analyses::TwoGroupFigure& fig() { return st.figure; }

void draw_figure()
{
    fig().dot_colour = st.colour.colour;
    analyses::draw_figure_axis(fig());
    analyses::plot_figure_groups(fig());
    analyses::draw_figure_p_label(fig());
}

// The form made ready for a figure that is to be saved as a picture.
void prepare_figure_form() { frame::main_form().fill_box(0, 0, 647, 457, 15); }

[[noreturn]] void save_figure_for_paint()
{
    frame::save_graph_picture();
    end_figure();
}

[[noreturn]] void redraw_for_paint()
{
    prepare_figure_form();
    draw_figure();
    figure_menu();
}

// The heading lines, then the figure on the page 14 hundredths of an inch
// per counted line below its top (a new page above 53 lines).
[[noreturn]] void print_figure()
{
    frame::open_print_job();
    const std::string lines[5] = {group_variable_line("第１群の変数 (") + st.file_name1,
                                  group_variable_line("第２群の変数 (") + st.file_name2, "",
                                  std::string(8, ' ') + "＜共分散分析の調整後データによる解析結果の図示＞", ""};
    for (const std::string& l : lines) {
        frame::printer().print_line(l);
        frame::count_print_line();
    }
    fig().y_offset = analyses::begin_printed_figure(53);
    frame::printer().set_pen(kova::PenStyle::Solid, 2);
    fig().printing = true;
    draw_figure();
    fig().printing = false;
    analyses::end_printed_figure(26);
    end_figure();
}

[[noreturn]] void change_scale()
{
    if (analyses::ask_figure_range(fig())) {
        analyses::count_figure_classes(fig());
        analyses::set_figure_layout(fig());
    }
    redraw_for_paint();
}

void draw_adjusted_figure_step()
{
    if (st.n1 < 5 || st.n2 < 5) write_analysis_separator();
    analyses::TwoGroupFigure& f = fig();
    f.values1 = st.values1;
    f.values2 = st.values2;
    f.mean1 = st.adjusted_mean1;
    f.mean2 = st.adjusted_mean2;
    f.p_text = st.exact_fit ? "完全に当てはまります" : frame::p_value_text(st.adjusted_p);
    f.printing = false;
    kovasexi::defo(static_cast<int16_t>(st.n1), static_cast<int16_t>(st.n2), f.values1.data(), f.values2.data(), f.minimum,
                   f.maximum);
    analyses::count_figure_classes(f);
    analyses::reset_box_statistics(f);
    kova::Form& form = frame::main_form();
    form.cls(0);
    if (!in_batch()) form.fill_box(0, 0, 647, 457, 15);
    analyses::set_figure_layout(f);
    draw_figure();
    figure_menu();
}

void figure_menu_step()
{
    if (in_batch()) end_figure();
    if (st.save_for_paint == "y") save_figure_for_paint();
    frame::draw_message_strip();
    frame::ask_paint_no_yes("調整後データの結果をプリントしますか ?");
    const std::string reply = frame::state.reply_text;
    if (reply == "m" || reply == "p") {
        st.save_for_paint = "y";
        fig().printing = false;
        if (reply == "m") change_scale();
        redraw_for_paint();
    }
    st.save_for_paint = "n";
    if (reply == "y") print_figure();
    end_figure();
}

void end_figure_step()
{
    analyses::release_figure(fig());
    end_adjustment();
}

}  // namespace

void draw_adjusted_figure() { frame::transfer(draw_adjusted_figure_step); }
void figure_menu() { frame::transfer(figure_menu_step); }
void end_figure() { frame::transfer(end_figure_step); }

void set_start_colour() { analyses::set_start_colour(st.colour); }

void paint_colour(bool advance)
{
    if (advance) analyses::next_colour(st.colour);
    else analyses::show_colour_name(st.colour);
}

}  // namespace kovaancv
