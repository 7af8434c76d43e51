// Callers' declarations of the kovavill routines: each call binds the routine
// by name on its first use (error 5 when it is missing).
#pragma once

#include "binding.h"

#include <cstdint>

namespace kovavill {

}  // namespace kovavill
