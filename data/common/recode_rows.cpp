#include "recode_rows.h"

#include "number_text.h"

namespace kova::data {

void default_recode_entry(kova::Form& form, RecodeTable& t)
{
    if (t.current().text.empty()) t.current().text = kova::text_form(t.current().old_value);
    show_recode_entry(form, t);
}

void show_recode_entry(kova::Form& form, RecodeTable& t)
{
    std::string& text = t.current().text;
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    form.locate(42, t.j + 5);
    form.print(std::string(36, ' '));
    form.locate(44, t.j + 5);
    form.print(text);
}

void reset_recode_entry(kova::Form& form, RecodeTable& t)
{
    t.current().text = kova::text_form(t.current().old_value);
    show_recode_entry(form, t);
}

}  // namespace kova::data
