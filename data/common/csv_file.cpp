#include "csv_file.h"

#include "empty_columns.h"

#include "data_set_files.h"
#include "file_text.h"
#include "files.h"
#include "number_text.h"
#include "runtime_error.h"
#include "text.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>

namespace kova::data {

namespace {

constexpr int kMaxFields = 1000;
constexpr float kMissing = -999.0f;

std::string var_name(int i) { return "var" + text_form(i); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A number that fits a single, or false.
bool to_single(double v, float& out)
{
    out = static_cast<float>(v);
    return std::isfinite(out);
}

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

// The fields of one line; false when it holds more than 1000.
bool split_fields(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    size_t start = 0;
    while (true) {
        size_t comma = line.find(',', start);
        if (fields.size() == kMaxFields) return false;
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return true;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// A name that holds something other than a number.
bool text_name(const std::string& name) { return name.find_first_not_of("-0123456789. ") != std::string::npos; }

bool sample_all_missing(const DataSet& d, int r, int variables)
{
    for (int c = 1; c <= variables; ++c)
        if (d.at(r, c) != kMissing) return false;
    return true;
}

bool variable_all(const DataSet& d, int c, int samples, bool zero, bool missing)
{
    const float* x = d.column(c);
    for (int r = 1; r <= samples; ++r)
        if (!((zero && x[r] == 0.0f) || (missing && x[r] == kMissing))) return false;
    return true;
}

// The names-look-like-data test of the name-line check.
bool names_doubtful(const std::vector<std::string>& names)
{
    int n = static_cast<int>(names.size()), with_var = 0, numeric = 0;
    for (const std::string& name : names) {
        if (name.find("var") != std::string::npos) ++with_var;
        try {
            if (val(name) != 0) ++numeric;
        } catch (const RunTimeError&) {
            ++numeric;  // a number too large for the run time
        }
    }
    if (with_var == n) return false;
    return with_var > n / 2 || numeric > n / 2;
}

// First pass over the file: the names row, the line count, the last line
// that can hold a value, the widest line and the encoding.
struct Survey {
    std::string names_row, first_row;
    int64_t lines = 0;  // a file of nothing but line ends may have billions
    int64_t last_with_value = 0;
    bool too_many_fields = false;
    bool utf8 = false;
};

// Byte classes of the first pass: a byte that can begin or be part of a
// value (anything but a comma, a blank, a tab and a point), a byte beyond
// ASCII.
constexpr unsigned char kValueByte = 1, kHighByte = 2;
struct ByteClasses {
    unsigned char of[256];
    ByteClasses()
    {
        for (int c = 0; c < 256; ++c)
            of[c] = static_cast<unsigned char>((c == ',' || c == ' ' || c == '\t' || c == '.' ? 0 : kValueByte) |
                                               (c >= 0x80 ? kHighByte : 0));
    }
};

Survey survey(const std::string& path)
{
    static const ByteClasses classes;
    Survey s;
    EncodingCheck encoding;
    LineReader in(path);
    std::string_view line;
    while (in.next(line)) {
        ++s.lines;
        if (s.lines == 1) s.names_row.assign(line);
        if (s.lines == 2) s.first_row.assign(line);
        size_t commas = 0;
        unsigned char seen = 0;
        for (char c : line) {
            commas += c == ',';
            seen |= classes.of[static_cast<unsigned char>(c)];
        }
        if (commas >= kMaxFields) s.too_many_fields = true;
        if (seen & kValueByte) s.last_with_value = s.lines;
        if ((seen & kHighByte) || s.lines == 1) encoding.line(line);
    }
    s.utf8 = encoding.utf8();
    return s;
}

// The first n fields of a data row into sample r; false when a number
// overflows a single. Fields past the n-th are not looked at.
bool parse_row(std::string_view line, DataSet& d, int r, int n)
{
    size_t start = 0;
    for (int c = 1; c <= n; ++c) {
        size_t comma = line.find(',', start);
        if (!csv_field_value(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start),
                             d.at(r, c)))
            return false;
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
    return true;
}

}  // namespace

bool csv_field_value(std::string_view f, float& value)
{
    if (f.find("/0") != std::string_view::npos) {
        value = kMissing;
        return true;
    }
    size_t i = 0;
    while (i < f.size() && (f[i] == ' ' || f[i] == '\t')) ++i;
    size_t j = i;
    if (j < f.size() && (f[j] == '+' || f[j] == '-')) ++j;
    if (j < f.size() && f[j] == '.') ++j;
    if (j >= f.size() || !is_digit(f[j])) {
        value = kMissing;
        return true;
    }
    // A plain number goes the fast way; anything else as VAL reads it.
    double v = 0;
    if (!plain_decimal(f.substr(i), v)) {
        try {
            v = val(f);
        } catch (const RunTimeError&) {
            return false;
        }
    }
    return to_single(v, value);
}

bool first_two_lines_hold_commas(const std::string& path)
{
    try {
        LineReader in(path);
        std::string_view line;
        for (int i = 0; i < 2; ++i)
            if (!in.next(line) || line.find(',') == std::string_view::npos) return false;
        return true;
    } catch (const RunTimeError&) {
        return false;
    }
}

DataFileResult read_csv_file(const std::string& path, DataSet& d, const CsvReadRules& rules, CsvReadInfo* info)
{
    CsvReadInfo found;
    Survey s;
    try {
        s = survey(path);
    } catch (const RunTimeError& e) {
        return failure(DataFileError::unreadable, path, e.number());
    }
    if (rules.names_row_required && s.names_row.empty()) return failure(DataFileError::empty_names_row, path);
    if (s.first_row.empty()) return failure(DataFileError::empty_second_line, path);
    if (s.too_many_fields) return failure(DataFileError::too_many_fields, path);

    std::vector<std::string_view> fields;
    split_fields(s.first_row, fields);
    const int n = static_cast<int>(fields.size());
    std::string names_text = decode(s.names_row, s.utf8);
    split_fields(names_text, fields);
    const int named = static_cast<int>(std::min<size_t>(fields.size(), static_cast<size_t>(n)));
    std::vector<std::string> names(static_cast<size_t>(n));
    bool any_text = named < n;
    for (int i = 0; i < named; ++i) {
        names[static_cast<size_t>(i)].assign(fields[static_cast<size_t>(i)]);
        any_text = any_text || text_name(names[static_cast<size_t>(i)]);
    }
    // The names row as the first sample (the menu's copy).
    const bool names_are_data = rules.numeric_names_row_is_data && !any_text;
    // Lines after the last one that holds anything but commas, blanks and
    // points are samples of -999 only, which the tidying drops.
    int64_t m = std::max<int64_t>(s.last_with_value, 1) - 1 + (names_are_data ? 1 : 0);
    if (m > kMaxSamples) return failure(DataFileError::too_many_samples, path);

    d = DataSet{};
    d.variables = static_cast<int16_t>(n);
    d.samples = static_cast<int16_t>(m);
    d.path = path;
    d.allocate(kMissing);
    try {
        LineReader in(path);
        std::string_view line;
        in.next(line);
        int r = 1;
        if (names_are_data) {
            if (!parse_row(names_text, d, 1, n)) return failure(DataFileError::value_out_of_range, path);
            for (int c = 1; c <= n; ++c) names[static_cast<size_t>(c - 1)] = var_name(c);
            r = 2;
        }
        for (; r <= m && in.next(line); ++r)
            if (!parse_row(line, d, r, n)) return failure(DataFileError::value_out_of_range, path);
    } catch (const RunTimeError& e) {
        return failure(DataFileError::unreadable, path, e.number());
    }

    // Tidying. 1: names that a data set may not hold.
    if (rules.replace_forbidden_names &&
        std::any_of(names.begin(), names.end(),
                    [](const std::string& s) { return s.find_first_of("\"'") != std::string::npos; })) {
        for (int i = 1; i <= n; ++i) names[static_cast<size_t>(i - 1)] = var_name(i);
        found.names_replaced = true;
    }
    d.names = std::move(names);
    // 2 and 3: trailing samples of -999 only; trailing unnamed variables of
    // 0 and -999 only.
    int samples = m, variables = n;
    while (samples > 0 && sample_all_missing(d, samples, variables)) --samples;
    while (variables > 0 && d.names[static_cast<size_t>(variables - 1)].empty() &&
           variable_all(d, variables, samples, true, true))
        --variables;
    d.shrink(static_cast<int16_t>(variables), static_cast<int16_t>(samples));
    // 4: unnamed constant variables after the first.
    if (rules.drop_unnamed_constant_variables) {
        drop_empty_columns(d);
        variables = d.variables;
    }
    if (variables == 0 || samples == 0) return failure(DataFileError::no_data, path);
    if (variables > kMaxVariables) return failure(DataFileError::too_many_variables, path);
    if (rules.var_names_past_names_row)
        for (int i = named + 1; i <= variables; ++i) d.names[static_cast<size_t>(i - 1)] = var_name(i);
    // 5: names that look like data.
    found.names_doubtful = names_doubtful(d.names);
    if (info) *info = found;
    return {};
}

DataFileResult write_csv_file(const std::string& path, DataSet& d, int max_variables)
{
    if (d.variables > max_variables) return failure(DataFileError::too_many_variables, path);
    if (cannot_replace(path)) return failure(DataFileError::cannot_replace, path, kPermissionDenied);
    d.names.resize(static_cast<size_t>(d.variables));
    std::string row;
    for (int c = 1; c <= d.variables; ++c) {
        std::string& name = d.names[static_cast<size_t>(c - 1)];
        if (c == 1 && name.rfind("ID", 0) == 0) {
            name = "ＩＤ" + name.substr(2);
            row += name;
        } else {
            row += (c > 1 ? "," : "") + sjis_left(name, 34);
        }
    }
    return write_sample_lines(path, row, d.samples, [&d](int r, std::string& line) {
        for (int c = 1; c <= d.variables; ++c) {
            if (c > 1) line += ',';
            line += csv_form(d.at(r, c));
        }
    });
}

}  // namespace kova::data
