/*
 * Prints documents through Qt, to a printer or a PDF file, and keeps a transcript of each page for
 * the trace. The print dialog's printer is set up first and its choice remembered, so that a job
 * opened later can take its destination from it. A job opens its painter in the constructor; text
 * then flows from a current position held in device pixels, while drawing calls take coordinates
 * in the current units. A page's transcript is written when the next page starts or the document
 * ends, and a job destroyed before its end is aborted.
 */
#include "printer.h"

#include "gui_internal.h"
#include "runtime_error.h"
#include "trace.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace kova {

namespace gui {

namespace {
std::unique_ptr<QPrinter>& dialog_printer_ptr()
{
    static std::unique_ptr<QPrinter> p;
    return p;
}
DialogChoice& dialog_choice()
{
    static DialogChoice choice;
    return choice;
}
}  // namespace

QPrinter& dialog_printer()
{
    // Created at the first call rather than at program start, because a QPrinter needs the Qt
    // application object to exist.
    if (!dialog_printer_ptr()) dialog_printer_ptr() = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *dialog_printer_ptr();
}

void prepare_dialog_printer()
{
    QPrinter& p = dialog_printer();
    const char* to_file = std::getenv("KOVA_PRINT_TO");
    if (to_file && *to_file) {
        // KOVA_PRINT_TO overrides an output file set earlier; the Results.pdf fallback below
        // applies only with no printer installed and no file name set yet.
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(std::filesystem::absolute(to_file).string()));
    } else if (QPrinterInfo::availablePrinterNames().isEmpty() && p.outputFileName().isEmpty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(std::filesystem::absolute("Results.pdf").string()));
    }
}

void remember_dialog_choice()
{
    QPrinter& p = dialog_printer();
    bool to_file = p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty();
    // At most one of the two fields is filled: the file for PDF output with a name, otherwise the
    // queue. The PrintJob constructor relies on this by testing the file first.
    dialog_choice() = {to_file ? std::string() : p.printerName().toStdString(),
                       to_file ? p.outputFileName().toStdString() : std::string()};
}
DialogChoice dialog_choice_made() { return dialog_choice(); }

}  // namespace gui

