// Where a figure is drawn: the main form in pixels, or the page of the
// program's print job in hundredths of an inch with every y moved down by
// the figure's offset on the page. The same numbers serve both, so a
// figure's drawing steps run unchanged on either.
#pragma once

#include <string_view>

namespace kova {
class Form;
class PrintJob;
enum class PenStyle;
}  // namespace kova

namespace analyses {

class FigureCanvas {
public:
    // The main form.
    FigureCanvas();
    // The print job's current page, `y_offset` below its top.
    FigureCanvas(kova::PrintJob& printer, int y_offset);

    bool printing() const { return printer_ != nullptr; }
    int y_offset() const { return y_offset_; }

    void line(int x1, int y1, int x2, int y2, int color = 0);
    void box(int x1, int y1, int x2, int y2, int color = 0);
    void fill_box(int x1, int y1, int x2, int y2, int color = 0);
    void circle(int x, int y, int radius, int color, bool filled);
    void text(int x, int y, std::string_view text, int color = 0);
    // The pen of the lines that follow: its style, and its width on the
    // printer (lines on the form stay 1 pixel wide).
    void set_pen(kova::PenStyle style, int printer_width);

private:
    kova::Form* form_ = nullptr;
    kova::PrintJob* printer_ = nullptr;
    int y_offset_ = 0;
};

}  // namespace analyses
