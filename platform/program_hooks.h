// Hooks of the program starts that only the form layer sets.
#pragma once

#include <functional>

namespace kova {

// What runs once a program waited for has ended (the form layer gives the
// keyboard back to the caller's window, which no one else does without a
// window manager).
void set_wait_end_hook(std::function<void()> hook);

}  // namespace kova
