#include "mask.h"
#include "statistic_mask.h"

#include "runtime_error.h"
#include "text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kova {

namespace {

// Decimal digits of |v| rounded half away from zero to `decimals` places:
// the integer part's digits (no leading zeros, "" for 0) and the fraction.
void round_decimal(double v, int decimals, std::string& int_part, std::string& frac_part)
{
    // The exact binary value (to_chars prints it as printf's "%.*f" does,
    // several times faster), so the rounding below is exact; at least one
    // digit beyond the mask's decimals, however many it has.
    const int precision = std::max(60, decimals + 1);
    std::string s(static_cast<size_t>(precision) + 320, '\0');
    char* end = std::to_chars(s.data(), s.data() + s.size(), std::fabs(v), std::chars_format::fixed, precision).ptr;
    s.resize(static_cast<size_t>(end - s.data()));
    size_t dot = s.find('.');
    std::string ip = s.substr(0, dot);
    std::string fp = s.substr(dot + 1);
    bool up = fp[static_cast<size_t>(decimals)] >= '5';
    std::string digits = ip + fp.substr(0, static_cast<size_t>(decimals));
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<size_t>(i)];
    }
    int_part = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    frac_part = digits.substr(digits.size() - static_cast<size_t>(decimals));
    size_t nz = int_part.find_first_not_of('0');
    int_part = nz == std::string::npos ? "" : int_part.substr(nz);
}

struct NumberField {
    bool sign_plus = false;  // a "+" position before the digits
    int int_positions = 0;   // "#" before the point
    bool point = false;
    int decimals = 0;        // "#" after the point
};

int field_width(const NumberField& f)
{
    return f.int_positions + (f.sign_plus ? 1 : 0) + (f.point ? 1 + f.decimals : 0);
}

// v in field f right-aligned, or "" when it does not fit.
std::string fixed_in_field(const NumberField& f, double v)
{
    std::string ip, fp;
    round_decimal(v, f.decimals, ip, fp);
    bool negative = v < 0 && (!ip.empty() || fp.find_first_not_of('0') != std::string::npos);
    std::string body = ip;
    int room = f.int_positions;
    std::string sign;
    if (f.sign_plus)
        sign = negative ? "-" : "+";
    else if (negative)
        sign = "-";
    // A 0 before the point when the field has a free position for it.
    int need = static_cast<int>(body.size()) + (f.sign_plus ? 0 : static_cast<int>(sign.size()));
    if (body.empty() && need < room) {
        body = "0";
        ++need;
    }
    std::string num = sign + body;
    if (f.point) num += "." + fp;
    int width = field_width(f);
    int len = static_cast<int>(num.size());
    if (need > room || len > width) return "";
    return std::string(static_cast<size_t>(width - len), ' ') + num;
}

// The significant digits that v holds: a single's 7 when v is a single's
// value, else a double's 15.
int held_digits(double v) { return static_cast<double>(static_cast<float>(v)) == v ? 7 : 15; }

// v with `decimals` decimals and no padding ("-12.50", "+3", "0.25").
std::string plain_fixed(double v, int decimals, bool sign_plus)
{
    std::string ip, fp;
    round_decimal(v, decimals, ip, fp);
    bool negative = v < 0 && (!ip.empty() || fp.find_first_not_of('0') != std::string::npos);
    std::string sign = negative ? "-" : sign_plus ? "+" : "";
    return sign + (ip.empty() ? "0" : ip) + (decimals > 0 ? "." + fp : "");
}

// v in exponent form with the digits it holds, trailing zeros of the
// mantissa dropped ("1.000065E+06", "-2E-08").
std::string plain_exponent(double v, int digits, bool sign_plus)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", digits - 1, std::fabs(v));
    std::string text = buf;
    const size_t e = text.find('E');
    size_t last = e;
    while (last > 0 && text[last - 1] == '0') --last;
    if (last > 0 && text[last - 1] == '.') --last;
    text = text.substr(0, last) + text.substr(e);
    return (v < 0 ? "-" : sign_plus ? "+" : "") + text;
}

