#include "printed_figure.h"

#include "frame.h"
#include "printer.h"

namespace analyses {

int begin_printed_figure(int most_lines, bool count_a_line)
{
    frame::PrintJob& job = frame::state.print_job;
    if (job.line_counter > most_lines) {
        frame::set_print_font();
        job.line_counter = 0;
    }
    if (count_a_line) ++job.line_counter;
    kova::PrintJob& p = frame::printer();
    p.set_units(kova::PrintUnits::HundredthInch);
    p.set_font(frame::state.printer.font_name, 10);
    return 14 * job.line_counter;
}

void end_printed_figure(int lines_below)
{
    kova::PrintJob& p = frame::printer();
    p.set_units(kova::PrintUnits::TenthMm);
    p.set_font(frame::state.printer.font_name, frame::state.printer.font_size);
    p.set_position(0, 0);
    frame::PrintJob& job = frame::state.print_job;
    const int skip = job.line_counter + lines_below;
    job.line_counter = 0;
    for (int i = 0; i < skip; ++i) {
        frame::printer().print_line();
        frame::count_print_line();
    }
}

}  // namespace analyses
