// The character-cell text screen and the drawing layer of a form.
#include "files.h"
#include "forms.h"
#include "gui_internal.h"
#include "runtime_error.h"
#include "text.h"
#include "trace.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace kova {

namespace {
// The length is passed because a string_view need not end in a null byte.
QString to_q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Splits UTF-8 text into characters with their widths in cells.
std::vector<std::pair<std::string, int>> characters(std::string_view text)
{
    std::vector<std::pair<std::string, int>> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xE3 starts a three-byte character. A stray continuation
        // byte (0x80 to 0xBF) is taken as one byte, so the loop always moves on; substr cuts short
        // a sequence that the text's end breaks off.
        size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        std::string ch(text.substr(i, len));
        out.emplace_back(ch, c < 0x80 ? 1 : sjis_width(ch));
        i += len;
    }
    return out;
}
}  // namespace

// Sizes the grid to rows by cols and fills it with spaces in the current colours. The blanks are
// not opaque, so the drawing layer shows through them. The cursor stays where it is.
void Form::Impl::blank_cells()
{
    gui::Cell blank{" ", false, glyph_color, back_color, false};
    cells.assign(static_cast<size_t>(rows), std::vector<gui::Cell>(static_cast<size_t>(cols), blank));
}

// Moves the cursor to the start of the next row, scrolling at the bottom of the region. With a
// region of rows 2 to 5 and the cursor on row 5, rows 3 to 5 move to 2 to 4, row 5 becomes blank
// and the cursor stays on it; rows outside the region keep their text.
void Form::Impl::new_line()
{
    cur_col = 0;
    if (cur_row < scroll_bottom) {
        ++cur_row;
        return;
    }
    // Past the last row of the region: the region scrolls up one row.
    for (int r = scroll_top; r < scroll_bottom; ++r) cells[static_cast<size_t>(r)] = cells[static_cast<size_t>(r + 1)];
    gui::Cell blank{" ", false, glyph_color, back_color, false};
    cells[static_cast<size_t>(scroll_bottom)].assign(static_cast<size_t>(cols), blank);
    cur_row = scroll_bottom;
}

void Form::Impl::put_char(const std::string& ch, int width)
{
    // The wrap waits until a character does not fit: filling column 79 of 80 leaves cur_col at 80
    // without scrolling, and the next character starts the new row. A two-cell character at column
    // 79 wraps whole instead of being split.
    if (cur_col + width > cols) new_line();
    if (cur_row < 0 || cur_row >= rows) return;
    auto& row = cells[static_cast<size_t>(cur_row)];
    // Overwriting half of a wide character blanks its other half.
    auto clear_half = [&](int c) {
        if (c < 0 || c >= cols) return;
        // An empty text marks the right half of a wide character. When its left half is
        // overwritten, the right one becomes a space, or it would be left as a half without an
        // owner.
        if (row[static_cast<size_t>(c)].wide && c + 1 < cols) row[static_cast<size_t>(c + 1)].text = " ";
        // The opposite case: with a wide character in cells 4 and 5, a narrow one written to 5
        // turns cell 4 into a plain space.
        if (row[static_cast<size_t>(c)].text.empty() && c > 0) {
            row[static_cast<size_t>(c - 1)].text = " ";
            row[static_cast<size_t>(c - 1)].wide = false;
        }
    };
    for (int k = 0; k < width; ++k) clear_half(cur_col + k);
    for (int k = 0; k < width; ++k) {
        gui::Cell& cell = row[static_cast<size_t>(cur_col + k)];
        cell.text = k == 0 ? ch : "";
        cell.wide = width == 2 && k == 0;
        cell.glyph = glyph_color;
        cell.back = back_color;
        // The cell paints its own background when the colours are reversed or the background
        // differs from the one cls last filled the screen with; otherwise drawings stay visible
        // behind the text.
        cell.opaque = back_opaque || bg_index != cls_bg;
    }
    cur_col += width;
    screen_dirty = true;
}

