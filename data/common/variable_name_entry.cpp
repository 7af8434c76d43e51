#include "variable_name_entry.h"

#include "dialogs.h"
#include "forms.h"
#include "input_method.h"
#include "number_text.h"
#include "text.h"

#include <string>

namespace kova::data {

bool enter_variable_name(DataSet& d, int16_t variable, const std::string& title)
{
    kova::Form& f = kova::form("MAINFORM");
    std::string& name = d.names[static_cast<size_t>(variable - 1)];
    const std::string caption = title + " - 変数番号" + kova::text_form(static_cast<int>(variable));
    for (;;) {
        // Japanese conversion for the name while the box is open.
        kova::set_ime_mode(4);
        const std::string entry = kova::input_box("変数名を入力して下さい", caption, name);
        kova::set_ime_mode(2);
        f.set_pointer(kova::Pointer::Hourglass);
        if (entry.empty() || entry == kova::kCancelled) return false;
        if (entry.find_first_of(",\"';") != std::string::npos) {
            kova::beep();
            continue;
        }
        name = kova::sjis_left(entry, 34);
        kova::set_ime_mode(0);
        return true;
    }
}

}  // namespace kova::data
