#include "sheet_keys.h"

#include "forms.h"

#include <cctype>

namespace kova::data {

void take_sheet_key(Sheet& s, const std::string& key, const std::function<void()>& disable_menus,
                    const std::function<void()>& stop_traps)
{
    kova::Form& f = kova::form("MAINFORM");
    const bool one = key.size() == 1;
    if (one && std::isdigit(static_cast<unsigned char>(key[0])) && s.entry_buffer.find('S') != std::string::npos) {
        f.set_pointer(kova::Pointer::Hourglass);
        enter_step_digit(s, key);
    } else if (one && (key[0] == 'J' || key[0] == 'j')) {
        disable_menus();
        start_jump(s);
    } else if (one && key[0] >= 28 && key[0] <= 31) {
        stop_traps();
        f.set_pointer(kova::Pointer::Hourglass);
        move_cursor(s, static_cast<Move>(key[0]));
    } else {
        enter_typed_key(s, key);
    }
}

}  // namespace kova::data
