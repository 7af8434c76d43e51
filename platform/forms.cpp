#include "forms.h"

#include "dialogs.h"
#include "files.h"
#include "folders.h"
#include "gui_internal.h"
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
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <deque>
#include <memory>

namespace kova {

namespace gui {

namespace {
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
    if (chosen_palette() == Palette::StandardSilverGrey && (i == 7 || i == 8)) i = 15 - i;
    return QColor(table[i]);
}
}  // namespace

Palette palette() { return chosen_palette(); }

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
    if (name.find("Ｐ") != std::string_view::npos) return "IPAPGothic";
    return "IPAGothic";
}

Qt::PenStyle qt_pen_style(PenStyle style)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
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

namespace {

struct App {
    // Never destroyed: the window system's own statics go first at exit.
    QApplication* qt = nullptr;
    std::map<std::string, std::unique_ptr<Form>> forms;

    // The windows stay at exit: the window system's own statics may already
    // be gone when this object is destroyed.
    ~App()
    {
        for (auto& entry : forms) entry.second.release();
    }
    std::map<std::string, std::function<void()>> handlers;
    std::map<std::string, std::function<bool()>> close_handlers;
    std::map<Mouse, std::function<void(int, int)>> mouse_handlers;
    std::map<Mouse, bool> traps;
    std::deque<std::string> keys;
    int mouse_x = 0, mouse_y = 0;
    bool hidden_start = false;
    bool start_beneath = false;  // display mode kBeneath
    QJsonObject resources;
};

App& app()
{
    static App a;
    return a;
}

std::string to_std(const QString& s) { return s.toStdString(); }
QString to_q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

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

int json_int(const QJsonObject& o, const char* key, int def)
{
    return o.contains(key) ? o.value(key).toInt(def) : def;
}

QColor json_color(const QJsonValue& v, const QColor& def)
{
    if (!v.isArray()) return def;
    QJsonArray a = v.toArray();
    return QColor(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt());
}

void set_widget_colors(QWidget* w, const QColor& fore, const QColor& back)
{
    QPalette p = w->palette();
    if (fore.isValid()) {
        p.setColor(QPalette::WindowText, fore);
        p.setColor(QPalette::ButtonText, fore);
        p.setColor(QPalette::Text, fore);
    }
    if (back.isValid()) {
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::Button, back);
        p.setColor(QPalette::Base, back);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

void load_resources()
{
    QFile f(":/kova/forms.json");
    if (!f.open(QIODevice::ReadOnly)) return;
    app().resources = QJsonDocument::fromJson(f.readAll()).object();
}

}  // namespace

void gui::use_forms(const std::string& json_path)
{
    QFile f(QString::fromStdString(json_path));
    if (!f.open(QIODevice::ReadOnly)) raise_error(kFileNotFound, json_path);
    app().resources = QJsonDocument::fromJson(f.readAll()).object();
}

std::vector<std::string> gui::form_names()
{
    std::vector<std::string> names;
    for (const QString& key : app().resources.keys()) names.push_back(key.toStdString());
    return names;
}

namespace {

void add_menu(Form::Impl* impl, QMenu* parent_menu, QMenuBar* bar, const QJsonArray& items, const std::string& parent)
{
    for (const QJsonValue& v : items) {
        QJsonObject o = v.toObject();
        if (o.value("separator").toBool()) {
            if (parent_menu) parent_menu->addSeparator();
            continue;
        }
        std::string name = to_std(o.value("name").toString());
        QString caption = o.value("caption").toString();
        QAction* action;
        if (o.contains("items")) {
            QMenu* menu = parent_menu ? parent_menu->addMenu(caption) : bar->addMenu(caption);
            action = menu->menuAction();
            add_menu(impl, menu, bar, o.value("items").toArray(), name);
        } else {
            action = parent_menu ? parent_menu->addAction(caption) : bar->addAction(caption);
            if (o.contains("shortcut")) action->setShortcut(QKeySequence(o.value("shortcut").toString()));
            // Only an item with a check state shows a check box; the program
            // may give one a check mark later.
            if (o.contains("checked")) {
                action->setCheckable(true);
                action->setChecked(o.value("checked").toBool());
            }
            QObject::connect(action, &QAction::triggered, [action, name](bool checked) {
                if (action->isCheckable()) action->setChecked(!checked);  // the program sets check marks itself
                gui::fire(name + "_ON");
            });
        }
        action->setEnabled(o.value("enabled").toBool(true));
        impl->actions[name] = action;
        if (!parent.empty()) impl->parents[name] = parent;
    }
}

QWidget* make_control(Form::Impl* impl, const std::string& form_name, const QJsonObject& o)
{
    std::string type = to_std(o.value("type").toString());
    std::string name = to_std(o.value("name").toString());
    QString caption = o.value("caption").toString();
    QWidget* parent = impl->canvas;
    QWidget* w = nullptr;
    std::string event = (form_name == "MAINFORM" ? "" : form_name + ".") + name + "_ON";
    if (type == "button") {
        auto* b = new QPushButton(caption, parent);
        QObject::connect(b, &QPushButton::clicked, [event] { gui::fire(event); });
        w = b;
    } else if (type == "radio") {
        auto* r = new QRadioButton(caption, parent);
        r->setAutoExclusive(false);
        QObject::connect(r, &QRadioButton::clicked, [r, event] {
            r->setChecked(true);
            gui::fire(event);
        });
        w = r;
    } else if (type == "check") {
        auto* c = new QCheckBox(caption, parent);
        QObject::connect(c, &QCheckBox::clicked, [event] { gui::fire(event); });
        w = c;
    } else if (type == "edit") {
        auto* e = new QPlainTextEdit(parent);
        e->setReadOnly(o.value("readonly").toBool());
        e->setLineWrapMode(o.value("wrap").toBool() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        e->setVerticalScrollBarPolicy(o.value("scroll").toBool(true) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        e->setPlainText(caption);
        QObject::connect(e, &QPlainTextEdit::textChanged, [event = event.substr(0, event.size() - 3) + "_CHANGE"] {
            gui::fire(event);
        });
        w = e;
    } else {
        auto* l = new QLabel(caption, parent);
        if (o.value("align").toString() == "center") l->setAlignment(Qt::AlignCenter);
        w = l;
    }
    if (type != "edit") w->setFocusPolicy(Qt::NoFocus);
    w->setGeometry(json_int(o, "x", 0), json_int(o, "y", 0), json_int(o, "w", 48), json_int(o, "h", 24));
    if (o.contains("font")) {
        QJsonArray f = o.value("font").toArray();
        gui::set_control_font(w, gui::point_font(to_std(f.at(0).toString()), f.at(1).toInt(9), f.at(2).toBool(false)));
    } else {
        gui::fit_control_text(w);
    }
    set_widget_colors(w, json_color(o.value("fore"), QColor()), json_color(o.value("back"), QColor()));
    w->setVisible(o.value("visible").toBool(true));
    w->setEnabled(o.value("enabled").toBool(true));
    impl->controls[name] = w;
    impl->control_order.push_back(name);
    return w;
}

// The visible form that a script line's control or menu item lives on.
Form::Impl* find_form_with(const std::string& what, bool menu, std::string& local)
{
    std::string form_name = "MAINFORM";
    local = what;
    size_t dot = what.find('.');
    if (dot != std::string::npos) {
        form_name = what.substr(0, dot);
        local = what.substr(dot + 1);
    }
    auto it = app().forms.find(form_name);
    if (it == app().forms.end()) return nullptr;
    Form::Impl* impl = it->second->impl();
    if (menu ? !impl->actions.count(local) : !impl->controls.count(local)) return nullptr;
    return impl;
}

bool menu_usable(Form::Impl* impl, const std::string& item)
{
    for (std::string n = item; !n.empty();) {
        if (!impl->actions.at(n)->isEnabled()) return false;
        auto p = impl->parents.find(n);
        n = p == impl->parents.end() ? "" : p->second;
    }
    return true;
}

std::string unescape(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[++i];
            out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

void queue_script_key(const std::string& arg)
{
    static const std::map<std::string, std::string> named = {
        {"ENTER", "\r"},          {"ESC", std::string(1, char(27))},  {"BS", std::string(1, char(8))},
        {"DEL", std::string(1, char(127))}, {"RIGHT", std::string(1, char(28))}, {"LEFT", std::string(1, char(29))},
        {"UP", std::string(1, char(30))},   {"DOWN", std::string(1, char(31))},  {"SPACE", " "},
        {"CTRL-P", std::string(1, char(16))}};
    auto it = named.find(arg);
    if (it != named.end())
        app().keys.push_back(it->second);
    else
        app().keys.push_back(arg);
}

void queue_text(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        app().keys.push_back(text.substr(i, len));
        i += len;
    }
}

// "edit CONTROL TEXT": the user replaces the text of an editable edit box
// ("\n" for a line end); the box's change event follows.
void type_into_edit(const script::Event& e)
{
    std::string local;
    size_t space = e.arg.find(' ');
    std::string name = e.arg.substr(0, space);
    Form::Impl* impl = find_form_with(name, false, local);
    auto* edit = impl ? qobject_cast<QPlainTextEdit*>(impl->controls.at(local)) : nullptr;
    if (!edit) script::fail("line " + std::to_string(e.line) + ": no edit box " + name);
    if (!edit->isVisibleTo(impl->window) || !edit->isEnabled() || edit->isReadOnly())
        script::fail("line " + std::to_string(e.line) + ": " + name + " is hidden, disabled or read-only");
    edit->setPlainText(to_q(unescape(space == std::string::npos ? "" : e.arg.substr(space + 1))));
}

// Takes one script event that a polling loop can receive.
void take_script_event()
{
    gui::trace_screens();
    script::Event e = script::next({"key", "type", "line", "idle", "click", "menu", "mouse", "edit", "close", "clipboard"},
                                   "a key or an event");
    std::string local;
    if (e.command == "key") {
        queue_script_key(e.arg);
    } else if (e.command == "type") {
        queue_text(e.arg);
    } else if (e.command == "line") {
        queue_text(e.arg);
        app().keys.push_back("\r");
    } else if (e.command == "click") {
        Form::Impl* impl = find_form_with(e.arg, false, local);
        if (!impl) script::fail("line " + std::to_string(e.line) + ": no control " + e.arg);
        QWidget* w = impl->controls.at(local);
        if (!w->isVisibleTo(impl->window) || !w->isEnabled())
            script::fail("line " + std::to_string(e.line) + ": " + e.arg + " is hidden or disabled");
        std::string form_name = e.arg.find('.') == std::string::npos ? "" : e.arg.substr(0, e.arg.find('.') + 1);
        if (auto* r = qobject_cast<QRadioButton*>(w)) r->setChecked(true);
        if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(!c->isChecked());
        gui::fire(form_name + local + "_ON");
    } else if (e.command == "menu") {
        Form::Impl* impl = find_form_with(e.arg, true, local);
        if (!impl) script::fail("line " + std::to_string(e.line) + ": no menu item " + e.arg);
        if (!menu_usable(impl, local)) script::fail("line " + std::to_string(e.line) + ": menu item " + e.arg + " is disabled");
        gui::fire(local + "_ON");
    } else if (e.command == "mouse") {
        char kind[16] = {};
        int x = 0, y = 0;
        if (std::sscanf(e.arg.c_str(), "%15s %d %d", kind, &x, &y) != 3)
            script::fail("line " + std::to_string(e.line) + ": mouse needs a button and x y");
        std::string k = kind;
        app().mouse_x = x;
        app().mouse_y = y;
        if (k == "move") return;  // the pointer alone; the program reads where it is
        std::vector<Mouse> fired;
        if (k == "left" || k == "double") fired.push_back(Mouse::Left);
        if (k == "right") fired.push_back(Mouse::Right);
        if (k == "middle") fired.push_back(Mouse::Middle);
        if (k == "double") fired.push_back(Mouse::DoubleLeft);
        bool any = false;
        for (Mouse m : fired) {
            if (!app().traps[m]) continue;
            any = true;
            if (auto h = app().mouse_handlers.find(m); h != app().mouse_handlers.end()) h->second(x, y);
        }
        if (!any) script::fail("line " + std::to_string(e.line) + ": no mouse trap is on for " + k);
    } else if (e.command == "edit") {
        type_into_edit(e);
    } else if (e.command == "close") {
        if (gui::query_close("MAINFORM")) end_program_now();
    } else if (e.command == "clipboard") {
        QGuiApplication::clipboard()->setText(to_q(unescape(e.arg)));
    }
}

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

}  // namespace

// ---- the program's frame --------------------------------------------------

void program_start(int argc, char** argv)
{
    set_command_line(argc, argv);
    const std::string work_folder_fault = enter_work_folder();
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
    // The transcript keeps what a program showed last before it chains or
    // ends, also when it never waited for input (the start-up splash).
    set_end_hook([] { gui::trace_screens(); });
    trace_line("start \"" + command_text() + "\"");
    if (!work_folder_fault.empty()) end_without_work_folder(work_folder_fault);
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
        app().start_beneath = false;  // later shows are the user's own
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

void Control::set_ime_mode(int mode)
{
    QWidget* w = widget_of(form_, name_);
    w->setAttribute(Qt::WA_InputMethodEnabled, mode == 4);
}

}  // namespace kova
