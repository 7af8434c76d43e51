// The headless script driver: at each wait for input, one event of the
// script (a key, typed text, a click on a named control, a menu item, the
// mouse, an edit box's new text, closing the main form, the clipboard)
// becomes what a person at the keyboard would have done.
#include "form_state.h"

#include "programs.h"
#include "script.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cstdio>
#include <vector>

namespace kova::gui {

// A backslash and the character after it are consumed as a pair, so two backslashes and an "n"
// give one backslash and an "n", not a line end. Before any other character the backslash is
// dropped, and one at the very end of the text stays.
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

namespace {

// The visible form that a script line's control or menu item lives on.
Form::Impl* find_form_with(const std::string& what, bool menu, std::string& local)
{
    // "FORM2.BUTTON1" splits at the first dot into the form FORM2 and the local name BUTTON1; a
    // name without a dot belongs to MAINFORM. Callers may look up local in the form's map with
    // at() only after a non-null result. Whether the control is shown is left to them to check.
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

// Climbs from the item through its parents, since an item under a disabled menu cannot be chosen
// even if it is enabled itself. The climb ends at a name with no entry in parents. The item and
// each parent must be in actions, or at() throws.
bool menu_usable(Form::Impl* impl, const std::string& item)
{
    for (std::string n = item; !n.empty();) {
        if (!impl->actions.at(n)->isEnabled()) return false;
        auto p = impl->parents.find(n);
        n = p == impl->parents.end() ? "" : p->second;
    }
    return true;
}

// Special keys become one-character strings with a control code. Any other arg is queued unchanged
// as a single entry, so a multi-byte character stays one key.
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
        // The UTF-8 lead byte gives the length of the character: 0xE4 starts one of 3 bytes, which
        // is queued as one key. At the end of the text substr stops at the last byte.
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
    // A control of another kind makes the cast null and so gets the same message as an unknown
    // name.
    auto* edit = impl ? qobject_cast<QPlainTextEdit*>(impl->controls.at(local)) : nullptr;
    if (!edit) script::fail("line " + std::to_string(e.line) + ": no edit box " + name);
    // isVisibleTo asks about the box relative to its form's window, so the answer does not depend
    // on that window being on screen.
    if (!edit->isVisibleTo(impl->window) || !edit->isEnabled() || edit->isReadOnly())
        script::fail("line " + std::to_string(e.line) + ": " + name + " is hidden, disabled or read-only");
    // Text after the first blank is kept with its own leading blanks; with no blank at all the box
    // is emptied.
    edit->setPlainText(to_q(unescape(space == std::string::npos ? "" : e.arg.substr(space + 1))));
}

}  // namespace

// Takes one script event that a polling loop can receive.
void take_script_event()
{
    // Comes before next(), which traces the line taken, so the transcript shows the screens as
    // they were before the event.
    gui::trace_screens();
    // "idle" is accepted here but has no branch below: taking the line is all it does.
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
        // Keeps the dot, so a click on "FORM2.BUTTON1" fires "FORM2.BUTTON1_ON" and one on
        // "BUTTON1" fires "BUTTON1_ON".
        std::string form_name = e.arg.find('.') == std::string::npos ? "" : e.arg.substr(0, e.arg.find('.') + 1);
        // The button changes before the event fires, so the handler reads the new state. A radio
        // button already on stays on, while a check box flips.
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
        // "left 10 20" fills all three fields. The width 15 leaves room in kind for the closing
        // null.
        if (std::sscanf(e.arg.c_str(), "%15s %d %d", kind, &x, &y) != 3)
            script::fail("line " + std::to_string(e.line) + ": mouse needs a button and x y");
        std::string k = kind;
        // Stored before the handlers run, so one that reads the pointer finds the position of this
        // event.
        app().mouse_x = x;
        app().mouse_y = y;
        if (k == "move") return;  // the pointer alone; the program reads where it is
        std::vector<Mouse> fired;
        if (k == "left" || k == "double") fired.push_back(Mouse::Left);
        if (k == "right") fired.push_back(Mouse::Right);
        if (k == "middle") fired.push_back(Mouse::Middle);
        // A double click reports a single left press first, then the double one.
        if (k == "double") fired.push_back(Mouse::DoubleLeft);
        bool any = false;
        for (Mouse m : fired) {
            if (!app().traps[m]) continue;
            // A trap that is on counts even without a handler. For "double", one of the two traps
            // is enough.
            any = true;
            if (auto h = app().mouse_handlers.find(m); h != app().mouse_handlers.end()) h->second(x, y);
        }
        // An unknown button name also ends here, since it leaves fired empty.
        if (!any) script::fail("line " + std::to_string(e.line) + ": no mouse trap is on for " + k);
    } else if (e.command == "edit") {
        type_into_edit(e);
    } else if (e.command == "close") {
        // When query_close returns false the program goes on, and the script line is spent.
        if (gui::query_close("MAINFORM")) end_program_now();
    } else if (e.command == "clipboard") {
        // The escapes let one script line carry several rows and columns, as in "1\t2\n3\t4".
        QGuiApplication::clipboard()->setText(to_q(unescape(e.arg)));
    }
}

}  // namespace kova::gui
