// What the result code of the regression shares: the p-values and their
// text, the critical F, the printer around a printed figure, the picture for
// the image viewer, the error exit while a figure is drawn and the program's
// own questions.
#include "kovasimp.h"

#include "files.h"
#include "frame.h"
#include "p_values.h"
#include "printed_figure.h"
#include "printer.h"
#include "work_files.h"

namespace kovasimp {

void t_probability(double t, double df) { st.p_value = analyses::t_test_p(static_cast<float>(t), static_cast<float>(df)); }

void f_probability(double f, double df1, double df2)
{
    st.p_value = analyses::f_test_p(static_cast<float>(f), static_cast<float>(df1), static_cast<float>(df2));
}

double f_critical_value(double probability, double df1, double df2)
{
    return analyses::f_quantile(static_cast<float>(probability), static_cast<float>(df1), static_cast<float>(df2));
}

void p_value_text() { st.p_text = frame::p_value_text(st.p_value); }

// The printed text goes on below the figure: 25 lines past the figure's top
// in a regression run, 3 in a slope comparison run.
void restart_print_below_graph() { analyses::end_printed_figure(st.analysis_mode == 1 ? 25 : 3); }

void set_graph_print_font()
{
    kova::PrintJob& p = frame::printer();
    p.set_units(kova::PrintUnits::HundredthInch);
    p.set_font(frame::state.printer.font_name, 10);
    p.set_pen(kova::PenStyle::Solid, 2);
}

void begin_printed_graph(int most_lines)
{
    frame::open_print_job();
    st.print_offset = analyses::begin_printed_figure(most_lines, false);
    set_graph_print_font();
}

void save_figure_for_paint()
{
    frame::save_graph_picture();
    st.paint_flag = std::string(1, 'n');
}

void ask_one_or_two_or_escape(const std::string& question) { frame::ask_one_or_two(question); }

void ask_paint_no_yes_colour(const std::string& question) { frame::ask_paint_no_yes(question); }

void paint_colour(bool advance)
{
    if (advance) analyses::next_colour(st.colour);
    else analyses::show_colour_name(st.colour);
}

void on_graph_error() { frame::set_error_exit(frame::ask_restart); }

void graph_error_exit_off() { frame::set_error_exit(frame::on_system_error); }

const char* print_title()
{
    return st.analysis_mode == 2 ? "Comparison of slopes" : "Simple regression analysis";
}

void ask_continue_analysis()
{
    frame::ask_yes_no("この分析を続けますか ?");
    kova::delete_if_exists(kova::work::kGraphPicture);
}

}  // namespace kovasimp