// v whole where the field cannot hold it: the field's decimals dropped, one
// by one, while v keeps the significant digits that it holds, until it fits
// (right-aligned in the field; with a blank before it unless the field
// follows a blank, so that it never runs into the text before the field);
// otherwise a blank and the narrower of that fixed form and the exponent
// form, wider than the field.
std::string whole_number(const NumberField& f, double v, bool spaced)
{
    const int width = field_width(f);
    const int digits = held_digits(v);
    const int magnitude = v == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
    const int fewest = std::clamp(digits - magnitude, 0, f.decimals);
    for (int decimals = f.decimals; decimals >= fewest; --decimals) {
        const std::string text = plain_fixed(v, decimals, f.sign_plus);
        const int len = static_cast<int>(text.size());
        if (len < width || (spaced && len == width)) return std::string(static_cast<size_t>(width - len), ' ') + text;
    }
    const std::string fixed = plain_fixed(v, fewest, f.sign_plus);
    const std::string exponent = plain_exponent(v, digits, f.sign_plus);
    return " " + (exponent.size() < fixed.size() ? exponent : fixed);
}

// A number too wide for its field is never cut and never marked: it is
// written whole as whole_number says; `spaced`: the field follows a blank.
std::string format_number(const NumberField& f, double v, bool spaced)
{
    if (!std::isfinite(v)) raise_error(kOverflow);
    const std::string fitted = fixed_in_field(f, v);
    return fitted.empty() ? whole_number(f, v, spaced) : fitted;
}

bool is_text_field(std::string_view m, size_t i, size_t& end)
{
    if (m[i] != '&') return false;
    size_t j = i + 1;
    while (j < m.size() && m[j] == ' ') ++j;
    if (j < m.size() && m[j] == '&') {
        end = j + 1;
        return true;
    }
    return false;
}

bool is_number_field(std::string_view m, size_t i, NumberField& f, size_t& end)
{
    size_t j = i;
    f = NumberField{};
    if (m[j] == '+') {
        if (j + 1 >= m.size() || (m[j + 1] != '#' && !(m[j + 1] == '.' && j + 2 < m.size() && m[j + 2] == '#')))
            return false;
        f.sign_plus = true;
        ++j;
    }
    if (m[j] == '.' && !(j + 1 < m.size() && m[j + 1] == '#')) return false;
    if (m[j] != '#' && m[j] != '.') return false;
    for (; j < m.size(); ++j) {
        if (m[j] == '#') {
            (f.point ? f.decimals : f.int_positions)++;
        } else if (m[j] == '.' && !f.point) {
            f.point = true;
        } else {
            break;
        }
    }
    end = j;
    return true;
}

}  // namespace

std::string format_using(std::string_view mask, std::initializer_list<MaskValue> values)
{
    std::string out;
    std::vector<MaskValue> vals(values);
    size_t next = 0;
    bool any_field = false;
    size_t i = 0;
    while (true) {
        if (i >= mask.size()) {
            if (next >= vals.size() || !any_field) break;
            i = 0;  // more values: the mask starts again
            continue;
        }
        size_t end;
        NumberField f;
        if (is_text_field(mask, i, end)) {
            any_field = true;
            if (next >= vals.size()) break;
            const auto* t = std::get_if<std::string>(&vals[next++]);
            if (!t) raise_error(kTypeMismatch);
            out += sjis_fit(*t, static_cast<int>(end - i));
            i = end;
        } else if (is_number_field(mask, i, f, end)) {
            any_field = true;
            if (next >= vals.size()) break;
            const auto* d = std::get_if<double>(&vals[next++]);
            if (!d) raise_error(kTypeMismatch);
            out += format_number(f, *d, !out.empty() && out.back() == ' ');
            i = end;
        } else {
            out += mask[i++];
        }
    }
    return out;
}

std::string format_using(std::string_view mask, double value) { return format_using(mask, {MaskValue(value)}); }

namespace {

// The significant digits that a field's text shows (leading zeros aside).
int significant_digits(const std::string& text)
{
    int n = 0;
    bool started = false;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        started = started || c != '0';
        if (started) ++n;
    }
    return n;
}

