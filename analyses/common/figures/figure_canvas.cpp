#include "figure_canvas.h"

#include "frame.h"
#include "printer.h"

namespace analyses {

FigureCanvas::FigureCanvas() : form_(&frame::main_form()) {}

FigureCanvas::FigureCanvas(kova::PrintJob& printer, int y_offset) : printer_(&printer), y_offset_(y_offset) {}

void FigureCanvas::line(int x1, int y1, int x2, int y2, int color)
{
    if (printer_) printer_->line(x1, y1 + y_offset_, x2, y2 + y_offset_, color);
    else form_->line(x1, y1, x2, y2, color);
}

void FigureCanvas::box(int x1, int y1, int x2, int y2, int color)
{
    if (printer_) printer_->box(x1, y1 + y_offset_, x2, y2 + y_offset_, color);
    else form_->box(x1, y1, x2, y2, color);
}

void FigureCanvas::fill_box(int x1, int y1, int x2, int y2, int color)
{
    if (printer_) printer_->fill_box(x1, y1 + y_offset_, x2, y2 + y_offset_, color);
    else form_->fill_box(x1, y1, x2, y2, color);
}

void FigureCanvas::circle(int x, int y, int radius, int color, bool filled)
{
    if (printer_) printer_->circle(x, y + y_offset_, radius, color, filled);
    else form_->circle(x, y, radius, color, filled);
}

void FigureCanvas::text(int x, int y, std::string_view text, int color)
{
    if (printer_) printer_->draw_text(x, y + y_offset_, text, color);
    else form_->draw_text(x, y, text, color);
}

void FigureCanvas::set_pen(kova::PenStyle style, int printer_width)
{
    if (printer_) printer_->set_pen(style, printer_width);
    else form_->set_pen(style, 1);
}

}  // namespace analyses
