// The two 16-colour tables of the text screen and the drawing, and the
// package's font names mapped to installed fonts.
#include "gui_internal.h"

#include <algorithm>

namespace kova {

namespace gui {

namespace {
// Holds Palette::Tables until set_palette assigns through the returned reference; colours are
// looked up at call time, so a change affects only later calls.
Palette& chosen_palette()
{
    static Palette p = Palette::Tables;
    return p;
}

// The 16-colour palette of the Standard choices.
QColor standard_color(int i)
{
    static const QRgb table[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
                                   0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    i &= 15;
    // 15 - i swaps the two greys: index 7 gives 0xC0C0C0 and index 8 gives 0x808080, the reverse
    // of the plain table.
    if (chosen_palette() == Palette::StandardSilverGrey && (i == 7 || i == 8)) i = 15 - i;
    return QColor(table[i]);
}
}  // namespace

Palette palette() { return chosen_palette(); }

// The same index means different colours here and in b_color: 1 is 0x000080 here but 0x808080
// there. Outside Palette::Tables both give the same colour. The mask wraps the index, so 16 reads
// entry 0.
QColor f_color(int i)
{
    if (palette() != Palette::Tables) return standard_color(i);
    static const QRgb table[16] = {0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000, 0xC0C0C0,
                                   0x000000, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0xFFFFFF};
    return QColor(table[i & 15]);
}

QColor b_color(int i)
{
    if (palette() != Palette::Tables) return standard_color(i);
    static const QRgb table[16] = {0x000000, 0x808080, 0x000080, 0x0000FF, 0x800000, 0xFF0000, 0x800080, 0xFF00FF,
                                   0x008000, 0x00FF00, 0x008080, 0x00FFFF, 0x808000, 0xFFFF00, 0xC0C0C0, 0xFFFFFF};
    return QColor(table[i & 15]);
}

QString font_family(std::string_view name)
{
    // Looks for the full-width letter; an ASCII "P" does not select the proportional font.
    if (name.find("Ｐ") != std::string_view::npos) return "IPAPGothic";
    return "IPAGothic";
}

Qt::PenStyle qt_pen_style(PenStyle style)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    // The table follows the numeric order of PenStyle; values below 0 become solid, and those
    // above 4 dash-dot-dot.
    return styles[std::clamp(static_cast<int>(style), 0, 4)];
}

namespace {
QFont text_font(std::string_view name, bool bold)
{
    QFont f(font_family(name));
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}
}  // namespace

QFont point_font(std::string_view name, int points, bool bold)
{
    QFont f = text_font(name, bold);
    // Qt refuses a font size of zero or less, so such a request gets 9 points.
    f.setPointSize(points > 0 ? points : 9);
    return f;
}

QFont pixel_font(std::string_view name, int pixels, bool bold)
{
    QFont f = text_font(name, bold);
    f.setPixelSize(pixels > 0 ? pixels : 16);
    return f;
}

}  // namespace gui

void set_palette(Palette p) { gui::chosen_palette() = p; }

}  // namespace kova