// v in exponent form in `width` characters: a sign position (a blank, or
// "+" for a field with a plus sign, for a positive v), the mantissa with as
// many decimals as fit (at most 5, at least `fewest_decimals`, past the
// width where these do not fit), "E", the exponent's sign and at least two
// digits. Unless the field follows a blank (`spaced`), a blank comes
// first, so that the number never runs into the text before the field.
std::string exponent_form(double v, int width, bool sign_plus, bool spaced, int fewest_decimals)
{
    for (int decimals = std::max(fewest_decimals, std::min(5, width - 7)); decimals >= fewest_decimals; --decimals) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*E", decimals, std::fabs(v));
        std::string text = (v < 0 ? "-" : sign_plus ? "+" : " ") + std::string(buf);
        if (!spaced && text[0] != ' ') text = " " + text;
        if (static_cast<int>(text.size()) <= width || decimals == fewest_decimals)
            return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') + text;
    }
    return "";
}

}  // namespace

namespace {

// The first number field of `mask` holding `value`; where the fixed form
// shows only zeros of a value that is not 0, or fewer than three significant
// digits of a value that it cannot hold exactly, with the decimals that show
// three when they fit, else in exponent form. A value too wide for the field
// is written whole, as format_using does.
std::string statistic_in_field(std::string_view mask, double value, bool keep_width)
{
    for (size_t i = 0; i < mask.size(); ++i) {
        size_t end, text_end;
        NumberField f;
        if (is_text_field(mask, i, text_end)) break;
        if (!is_number_field(mask, i, f, end)) continue;
        const bool spaced = i > 0 && mask[i - 1] == ' ';
        const std::string fixed = format_number(f, value, spaced);
        if (value == 0 || static_cast<int>(fixed.size()) > field_width(f)) break;
        const double shown = std::strtod(fixed.c_str(), nullptr);
        const bool exact = std::fabs(shown - value) <= 1e-6 * std::fabs(value);
        if (shown != 0 && (exact || significant_digits(fixed) >= 3)) break;
        const int width = static_cast<int>(end - i);
        // First the decimals that show three significant digits, where the
        // field has room for them ("0.880" for 0.8804 in "####.##") and the
        // value is at least 0.001 (longer runs of zeros are easily miscounted).
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
        const std::string more = plain_fixed(value, std::max(f.decimals, 3 - magnitude), f.sign_plus);
        const int len = static_cast<int>(more.size());
        if (magnitude >= -2 && (len < width || (spaced && len == width)))
            return std::string(mask.substr(0, i)) + std::string(static_cast<size_t>(width - len), ' ') + more +
                   format_using(mask.substr(end), {});
        // A field too narrow for three significant digits: the value is
        // written wider than the field, as a value too wide for it is
        // (fixed from 0.001 on, else in exponent form), unless the field's
        // width is to be kept (a cell of the data sheet).
        if (!keep_width && magnitude >= -2)
            return std::string(mask.substr(0, i)) + (spaced ? "" : " ") + more + format_using(mask.substr(end), {});
        const std::string exponent = exponent_form(value, width, f.sign_plus, spaced, keep_width ? 0 : 2);
        // A narrow field whose exponent form holds no more digits keeps its fixed form.
        if (shown != 0 && significant_digits(exponent.substr(0, exponent.find('E'))) <= significant_digits(fixed)) break;
        return std::string(mask.substr(0, i)) + exponent + format_using(mask.substr(end), {});
    }
    return format_using(mask, value);
}

}  // namespace

std::string format_statistic(std::string_view mask, double value) { return statistic_in_field(mask, value, false); }

std::string format_cell(std::string_view mask, double value) { return statistic_in_field(mask, value, true); }

std::string format_statistic(std::string_view mask, std::initializer_list<MaskValue> values)
{
    std::string out;
    size_t from = 0;
    for (const MaskValue& value : values) {
        const auto* d = std::get_if<double>(&value);
        size_t i = from, end = 0;
        NumberField f;
        while (i < mask.size() && !is_text_field(mask, i, end) && !is_number_field(mask, i, f, end)) ++i;
        // Text values, text fields or a mask that starts again: as format_using.
        if (!d || i >= mask.size() || is_text_field(mask, i, end)) return format_using(mask, values);
        out += format_statistic(mask.substr(from, end - from), *d);
        from = end;
    }
    return out + format_using(mask.substr(from), {});
}

std::string format_using(std::string_view mask, std::string_view text)
{
    return format_using(mask, {MaskValue(std::string(text))});
}

}  // namespace kova
