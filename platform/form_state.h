// The form layer's own state and what its source files share: forms.cpp
// (the forms, their controls and the polling loop), form_resources.cpp (forms
// and menus built from the program's resources) and script_driver.cpp (the
// events of a headless run's script). No program includes this header.
#pragma once

#include "gui_internal.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class QMenu;
class QMenuBar;

namespace kova::gui {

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
    bool start_beneath = false;  // display mode kBeneath, until the user first comes to the window
    int ime_mode = 0;            // the main form's input-method mode (input_method.h)
    QJsonObject resources;
};

// The one state of the form layer.
App& app();

inline std::string to_std(const QString& s) { return s.toStdString(); }
inline QString to_q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Forms and menus from the program's resources (form_resources.cpp).
void load_resources();
int json_int(const QJsonObject& o, const char* key, int def);
void set_widget_colors(QWidget* w, const QColor& fore, const QColor& back);
void add_menu(Form::Impl* impl, QMenu* parent_menu, QMenuBar* bar, const QJsonArray& items, const std::string& parent);
QWidget* make_control(Form::Impl* impl, const std::string& form_name, const QJsonObject& o);

// The headless script (script_driver.cpp): a script text with its escapes
// (backslash and n, t or r) read as the characters, and one event of the
// script taken at a wait for input.
std::string unescape(const std::string& s);
void take_script_event();

}  // namespace kova::gui