// Paints the drawing layer first and the text cells over it, so text stands in front of any
// drawing, whichever came first.
void Form::Impl::paint(QPainter& p) const
{
    p.drawImage(0, 0, image);
    p.setFont(text_font);
    QFontMetrics fm(text_font);
    // Centres the font's height in the cell, as drawText takes the baseline: a cell of 18 with a
    // font height of 16 and an ascent of 13 gives 1 + 13 = 14.
    int baseline = (cell_h - fm.height()) / 2 + fm.ascent();
    for (int r = 0; r < rows; ++r) {
        const auto& row = cells[static_cast<size_t>(r)];
        for (int c = 0; c < cols; ++c) {
            const gui::Cell& cell = row[static_cast<size_t>(c)];
            int w = cell.wide ? 2 : 1;
            // Done before spaces are skipped, because an opaque space still shows its background.
            // A right half is left out, since its left half fills both cells.
            if (cell.opaque && !cell.text.empty()) p.fillRect(c * cell_w, r * cell_h, w * cell_w, cell_h, cell.back);
            if (cell.text.empty() || cell.text == " ") continue;
            p.setPen(cell.glyph);
            p.drawText(c * cell_w, r * cell_h + baseline, to_q(cell.text));
        }
    }
}

QImage Form::Impl::render() const
{
    QImage out(image.size(), QImage::Format_RGB32);
    QPainter p(&out);
    paint(p);
    // The painter must let go of the image before it is returned.
    p.end();
    return out;
}

// ---- text screen ----------------------------------------------------------

void Form::set_text_font(std::string_view name, int size)
{
    // A size of 0 or less means a cell height of 18. On a 640 by 432 image, FixedSys at 18 gives
    // cells of 8 by 18, glyphs of 16 pixels and 80 columns; the 24 rows that fit are raised to 25.
    // Another font at 16 gives 8 by 16 cells, 80 columns and 27 rows.
    bool fixedsys = name == "FixedSys";
    impl_->cell_h = size > 0 ? size : 18;
    impl_->cell_w = fixedsys ? 8 : std::max(1, impl_->cell_h / 2);
    impl_->glyph_px = fixedsys ? std::min(16, impl_->cell_h - 1) : impl_->cell_h;
    impl_->text_font = gui::pixel_font(name, impl_->glyph_px);
    int w = impl_->image.isNull() ? 640 : impl_->image.width();
    int h = impl_->image.isNull() ? 432 : impl_->image.height();
    impl_->cols = std::max(1, w / impl_->cell_w);
    // At least the 25 rows of the programs' screens; a taller client area
    // adds only the rows that it shows whole, so that the row a console
    // scrolls at is never cut off by the window's edge.
    impl_->rows = std::max(25, h / impl_->cell_h);
    impl_->scroll_top = 0;
    impl_->scroll_bottom = impl_->rows - 1;
    // Must follow the new rows and cols, from which the grid is sized. Text on the screen is lost,
    // and the scroll region is the whole screen again.
    impl_->blank_cells();
    impl_->cur_row = impl_->cur_col = 0;
}

// Sets the colours for characters printed from now on; cells already on the screen keep theirs.
// Functions 2 and 3 change nothing, 1 and 5 swap glyph and background.
void Form::color(int fg, int bg, int function)
{
    if (function == 2 || function == 3) return;
    bool reverse = function == 1 || function == 5;
    QColor f;
    // With the Tables palette, fg 12 and function 0 take colour 4 reversed, fg 12 and function 4
    // take colour 12 reversed, and fg 3 and function 4 take colour 11 unreversed.
    if (gui::palette() != Palette::Tables) {
        // One palette: the indexes name the colours themselves.
        f = gui::f_color(fg);
    } else if (fg >= 8) {
        // Bright foregrounds turn the normal functions into reverse ones.
        f = gui::f_color(function == 4 || function == 5 ? fg : fg - 8);
        reverse = true;
    } else {
        f = gui::f_color(function >= 4 ? fg + 8 : fg);
    }
    QColor b = gui::b_color(bg);
    impl_->bg_index = bg & 15;
    if (reverse) {
        impl_->glyph_color = b;
        impl_->back_color = f;
        impl_->back_opaque = true;
    } else {
        impl_->glyph_color = f;
        impl_->back_color = b;
        // A background that differs from the screen's own shows behind the text.
        impl_->back_opaque = false;
    }
}

