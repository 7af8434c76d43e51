#include "p_value_texts.h"

#include "p_values.h"
#include "runtime_error.h"

namespace analyses {

std::string p_value_form(double percent, PForm form)
{
    return frame::p_value_in(percent, form, frame::PPrecision::Single);
}

std::string significance_star(double percent) { return kova::checked(static_cast<float>(percent)) < 5.0f ? "*" : " "; }

std::string coefficient_p_text(double percent) { return p_value_form(percent, PForm::Bare); }

std::string f_test_p_text(float f, float df1, float df2) { return p_value_form(f_test_p(f, df1, df2), PForm::Text); }

std::string t_p_cell_text(float t, float df, PForm form) { return p_value_form(t_test_p(t, df), form); }

}  // namespace analyses
