// The input of a program's own main-screen loop: a key or a form event.
#pragma once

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

}  // namespace frame