// Fills the drawing layer with the current background. Mode 5 stops there and keeps text and
// cursor; other modes also blank the cells and move the cursor to the top left.
void Form::cls(int mode)
{
    if (impl_->drawn) trace_line("draw " + name_ + " clear");
    impl_->drawn = false;
    // Remembered for put_char, which leaves text on this same background transparent.
    impl_->cls_bg = impl_->bg_index;
    impl_->image.fill(gui::b_color(impl_->bg_index));
    if (mode != 5) {
        impl_->blank_cells();
        impl_->cur_row = impl_->cur_col = 0;
        mark_text_read();
    }
    impl_->screen_dirty = true;
    impl_->canvas->update();
}

// Zero-based, column first. Values off the screen are clamped to its edge; the scroll region does
// not limit them.
void Form::locate(int column, int row)
{
    impl_->cur_col = std::clamp(column, 0, impl_->cols - 1);
    impl_->cur_row = std::clamp(row, 0, impl_->rows - 1);
}

int Form::row() const { return impl_->cur_row; }
int Form::column() const { return impl_->cur_col; }

namespace {
// One flag for all forms: print sets it for anything but a space, and a text-clearing cls, a
// finished line_input or mark_text_read resets it.
bool unread = false;
}

bool text_unread() { return unread; }
void mark_text_read() { unread = false; }

void Form::print(std::string_view text)
{
    for (auto& [ch, width] : characters(text)) {
        if (ch == "\n") {
            impl_->new_line();
            continue;
        }
        // Dropped, so that CR LF moves down one row, not two.
        if (ch == "\r") continue;
        impl_->put_char(ch, width);
        if (ch != " ") unread = true;
    }
    impl_->canvas->update();
}

// A text that exactly fills the row leaves no empty row after it, because put_char has not wrapped
// yet.
void Form::print_line(std::string_view text)
{
    print(text);
    impl_->new_line();
}

void Form::set_scroll_region(int top, int bottom)
{
    impl_->scroll_top = std::clamp(top, 0, impl_->rows - 1);
    // Uses the top already clamped, so the region has at least one row: top 30 and bottom 10 on 25
    // rows give 24 and 24.
    impl_->scroll_bottom = std::clamp(bottom, impl_->scroll_top, impl_->rows - 1);
}

std::string Form::screen_row(int row) const
{
    if (row < 0 || row >= impl_->rows) return {};
    std::string out;
    // A wide character's right half adds nothing, so positions in the result are bytes, not screen
    // columns.
    for (const auto& cell : impl_->cells[static_cast<size_t>(row)]) out += cell.text;
    return out;
}

