#include "forms.h"

#include "dialogs.h"
#include "files.h"
#include "folders.h"
#include "form_state.h"
#include "gui_internal.h"
#include "input_method.h"
#include "program_hooks.h"
#include "programs.h"
#include "runtime_error.h"
#include "script.h"
#include "text.h"
#include "trace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QThread>
#include <QTranslator>
#include <QElapsedTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <deque>
#include <memory>

namespace kova {

namespace gui {

App& app()
{
    static App a;
    return a;
}

}  // namespace gui

using gui::add_menu;
using gui::app;
using gui::json_int;
using gui::load_resources;
using gui::make_control;
using gui::set_widget_colors;
using gui::take_script_event;
using gui::to_q;
using gui::to_std;
using gui::unescape;

namespace {

// Keys as the programs read them.
std::string key_text(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Right: return std::string(1, char(28));
    case Qt::Key_Left: return std::string(1, char(29));
    case Qt::Key_Up: return std::string(1, char(30));
    case Qt::Key_Down: return std::string(1, char(31));
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Escape: return std::string(1, char(27));
    case Qt::Key_Backspace: return std::string(1, char(8));
    case Qt::Key_Delete: return std::string(1, char(127));
    default: return to_std(e->text());
    }
}

class Window : public QMainWindow {
public:
    explicit Window(std::string form) : form_(std::move(form)) {}

protected:
    // A program started beneath the others stays there until the user first
    // comes to its window.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && form_ == "MAINFORM" && app().start_beneath) {
            app().start_beneath = false;
            setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
        return QMainWindow::event(e);
    }

    void closeEvent(QCloseEvent* e) override
    {
        if (gui::query_close(form_)) {
            e->accept();
            if (form_ == "MAINFORM") end_program_now();
        } else {
            e->ignore();
        }
    }

private:
    std::string form_;
};

// A widget that the user types text into.
bool types_text(const QWidget* w)
{
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(w) != nullptr;
}

// Takes the keys typed into the program's own forms for its polling loops.
// Every other window (a dialog, a message box, the input box, an open menu)
// and an editable text field on a form get their keys as usual, so nothing
// typed there is replayed later as a command.
class KeyFilter : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !dynamic_cast<Window*>(w->window())) return false;
        if (types_text(w) || types_text(QApplication::focusWidget())) return false;
        std::string k = key_text(static_cast<QKeyEvent*>(ev));
        if (k.empty()) return false;
        app().keys.push_back(k);
        return true;
    }
};

// Qt's own dialogs (files, printing, input, messages) speak Japanese, as
// every other word of the package does, whatever the user's locale. Without
// the distribution's Qt translations they stay in English.
void load_qt_translations()
{
    auto* qt_words = new QTranslator(QCoreApplication::instance());
    if (qt_words->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt_words);
    else
        delete qt_words;
}

// A program whose work folder cannot be used ends before anything else:
// the reason on stderr and in a message box, then a failing exit code.
[[noreturn]] void end_without_work_folder(const std::string& fault)
{
    std::fprintf(stderr, "%s: no work folder: %s\n", program_name().c_str(), fault.c_str());
    std::fflush(stderr);
    message_box("作業フォルダが使えないため、終了します。\n" + fault +
                    "\n(書き込めるフォルダを環境変数 KOVA_HOME で指定して下さい)",
                Buttons::Ok, Icon::Stop, "KOVA");
    trace_flush();
    std::fflush(nullptr);
    std::_Exit(kNoWorkFolderExit);
}

// A program started beside another run in the same work folder ends before
// it touches a work file, and says which folder and what to do.
[[noreturn]] void end_beside_other_run(const std::string& folder)
{
    std::fprintf(stderr, "%s: the work folder %s is in use by another run of KOVA\n", program_name().c_str(),
                 folder.c_str());
    std::fflush(stderr);
    message_box("作業フォルダ " + folder +
                    " は、別に起動された KOVA のプログラムが使用中です。\n"
                    "そちらを終了してから起動するか、環境変数 KOVA_HOME で別のフォルダを指定して下さい",
                Buttons::Ok, Icon::Stop, "KOVA");
    trace_flush();
    std::fflush(nullptr);
    std::_Exit(kWorkFolderInUseExit);
}

