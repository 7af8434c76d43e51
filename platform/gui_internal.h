// Internals of the form layer shared by its source files (Qt types). No
// program includes this header.
#pragma once

#include "forms.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QPen>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

class QAction;
class QPlainTextEdit;
class QPrinter;
class QPainter;

namespace kova::gui {

// The one waiting loop: runs the pending window events; when there are
// none, blocks in the event loop until one arrives, `fd` (when >= 0)
// becomes readable, or `ms` milliseconds have passed. Returns the
// milliseconds spent.
int wait_for_events(int ms, int fd = -1);

// The two 16-colour tables: F for text, B for text backgrounds and drawing;
// with a Standard palette both are that palette.
Palette palette();
QColor f_color(int index);
QColor b_color(int index);

// Maps the package's font names to installed ones: "ＭＳ ゴシック" and
// "FixedSys" to IPAGothic, "ＭＳ Ｐゴシック" to IPAPGothic.
QString font_family(std::string_view name);
Qt::PenStyle qt_pen_style(PenStyle style);
QFont point_font(std::string_view name, int points, bool bold = false);
QFont pixel_font(std::string_view name, int pixels, bool bold = false);

struct Cell {
    std::string text;      // one character ("" for the second half of a wide one)
    bool wide = false;
    QColor glyph, back;
    bool opaque = false;
};

class Canvas;

}  // namespace kova::gui

struct kova::Form::Impl {
    std::string form_name;
    QMainWindow* window = nullptr;
    gui::Canvas* canvas = nullptr;
    std::map<std::string, QWidget*> controls;
    std::vector<std::string> control_order;  // as the resource lists them
    std::string traced_controls;             // the caption and controls last written to the transcript
    bool drawn = false;                      // drawing written to the transcript since the last clear
    std::map<std::string, QAction*> actions;
    std::map<std::string, std::string> parents;  // menu item -> its popup
    std::map<std::string, bool> edit_crlf;        // edit boxes whose text came with CR LF
    bool shown = false;
    bool screen_dirty = true;
    bool centred = false;  // placed at the centre of the main form when shown

    // Text screen.
    int cell_w = 8, cell_h = 18, glyph_px = 16;
    int cols = 80, rows = 25;
    std::vector<std::vector<gui::Cell>> cells;
    int cur_row = 0, cur_col = 0;
    int scroll_top = 0, scroll_bottom = 24;
    QColor glyph_color, back_color;
    bool back_opaque = false;
    int bg_index = 15;
    int cls_bg = 15;  // the background the screen was last cleared with
    QFont text_font;

    // Drawing.
    QImage image;
    QPen pen;
    QFont draw_font;

    void blank_cells();
    void put_char(const std::string& ch, int width);
    void new_line();
    void paint(QPainter& p) const;
    QImage render() const;
};

namespace kova::gui {

class Canvas : public QWidget {
public:
    Canvas(kova::Form::Impl* impl, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    kova::Form::Impl* impl_;
};

// The printer object of the print dialog, and what was chosen there: a
// printer queue, or a PDF file (its path).
QPrinter& dialog_printer();
// Readies the dialog's printer before it is shown: a PDF file at
// KOVA_PRINT_TO when that is set; with no printer installed, Results.pdf in
// the work folder unless a file was chosen before.
void prepare_dialog_printer();
void remember_dialog_choice();
struct DialogChoice {
    std::string queue, file;
};
DialogChoice dialog_choice_made();

// Once a modal dialog closes, the window and control that had the keyboard
// when it opened get it back (installed once at the program's start).
void return_focus_after_dialogs();

// Gives a text field the input-method hints of a mode of the run time
// (input_method.h).
void apply_ime_mode(QWidget* field, int mode);
// The input-method mode of the main form.
int ime_mode();

// Gives the keyboard to a shown window: Qt's activation, and on X the
// input focus at the server's current time (keyboard_focus.cpp).
void take_keyboard(QWidget* window);
// Whether a window manager draws title bars (always true off X). Checked
// once, at the first call.
bool window_manager_running();

// Runs the handler of an event name when one is registered.
void fire(const std::string& event);
// Writes the captions, visible controls and text screens of the shown forms
// to the transcript where they changed since they were last written.
void trace_screens();
void trace_form(Form& f);
// A control as scripts and the transcript name it: "BUTTON1" on the main
// form, "FORM2.BUTTON1" on another.
std::string control_name(const std::string& form, const std::string& control);
// The edit box's text length in Shift-JIS bytes, its line ends as the
// program gave them.
int edit_bytes(Form::Impl* impl, const std::string& name, QPlainTextEdit* e);
// A drawing operation on a form: "draw FORM head: item item ...".
void trace_draw(Form::Impl* impl, const std::string& head, const std::string& item);
std::string pen_text(const QPen& pen);  // "solid1", "dot2", ...
std::string point_text(double x, double y);  // "x,y"
// The main form's close request: true when the window may close.
bool query_close(const std::string& form);

// Under a script, "clipboard" lines that come next for this program are put
// on the clipboard before the program looks at it, so that a program that
// reads the clipboard before its first wait for input finds the text.
void take_scripted_clipboard();
QWidget* main_window();

// Takes the forms of a resource file other than the program's own, and the
// names of the forms it holds (for checks over the forms of every program).
void use_forms(const std::string& json_path);
std::vector<std::string> form_names();

// Captions that fit (control_fit.cpp). A control with a caption is set in
// the font asked for (by its form or its program), or in the largest smaller
// size at which its text fits its room.
bool has_caption(const QWidget* w);
// The width that the control's style leaves for its text, in pixels.
int text_room(const QWidget* w);
// The width of the control's text in `font`, its widest line.
double text_width(const QWidget* w, const QFont& font);
void set_control_font(QWidget* w, const QFont& asked);
// Fits the control's present text into its room (after a caption change).
void fit_control_text(QWidget* w);
// What a person would see amiss among the visible controls of a form: a
// control that leaves the client area, a text wider than its control, a
// control over another. One line each, "layout ...".
std::vector<std::string> layout_faults(Form::Impl* impl);

}  // namespace kova::gui
