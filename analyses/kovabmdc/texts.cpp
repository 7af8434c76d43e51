// The p-value texts of the program's results and the print mask of a
// coefficient by its magnitude.
#include "kovabmdc.h"

#include "kovatevi.h"
#include "p_value_texts.h"
#include "p_values.h"

namespace kovabmdc {

std::string regression_p_text(double p) { return analyses::p_value_form(p, analyses::PForm::Text); }

std::string coefficient_p_text(double p) { return analyses::p_value_form(p, analyses::PForm::Bare); }

std::string chi2_p_text(double chi2, double df)
{
    return coefficient_p_text(analyses::chi_square_p(static_cast<float>(chi2), static_cast<float>(df)));
}

std::string correlation_p_text(double t, double n)
{
    return analyses::p_value_form(t_p_value(t, n - 2), analyses::PForm::BoundedCell);
}

std::string value_mask(double v)
{
    std::string mask(12, ' ');
    kovatevi::izu0(v, 12, mask.data());
    return mask;
}

}  // namespace kovabmdc
