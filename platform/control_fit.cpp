// Captions that fit their controls. The forms place their controls in
// pixels and name their fonts in points, and the installed Japanese fonts are
// wider than the fonts the forms were drawn for. Every control keeps its
// place; a label, radio button or check box whose text does not fit grows to
// the right into free space (up to the next control beside it, or the
// window's edge), and what still does not fit is set in the largest smaller
// size (in half points) at which the whole text fits the room that the
// control's style leaves for it, never below 9 points (a caption asked
// smaller is set at 9): a form whose caption cannot fit so is a layout
// fault, mended in its form. Buttons keep their size: they stand in rows.
// The captions of one row (a strip: controls of the same top and height and
// the same font asked, as a row of buttons or of radio buttons) show in one
// size, the largest at which each of them fits.
#include "gui_internal.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace kova::gui {

namespace {

constexpr const char* kAskedFont = "kovaAskedFont";
constexpr const char* kFormWidth = "kovaFormWidth";
constexpr const char* kFittedPoints = "kovaFittedPoints";  // the size the control's own text fits at
constexpr double kSmallestPoints = 9.0;
constexpr int kGap = 4;  // free pixels kept before the next control

QString control_text(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

QRect button_contents(const QAbstractButton* b, QStyle::SubElement element)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    return b->style()->subElementRect(element, &opt, b);
}

// The widest the control may grow: to the next control to its right that
// shares some of its rows (shown or not: it may be shown later), or to the
// client area's edge.
int free_width(const QWidget* w, int form_width)
{
    QRect r(w->x(), w->y(), form_width, w->height());
    int right = w->parentWidget()->width();
    for (const QObject* o : w->parentWidget()->children()) {
        auto* other = qobject_cast<const QWidget*>(o);
        if (!other || other == w || other->isWindow()) continue;
        QRect g = other->geometry();
        bool beside = g.top() < r.bottom() + 1 && r.top() < g.bottom() + 1 && g.left() >= r.right() + 1;
        if (beside) right = std::min(right, g.left() - kGap);
    }
    return std::max(form_width, right - w->x());
}

// The fixed-pitch font at the even pixel size nearest to its size in
// points: a half-width character then takes exactly half the width of a
// full-width one, and the columns and box drawing of a result table line up
// (at 14 points, 18.67 pixels, the two widths round apart). Other fonts stay
// as asked.
QFont whole_cell_font(QFont font, int dpi)
{
    if (font.family() != font_family("ＭＳ ゴシック") || font.pointSizeF() <= 0) return font;
    double pixels = font.pointSizeF() * dpi / 72.0;
    font.setPixelSize(std::max(2, 2 * static_cast<int>(std::lround(pixels / 2))));
    return font;
}

// Whether two captioned controls stand in one strip: the same top and
// height, and the same font asked.
bool one_strip(const QWidget* a, const QWidget* b)
{
    return has_caption(a) && has_caption(b) && a->y() == b->y() && a->height() == b->height() &&
           a->property(kAskedFont) == b->property(kAskedFont);
}

// The captioned controls of w's strip, w among them.
std::vector<QWidget*> strip_of(const QWidget* w)
{
    std::vector<QWidget*> strip;
    for (QObject* o : w->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(o);
        if (other && one_strip(w, other) && other->property(kFittedPoints).isValid()) strip.push_back(other);
    }
    return strip;
}

// Every caption of the strip in the smallest size that one of them needs
// (`points`, w's own, is a size in points: so are those of its strip, whose
// font asked is the same).
void level_strip(const QWidget* w, double points)
{
    std::vector<QWidget*> strip = strip_of(w);
    for (const QWidget* b : strip) points = std::min(points, b->property(kFittedPoints).toDouble());
    for (QWidget* b : strip) {
        QFont own = b->property(kAskedFont).value<QFont>();
        own.setPointSizeF(points);
        if (b->font() != own) b->setFont(own);
    }
}

}  // namespace

bool has_caption(const QWidget* w) { return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w); }

int text_room(const QWidget* w)
{
    if (auto* b = qobject_cast<const QPushButton*>(w)) return button_contents(b, QStyle::SE_PushButtonContents).width();
    if (auto* r = qobject_cast<const QRadioButton*>(w)) return button_contents(r, QStyle::SE_RadioButtonContents).width();
    if (auto* c = qobject_cast<const QCheckBox*>(w)) return button_contents(c, QStyle::SE_CheckBoxContents).width();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->contentsRect().width() - std::max(0, l->indent());
    return w->width();
}