// A work folder that other users may write into is left for the per-user
// folder; the user is told once, by the program that made the change.
void tell_work_folder_note(const std::string& note)
{
    std::fprintf(stderr, "%s: work folder not used: %s; using %s\n", program_name().c_str(), note.c_str(),
                 std::filesystem::current_path().c_str());
    std::fflush(stderr);
    message_box("他のユーザーが書き込めるフォルダは作業フォルダに使いません。\n" + note + "\n作業フォルダ " +
                    std::filesystem::current_path().string() + " を使います",
                Buttons::Ok, Icon::Exclamation, "KOVA");
}

}  // namespace

// ---- the program's frame --------------------------------------------------

void program_start(int argc, char** argv)
{
    set_command_line(argc, argv);
    std::string work_folder_fault = enter_work_folder();
    // The hold is taken before any work file is touched.
    bool folder_in_use = false;
    if (work_folder_fault.empty()) work_folder_fault = hold_work_folder(&folder_in_use);
    if (script::active() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        // The window system wants a private runtime folder; make the one it
        // would choose itself, without its warning.
        std::string dir = private_runtime_folder();
        if (!dir.empty()) setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    static int qt_argc = 1;
    static char* qt_argv[] = {argv[0], nullptr};
    app().qt = new QApplication(qt_argc, qt_argv);
    // The window system takes the user's locale; numbers in files, masks and
    // the routine libraries must keep the point as their decimal sign.
    std::setlocale(LC_NUMERIC, "C");
    load_qt_translations();
    gui::return_focus_after_dialogs();
    app().qt->installEventFilter(new KeyFilter);
    const char* mode = std::getenv("KOVA_WINDOW_MODE");
    app().hidden_start = mode && std::string(mode) == "0";
    app().start_beneath = mode && std::string(mode) == std::to_string(kBeneath);
    load_resources();
    // A waiting start wakes when its program ends; where the system cannot
    // tell, it looks again after a short wait. While a started program is
    // waited for, the user has the screen in view.
    set_wait_poll([](int fd) {
        gui::wait_for_events(fd >= 0 ? kLongestIdleWaitMs : 10, fd);
        mark_text_read();
    });
    // Once a program waited for has ended, the keyboard is back in the
    // caller's window, unless the caller was started beneath the window the
    // user works in.
    set_wait_end_hook([] {
        if (script::active() || app().start_beneath) return;
        gui::take_keyboard(QApplication::activeWindow() ? QApplication::activeWindow() : gui::main_window());
    });
    // The transcript keeps what a program showed last before it chains or
    // ends, also when it never waited for input (the start-up splash).
    set_end_hook([] { gui::trace_screens(); });
    trace_line("start \"" + command_text() + "\"");
    if (folder_in_use) end_beside_other_run(work_folder_fault);
    if (!work_folder_fault.empty()) end_without_work_folder(work_folder_fault);
    if (!work_folder_note().empty()) tell_work_folder_note(work_folder_note());
}

void doevents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

std::string inkey(int max_wait_ms, int* waited_ms)
{
    int waited = 0;
    if (app().keys.empty()) {
        if (script::active()) {
            doevents();
            take_script_event();
            doevents();
        } else {
            waited = gui::wait_for_events(std::clamp(max_wait_ms, 0, kLongestDutyWaitMs));
        }
    } else {
        doevents();
    }
    if (waited_ms) *waited_ms = waited;
    mark_text_read();
    if (app().keys.empty()) return "";
    std::string k = app().keys.front();
    app().keys.pop_front();
    return k;
}

void pause(int hundredths)
{
    if (script::active()) {
        // What a timed display shows reaches the transcript as at a wait.
        gui::trace_screens();
        doevents();
        return;
    }
    QElapsedTimer t;
    t.start();
    for (qint64 left; (left = hundredths * 10 - t.elapsed()) > 0;)
        gui::wait_for_events(static_cast<int>(std::min<qint64>(left, kLongestDutyWaitMs)));
}

void beep()
{
    trace_line("beep");
    if (!script::active()) QApplication::beep();
}

void play_sound(std::string_view wav)
{
    trace_line("sound " + std::string(wav));
    if (script::active() || !file_exists(wav) || program_path("wavplay").empty()) return;
    // A sound that cannot be played is no reason to stop the program.
    try {
        start_program("wavplay", native_path(wav), kHide, true);
    } catch (const RunTimeError&) {
    }
}

void on_event(std::string_view name, std::function<void()> handler) { app().handlers[std::string(name)] = std::move(handler); }

void on_close(std::string_view form, std::function<bool()> handler)
{
    app().close_handlers[std::string(form)] = std::move(handler);
}

void on_mouse(Mouse button, std::function<void(int, int)> handler) { app().mouse_handlers[button] = std::move(handler); }
void set_mouse_trap(Mouse button, bool on) { app().traps[button] = on; }
int mouse_x() { return app().mouse_x; }
int mouse_y() { return app().mouse_y; }

namespace gui {

void fire(const std::string& event)
{
    trace_line("event " + event);
    auto it = app().handlers.find(event);
    if (it != app().handlers.end()) it->second();
}

void take_scripted_clipboard()
{
    while (script::active() && script::next_is("clipboard")) {
        script::Event e = script::next({"clipboard"}, "the clipboard text");
        QGuiApplication::clipboard()->setText(to_q(unescape(e.arg)));
    }
}

bool query_close(const std::string& form)
{
    trace_line("close " + form);
    auto it = app().close_handlers.find(form + "_QUERYCLOSE");
    if (it == app().close_handlers.end()) it = app().close_handlers.find(form);
    return it == app().close_handlers.end() || !it->second();
}

QWidget* main_window()
{
    auto it = app().forms.find("MAINFORM");
    return it == app().forms.end() ? nullptr : it->second->impl()->window;
}

void trace_screens()
{
    if (!tracing()) return;
    for (auto& entry : app().forms)
        if (entry.second->impl()->shown) trace_form(*entry.second);
}

Canvas::Canvas(Form::Impl* impl, QWidget* parent) : QWidget(parent), impl_(impl)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    impl_->paint(p);
}

void Canvas::mousePressEvent(QMouseEvent* e)
{
    app().mouse_x = static_cast<int>(e->position().x());
    app().mouse_y = static_cast<int>(e->position().y());
    Mouse m = e->button() == Qt::RightButton ? Mouse::Right : e->button() == Qt::MiddleButton ? Mouse::Middle : Mouse::Left;
    if (app().traps[m])
        if (auto h = app().mouse_handlers.find(m); h != app().mouse_handlers.end()) h->second(app().mouse_x, app().mouse_y);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    app().mouse_x = static_cast<int>(e->position().x());
    app().mouse_y = static_cast<int>(e->position().y());
    if (app().traps[Mouse::DoubleLeft])
        if (auto h = app().mouse_handlers.find(Mouse::DoubleLeft); h != app().mouse_handlers.end())
            h->second(app().mouse_x, app().mouse_y);
}

void Canvas::mouseMoveEvent(QMouseEvent* e)
{
    app().mouse_x = static_cast<int>(e->position().x());
    app().mouse_y = static_cast<int>(e->position().y());
}

}  // namespace gui