// Reads keys until Enter and echoes them at the cursor. The typed text is UTF-8 bytes, while
// widths holds one cell count per character, so both must grow and shrink together.
std::string Form::line_input(std::string_view prompt, bool escape_answers)
{
    print(prompt);
    std::string typed;
    std::vector<int> widths;
    while (true) {
        std::string k = inkey();
        if (k.empty()) continue;
        if (k == "\r") break;
        // Escape answers only while nothing is typed, and is returned as the text itself.
        // Otherwise it falls to the control-character test below and is ignored.
        if (escape_answers && k == "\x1b" && typed.empty()) {
            typed = k;
            break;
        }
        if (k.size() == 1 && (k[0] == 8 || k[0] == 16)) {
            if (typed.empty()) continue;
            // Remove the last character and its cells.
            size_t i = typed.size() - 1;
            while (i > 0 && (static_cast<unsigned char>(typed[i]) & 0xC0) == 0x80) --i;
            typed.erase(i);
            int w = widths.back();
            widths.pop_back();
            impl_->cur_col = std::max(0, impl_->cur_col - w);
            // Printing the spaces moves the cursor on again, so it is put back: a two-cell
            // character ending before column 10 takes it to 8, the spaces to 10, and this value to
            // 8.
            int keep = impl_->cur_col;
            print(std::string(static_cast<size_t>(w), ' '));
            impl_->cur_col = keep;
            continue;
        }
        // The cast matters: where char is signed, the lead byte of a multi-byte character would be
        // negative and the key would be dropped as a control character.
        if (static_cast<unsigned char>(k[0]) < 32 || k[0] == 127) continue;
        typed += k;
        widths.push_back(sjis_width(k));
        print(k);
    }
    impl_->new_line();
    impl_->canvas->update();
    mark_text_read();
    return typed;
}

// ---- drawing --------------------------------------------------------------

void Form::set_pen(PenStyle style, int width)
{
    impl_->pen.setStyle(gui::qt_pen_style(style));
    // At least 1, as Qt treats width 0 as a cosmetic pen. The colour is set for each drawing.
    impl_->pen.setWidth(std::max(1, width));
}

namespace {
std::string colour_pen(int color, const QPen& pen) { return "c" + std::to_string(color) + " " + gui::pen_text(pen); }
std::string from_to(int x1, int y1, int x2, int y2) { return gui::point_text(x1, y1) + "-" + gui::point_text(x2, y2); }

// Holds a painter on the form's image for one drawing call. The form's pen is copied before it is
// coloured, so its style and width last and its colour is untouched.
struct Drawing {
    explicit Drawing(Form::Impl* impl, int color) : impl_(impl), p(&impl->image)
    {
        QPen pen = impl->pen;
        pen.setColor(gui::b_color(color));
        p.setPen(pen);
    }
    ~Drawing()
    {
        // Ended here because the member's own destructor would run after the update request.
        p.end();
        impl_->canvas->update();
    }
    Form::Impl* impl_;
    QPainter p;
};
}  // namespace

void Form::line(int x1, int y1, int x2, int y2, int color)
{
    gui::trace_draw(impl_, "line " + colour_pen(color, impl_->pen), from_to(x1, y1, x2, y2));
    Drawing d(impl_, color);
    d.p.drawLine(x1, y1, x2, y2);
}

void Form::box(int x1, int y1, int x2, int y2, int color)
{
    gui::trace_draw(impl_, "box " + colour_pen(color, impl_->pen), from_to(x1, y1, x2, y2));
    Drawing d(impl_, color);
    // Corners may come in any order. QRect includes both of them and drawRect reaches one pixel
    // further, hence the -1: from 10 to 20 the rectangle is 11 wide, is cut to 10, and its
    // one-pixel outline runs from 10 to 20.
    d.p.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))).adjusted(0, 0, -1, -1));
}

