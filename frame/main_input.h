// The input of a program's own main-screen loop: a key or a form event.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace frame {

enum class MainEvent { Key, Run, FileCheck, Option };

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
