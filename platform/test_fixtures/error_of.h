// Tests: the run-time error number that a call raises, 0 when it raises none.
#pragma once

#include "runtime_error.h"

#include <functional>

namespace kova {

inline int error_of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RunTimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace kova
