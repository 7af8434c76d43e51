#include "csv_fields.h"

#include "number_text.h"
#include "runtime_error.h"

#include <cmath>
#include <cstdint>

namespace kova::data {

namespace {

constexpr float kMissing = -999.0f;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A field that is only a decimal number of at most 15 significant digits
// and a power of ten within 10^22 (almost every data value): both are exact
// doubles, so one multiplication or division gives the correctly rounded
// value that VAL gives (Clinger's fast path). False for any other text.
bool plain_decimal(std::string_view f, double& v)
{
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    size_t i = 0, n = f.size();
    bool negative = false;
    if (i < n && (f[i] == '+' || f[i] == '-')) negative = f[i++] == '-';
    uint64_t m = 0;
    int digits = 0, scale = 0;
    bool any = false, point = false;
    for (; i < n; ++i) {
        char c = f[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!is_digit(c)) break;
        any = true;
        if (m != 0 || c != '0')
            if (++digits > 15) return false;
        m = m * 10 + static_cast<uint64_t>(c - '0');
        if (point) --scale;
    }
    if (!any) return false;
    if (i < n && (f[i] == 'e' || f[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < n && (f[i] == '+' || f[i] == '-')) minus = f[i++] == '-';
        int e = 0, k = 0;
        for (; i < n && is_digit(f[i]) && k < 4; ++i, ++k) e = e * 10 + (f[i] - '0');
        if (k == 0 || k == 4) return false;
        scale += minus ? -e : e;
    }
    if (i != n || scale < -22 || scale > 22) return false;
    v = scale < 0 ? static_cast<double>(m) / powers[-scale] : static_cast<double>(m) * powers[scale];
    if (negative) v = -v;
    return true;
}

// A sign, digits with at most one point (a digit at least), and a power of
// ten with E or D (the run time's two exponent letters).
bool spells_number(std::string_view t)
{
    size_t i = 0, n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    bool digit = false, point = false;
    for (; i < n; ++i) {
        if (is_digit(t[i])) digit = true;
        else if (t[i] == '.' && !point) point = true;
        else break;
    }
    if (!digit) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        if (i >= n) return false;
        while (i < n && is_digit(t[i])) ++i;
    }
    return i == n;
}

}  // namespace

bool record_goes_on(std::string_view line, bool inside)
{
    bool start = !inside;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inside) {
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') ++i;
                else inside = false;
            }
        } else if (c == ',') {
            start = true;
        } else if (start && c == '"') {
            inside = true;
            start = false;
        } else if (!(start && c == ' ')) {
            start = false;
        }
    }
    return inside;
}

bool split_csv_record(std::string_view r, std::vector<std::string>& fields, size_t max_fields, bool* stray_quote)
{
    fields.clear();
    bool stray = false, inside = false, start = true;
    std::string f;
    for (size_t i = 0; i < r.size(); ++i) {
        const char c = r[i];
        if (inside) {
            if (c != '"') f += c;
            else if (i + 1 < r.size() && r[i + 1] == '"') f += '"', ++i;
            else inside = false;
            continue;
        }
        if (c == ',') {
            if (fields.size() == max_fields) break;
            fields.push_back(std::move(f));
            f.clear();
            start = true;
            continue;
        }
        if (start && c == '"') {
            f.clear();  // blanks before the opening quote
            inside = true;
            start = false;
            continue;
        }
        if (!(start && c == ' ')) start = false;
        stray = stray || c == '"';
        f += c;
    }
    if (stray_quote) *stray_quote = stray || inside;
    if (fields.size() == max_fields) return false;
    fields.push_back(std::move(f));
    return true;
}

std::string csv_quoted(std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

CsvCell csv_cell_value(std::string_view f, float& value)
{
    // A plain number between blanks (almost every cell) in one pass: a text
    // that plain_decimal takes holds no "/0" and spells a number, so the
    // tests below would find nothing to refuse in it.
    std::string_view t = f;
    while (!t.empty() && is_blank(t.front())) t.remove_prefix(1);
    while (!t.empty() && is_blank(t.back())) t.remove_suffix(1);
    double plain = 0;
    if (plain_decimal(t, plain) && std::isfinite(static_cast<float>(plain))) {
        value = static_cast<float>(plain);
        return CsvCell::number;
    }
    value = kMissing;
    if (f.find("/0") != std::string_view::npos) return CsvCell::missing;
    while (!f.empty() && is_blank(f.front())) f.remove_prefix(1);
    while (!f.empty() && is_blank(f.back())) f.remove_suffix(1);
    if (f.empty() || f == ".") return CsvCell::missing;
    if (f == "NA") return CsvCell::not_available;
    if (!spells_number(f)) return CsvCell::not_a_number;
    // A plain number goes the fast way; anything else as VAL reads it.
    double v = 0;
    if (!plain_decimal(f, v)) {
        try {
            v = val(f);
        } catch (const RunTimeError&) {
            return CsvCell::out_of_range;
        }
    }
    const float single = static_cast<float>(v);
    if (!std::isfinite(single)) return CsvCell::out_of_range;
    value = single;
    return CsvCell::number;
}

}  // namespace kova::data
