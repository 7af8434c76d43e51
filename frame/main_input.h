// The input of the screens' loops: the main screen's keys and form events,
// the buttons of the main form's row by name, and the keys that a
// question's buttons stand for.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace frame {

enum class MainEvent { Key, Run, FileCheck, Option };

// The buttons BUTTON1..BUTTON5 of the main form's row, by the part they play
// on the main screen and on the lists (the variable selection and the
// programs' own lists).
enum class Button {
    None = 0,
    End = 1,           // BUTTON1: 終了 on the main screen, the end of a list
    Run = 2,           // BUTTON2: 実行 on the main screen
    FileCheck = 3,     // BUTTON3: File確認
    NextPage = 4,      // BUTTON4: a list's next page
    PreviousPage = 5,  // BUTTON5: a list's previous page
};

// The button pressed since the last call, or Button::None; taken once.
Button take_button();

// The keys of the arrows and of Enter and Esc, as kova::inkey gives them.
namespace keys {
inline constexpr const char* kEnter = "\r";
inline constexpr const char* kEscape = "\x1b";
inline constexpr const char* kUp = "\x1e";
inline constexpr const char* kDown = "\x1f";
}  // namespace keys

// One pass of the loop of a screen whose buttons stand for keys (a
// question's "Yes" for "y"): the key of the button pressed since the last
// pass, `buttons` naming BUTTON1's key first (nullptr or "", or left off
// the end, for a button that stands for none), else the key typed; "" when
// neither. A pressed button wins over a key typed in the same pass.
std::string key_or_button(std::initializer_list<const char*> buttons);

struct MainInput {
    MainEvent event = MainEvent::Key;
    std::string key;  // with MainEvent::Key
};

// Waits for the next key or form event of the main screen. The end button
// hides the option controls and the main buttons and ends the program; the
// execute button, the File check button and any other form event (an
// option control) are returned as such.
MainInput wait_main_input();

// An option control of a program's own main screen: its event sets the
// option to `value`, or adds 1 to it when `value` is 0.
struct OptionBinding {
    const char* event;  // "RADIO1_ON"
    int16_t* option;
    int16_t value;
};

// Binds the option controls' events; each also counts as a form event, so
// that the main-screen loop shows the options again.
void bind_option_controls(std::initializer_list<OptionBinding> bindings);

}  // namespace frame
