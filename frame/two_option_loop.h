// The loop of a program's own main screen with two options that the keys
// "1" and "2" step (the frame's options 1 and 2).
#pragma once

#include "frame.h"

namespace frame {

// Waits for the main screen's input: the File check button runs the data
// list program; the execute button or Enter goes to `run`; an option click
// or the key "1" or "2" (which adds 1 to option 1 or 2, and stands in the
// key text) goes to `refresh`, which brings the options back into range and
// shows them.
[[noreturn]] void run_two_option_loop(Step refresh, Step run);

}  // namespace frame