void Form::fill_box(int x1, int y1, int x2, int y2, int color, int border_color)
{
    gui::trace_draw(impl_,
                    "fill c" + std::to_string(color) +
                        (border_color >= 0 ? " border " + colour_pen(border_color, impl_->pen) : std::string()),
                    from_to(x1, y1, x2, y2));
    // A negative border_color means no border; the pen then goes unused, since fillRect takes its
    // own colour.
    Drawing d(impl_, border_color >= 0 ? border_color : color);
    QRect r(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    d.p.fillRect(r, gui::b_color(color));
    if (border_color >= 0) d.p.drawRect(r.adjusted(0, 0, -1, -1));
}

void Form::circle(int x, int y, int radius, int color, bool filled)
{
    gui::trace_draw(impl_, "circle " + colour_pen(color, impl_->pen) + " r" + std::to_string(radius) + (filled ? " filled" : ""),
                    gui::point_text(x, y));
    Drawing d(impl_, color);
    // Without a brush the painter draws just the outline.
    if (filled) d.p.setBrush(gui::b_color(color));
    d.p.drawEllipse(QPoint(x, y), radius, radius);
}

void Form::arc(int x, int y, int radius, double start, double end, int color)
{
    char angles[64];
    std::snprintf(angles, sizeof angles, " %.4g-%.4g", start, end);
    gui::trace_draw(impl_, "arc " + colour_pen(color, impl_->pen) + " r" + std::to_string(radius) + angles,
                    gui::point_text(x, y));
    Drawing d(impl_, color);
    // Qt takes sixteenths of a degree, so radians are converted: pi/2 becomes 90 * 16 = 1440. The
    // last argument of drawArc is the span, not the end angle.
    int a0 = static_cast<int>(std::lround(start * 180.0 / M_PI * 16));
    int a1 = static_cast<int>(std::lround(end * 180.0 / M_PI * 16));
    d.p.drawArc(QRect(x - radius, y - radius, 2 * radius, 2 * radius), a0, a1 - a0);
}

void Form::set_draw_font(std::string_view name, int size, bool bold)
{
    impl_->draw_font = gui::point_font(name, size, bold);
    trace_line("draw " + name_ + " font \"" + std::string(name) + "\" " + std::to_string(size) + (bold ? " bold" : ""));
}

void Form::draw_text(int x, int y, std::string_view text, int color, int quarter_turns)
{
    gui::trace_draw(impl_, "text c" + std::to_string(color) + (quarter_turns ? " turn" + std::to_string(quarter_turns) : ""),
                    gui::point_text(x, y) + " \"" + std::string(text) + "\"");
    Drawing d(impl_, color);
    d.p.setFont(impl_->draw_font);
    QFontMetrics fm(impl_->draw_font);
    // The origin moves to the point before the turn, so the text turns about (x, y). One quarter
    // turn is counter-clockwise and reads upwards; the ascent makes the point the text's top left
    // corner, not its baseline.
    d.p.translate(x, y);
    d.p.rotate(-90.0 * quarter_turns);
    d.p.drawText(0, fm.ascent(), to_q(text));
}

void Form::draw_picture(std::string_view file, int x, int y)
{
    std::string path = native_path(file);
    // Tested first, so that a missing file raises 53 and one that does not load as a bitmap raises
    // 481.
    if (!file_exists(file)) raise_error(kFileNotFound, path);
    QImage picture;
    if (!picture.load(QString::fromStdString(path), "BMP")) raise_error(481, "not a bitmap: " + path);
    QPainter p(&impl_->image);
    p.drawImage(x, y, picture);
    p.end();
    impl_->canvas->update();
    trace_line("draw " + std::string(file) + " at " + std::to_string(x) + " " + std::to_string(y));
}

void Form::save_picture(std::string_view file, int x, int y, int width, int height)
{
    // Taken from the rendered form, so the picture holds the text cells as well as the drawings.
    QImage shot = impl_->render().copy(x, y, width, height);
    if (shot.width() != width || shot.height() != height) {
        // Parts of the rectangle beyond the form are white.
        QImage full(width, height, QImage::Format_RGB32);
        full.fill(Qt::white);
        QPainter p(&full);
        p.drawImage(0, 0, shot);
        p.end();
        shot = full;
    }
    std::string path(file);
    // Encoded in memory, then written by the one replacing write: an old
    // picture stays until the new one is whole, and no other file is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!shot.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        raise_error(kDeviceIoError, "cannot write " + path);
    write_file_bytes_replacing(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // Traced after the write, so a failed save that raises an error leaves no such line.
    trace_line("picture " + path + " " + std::to_string(width) + "x" + std::to_string(height));
}

}  // namespace kova
