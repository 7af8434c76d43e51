#include "number_entry.h"

#include "frame.h"
#include "main_input.h"
#include "mask.h"
#include "number_text.h"
#include "text.h"

#include <algorithm>

namespace analyses {

namespace {

constexpr char kEnter = 13;
constexpr char kEsc = 27;

void show_buttons(const NumberEntrySettings& s)
{
    kova::Form& f = frame::main_form();
    if (!s.end_button) {
        frame::show_buttons_3_2_1();
        f.control("BUTTON1").set_caption("実行");
        f.control("BUTTON2").set_caption("↓");
        f.control("BUTTON3").set_caption("↑");
        return;
    }
    frame::show_button5();
    f.control("BUTTON5").set_caption("↑");
    frame::show_button4();
    f.control("BUTTON4").set_caption("↓");
    frame::show_buttons_2_1();
    f.control("BUTTON2").set_caption("実行");
    f.control("BUTTON1").set_caption("終了");
}

void hide_buttons(const NumberEntrySettings& s)
{
    if (!s.end_button) {
        frame::hide_buttons_3_2_1();
        return;
    }
    frame::hide_buttons_2_1();
    frame::hide_button4();
    frame::hide_button5();
}

struct Entry {
    NumberEntry& entry;
    const NumberEntrySettings& s;
    int row;
    int upper;
    const std::vector<std::string>& names;
    std::string text;
    // The text shows a number that the entry proposed (at the start, after a
    // step, the upper bound after a refused Enter): a typed digit replaces it.
    bool proposed = false;

    kova::Form& form() { return frame::main_form(); }

    bool linked() const { return s.eligible != nullptr; }

    // The first eligible number at or above `from` (wrapping past the upper
    // bound to 1); `from` itself when none is.
    int16_t eligible_from(int from) const
    {
        if (from < 1 || from > upper) from = 1;
        for (int i = 0; i < upper; ++i) {
            const int v = (from - 1 + i) % upper + 1;
            if (s.eligible(v)) return static_cast<int16_t>(v);
        }
        return static_cast<int16_t>(from);
    }

    // The first eligible number below `from` (wrapping below 1 to the bound).
    int16_t eligible_below(int from) const
    {
        for (int i = 1; i <= upper; ++i) {
            const int v = ((from - 1 - i) % upper + upper) % upper + 1;
            if (s.eligible(v)) return static_cast<int16_t>(v);
        }
        return static_cast<int16_t>(from);
    }

    // The help line, or in its place why a typed number was passed over.
    bool noted = false;

    void show_help(const std::string& note)
    {
        if (note.empty() && !noted) return;
        form().locate(s.help_column, row + s.help_row_offset);
        form().print(std::string(static_cast<size_t>(s.erase_width), ' '));
        form().locate(s.help_column, row + s.help_row_offset);
        form().color(note.empty() ? s.help_color : 4, s.background);
        form().print(note.empty() ? std::string(s.help_text) : kova::sjis_left(note, s.erase_width));
        form().color(0, s.background);
        noted = !note.empty();
    }

    // The entry and, for a number in range, the variable's name.
    void show()
    {
        if (text.size() > 3) text = "1";
        if (linked()) {
            const int typed = static_cast<int>(kova::val(text));
            entry.current = eligible_from(typed);
            text = digits(entry.current);
            std::string note;
            if (s.ineligible_reason && typed >= 1 && typed <= upper && typed != entry.current)
                note = digits(static_cast<int16_t>(typed)) + "番は" + s.ineligible_reason(typed) + "→" + text + "番";
            show_help(note);
        }
        form().locate(s.entry_column, row);
        form().print(std::string(5, ' '));
        form().locate(s.entry_column, row);
        form().print(text);
        form().locate(s.name_column, row);
        form().print(std::string(static_cast<size_t>(s.name_blanks), ' '));
        entry.current = kova::to_int16(kova::val(text));
        if (entry.current >= 1 && entry.current <= upper) {
            form().locate(s.name_column, row);
            form().color(s.name_color, s.background);
            const size_t i = static_cast<size_t>(entry.current - 1);
            form().print(kova::format_using(s.name_mask, i < names.size() ? names[i] : std::string()));
            form().color(0, s.background);
        }
    }

