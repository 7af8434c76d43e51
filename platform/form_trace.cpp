// What the forms show, written to the transcript: at each wait for input the
// caption and the visible controls of a shown form and its text screen (each
// when it changed), the texts that programs put into edit boxes, and the
// drawing operations as they are made.
#include "gui_internal.h"
#include "text.h"
#include "trace.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cstdio>

namespace kova::gui {

namespace {

// A text in double quotes, its line ends written as \n.
std::string quoted(const QString& text)
{
    std::string out = "\"";
    for (char c : text.toStdString()) {
        if (c == '\r') continue;
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out + "\"";
}

std::string control_line(Form::Impl* impl, const std::string& name, QWidget* w)
{
    std::string line = "  control " + control_name(impl->form_name, name);
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        line += " edit " + std::to_string(edit_bytes(impl, name, e)) + " bytes";
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const char* kind = qobject_cast<QRadioButton*>(w) ? " radio " : qobject_cast<QCheckBox*>(w) ? " check " : " button ";
        line += kind + quoted(b->text());
        if (b->isCheckable()) line += b->isChecked() ? " on" : " off";
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        line += " label " + quoted(l->text());
    }
    if (!w->isEnabled()) line += " disabled";
    return line;
}

// The caption and the visible controls, when they changed since last written.
void trace_controls(Form::Impl* impl)
{
    std::vector<std::string> lines{"form " + impl->form_name + " " + quoted(impl->window->windowTitle())};
    for (const std::string& name : impl->control_order) {
        QWidget* w = impl->controls.at(name);
        if (w->isVisibleTo(impl->window)) lines.push_back(control_line(impl, name, w));
    }
    for (const std::string& fault : layout_faults(impl)) lines.push_back("  " + fault);
    std::string block;
    for (const auto& l : lines) block += l + "\n";
    if (block == impl->traced_controls) return;
    impl->traced_controls = block;
    trace_lines(lines);
}

// The text screen's rows and their colour runs, when they changed.
void trace_text_screen(Form& f)
{
    Form::Impl* impl = f.impl();
    if (!impl->screen_dirty) return;
    impl->screen_dirty = false;
    std::vector<std::string> lines{"screen " + impl->form_name};
    for (int r = 0; r < impl->rows; ++r) {
        std::string text = f.screen_row(r);
        size_t end = text.find_last_not_of(' ');
        if (end == std::string::npos) continue;
        char num[16];
        std::snprintf(num, sizeof num, "%02d|", r);
        // Colour runs: columns with the same glyph and cell colours.
        std::string runs;
        const auto& row = impl->cells[static_cast<size_t>(r)];
        auto at = [&](int c) -> const Cell& { return row[static_cast<size_t>(c)]; };
        int c = 0;
        while (c < impl->cols) {
            int start = c;
            const Cell& a = at(c);
            bool shown = false;
            while (c < impl->cols && at(c).glyph == a.glyph && at(c).back == a.back && at(c).opaque == a.opaque) {
                shown = shown || (at(c).text != " " && !at(c).text.empty());
                ++c;
            }
            if (a.opaque || shown) {
                char run[64];
                std::snprintf(run, sizeof run, " %d-%d:%s/%s", start, c - 1, a.glyph.name().toStdString().substr(1).c_str(),
                              a.opaque ? a.back.name().toStdString().substr(1).c_str() : "-");
                runs += run;
            }
        }
        lines.push_back(std::string(num) + text.substr(0, end + 1));
        lines.push_back("  |colours" + runs);
        // A row that the client area cuts off is text that nobody can read.
        if ((r + 1) * impl->cell_h > impl->canvas->height())
            lines.push_back("  layout screen row " + std::to_string(r) + " leaves the window");
    }
    trace_lines(lines);
}

}  // namespace

std::string control_name(const std::string& form, const std::string& control)
{
    return form == "MAINFORM" ? control : form + "." + control;
}

int edit_bytes(Form::Impl* impl, const std::string& name, QPlainTextEdit* e)
{
    QString q = e->toPlainText();
    if (impl->edit_crlf[name]) q.replace("\n", "\r\n");
    return sjis_width(q.toStdString());
}

void trace_form(Form& f)
{
    trace_controls(f.impl());
    trace_text_screen(f);
}

std::string pen_text(const QPen& pen)
{
    static const char* const names[] = {"", "solid", "dash", "dot", "dashdot", "dashdotdot"};
    int style = static_cast<int>(pen.style());
    return std::string(style >= 1 && style <= 5 ? names[style] : "none") + std::to_string(pen.width());
}

void trace_draw(Form::Impl* impl, const std::string& head, const std::string& item)
{
    if (!tracing()) return;
    impl->drawn = true;
    trace_item("draw " + impl->form_name + " " + head, item);
}

std::string point_text(double x, double y)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g,%g", x, y);
    return buf;
}

}  // namespace kova::gui
