// Forms and menus built from the program's resources (a JSON file embedded
// as :/kova/forms.json): the form's controls with their places, fonts and
// colours, and its menu bar.
#include "form_state.h"

#include "runtime_error.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kova::gui {

namespace {

// Turns the resource object of a form into live Qt widgets. The parsed JSON sits in
// app().resources with one key per form name, so it must be loaded before a Form is constructed;
// the Form constructor looks up its own name there and passes the parts to add_menu and
// make_control. Both record what they build by name in Form::Impl, where later calls on menu items
// and controls find it. What the user does comes back through gui::fire under an event name made
// from the item's name.
QColor json_color(const QJsonValue& v, const QColor& def)
{
    if (!v.isArray()) return def;
    QJsonArray a = v.toArray();
    return QColor(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt());
}

}  // namespace

// A key that is present but holds no whole number, such as "12" in quotes or 1.5, gives def as
// well.
int json_int(const QJsonObject& o, const char* key, int def)
{
    return o.contains(key) ? o.value(key).toInt(def) : def;
}

// An invalid colour leaves its side of the palette as it was, so a caller can change only one of
// the two.
void set_widget_colors(QWidget* w, const QColor& fore, const QColor& back)
{
    QPalette p = w->palette();
    if (fore.isValid()) {
        // Labels, buttons and edit boxes draw their text from different palette roles, so all
        // three are set.
        p.setColor(QPalette::WindowText, fore);
        p.setColor(QPalette::ButtonText, fore);
        p.setColor(QPalette::Text, fore);
    }
    if (back.isValid()) {
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::Button, back);
        p.setColor(QPalette::Base, back);
        // Without this a label would not paint its background colour.
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// A failure is silent here and leaves no forms; it surfaces when the Form constructor finds no
// entry for its name.
void load_resources()
{
    QFile f(":/kova/forms.json");
    if (!f.open(QIODevice::ReadOnly)) return;
    app().resources = QJsonDocument::fromJson(f.readAll()).object();
}

// Replaces the whole set of forms; those already constructed keep their widgets. Malformed JSON
// gives an empty set, not an error.
void use_forms(const std::string& json_path)
{
    QFile f(QString::fromStdString(json_path));
    if (!f.open(QIODevice::ReadOnly)) raise_error(kFileNotFound, json_path);
    app().resources = QJsonDocument::fromJson(f.readAll()).object();
}

std::vector<std::string> form_names()
{
    std::vector<std::string> names;
    for (const QString& key : app().resources.keys()) names.push_back(key.toStdString());
    return names;
}

// Calls itself for submenus. A null parent_menu means the top level, where entries go on the bar,
// separators are skipped and parent is empty.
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
            // A submenu is recorded by its own action, so it can be enabled or renamed by name
            // like a plain item.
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
                // Qt has already flipped the mark when this runs: a click on a marked item arrives
                // with checked false, and !checked puts the mark back.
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
    // Control OK gives "OK_ON" on MAINFORM but "SUB.OK_ON" on a form SUB.
    std::string event = (form_name == "MAINFORM" ? "" : form_name + ".") + name + "_ON";
    if (type == "button") {
        auto* b = new QPushButton(caption, parent);
        QObject::connect(b, &QPushButton::clicked, [event] { gui::fire(event); });
        w = b;
    } else if (type == "radio") {
        auto* r = new QRadioButton(caption, parent);
        // All controls share the canvas as parent, so Qt would otherwise treat every radio button
        // of the form as one group.
        r->setAutoExclusive(false);
        QObject::connect(r, &QRadioButton::clicked, [r, event] {
            // Without auto-exclusion a second click would switch the button off; it stays on, and
            // the others are left for the handler to clear.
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
        // Cuts the three characters of "_ON", so "MEMO_ON" becomes "MEMO_CHANGE". Connected after
        // the first text is set, which therefore fires no event.
        QObject::connect(e, &QPlainTextEdit::textChanged, [event = event.substr(0, event.size() - 3) + "_CHANGE"] {
            gui::fire(event);
        });
        w = e;
    } else {
        // Any other type, also a missing one, becomes a label.
        auto* l = new QLabel(caption, parent);
        if (o.value("align").toString() == "center") l->setAlignment(Qt::AlignCenter);
        w = l;
    }
    // A click on anything but an edit box leaves the keyboard focus where it was.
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
    // The canvas owns the widget; this map only refers to it. control_order keeps the order of
    // creation for the transcript, which the sorted map would lose.
    impl->controls[name] = w;
    impl->control_order.push_back(name);
    return w;
}

}  // namespace kova::gui
