#include "result_box.h"

#include "files.h"
#include "forms.h"
#include "frame.h"

#include <string>

namespace analyses {

bool show_result_box(std::string_view file, int limit, int font_size)
{
    if (!kova::file_exists(file) || kova::file_size(file) > limit) return false;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const std::string text = kova::read_file_text(file);
    f.set_pointer(kova::Pointer::Normal);
    f.cls(0);
    kova::Control edit = f.control("EDIT1");
    edit.set_text(text);
    edit.set_font(frame::state.printer.font_name, font_size);
    edit.set_visible(true);
    // Far more lines than any text holds: its end comes into view.
    edit.scroll_lines(25599);
    return true;
}

void hide_result_box(bool& shown)
{
    if (!shown) return;
    kova::Control edit = frame::main_form().control("EDIT1");
    edit.set_text("");
    edit.set_visible(false);
    shown = false;
}

}  // namespace analyses
