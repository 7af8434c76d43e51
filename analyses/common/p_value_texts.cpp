#include "p_value_texts.h"

#include "p_values.h"
#include "runtime_error.h"

#include <cmath>

namespace analyses {

namespace {

struct FormTexts {
    const char* low;
    const char* high;
    const char* before;
    const char* after;
};

FormTexts texts(PForm form)
{
    switch (form) {
    case PForm::Text: return {" P<0.0001", " P=1.0000", " P=0.", ""};
    case PForm::Bare: return {"P<0.0001", "P=1.0000", "P=0.", ""};
    case PForm::Cell: return {" <.0001 ", " 1.0000 ", "  .", " "};
    case PForm::ShortOneCell: return {" <.0001 ", "  1.000 ", "  .", " "};
    case PForm::WideCell: return {" <0.0001  ", "  1.0000  ", "  0.", "  "};
    case PForm::BoundedCell: return {" <.0001 ", " >.9999 ", "  .", " "};
    }
    return {"", "", "", ""};
}

}  // namespace

std::string p_value_form(double percent, PForm form)
{
    float p = kova::checked(static_cast<float>(percent));
    if (p < 0) p = 0;
    const FormTexts t = texts(form);
    if (p < 0.01f) return t.low;
    if (p >= 99.995f) return t.high;
    const long d = static_cast<long>(std::floor(100.0f * p + 0.5f));
    const std::string digits = "0000" + std::to_string(d);
    return t.before + digits.substr(digits.size() - 4) + t.after;
}

std::string significance_star(double percent) { return kova::checked(static_cast<float>(percent)) < 5.0f ? "*" : " "; }

std::string coefficient_p_text(double percent) { return p_value_form(percent, PForm::Bare); }

std::string f_test_p_text(float f, float df1, float df2) { return p_value_form(f_test_p(f, df1, df2), PForm::Text); }

std::string t_p_cell_text(float t, float df, PForm form) { return p_value_form(t_test_p(t, df), form); }

}  // namespace analyses
