#include "main_input.h"

#include "frame.h"

namespace frame {

MainInput wait_main_input()
{
    const int events = state.form_events;
    for (;;) {
        std::string key = kova::inkey();
        const int code = state.event_code;
        state.event_code = 0;
        if (code == 1) {
            hide_option_controls();
            hide_buttons_3_2_1();
            end_program();
        }
        if (code == 3) return {MainEvent::FileCheck, {}};
        if (code == 2) return {MainEvent::Run, {}};
        if (state.form_events != events) return {MainEvent::Option, {}};
        if (!key.empty()) return {MainEvent::Key, key};
    }
}

void bind_option_controls(std::initializer_list<OptionBinding> bindings)
{
    for (const OptionBinding& b : bindings)
        kova::on_event(b.event, [b] {
            *b.option = static_cast<int16_t>(b.value == 0 ? *b.option + 1 : b.value);
            ++state.form_events;
        });
}

}  // namespace frame
