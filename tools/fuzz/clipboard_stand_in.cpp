// The clipboard of the platform's window layer, which the harnesses do not
// link: the clipboard table's reader is built with the scan and parse that
// it wraps, and the harness never reaches the clipboard itself.
#include "dialogs.h"

namespace kova {

std::string clipboard_text() { return {}; }

}  // namespace kova
