#include "group_split.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "number_text.h"
#include "text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace analyses {

namespace {

kova::Form& form() { return frame::main_form(); }

void blank(int column, int row, int width)
{
    form().locate(column, row);
    form().print(std::string(static_cast<size_t>(width), ' '));
}

// The rows after a boundary typed at the cursor.
void erase_after_entry(EntryErase erase, bool typed)
{
    switch (erase) {
    case EntryErase::AfterTyped:
    case EntryErase::AfterEither:
        if (!typed && erase == EntryErase::AfterTyped) return;
        form().print_line(std::string(78, ' '));
        frame::cursor_up_one();
        return;
    case EntryErase::AfterEitherUpOne:
        form().print(std::string(78, ' '));
        frame::cursor_up_one();
        return;
    }
}

// One boundary read: Esc gives the restart question (where the settings say
// so), an empty reply the midpoint.
float read_boundary(const GroupSplitSettings& s, const SplitRange& range, int entry_row)
{
    kova::Form& f = form();
    std::string reply;
    if (entry_row < 0) {
        if (s.entry_color >= 0) f.color(s.entry_color, s.background);
        f.print(s.entry_prompt);
        reply = f.line_input(" ", s.escape_restarts);
    } else {
        if (s.entry_blank_width > 0) blank(0, entry_row, s.entry_blank_width);
        f.locate(0, entry_row);
        if (s.entry_color >= 0) f.color(s.entry_color, s.background);
        reply = f.line_input(s.entry_prompt, s.escape_restarts);
    }
    if (s.entry_color >= 0) f.color(s.text_color, s.background);
    if (s.line_after_entry) f.print_line();
    if (s.escape_restarts && reply == "\x1b") frame::ask_restart();
    if (entry_row < 0) erase_after_entry(s.erase, !reply.empty());
    return reply.empty() ? range.middle() : static_cast<float>(kova::val(reply));
}

// The refusal of groups too small, shown as the settings say; the restart
// question when refusals have reached the settings' count.
void refuse_sizes(const GroupSplitSettings& s, const char* message, int refusals)
{
    kova::Form& f = form();
    switch (s.refusal_shown) {
    case SmallGroupRefusal::Line:
        f.color(s.refusal_color, s.background);
        f.print_line(std::string(12, ' ') + message);
        f.color(s.after_refusal_color, s.background);
        frame::cursor_up_two();
        break;
    case SmallGroupRefusal::Box:
        kova::message_box(message, kova::Buttons::Ok, kova::Icon::Exclamation, frame::state.program_label);
        frame::cursor_up_one();
        break;
    case SmallGroupRefusal::Silent:
        break;
    }
    if (s.refusals_to_restart > 0 && refusals >= s.refusals_to_restart) frame::ask_restart();
}

// A value as the print statement shows it, with every digit its single
// holds (1000003, not 1E+06) and no blank after it.
std::string value_text(float v)
{
    std::string text = kova::value_print_form(v);
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The midpoint taken without a typed boundary: the variable has two values,
// or the user accepts the midpoint.
bool midpoint_taken(const GroupSplitSettings& s, int16_t samples, float* column, const SplitRange& range)
{
    if (two_valued(samples, column, range, s.two_value_minimum, s.two_value_reason)) return true;
    frame::ask_yes_no(s.proposal_head + value_text(range.middle()) + s.proposal_tail);
    if (s.after_proposal) s.after_proposal();
    return frame::state.reply_text == "y";
}

}  // namespace

SplitRange split_range(int16_t samples, float* column)
{
    SplitRange range;
    float missing = 0;
    kova_dll::defo(samples, column, range.minimum, range.maximum, missing, 0);
    return range;
}

namespace {

// A value of the range in four significant digits, exponent form and all
// (" 1.307E-06 "), for a range that its row cannot hold whole.
std::string four_digit_text(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%c%.3E ", v < 0 ? '-' : ' ', std::fabs(static_cast<double>(v)));
    return text;
}

}  // namespace

void print_split_range(const GroupSplitSettings& s, int row, const SplitRange& range)
{
    kova::Form& f = form();
    if (s.range_color >= 0) f.color(s.range_color, s.background);
    f.locate(s.range_column, row);
    std::string text = s.range_head + kova::value_print_form(range.minimum) + s.range_middle +
                       kova::value_print_form(range.maximum) + ")";
    // Values in small units with every digit of their singles can run past
    // the 80th column: they are shown to four significant digits instead
    // of being cut off.
    if (s.range_column + kova::sjis_width(text) > 80)
        text = s.range_head + four_digit_text(range.minimum) + s.range_middle + four_digit_text(range.maximum) + ")";
    f.print(text);
    if (s.range_color >= 0) f.color(s.text_color, s.background);
}

bool split_range_shown(const GroupSplitSettings& s, int row, int16_t samples, float* column, SplitRange& range)
{
    range = split_range(samples, column);
    blank(s.range_column, row, s.range_width);
    if (range.maximum <= range.minimum) {
        form().locate(0, row);
        return false;
    }
    print_split_range(s, row, range);
    return true;
}

bool two_valued(int16_t samples, float* column, const SplitRange& range, int minimum, bool reason)
{
    int16_t at_minimum = 0, at_maximum = 0, others = 0;
    kovasexi::chan(samples, range.minimum, range.maximum, column, at_minimum, at_maximum, others);
    if (others != 0) return false;
    if (at_minimum < minimum || at_maximum < minimum) {
        if (reason)
            kova::message_box("２群のサンプル数（" + std::to_string(at_minimum) + " 個と " + std::to_string(at_maximum) +
                                  " 個）のいずれかが " + std::to_string(minimum) + " 個未満のため解析できません",
                              kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
        frame::ask_restart();
    }
    return true;
}

GroupSplit split_at_boundary(const GroupSplitSettings& s, int16_t samples, float* column, const SplitRange& range,
                             int entry_row)
{
    bool ask = !midpoint_taken(s, samples, column, range);
    float boundary = range.middle();
    int refusals = 0;
    for (;; ask = true) {
        if (ask) boundary = read_boundary(s, range, entry_row);
        if (!range.holds(boundary)) {
            if (entry_row < 0) frame::erase_previous_line();
            continue;
        }
        GroupSplit split{boundary, 0, 0};
        kovasexi::sepa(samples, boundary, column, split.size1, split.size2);
        const char* why = s.refusal ? s.refusal(split.size1, split.size2) : nullptr;
        if (!why && (split.size1 < s.group_minimum || split.size2 < s.group_minimum)) why = s.too_few;
        if (!why) return split;
        refuse_sizes(s, why, ++refusals);
    }
}

}  // namespace analyses
