// The P value texts of the result texts, from a p-value in percent.
#include "p_value_text.h"

#include "frame.h"
#include "runtime_error.h"

#include <cmath>
#include <string>

namespace frame {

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
    case PForm::Digits: return {"<0.0001", "=1.0000", "=0.", ""};
    case PForm::Bare: return {"P<0.0001", "P=1.0000", "P=0.", ""};
    case PForm::Text: return {" P<0.0001", " P=1.0000", " P=0.", ""};
    case PForm::Cell: return {" <.0001 ", " 1.0000 ", "  .", " "};
    case PForm::ShortOneCell: return {" <.0001 ", "  1.000 ", "  .", " "};
    case PForm::WideCell: return {" <0.0001  ", "  1.0000  ", "  0.", "  "};
    case PForm::BoundedCell: return {" <.0001 ", " >.9999 ", "  .", " "};
    }
    return {"", "", "", ""};
}

// The bounds and the digits in the precision of `p`.
template <typename Real>
std::string form_text(Real p, const FormTexts& t)
{
    if (p < Real(0.01)) return t.low;
    // Must come before the digits: 99.996 would round to 10000, and its last four digits would
    // read 0000.
    if (p >= Real(99.995)) return t.high;
    const long d = static_cast<long>(std::floor(Real(100) * p + Real(0.5)));
    // The zeros pad short numbers: 3.21 gives 321, then 0000321, whose last four digits are 0321.
    const std::string digits = "0000" + std::to_string(d);
    return t.before + digits.substr(digits.size() - 4) + t.after;
}

}  // namespace

std::string p_value_in(double percent, PForm form, PPrecision precision)
{
    // Narrowed before the check and the bounds, so that every later step works on the single. The
    // check has to precede form_text: NaN fails both bound comparisons and would reach the
    // conversion to long.
    if (precision == PPrecision::Single) return form_text(kova::checked(static_cast<float>(percent)), texts(form));
    return form_text(kova::checked(percent), texts(form));
}

std::string p_value_digits(double percent) { return p_value_in(percent, PForm::Digits); }

std::string p_value_text(double percent) { return p_value_in(percent, PForm::Bare); }

}  // namespace frame
