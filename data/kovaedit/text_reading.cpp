#include "text_reading.h"

#include "number_text.h"
#include "runtime_error.h"
#include "text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kovaedit {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }
bool number_char(char c) { return digit(c) || c == '-' || c == '.'; }
bool has_digit(std::string_view text) { return std::any_of(text.begin(), text.end(), digit); }

// The exponent of a number ("1.5E3", "2e-4"): its letter after a digit or
// point of a started field, when a digit (or a sign and a digit) follows.
// It stays part of the number instead of becoming a point.
size_t exponent_length(std::string_view line, size_t i, const std::string& text)
{
    const char c = line[i];
    if (c != 'E' && c != 'e' && c != 'D' && c != 'd') return 0;
    if (text.empty() || !(digit(text.back()) || text.back() == '.') || !has_digit(text)) return 0;
    size_t j = i + 1;
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) ++j;
    return j < line.size() && digit(line[j]) ? j - i : 0;
}

// Splits a line into its free-format fields; `field` takes each closed
// field's text and returns false when no more are wanted.
template <typename Field>
void split_free_fields(std::string_view line, Field&& field)
{
    std::string text;
    bool started = false;
    auto close = [&] {
        const bool more = field(text);
        text.clear();
        started = false;
        return more;
    };
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (number_char(c)) {
            text += c;
            started = true;
        } else if (c == ' ' || c == '\t') {
            // Blanks before a field are skipped; after anything they close it.
            if (!text.empty() && !close()) return;
        } else if (c == ',') {
            if (!close()) return;
        } else if (const size_t n = started ? exponent_length(line, i, text) : 0) {
            text += 'E';
            text.append(line.substr(i + 1, n - 1));
            i += n - 1;
        } else {
            text += '.';
        }
    }
    if (!text.empty()) close();
}

}  // namespace

float single_value(std::string_view text)
{
    // A plain number (the whole text) is read directly; anything else as
    // VAL reads it, which gives the same value for a plain number.
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, v);
    if (error != std::errc() || stop != end) v = kova::val(text);
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) kova::raise_error(kova::kOverflow);
    return static_cast<float>(v);
}

float fixed_field_value(std::string_view line, const FixedColumn& column, float missing)
{
    const size_t start = static_cast<size_t>(std::max<int>(column.start, 1) - 1);
    if (start >= line.size()) return missing;
    const std::string_view field = line.substr(start, static_cast<size_t>(std::max<int>(column.length, 0)));
    return has_digit(field) ? single_value(field) : missing;
}

int count_free_fields(std::string_view line)
{
    int n = 0;
    split_free_fields(line, [&n](const std::string&) {
        ++n;
        return true;
    });
    return n;
}

void read_free_fields(std::string_view line, int n, float* values)
{
    std::fill(values, values + n, kMissingValue);
    int k = 0;
    split_free_fields(line, [&](const std::string& text) {
        if (k >= n) return false;
        values[k++] = has_digit(text) ? single_value(text) : kMissingValue;
        return k < n;
    });
}

TextReading read_text_lines(const std::function<bool(std::string&)>& next_line, int max_lines,
                            const std::function<void(const std::string&, int)>& read_line,
                            const std::function<void(int)>& shown)
{
    TextReading r;
    std::string line;
    try {
        while (r.samples < max_lines && next_line(line)) {
            const int j = r.samples + 1;
            shown(j);
            read_line(line, j);
            r.samples = j;
        }
    } catch (const kova::RunTimeError&) {
        r.failed_line = r.samples + 1;
    }
    return r;
}

std::string reading_error_text(const TextReading& r)
{
    return "読み込めない行があります (" + std::to_string(r.failed_line) + " 行目)\nそれより前の " +
           std::to_string(r.samples) + " サンプルで続けます";
}

std::string line_bytes(std::string line)
{
    for (const char c : line)
        if (static_cast<unsigned char>(c) >= 0x80) return kova::to_sjis(line);
    return line;
}

}  // namespace kovaedit