// ---- forms ----------------------------------------------------------------

Form& form(std::string_view name)
{
    auto it = app().forms.find(std::string(name));
    if (it != app().forms.end()) return *it->second;
    auto f = std::make_unique<Form>(std::string(name));
    Form& ref = *f;
    app().forms.emplace(std::string(name), std::move(f));
    return ref;
}

void unload_form(std::string_view name)
{
    auto it = app().forms.find(std::string(name));
    if (it == app().forms.end()) return;
    app().forms.erase(it);
}

Form::Form(std::string name) : name_(std::move(name)), impl_(new Impl)
{
    impl_->form_name = name_;
    if (!app().qt) raise_error(kIllegalFunctionCall, "program_start was not called");
    QJsonObject o = app().resources.value(QString::fromStdString(name_)).toObject();
    if (o.isEmpty()) raise_error(kIllegalFunctionCall, "no form " + name_ + " in the program's resources");
    auto* win = new Window(name_);
    impl_->window = win;
    win->setWindowTitle(o.value("caption").toString());
    bool has_menu = o.contains("menu");
    int width = json_int(o, "width", 646), height = json_int(o, "height", 457);
    int cw = width - 6, ch = height - 25 - (has_menu ? 19 : 0);
    impl_->canvas = new gui::Canvas(impl_, win);
    impl_->canvas->setFixedSize(cw, ch);
    win->setCentralWidget(impl_->canvas);
    if (has_menu) add_menu(impl_, nullptr, win->menuBar(), o.value("menu").toArray(), "");
    std::string border = to_std(o.value("border").toString("fixed"));
    if (border == "none") win->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    win->setFixedSize(win->sizeHint());
    int left = json_int(o, "left", -1), top = json_int(o, "top", -1);
    if (left >= 0 && top >= 0) win->move(left, top);
    impl_->centred = (left < 0 || top < 0) && name_ != "MAINFORM";

    impl_->image = QImage(cw, ch, QImage::Format_RGB32);
    impl_->bg_index = impl_->cls_bg = json_int(o, "background", 15);
    impl_->image.fill(gui::b_color(impl_->bg_index));
    QJsonArray font = o.value("font").toArray();
    set_text_font(font.isEmpty() ? "FixedSys" : to_std(font.at(0).toString()), font.isEmpty() ? 18 : font.at(1).toInt(18));
    impl_->draw_font = impl_->text_font;
    impl_->pen = QPen(Qt::black);
    color(0, impl_->bg_index, 4);
    for (const QJsonValue& c : o.value("controls").toArray()) make_control(impl_, name_, c.toObject());
    // Once every control stands in its place, the room beside each is known.
    for (auto& entry : impl_->controls) gui::fit_control_text(entry.second);
}

