#include "number_entry.h"

#include "frame.h"
#include "mask.h"
#include "number_text.h"

namespace analyses {

namespace {

constexpr char kEnter = 13;

struct Entry {
    NumberEntry& entry;
    const NumberEntrySettings& s;
    int row;
    int upper;
    const std::vector<std::string>& names;
    std::string text;

    kova::Form& form() { return frame::main_form(); }

    // The entry and, for a number in range, the variable's name.
    void show()
    {
        if (text.size() > 3) text = "1";
        form().locate(s.entry_column, row);
        form().print(std::string(5, ' '));
        form().locate(s.entry_column, row);
        form().print(text);
        form().locate(s.name_column, row);
        form().print(std::string(39, ' '));
        entry.current = kova::to_int16(kova::val(text));
        if (entry.current >= 1 && entry.current <= upper) {
            form().locate(s.name_column, row);
            form().color(s.name_color, s.background);
            const size_t i = static_cast<size_t>(entry.current - 1);
            form().print(kova::format_using(s.name_mask, i < names.size() ? names[i] : std::string()));
            form().color(0, s.background);
        }
    }

    void show_number()
    {
        text = kova::text_form(static_cast<int>(entry.current));
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        show();
    }

    // A key, or the key a button stands for: the execute button Enter,
    // ↓ the down arrow, ↑ the up arrow.
    char read_key()
    {
        frame::state.event_code = 0;
        frame::state.reply_text.clear();
        const int events = frame::state.form_events;
        for (;;) {
            const std::string key = kova::inkey();
            if (frame::state.form_events != events || frame::state.event_code != 0) {
                const int code = frame::state.event_code;
                frame::state.event_code = 0;
                if (code == 1) return kEnter;
                if (code == 2) return 31;
                if (code == 3) return 30;
                return read_key();
            }
            if (!key.empty()) return key[0];
        }
    }
};

}  // namespace

int16_t enter_variable_number(NumberEntry& entry, const NumberEntrySettings& settings, int prompt_row,
                              int upper_bound, const std::vector<std::string>& names)
{
    kova::Form& f = frame::main_form();
    frame::show_buttons_3_2_1();
    f.control("BUTTON1").set_caption("実行");
    f.control("BUTTON2").set_caption("↓");
    f.control("BUTTON3").set_caption("↑");
    frame::draw_message_strip();
    Entry e{entry, settings, prompt_row, upper_bound, names, {}};
    entry.current = static_cast<int16_t>(entry.current + 1 > upper_bound ? 1 : entry.current + 1);
    f.locate(settings.help_column, prompt_row + settings.help_row_offset);
    f.color(settings.help_color, settings.background);
    f.print(settings.help_text);
    f.color(0, settings.background);
    e.show_number();
    for (;;) {
        const char key = e.read_key();
        if (key >= '0' && key <= '9') {
            e.text += key;
            e.show();
        } else if (key == kEnter) {
            if (entry.current > 0 && entry.current < upper_bound + 1) break;
            kova::beep();
            entry.current = static_cast<int16_t>(upper_bound);
            e.show_number();
        } else if (key == 8 || key == 16 || key == 127) {
            if (e.text.empty()) continue;
            e.text.pop_back();
            e.show();
        } else if (key == 31 || key == 28) {
            entry.current = static_cast<int16_t>(entry.current + 1 > upper_bound ? 1 : entry.current + 1);
            e.show_number();
        } else if (key == 30 || key == 29) {
            entry.current = static_cast<int16_t>(entry.current - 1 < 1 ? upper_bound : entry.current - 1);
            e.show_number();
        } else {
            kova::beep();
        }
    }
    frame::hide_buttons_3_2_1();
    f.locate(settings.erase_column, prompt_row + settings.help_row_offset);
    f.print(std::string(static_cast<size_t>(settings.erase_width), ' '));
    f.locate(0, prompt_row + 1);
    return entry.current;
}

}  // namespace analyses
