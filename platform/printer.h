// Print jobs. A job goes to the printer named by a printer location as the
// printer settings hold it: a CUPS queue of that name; a port ("LPT1:",
// "COM1:", ...) or an empty location means the default queue. With no
// printer installed, or with KOVA_PRINT_TO naming a file, the job is written
// to a PDF file (KOVA_PRINT_TO, else "<document>.pdf" in the work folder).
// A job opened with the print dialog's choice goes where the user chose
// there: the printer, or the PDF file at the path given.
// A location that names no printer, and any failure of the printer, raise
// run-time error 482.
//
// Text is placed in tenths of a millimetre and figures in hundredths of an
// inch (y downward); a line of text advances by the font's size.
#pragma once

#include "forms.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

enum class PrintUnits { TenthMm, HundredthInch };

class PrintJob {
public:
    // Opens a job on the printer at `location`, or, when `use_dialog_choice`
    // is set, on the printer or PDF file last confirmed in the print dialog.
    PrintJob(std::string_view location, std::string_view document, bool use_dialog_choice = false);
    ~PrintJob();  // abandons a job that was not ended
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    void set_font(std::string_view name, int points, bool bold = false);
    void set_units(PrintUnits units);
    // The current position in the current units.
    void set_position(double x, double y);
    double x() const;
    double y() const;
    // Text at the current position; print_line then moves to the start of the
    // next line.
    void print(std::string_view text);
    void print_line(std::string_view text = {});

    void set_pen(PenStyle style, int width);
    void line(double x1, double y1, double x2, double y2, int color = 0);
    void box(double x1, double y1, double x2, double y2, int color = 0);
    void fill_box(double x1, double y1, double x2, double y2, int color);
    void circle(double x, double y, double radius, int color = 0, bool filled = false);
    void draw_text(double x, double y, std::string_view text, int color = 0);

    void new_page();
    void end_document();
    int page() const;
    // Where the job goes: a queue name or the PDF file's path.
    std::string destination() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// A line of text cut into the pieces that each fit across a printed page
// (A4 within the job's margins) after `indent`, in the font given, so that
// nothing runs off the paper's edge; cut between characters, an empty line
// one empty piece.
std::vector<std::string> printed_pieces(std::string_view text, std::string_view indent, std::string_view font, int points);

}  // namespace kova