Form::~Form()
{
    delete impl_->window;
    delete impl_;
}

void Form::show()
{
    impl_->shown = true;
    impl_->screen_dirty = true;
    if (app().hidden_start && name_ == "MAINFORM") return;
    if (script::active()) {
        // Headless: the window exists for painting and capture, never on a screen.
        impl_->window->setAttribute(Qt::WA_DontShowOnScreen, true);
    }
    if (QWidget* main = gui::main_window(); impl_->centred && main)
        impl_->window->move(main->frameGeometry().center() - impl_->window->rect().center());
    const bool beneath = app().start_beneath && name_ == "MAINFORM";
    if (beneath) impl_->window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    impl_->window->show();
    if (name_ == "MAINFORM" && impl_->window->pos() == QPoint(0, 0) && QGuiApplication::primaryScreen()) {
        QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        impl_->window->move(screen.center() - impl_->window->rect().center());
    }
    // The program's window comes up on top with the keyboard, also when no
    // window manager puts it there; one started beneath stays under the
    // window that the user works in.
    if (beneath) {
        impl_->window->lower();
    } else if (name_ == "MAINFORM" && !script::active()) {
        impl_->window->raise();
        impl_->window->activateWindow();
    }
    impl_->canvas->setFocus();
    trace_line("show " + name_);
}

void Form::hide()
{
    impl_->shown = false;
    impl_->window->hide();
}

bool Form::visible() const { return impl_->shown; }
void Form::set_caption(std::string_view text) { impl_->window->setWindowTitle(to_q(text)); }
std::string Form::caption() const { return to_std(impl_->window->windowTitle()); }

void Form::set_keep_on_top(bool on)
{
    bool was = impl_->window->isVisible();
    impl_->window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (was) impl_->window->show();
}

void Form::bring_to_front()
{
    // A program started beneath the window the user works in does not come
    // over it by itself.
    if (app().start_beneath) return;
    impl_->window->raise();
    impl_->window->activateWindow();
}

void Form::set_pointer(Pointer p)
{
    impl_->window->setCursor(p == Pointer::Hourglass ? Qt::WaitCursor : p == Pointer::Text ? Qt::IBeamCursor : Qt::ArrowCursor);
}

int Form::client_width() const { return impl_->canvas->width(); }
int Form::client_height() const { return impl_->canvas->height(); }

// ---- menus ----------------------------------------------------------------

static QAction* action_of(const Form::Impl* impl, std::string_view item)
{
    auto it = impl->actions.find(std::string(item));
    if (it == impl->actions.end()) raise_error(kIllegalFunctionCall, "no menu item " + std::string(item));
    return it->second;
}

// A menu item's state goes to the transcript when it changes.
static void trace_menu_item(std::string_view item, const char* state)
{
    trace_line("menu-item " + std::string(item) + " " + state);
}

void Form::set_menu_enabled(std::string_view item, bool on)
{
    QAction* a = action_of(impl_, item);
    if (a->isEnabled() != on) trace_menu_item(item, on ? "enabled" : "disabled");
    a->setEnabled(on);
}

bool Form::menu_enabled(std::string_view item) const { return action_of(impl_, item)->isEnabled(); }

void Form::set_menu_checked(std::string_view item, bool on)
{
    QAction* a = action_of(impl_, item);
    if (a->isChecked() != on) trace_menu_item(item, on ? "checked" : "unchecked");
    if (on) a->setCheckable(true);
    a->setChecked(on);
}

bool Form::menu_checked(std::string_view item) const { return action_of(impl_, item)->isChecked(); }
void Form::set_menu_caption(std::string_view item, std::string_view text) { action_of(impl_, item)->setText(to_q(text)); }

// ---- controls -------------------------------------------------------------