    static std::string digits(int16_t v)
    {
        std::string t = kova::text_form(static_cast<int>(v));
        if (!t.empty() && t[0] == ' ') t.erase(0, 1);
        return t;
    }

    void show_number()
    {
        text = digits(entry.current);
        proposed = true;
        show();
    }

    void type_digit(char digit)
    {
        if (proposed) text.clear();
        proposed = false;
        text += digit;
        show();
    }

    void step(int by)
    {
        if (linked()) {
            entry.current = by > 0 ? eligible_from(entry.current + 1 > upper ? 1 : entry.current + 1)
                                   : eligible_below(entry.current);
        } else if (by > 0) {
            entry.current = static_cast<int16_t>(entry.current + 1 > upper ? 1 : entry.current + 1);
        } else {
            entry.current = static_cast<int16_t>(entry.current - 1 < 1 ? upper : entry.current - 1);
        }
        show_number();
    }

    // A key, or the key a button stands for: the execute button Enter,
    // ↓ the down arrow, ↑ the up arrow.
    char read_key()
    {
        frame::state.event_code = 0;
        frame::state.reply_text.clear();
        namespace keys = frame::keys;
        for (;;) {
            const std::string key = s.end_button
                                        ? frame::key_or_button({keys::kEscape, keys::kEnter, nullptr, keys::kDown, keys::kUp})
                                        : frame::key_or_button({keys::kEnter, keys::kDown, keys::kUp});
            if (!key.empty()) return key[0];
        }
    }
};

}  // namespace

int16_t enter_variable_number(NumberEntry& entry, const NumberEntrySettings& settings, int prompt_row,
                              int upper_bound, const std::vector<std::string>& names)
{
    kova::Form& f = frame::main_form();
    if (settings.draw_strip && settings.end_button) frame::draw_message_strip();
    show_buttons(settings);
    if (settings.draw_strip && !settings.end_button) frame::draw_message_strip();
    Entry e{entry, settings, prompt_row, upper_bound, names, {}};
    const int16_t after_last = settings.end_button ? 0 : 1;
    if (e.linked() && settings.propose_next_eligible) entry.current = e.eligible_from(entry.current + 1);
    else if (e.linked()) entry.current = e.eligible_from(1);
    else entry.current = static_cast<int16_t>(entry.current + 1 > upper_bound ? after_last : entry.current + 1);
    f.locate(settings.help_column, prompt_row + settings.help_row_offset);
    f.color(settings.help_color, settings.background);
    f.print(settings.help_text);
    f.color(0, settings.background);
    e.show_number();
    for (;;) {
        const char key = e.read_key();
        if (key == kEsc && settings.end_button) {
            entry.current = 0;
            break;
        }
        if (key >= '0' && key <= '9') {
            e.type_digit(key);
        } else if (key == kEnter) {
            if (entry.current > 0 && entry.current < upper_bound + 1) break;
            kova::beep();
            entry.current = static_cast<int16_t>(upper_bound);
            e.show_number();
        } else if (key == 8 || key == 16 || key == 127) {
            if (e.text.empty()) continue;
            e.text.erase(settings.drop_first_digit ? 0 : e.text.size() - 1, 1);
            e.proposed = false;
            e.show();
        } else if (key == 27 && settings.on_escape) {
            hide_buttons(settings);
            settings.on_escape();
        } else if (key == 31 || key == 28) {
            e.step(1);
        } else if (key == 30 || key == 29) {
            e.step(-1);
        } else {
            kova::beep();
        }
    }
    hide_buttons(settings);
    if (settings.clear_drawing) f.cls(5);
    f.locate(settings.erase_column, prompt_row + settings.help_row_offset);
    f.print(std::string(static_cast<size_t>(settings.erase_width), ' '));
    f.locate(0, prompt_row + settings.cursor_row_offset);
    return entry.current;
}

}  // namespace analyses
