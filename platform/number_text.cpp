#include "number_text.h"

#include "runtime_error.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kova {

namespace {

// Shortest digits of |v| rounded to `sig` significant digits: the digit string
// without trailing zeros and the decimal exponent of its first digit.
void significant_digits(double v, int sig, std::string& digits, int& exp10)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, std::fabs(v));
    // buf = d.ddddde±xx
    digits.clear();
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
    exp10 = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string exponent_text(int e, int min_digits)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%0*d", e < 0 ? '-' : '+', min_digits, e < 0 ? -e : e);
    return buf;
}

// The digits of v with its sign ("-" only), in fixed or exponent form.
std::string basic_digits(double v, int sig, char exp_letter, int exp_digits)
{
    if (v == 0 || std::isnan(v)) return "0";
    if (std::isinf(v)) return v < 0 ? "-1.#INF" : "1.#INF";
    std::string digits;
    int e;
    significant_digits(v, sig, digits, e);
    int n = static_cast<int>(digits.size());
    std::string out = v < 0 ? "-" : "";
    int after_point = n - 1 - e;  // digits after the point in fixed form
    if (e >= sig || after_point > sig) {
        out += digits[0];
        if (n > 1) out += "." + digits.substr(1);
        out += exp_letter + exponent_text(e, exp_digits);
    } else if (e < 0) {
        out += "." + std::string(static_cast<size_t>(-e - 1), '0') + digits;
    } else if (n <= e + 1) {
        out += digits + std::string(static_cast<size_t>(e + 1 - n), '0');
    } else {
        out += digits.substr(0, e + 1) + "." + digits.substr(e + 1);
    }
    return out;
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

std::string csv_form(float v) { return number_digits(v); }
std::string csv_form(double v) { return number_digits(v); }

std::string data_value_form(float v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lg", static_cast<double>(v));
    std::string s = buf;
    size_t e = s.find('e');
    if (e == std::string::npos || e + 2 > s.size()) return s;
    std::string mant = s.substr(0, e + 2);  // up to and with the sign
    std::string exp = s.substr(e + 2);
    while (exp.size() < 3) exp = "0" + exp;
    return mant + exp;
}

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
