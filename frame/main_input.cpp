/*
 * Turns button presses, typed keys and option events into input for the screens' loops. A press
 * arrives as a number in state.event_code, an option change as a higher count in
 * state.form_events. Reading event_code also clears it, so one press acts once.
 */
#include "main_input.h"

#include "frame.h"

namespace frame {

Button take_button()
{
    const int code = state.event_code;
    state.event_code = 0;
    return code >= 1 && code <= 5 ? static_cast<Button>(code) : Button::None;
}

std::string key_or_button(std::initializer_list<const char*> buttons)
{
    std::string key = kova::inkey();
    const int code = state.event_code;
    state.event_code = 0;
    if (code == 0) return key;
    const char* stands_for = code <= static_cast<int>(buttons.size()) ? buttons.begin()[code - 1] : nullptr;
    return stands_for ? stands_for : "";
}

MainInput wait_main_input()
{
    const int events = state.form_events;
    for (;;) {
        std::string key = kova::inkey();
        const Button button = take_button();
        if (button == Button::End) {
            hide_option_controls();
            hide_buttons_3_2_1();
            end_program();
        }
        if (button == Button::FileCheck) return {MainEvent::FileCheck, {}};
        if (button == Button::Run) return {MainEvent::Run, {}};
        if (state.form_events != events) return {MainEvent::Option, {}};
        // Comes last: a key read in the same pass as a button or an option event is dropped.
        if (!key.empty()) return {MainEvent::Key, key};
    }
}

void bind_option_controls(std::initializer_list<OptionBinding> bindings)
{
    // Captured by copy, because the list's array may end with this call while the handler stays;
    // the int16_t behind `option` must outlive the handler.
    for (const OptionBinding& b : bindings)
        kova::on_event(b.event, [b] {
            *b.option = static_cast<int16_t>(b.value == 0 ? *b.option + 1 : b.value);
            ++state.form_events;
        });
}

}  // namespace frame
