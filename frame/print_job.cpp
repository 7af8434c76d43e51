// The one direct print job of a program run: opened on first use with the
// program's document name and title line, counted line by line into pages,
// closed when the program ends.
#include "frame.h"

#include "printer.h"
#include "runtime_error.h"
#include "text.h"

#include <string>

namespace frame {

void open_print_job()
{
    if (state.print_job.open != 0 || !settings().document_name) return;
    // A failing printer reaches the printer's error exit from the
    // dispatcher; the error exit in force stays for every other error.
    state.print_job.printer = std::make_unique<kova::PrintJob>(state.printer.location, settings().document_name);
    kova::PrintJob& p = *state.print_job.printer;
    p.set_units(kova::PrintUnits::TenthMm);
    p.set_position(0, 0);
    p.set_font(state.printer.font_name, state.printer.font_size);
    std::string title = hooks().print_title ? hooks().print_title() : settings().print_title;
    if (settings().print_title_with_data_file) {
        // The data file's path from column 30 of the title line.
        int w = kova::sjis_width(title);
        title += std::string(w < 29 ? static_cast<size_t>(29 - w) : 1, ' ') + state.data.path;
    }
    p.print_line(title);
    p.print_line();
    state.print_job.line_counter = 2;
    state.print_job.open = 1;
}

void set_print_font()
{
    if (!state.print_job.printer) kova::raise_error(kova::kIllegalFunctionCall, "no print job is open");
    kova::PrintJob& p = *state.print_job.printer;
    state.print_job.page_full = false;
    p.new_page();
    p.set_units(kova::PrintUnits::TenthMm);
    p.set_position(0, 0);
    p.set_font(state.printer.font_name, state.printer.font_size);
}

// A page holds at most the lines per page, the title and its empty line
// included. A full page's successor is started when something is printed
// next, so a job that ends on a full page has no empty last page.
void count_print_line()
{
    ++state.print_job.line_counter;
    if (state.print_job.line_counter >= state.printer.lines_per_page) {
        state.print_job.line_counter = 0;
        state.print_job.page_full = true;
    }
}

void close_print_job()
{
    if (state.print_job.open != 1) return;
    // Marked closed first, so that a failing end is not tried again.
    std::unique_ptr<kova::PrintJob> job = std::move(state.print_job.printer);
    state.print_job.open = 0;
    state.print_job.page_full = false;
    if (job) job->end_document();
}

kova::PrintJob& printer()
{
    if (!state.print_job.printer) kova::raise_error(kova::kIllegalFunctionCall, "no print job is open");
    if (state.print_job.page_full) set_print_font();
    return *state.print_job.printer;
}

}  // namespace frame
