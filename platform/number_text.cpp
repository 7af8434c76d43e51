#include "number_text.h"

#include "runtime_error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace kova {

namespace {

// The digits of the scientific form [buf, end) ("d.ddde±xx" or "de±xx"):
// their count, and the decimal exponent of the first.
int scientific_digits(const char* buf, const char* end, char* digits, int& exp10)
{
    int n = 0;
    const char* p = buf;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    exp10 = 0;
    std::from_chars(p + (p + 1 < end && p[1] == '+' ? 2 : 1), end, exp10);
    return n;
}

// The digits of |v| rounded to `sig` significant digits, without trailing
// zeros: their count, and the decimal exponent of the first digit. T is the
// value's own type (float or double); `sig` is below its precision.
template <typename T>
int significant_digits(T v, int sig, char* digits, int& exp10)
{
    // The shortest digits that read back as v: when there are at most `sig`
    // of them they are v rounded to `sig` digits (a normal v lies within half
    // a unit of its type's last place of them, far nearer than any other
    // number of `sig` digits), found several times faster than by exact
    // rounding. A data set at the package's limit holds 32 million values.
    const T a = std::fabs(v);
    char buf[64];
    char* end = buf;
    if (a >= std::numeric_limits<T>::min()) {
        end = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific).ptr;
        if (std::find(buf, end, 'e') - buf - (buf[1] == '.' ? 1 : 0) > sig) end = buf;
    }
    // Otherwise rounded exactly as printf's "%.*e" rounds.
    if (end == buf)
        end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(a), std::chars_format::scientific, sig - 1).ptr;
    int n = scientific_digits(buf, end, digits, exp10);
    while (n > 1 && digits[n - 1] == '0') --n;
    return n;
}

// The digits (n of them, the first of decimal exponent e) with the sign,
// laid out as the print statement lays out `sig` significant digits: the
// exponent form when the fixed one would need more than `sig` digits before
// or after the point.
std::string laid_out(bool negative, const char* digits, int n, int e, int sig, char exp_letter, int exp_digits)
{
    char out[64];
    char* o = out;
    if (negative) *o++ = '-';
    const int after_point = n - 1 - e;  // digits after the point in fixed form
    if (e >= sig || after_point > sig) {
        *o++ = digits[0];
        if (n > 1) {
            *o++ = '.';
            o = std::copy(digits + 1, digits + n, o);
        }
        *o++ = exp_letter;
        *o++ = e < 0 ? '-' : '+';
        char exp[8];
        char* exp_end = std::to_chars(exp, exp + sizeof exp, e < 0 ? -e : e).ptr;
        o = std::fill_n(o, std::max(0, exp_digits - static_cast<int>(exp_end - exp)), '0');
        o = std::copy(exp, exp_end, o);
    } else if (e < 0) {
        *o++ = '.';
        o = std::fill_n(o, -e - 1, '0');
        o = std::copy(digits, digits + n, o);
    } else if (n <= e + 1) {
        o = std::copy(digits, digits + n, o);
        o = std::fill_n(o, e + 1 - n, '0');
    } else {
        o = std::copy(digits, digits + e + 1, o);
        *o++ = '.';
        o = std::copy(digits + e + 1, digits + n, o);
    }
    return std::string(out, o);
}

// The digits of v with its sign ("-" only), in fixed or exponent form.
template <typename T>
std::string basic_digits(T v, int sig, char exp_letter, int exp_digits)
{
    // A NaN or an infinity printed as a number would read as a result.
    if (!std::isfinite(v)) raise_error(kOverflow);
    if (v == 0) return "0";
    char digits[32];
    int e = 0;
    const int n = significant_digits(v, sig, digits, e);
    return laid_out(v < 0, digits, n, e, sig, exp_letter, exp_digits);
}

// True when the n digits, the first of decimal exponent e, read back as |v|.
bool digits_read_back(const char* digits, int n, int e, float v)
{
    char text[48];
    char* o = text;
    *o++ = digits[0];
    *o++ = '.';
    o = std::copy(digits + 1, digits + n, o);
    *o++ = 'e';
    o = std::to_chars(o, text + sizeof text, e).ptr;
    float back = 0;
    const auto [end, ec] = std::from_chars(text, o, back);
    return ec == std::errc() && end == o && back == std::fabs(v);
}

std::string signed_text(const std::string& digits)
{
    return digits[0] == '-' ? digits : " " + digits;
}

}  // namespace

std::string number_digits(float v) { return basic_digits(v, 6, 'E', 2); }
std::string number_digits(double v) { return basic_digits(v, 15, 'D', 3); }

std::string text_form(float v) { return signed_text(number_digits(v)); }
std::string text_form(double v) { return signed_text(number_digits(v)); }
std::string text_form(int v) { return text_form(static_cast<long>(v)); }
std::string text_form(long v) { return (v < 0 ? "" : " ") + std::to_string(v); }

std::string print_form(float v) { return text_form(v) + " "; }
std::string print_form(double v) { return text_form(v) + " "; }
std::string print_form(int v) { return text_form(v) + " "; }
std::string print_form(long v) { return text_form(v) + " "; }

int shortest_digits(float v, char* digits, int& exp10)
{
    char buf[32];
    const char* const end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific).ptr;
    return scientific_digits(buf, end, digits, exp10);
}

std::string value_digits(float v)
{
    if (!std::isfinite(v)) raise_error(kOverflow);
    if (v == 0) return "0";
    char digits[32];
    int e = 0;
    int n = significant_digits(v, 6, digits, e);
    int sig = 6;
    if (!digits_read_back(digits, n, e, v)) {
        n = shortest_digits(v, digits, e);
        sig = std::max(n, 6);
    }
    return laid_out(v < 0, digits, n, e, sig, 'E', 2);
}

std::string value_print_form(float v) { return signed_text(value_digits(v)) + " "; }

std::string csv_form(float v) { return value_digits(v); }
std::string csv_form(double v) { return number_digits(v); }

double val(std::string_view text)
{
    // Gather the leading numeric part, skipping blanks and tabs anywhere in it.
    std::string num;
    size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) num += text[i++];
    bool point = false, any = false;
    for (;; ++i) {
        skip();
        if (i >= text.size()) break;
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            num += c;
            any = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    if (!any) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        std::string ex = "e";
        while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ex += text[j++];
        bool exp_digits = false;
        for (; j < text.size(); ++j) {
            if (text[j] == ' ' || text[j] == '\t') continue;
            if (!std::isdigit(static_cast<unsigned char>(text[j]))) break;
            ex += text[j];
            exp_digits = true;
        }
        if (exp_digits) num += ex;
    }
    double v = std::strtod(num.c_str(), nullptr);
    return checked(v);
}

int16_t to_int16(double v)
{
    double r = std::nearbyint(v);  // default rounding mode: half to even
    if (!(r >= -32768 && r <= 32767)) raise_error(kOverflow);
    return static_cast<int16_t>(r);
}

int32_t to_int32(double v)
{
    double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) raise_error(kOverflow);
    return static_cast<int32_t>(r);
}

int16_t arg_int16(double v)
{
    double r = std::round(v);  // half away from zero
    if (!(r >= -32768 && r <= 32767)) raise_error(kOverflow);
    return static_cast<int16_t>(r);
}

double int_floor(double v) { return std::floor(v); }
double int_fix(double v) { return std::trunc(v); }

int16_t checked16(long v)
{
    if (v < -32768 || v > 32767) raise_error(kOverflow);
    return static_cast<int16_t>(v);
}

}  // namespace kova