namespace {

// Tells a port from a printer name: "LPT1:", "com2" and an empty location count as ports, so the
// job uses the default printer; another text must name an installed printer.
bool is_port(const std::string& location)
{
    static const QRegularExpression port("^(LPT|COM|PRN|USB|FILE|NUL)[0-9]*:?$", QRegularExpression::CaseInsensitiveOption);
    return location.empty() || port.match(QString::fromStdString(location)).hasMatch();
}

QFont job_font(std::string_view name, int points, bool bold)
{
    QFont f = gui::point_font(name, points, bold);
    // Replaces the NoAntialias strategy that point_font sets for the screen.
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

void set_page(QPrinter& p)
{
    // Shared by jobs and printed_pieces, so that lines are split for the same page width they are
    // printed on. Without full page, the origin is the corner of the printable area.
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setFullPage(false);
}

std::string pdf_name(std::string_view document)
{
    std::string name;
    // Characters that act as separators or wildcards in paths become "_": "a/b:c" gives
    // "a_b_c.pdf", and an empty name gives "kova.pdf".
    for (char c : document) name += (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?') ? '_' : c;
    return (name.empty() ? std::string("kova") : name) + ".pdf";
}
}  // namespace

struct PrintJob::Impl {
    // Must stay declared before painter: members are destroyed in reverse order, and the painter
    // has to go before the device it paints on.
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    std::string document, destination;
    PrintUnits units = PrintUnits::TenthMm;
    double x = 0, y = 0;  // device pixels
    int page = 1;
    bool ended = false;
    QPen pen;
    std::vector<std::string> page_text;
    std::string pending;  // text printed on the current line so far
    ItemLines page_drawing;  // the page's drawing operations, for the transcript
    std::string pen_text = "solid1", font_text;

    double unit() const
    {
        // A tenth of a millimetre is 1/254 inch: at 1200 dpi one unit is about 4.72 pixels,
        // against 12 pixels for a hundredth of an inch.
        double dpi = printer.resolution();
        return units == PrintUnits::TenthMm ? dpi / 254.0 : dpi / 100.0;
    }
    double line_height() const
    {
        // The line step is the point size itself, not the font's own line spacing: 10 points at
        // 1200 dpi advance 10 * 1200 / 72, about 166.7 pixels.
        return painter.font().pointSizeF() * printer.resolution() / 72.0;
    }
    // Uses the current page number, so it has to run before new_page counts up. Text left by print
    // without a closing print_line is added as the last line.
    void trace_page()
    {
        if (!pending.empty()) page_text.push_back(pending);
        pending.clear();
        std::string body;
        for (const auto& l : page_text) body += l + "\n";
        trace_text("printed page " + std::to_string(page) + " of \"" + document + "\"", body);
        std::vector<std::string> drawing = page_drawing.take();
        for (auto& l : drawing) l = "  draw " + l;
        trace_lines(drawing);
        page_text.clear();
    }
    void check() const
    {
        if (!painter.isActive()) raise_error(kPrinterError, "the print job is not open");
    }
    // Notes a drawing operation of the page: "line c0 solid1 0.01in: 1,2-3,4".
    void note(const std::string& what, int color, bool with_pen, const std::string& item, const std::string& extra = {})
    {
        if (!tracing()) return;
        page_drawing.add(what + " c" + std::to_string(color) + (with_pen ? " " + pen_text : "") + extra +
                             (units == PrintUnits::TenthMm ? " 0.1mm" : " 0.01in"),
                         item);
    }
    // Readies the pen in a B-table colour; returns device pixels per unit.
    double begin_draw(int color)
    {
        check();
        QPen p = pen;
        // The colour goes on a copy, so the stored pen carries only the style and width from
        // set_pen from one drawing call to the next.
        p.setColor(gui::b_color(color));
        painter.setPen(p);
        painter.setBrush(Qt::NoBrush);
        return unit();
    }
};

// The destination is chosen in this order: the dialog's file if the dialog choice is used,
// KOVA_PRINT_TO, the named or default printer, and last a PDF named after the document in the
// current directory.
PrintJob::PrintJob(std::string_view location, std::string_view document, bool use_dialog_choice) : impl_(new Impl)
{
    impl_->document = std::string(document);
    QPrinter& p = impl_->printer;
    p.setDocName(QString::fromStdString(impl_->document));
    std::string loc(location);
    const char* to_file = std::getenv("KOVA_PRINT_TO");
    gui::DialogChoice chosen = use_dialog_choice ? gui::dialog_choice_made() : gui::DialogChoice{};
    if (!chosen.file.empty()) {
        // The file chosen in the print dialog, whatever else is set.
        impl_->destination = chosen.file;
    } else if (to_file && *to_file) {
        impl_->destination = to_file;
    } else {
        std::string queue = use_dialog_choice ? chosen.queue : loc;
        QStringList names = QPrinterInfo::availablePrinterNames();
        // A location naming a printer that is not installed is an error, whereas a port, or a
        // dialog queue that is empty or no longer installed, falls back to the default printer.
        if (!use_dialog_choice && !is_port(loc)) {
            if (!names.contains(QString::fromStdString(loc))) raise_error(kPrinterError, "no printer " + loc);
        } else if (queue.empty() || !names.contains(QString::fromStdString(queue))) {
            QPrinterInfo def = QPrinterInfo::defaultPrinter();
            queue = def.isNull() ? "" : def.printerName().toStdString();
        }
        if (queue.empty())
            impl_->destination = std::filesystem::absolute(pdf_name(document)).string();
        else
            impl_->destination = queue;
    }
    // The length test keeps the substr start from wrapping below zero for short names.
    if (impl_->destination.size() > 4 && impl_->destination.substr(impl_->destination.size() - 4) == ".pdf") {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(impl_->destination));
    } else {
        p.setPrinterName(QString::fromStdString(impl_->destination));
    }
    // The page must be set before the painter begins, so that the first page already has this
    // size.
    set_page(p);
    if (!impl_->painter.begin(&p)) raise_error(kPrinterError, "cannot print to " + impl_->destination);
    impl_->pen = QPen(Qt::black);
    // set_font checks for an active painter, so it can only follow begin; it also fills font_text
    // for the transcript.
    set_font("ＭＳ ゴシック", 10);
    bool to_env_file =
        to_file && *to_file && std::filesystem::absolute(to_file) == std::filesystem::absolute(impl_->destination);
    trace_line("print job \"" + impl_->document + "\" to " + (to_env_file ? "file" : impl_->destination));
}

PrintJob::~PrintJob()
{
    // A job left without end_document, for example when an error unwinds the caller, is aborted
    // instead of being finished as a partial document.
    if (impl_ && !impl_->ended && impl_->painter.isActive()) {
        impl_->printer.abort();
        impl_->painter.end();
    }
}

void PrintJob::set_font(std::string_view name, int points, bool bold)
{
    impl_->check();
    impl_->painter.setFont(job_font(name, points, bold));
    impl_->font_text = "\"" + std::string(name) + "\" " + std::to_string(points) + (bold ? " bold" : "");
}

void PrintJob::set_units(PrintUnits units) { impl_->units = units; }
void PrintJob::set_position(double x, double y)
{
    // Converted with the units in force now: a later set_units leaves the place on the page alone
    // but changes what x() and y() report.
    impl_->x = x * impl_->unit();
    impl_->y = y * impl_->unit();
}
double PrintJob::x() const { return impl_->x / impl_->unit(); }
double PrintJob::y() const { return impl_->y / impl_->unit(); }

void PrintJob::print(std::string_view text)
{
    impl_->check();
    QString q = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    // Measured against the printer, not the screen, so that the advance added to x matches the
    // printed width.
    QFontMetricsF fm(impl_->painter.font(), &impl_->printer);
    impl_->painter.setPen(Qt::black);
    // y is the top of the line, while drawText expects the baseline; the ascent bridges the two.
    impl_->painter.drawText(QPointF(impl_->x, impl_->y + fm.ascent()), q);
    impl_->x += fm.horizontalAdvance(q);
    impl_->pending += std::string(text);
}

void PrintJob::print_line(std::string_view text)
{
    print(text);
    impl_->page_text.push_back(impl_->pending);
    impl_->pending.clear();
    impl_->x = 0;
    // The step uses the font current at the end of the line. Nothing here compares y with the page
    // height; a new page comes only from new_page.
    impl_->y += impl_->line_height();
}

void PrintJob::set_pen(PenStyle style, int width)
{
    impl_->pen.setStyle(gui::qt_pen_style(style));
    // This second pen exists for the transcript: it keeps the requested width, while the real
    // pen's width depends on the printer's resolution.
    QPen named;
    named.setStyle(gui::qt_pen_style(style));
    named.setWidth(std::max(1, width));
    impl_->pen_text = gui::pen_text(named);
    // Pen widths count in the printer's own dots, as thin lines print.
    impl_->pen.setWidthF(std::max(1, width) * impl_->printer.resolution() / 150.0);
}

void PrintJob::line(double x1, double y1, double x2, double y2, int color)
{
    impl_->note("line", color, true, gui::point_text(x1, y1) + "-" + gui::point_text(x2, y2));
    double u = impl_->begin_draw(color);
    impl_->painter.drawLine(QPointF(x1 * u, y1 * u), QPointF(x2 * u, y2 * u));
}

void PrintJob::box(double x1, double y1, double x2, double y2, int color)
{
    impl_->note("box", color, true, gui::point_text(x1, y1) + "-" + gui::point_text(x2, y2));
    double u = impl_->begin_draw(color);
    // normalized lets the corners come in either order.
    impl_->painter.drawRect(QRectF(QPointF(x1 * u, y1 * u), QPointF(x2 * u, y2 * u)).normalized());
}

void PrintJob::fill_box(double x1, double y1, double x2, double y2, int color)
{
    impl_->note("fill", color, false, gui::point_text(x1, y1) + "-" + gui::point_text(x2, y2));
    impl_->check();
    double u = impl_->unit();
    impl_->painter.fillRect(QRectF(QPointF(x1 * u, y1 * u), QPointF(x2 * u, y2 * u)).normalized(), gui::b_color(color));
}

void PrintJob::circle(double x, double y, double radius, int color, bool filled)
{
    char r[32];
    std::snprintf(r, sizeof r, " r%g%s", radius, filled ? " filled" : "");
    impl_->note("circle", color, true, gui::point_text(x, y), r);
    double u = impl_->begin_draw(color);
    // Set after begin_draw, which clears the brush.
    impl_->painter.setBrush(filled ? QBrush(gui::b_color(color)) : QBrush(Qt::NoBrush));
    impl_->painter.drawEllipse(QPointF(x * u, y * u), radius * u, radius * u);
    impl_->painter.setBrush(Qt::NoBrush);
}

// Leaves the text position alone and appears in the transcript as a drawing operation, not among
// the page's text lines.
void PrintJob::draw_text(double x, double y, std::string_view text, int color)
{
    impl_->note("text", color, false, gui::point_text(x, y) + " \"" + std::string(text) + "\"", " " + impl_->font_text);
    impl_->check();
    double u = impl_->unit();
    QFontMetricsF fm(impl_->painter.font(), &impl_->printer);
    impl_->painter.setPen(gui::b_color(color));
    impl_->painter.drawText(QPointF(x * u, y * u + fm.ascent()), QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

void PrintJob::new_page()
{
    impl_->check();
    impl_->trace_page();
    if (!impl_->printer.newPage()) raise_error(kPrinterError, "cannot start a new page");
    ++impl_->page;
    impl_->x = impl_->y = 0;
}

void PrintJob::end_document()
{
    impl_->check();
    impl_->trace_page();
    // Set before the painter ends, so the destructor does not abort the job even if ending it
    // fails.
    impl_->ended = true;
    if (!impl_->painter.end()) raise_error(kPrinterError, "cannot end the document");
    trace_line("print end \"" + impl_->document + "\", " + std::to_string(impl_->page) + " page(s)");
}

int PrintJob::page() const { return impl_->page; }
std::string PrintJob::destination() const { return impl_->destination; }

// Splits a text into pieces that fit the page width left beside the indent. The indent only
// reduces the room; it is not added to the pieces. With room for 100 pixels and characters 30
// wide, each full piece takes three, since a fourth would reach 120.
std::vector<std::string> printed_pieces(std::string_view text, std::string_view indent, std::string_view font, int points)
{
    // Kept between calls and used only for measuring; no painter is opened on it.
    static QPrinter page(QPrinter::HighResolution);
    static bool ready = false;
    if (!ready) {
        page.setOutputFormat(QPrinter::PdfFormat);
        set_page(page);
        ready = true;
    }
    QFontMetricsF fm(job_font(font, points, false), &page);
    double room = page.pageRect(QPrinter::DevicePixel).width() -
                  fm.horizontalAdvance(QString::fromUtf8(indent.data(), static_cast<int>(indent.size())));
    QString line = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    if (fm.horizontalAdvance(line) <= room) return {std::string(text)};
    std::vector<std::string> pieces;
    QString piece;
    double used = 0;
    for (int i = 0; i < line.size();) {
        // A surrogate pair is taken as one character, since splitting it would leave two invalid
        // halves.
        int len = line.at(i).isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
        QString ch = line.mid(i, len);
        double wide = fm.horizontalAdvance(ch);
        // The empty test lets a character wider than the room stand in a piece by itself, instead
        // of pushing an empty piece before it.
        if (!piece.isEmpty() && used + wide > room) {
            pieces.push_back(piece.toStdString());
            piece.clear();
            used = 0;
        }
        piece += ch;
        used += wide;
        i += len;
    }
    pieces.push_back(piece.toStdString());
    return pieces;
}

}  // namespace kova