static QWidget* widget_of(Form* f, const std::string& name)
{
    auto it = f->impl()->controls.find(name);
    if (it == f->impl()->controls.end()) raise_error(kIllegalFunctionCall, "no control " + name + " on " + f->name());
    return it->second;
}

void Control::set_caption(std::string_view text)
{
    QWidget* w = widget_of(form_, name_);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(to_q(text));
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(to_q(text));
    else return set_text(text);
    gui::fit_control_text(w);
}

std::string Control::caption() const
{
    QWidget* w = widget_of(form_, name_);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return to_std(b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return to_std(l->text());
    return text();
}

void Control::set_visible(bool on)
{
    QWidget* w = widget_of(form_, name_);
    auto* e = qobject_cast<QPlainTextEdit*>(w);
    if (e && w->isVisibleTo(form_->impl()->window) != on)
        trace_line("edit " + gui::control_name(form_->name(), name_) +
                   (on ? " shown " + std::to_string(gui::edit_bytes(form_->impl(), name_, e)) + " bytes" : " hidden"));
    w->setVisible(on);
}

bool Control::visible() const { return widget_of(form_, name_)->isVisibleTo(form_->impl()->window); }
void Control::set_enabled(bool on) { widget_of(form_, name_)->setEnabled(on); }
bool Control::enabled() const { return widget_of(form_, name_)->isEnabled(); }

void Control::set_value(bool on)
{
    if (auto* b = qobject_cast<QAbstractButton*>(widget_of(form_, name_))) b->setChecked(on);
}

bool Control::value() const
{
    auto* b = qobject_cast<QAbstractButton*>(widget_of(form_, name_));
    return b && b->isChecked();
}

void Control::set_font(std::string_view name, int size, bool bold)
{
    gui::set_control_font(widget_of(form_, name_), gui::point_font(name, size, bold));
}

void Control::set_colors(int fore, int back)
{
    set_widget_colors(widget_of(form_, name_), fore >= 0 ? QColor(QRgb(fore)) : QColor(),
                      back >= 0 ? QColor(QRgb(back)) : QColor());
}

void Control::set_text(std::string_view text)
{
    auto* e = qobject_cast<QPlainTextEdit*>(widget_of(form_, name_));
    if (!e) return set_caption(text);
    std::string t(text);
    bool crlf = t.find("\r\n") != std::string::npos;
    form_->impl()->edit_crlf[name_] = crlf;
    QString q = to_q(t);
    if (crlf) q.replace("\r\n", "\n");
    // The program's own text: no change event, as for a user's edit.
    e->blockSignals(true);
    e->setPlainText(q);
    e->blockSignals(false);
    if (tracing())
        trace_text("edit " + gui::control_name(form_->name(), name_) + " text " + std::to_string(sjis_width(t)) + " bytes", t);
}

std::string Control::text() const
{
    auto* e = qobject_cast<QPlainTextEdit*>(widget_of(form_, name_));
    if (!e) return caption();
    QString q = e->toPlainText();
    if (form_->impl()->edit_crlf[name_]) q.replace("\n", "\r\n");
    return to_std(q);
}

void Control::scroll_lines(int lines)
{
    if (auto* e = qobject_cast<QPlainTextEdit*>(widget_of(form_, name_))) {
        QScrollBar* bar = e->verticalScrollBar();
        bar->setValue(std::clamp(bar->value() + lines, bar->minimum(), bar->maximum()));
    }
}

void Control::scroll_home()
{
    if (auto* e = qobject_cast<QPlainTextEdit*>(widget_of(form_, name_))) {
        e->verticalScrollBar()->setValue(0);
        e->horizontalScrollBar()->setValue(0);
        e->moveCursor(QTextCursor::Start);
    }
}

void Control::set_ime_mode(int mode) { gui::apply_ime_mode(widget_of(form_, name_), mode); }

void set_ime_mode(int mode)
{
    if (mode != app().ime_mode) trace_line("ime " + std::to_string(mode));
    app().ime_mode = mode;
}

void gui::apply_ime_mode(QWidget* field, int mode)
{
    if (mode == 0 || mode == 1) return;  // left as the user has it
    const bool japanese = mode >= 4 && mode <= 6;
    field->setAttribute(Qt::WA_InputMethodEnabled, mode != 3);
    Qt::InputMethodHints hints = field->inputMethodHints();
    hints.setFlag(Qt::ImhPreferLatin, !japanese);
    hints.setFlag(Qt::ImhNoPredictiveText, !japanese);
    field->setInputMethodHints(hints);
}

int gui::ime_mode() { return app().ime_mode; }

}  // namespace kova
