#include "viewer_question.h"

#include "forms.h"
#include "frame.h"

namespace analyses {

void show_viewer_question()
{
    kova::Form& form = frame::main_form();
    form.set_pointer(kova::Pointer::Normal);
    frame::show_buttons_2_1();
    form.control("BUTTON1").set_caption("No");
    form.control("BUTTON2").set_caption("Yes");
    frame::draw_message_strip();
    form.set_draw_font("ＭＳ ゴシック", 12);
    form.draw_text(40, 406, "≫ 上の図をペイント上に描きますか ?", 5);
    frame::state.event_code = 0;
    frame::state.reply_text.clear();
}

}  // namespace analyses