double text_width(const QWidget* w, const QFont& font)
{
    QString text = control_text(w);
    if (text.isEmpty()) return 0;
    // Buttons show "&x" as an underlined x; labels show the text as it is.
    int flags = qobject_cast<const QAbstractButton*>(w) ? Qt::TextShowMnemonic : 0;
    return QFontMetricsF(font).size(flags, text).width();
}

void set_control_font(QWidget* w, const QFont& asked)
{
    w->setProperty(kAskedFont, asked);
    // A text box has no caption to fit: it shows its text in the font asked,
    // the fixed-pitch one in whole cells.
    if (!has_caption(w)) {
        w->setFont(whole_cell_font(asked, w->logicalDpiY()));
        return;
    }
    fit_control_text(w);
}

void fit_control_text(QWidget* w)
{
    if (!has_caption(w)) return;
    QVariant asked = w->property(kAskedFont);
    QFont font = asked.isValid() ? asked.value<QFont>() : w->font();
    if (!asked.isValid()) w->setProperty(kAskedFont, font);
    // The width the form gave, then as much more as the text needs and the
    // free space allows.
    QVariant given = w->property(kFormWidth);
    int form_width = given.isValid() ? given.toInt() : w->width();
    if (!given.isValid()) w->setProperty(kFormWidth, form_width);
    int width = form_width;
    if (!qobject_cast<const QPushButton*>(w)) {
        if (w->width() != form_width) w->resize(form_width, w->height());
        double short_by = text_width(w, font) - text_room(w);
        if (short_by > 0) width = std::min(free_width(w, form_width), form_width + static_cast<int>(std::ceil(short_by)));
    }
    if (w->width() != width) w->resize(width, w->height());
    double room = text_room(w);
    double points = font.pointSizeF();
    if (points > 0 && points < kSmallestPoints) font.setPointSizeF(points = kSmallestPoints);
    while (points - 0.5 >= kSmallestPoints && text_width(w, font) > room) {
        points -= 0.5;
        font.setPointSizeF(points);
    }
    w->setProperty(kFittedPoints, points);
    if (points > 0) return level_strip(w, points);
    if (w->font() != font) w->setFont(font);
}

std::vector<std::string> layout_faults(Form::Impl* impl)
{
    std::vector<std::string> faults;
    QRect client = impl->canvas->rect();
    std::vector<std::pair<std::string, QWidget*>> shown;
    for (const auto& [name, w] : impl->controls)
        if (w->isVisibleTo(impl->window)) shown.emplace_back(control_name(impl->form_name, name), w);
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& [name, w] = shown[i];
        QRect r = w->geometry();
        if (!client.contains(r))
            faults.push_back("layout " + name + " leaves the window: " + std::to_string(r.x()) + "," + std::to_string(r.y()) +
                             " " + std::to_string(r.width()) + "x" + std::to_string(r.height()) + " in " +
                             std::to_string(client.width()) + "x" + std::to_string(client.height()));
        double wide = text_width(w, w->font());
        if (has_caption(w) && wide > text_room(w))
            faults.push_back("layout " + name + " text " + std::to_string(static_cast<int>(std::ceil(wide))) +
                             " px wide in " + std::to_string(text_room(w)));
        if (has_caption(w) && !control_text(w).isEmpty() && w->font().pointSizeF() < kSmallestPoints)
            faults.push_back("layout " + name + " text in " + std::to_string(w->font().pointSizeF()).substr(0, 3) +
                             " points");
        for (size_t k = i + 1; k < shown.size(); ++k) {
            QWidget* other = shown[k].second;
            if (r.intersects(other->geometry())) faults.push_back("layout " + name + " over " + shown[k].first);
            const bool one_row = one_strip(w, other) && !control_text(w).isEmpty() && !control_text(other).isEmpty();
            if (one_row && other->font().pointSizeF() != w->font().pointSizeF())
                faults.push_back("layout " + name + " and " + shown[k].first + " of one row in two sizes");
        }
    }
    return faults;
}

}  // namespace kova::gui
