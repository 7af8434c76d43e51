#include "csv_file.h"

#include "csv_fields.h"
#include "data_set_files.h"
#include "empty_columns.h"
#include "file_text.h"
#include "files.h"
#include "number_text.h"
#include "runtime_error.h"
#include "text.h"

#include <algorithm>
#include <cstdint>

namespace kova::data {

namespace {

constexpr int kMaxFields = 1000;
constexpr float kMissing = -999.0f;
// The clashes and short columns a message lists; the rest are counted.
constexpr size_t kMaxListed = 10;

std::string var_name(int i) { return "var" + text_form(i); }

// A CSV file's records: a line, or several when a quoted field holds line
// ends (joined with LF).
class RecordReader {
public:
    explicit RecordReader(const std::string& path) : in_(path) {}

    bool next(std::string_view& record)
    {
        std::string_view line;
        if (!in_.next(line)) return false;
        if (first_) {
            first_ = false;
            bom_ = line.substr(0, 3) == "\xEF\xBB\xBF";
            if (bom_) line.remove_prefix(3);
        }
        if (line.find('"') == std::string_view::npos || !record_goes_on(line, false)) {
            record = line;
            return true;
        }
        joined_.assign(line);
        bool inside = true;
        while (inside && in_.next(line)) {
            joined_ += '\n';
            joined_.append(line);
            inside = record_goes_on(line, true);
        }
        record = joined_;
        return true;
    }

    // The file began with the UTF-8 byte-order mark (dropped from the
    // first record).
    bool bom() const { return bom_; }

private:
    LineReader in_;
    std::string joined_;
    bool first_ = true, bom_ = false;
};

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

// First pass over the file: the names row, the record count, the last
// record that can hold a value, the widest record and the encoding.
struct Survey {
    std::string names_row, first_row;
    int64_t records = 0;  // a file of nothing but line ends may have billions
    int64_t last_with_value = 0;
    bool too_many_fields = false;
    TextEncoding encoding = TextEncoding::sjis;
};

// Byte classes of the first pass: a byte that can begin or be part of a
// value (anything but a comma, a blank, a tab and a point), a byte beyond
// ASCII, a double quote.
constexpr unsigned char kValueByte = 1, kHighByte = 2, kQuoteByte = 4;
struct ByteClasses {
    unsigned char of[256];
    ByteClasses()
    {
        for (int c = 0; c < 256; ++c)
            of[c] = static_cast<unsigned char>((c == ',' || c == ' ' || c == '\t' || c == '.' ? 0 : kValueByte) |
                                               (c >= 0x80 ? kHighByte : 0) | (c == '"' ? kQuoteByte : 0));
    }
};

Survey survey(const std::string& path)
{
    static const ByteClasses classes;
    Survey s;
    EncodingCheck encoding;
    RecordReader in(path);
    std::string_view record;
    std::vector<std::string> fields;
    while (in.next(record)) {
        ++s.records;
        if (s.records == 1) s.names_row.assign(record);
        if (s.records == 2) s.first_row.assign(record);
        size_t commas = 0;
        unsigned char seen = 0;
        for (char c : record) {
            commas += c == ',';
            seen |= classes.of[static_cast<unsigned char>(c)];
        }
        if (commas >= kMaxFields &&
            ((seen & kQuoteByte) == 0 || !split_csv_record(record, fields, kMaxFields)))
            s.too_many_fields = true;
        if (seen & kValueByte) s.last_with_value = s.records;
        if ((seen & kHighByte) || s.records == 1) encoding.line(record);
    }
    s.encoding = in.bom() ? TextEncoding::utf8_bom : encoding_read(encoding);
    return s;
}

// Reads the cells of one record into a data set, noting those that are no
// number and records of more or fewer fields than the variables.
class RowReader {
public:
    RowReader(DataSet& d, int n, CsvReadInfo& info) : d_(d), n_(n), info_(info), fields_of_(d.samples + 1, 0) {}

    // The first n fields of `record` (row `row` of the file) into sample r;
    // the cells past the end of a shorter record stay missing, and fields
    // past the n-th are not read. False when a number overflows a single
    // (the cell is then in out_of_range()).
    bool read(std::string_view record, int r, int64_t row)
    {
        int fields = 0;
        bool extra = false;
        if (record.find('"') != std::string_view::npos) {
            extra = !split_csv_record(record, fields_, static_cast<size_t>(n_));
            for (size_t c = 1; c <= fields_.size(); ++c)
                if (!cell(fields_[c - 1], r, static_cast<int>(c), row)) return false;
            fields = static_cast<int>(fields_.size());
        } else {
            size_t start = 0;
            for (int c = 1; c <= n_; ++c) {
                size_t comma = record.find(',', start);
                if (!cell(record.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start),
                          r, c, row))
                    return false;
                fields = c;
                if (comma == std::string_view::npos) break;
                start = comma + 1;
                extra = c == n_;
            }
        }
        for (int c = fields + 1; c <= n_; ++c) d_.at(r, c) = kMissing;
        fields_of_[static_cast<size_t>(r)] = fields;
        if (extra) ++info_.rows_with_extra_fields;
        return true;
    }

    const CsvReadInfo::Cell& out_of_range() const { return out_of_range_; }

    // The fields that sample r's record held (up to n).
    int fields_of(int r) const { return fields_of_[static_cast<size_t>(r)]; }

private:
    bool cell(std::string_view text, int r, int c, int64_t row)
    {
        const CsvCell kind = csv_cell_value(text, d_.at(r, c));
        if (kind == CsvCell::out_of_range) {
            out_of_range_ = {row, c, decode(text, info_.encoding != TextEncoding::sjis)};
            return false;
        }
        if (kind == CsvCell::not_a_number || kind == CsvCell::not_available) {
            if (info_.not_numbers.size() < CsvReadInfo::kMaxNotedCells)
                info_.not_numbers.push_back({row, c, decode(text, info_.encoding != TextEncoding::sjis)});
            ++info_.not_number_count;
        }
        return true;
    }

    DataSet& d_;
    int n_;
    CsvReadInfo& info_;
    std::vector<int> fields_of_;
    std::vector<std::string> fields_;
    CsvReadInfo::Cell out_of_range_;
};

// A name as a data set holds it: a line end in a quoted name becomes a
// blank (the header holds one name a line).
std::string one_line(std::string name)
{
    std::replace(name.begin(), name.end(), '\r', ' ');
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

// The names of the names row; `stray_quote` when its quoting cannot be
// read.
std::vector<std::string> names_row_fields(const Survey& s, bool& stray_quote)
{
    std::vector<std::string> fields;
    split_csv_record(decode(s.names_row, s.encoding != TextEncoding::sjis), fields, kMaxFields, &stray_quote);
    for (std::string& f : fields) f = one_line(std::move(f));
    return fields;
}

// The first n of the names (empty past their end); `named`: how many the
// row gave.
std::vector<std::string> first_names(std::vector<std::string> fields, int n, int& named)
{
    named = static_cast<int>(std::min<size_t>(fields.size(), static_cast<size_t>(n)));
    fields.resize(static_cast<size_t>(n));
    return fields;
}

// The short records among the first `samples` (fewer fields than
// `variables`), and each variable they left missing with its cell count.
void note_short_rows(const RowReader& rows, const DataSet& d, int samples, int variables, CsvReadInfo& info)
{
    std::vector<int64_t> lacking(static_cast<size_t>(variables) + 1, 0);
    for (int r = 1; r <= samples; ++r) {
        const int fields = rows.fields_of(r);
        if (fields >= variables) continue;
        ++info.rows_with_missing_fields;
        for (int c = fields + 1; c <= variables; ++c) ++lacking[static_cast<size_t>(c)];
    }
    for (int c = 1; c <= variables; ++c)
        if (lacking[static_cast<size_t>(c)] > 0)
            info.short_columns.push_back({c, d.names[static_cast<size_t>(c - 1)], lacking[static_cast<size_t>(c)]});
}

// The items' texts joined by "、", those past the first kMaxListed
// counted as "ほか" and their number with `unit`.
template <class T, class Text>
std::string listed(const std::vector<T>& items, const char* unit, Text text_of)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += "、";
        if (i == kMaxListed) return text + "ほか" + std::to_string(items.size() - i) + unit;
        text += text_of(items[i]);
    }
    return text;
}

// ASCII letters in one case, for comparing names.
std::string folded(std::string name)
{
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

}  // namespace

std::vector<NameClash> clashing_names(const std::vector<std::string>& names)
{
    std::vector<NameClash> clashes;
    std::vector<bool> taken(names.size(), false);
    for (size_t i = 0; i < names.size(); ++i) {
        if (taken[i] || names[i].empty()) continue;
        const std::string key = folded(names[i]);
        NameClash clash{names[i], {static_cast<int>(i) + 1}};
        for (size_t j = i + 1; j < names.size(); ++j)
            if (!taken[j] && folded(names[j]) == key) {
                taken[j] = true;
                clash.variables.push_back(static_cast<int>(j) + 1);
            }
        if (clash.variables.size() > 1) clashes.push_back(std::move(clash));
    }
    return clashes;
}

std::string name_clash_message(const std::vector<NameClash>& clashes)
{
    if (clashes.empty()) return {};
    return "同じ変数名の変数があります（" + listed(clashes, "組", [](const NameClash& clash) {
               std::string text = "「" + clash.name + "」";
               for (size_t k = 0; k < clash.variables.size(); ++k)
                   text += (k == 0 ? "" : "・") + std::to_string(clash.variables[k]);
               return text + "番目";
           }) + "）。名前はそのまま読み込みました";
}

std::string ragged_rows_message(const CsvReadInfo& info)
{
    std::string text;
    const std::string count = "変数の数(" + std::to_string(info.variables_read) + ")";
    if (info.rows_with_extra_fields > 0)
        text += "項目が" + count + "より多い行が" + std::to_string(info.rows_with_extra_fields) +
                "行あり、余分な項目は読み込みませんでした";
    if (info.rows_with_missing_fields > 0) {
        if (!text.empty()) text += "\n";
        text += "項目が" + count + "より少ない行が" + std::to_string(info.rows_with_missing_fields) +
                "行あり、足りない項目は欠損値(-999)として読み込みました（" +
                listed(info.short_columns, "列", [](const CsvReadInfo::ShortColumn& c) {
                    return std::to_string(c.column) + "列" + (c.name.empty() ? "" : "「" + c.name + "」") +
                           std::to_string(c.cells) + "個";
                }) +
                "）";
    }
    return text;
}

std::string csv_read_message(const CsvReadInfo& info)
{
    std::string text;
    for (const std::string& part : {not_a_number_message(info), ragged_rows_message(info),
                                    name_clash_message(info.name_clashes)})
        if (!part.empty()) text += (text.empty() ? "" : "\n") + part;
    return text;
}

std::string not_a_number_message(const CsvReadInfo& info)
{
    if (info.not_numbers.empty()) return {};
    const CsvReadInfo::Cell& c = info.not_numbers.front();
    std::string text = std::to_string(c.row) + "行" + std::to_string(c.column) + "列の「" + c.text +
                       "」は数値ではないため欠損値(-999)として読み込みました";
    if (info.not_number_count > 1)
        text += "（数値でないセルは全部で" + std::to_string(info.not_number_count) + "個）";
    return text;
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
    found.encoding = s.encoding;
    if (rules.names_row_required && s.names_row.empty()) return failure(DataFileError::empty_names_row, path);
    if (s.first_row.empty()) return failure(DataFileError::empty_second_line, path);
    if (s.too_many_fields) return failure(DataFileError::too_many_fields, path);

    std::vector<std::string> fields;
    split_csv_record(s.first_row, fields, kMaxFields);
    const int first_row_fields = static_cast<int>(fields.size());
    bool stray_quote = false;
    int named = 0;
    std::vector<std::string> names_row = names_row_fields(s, stray_quote);
    std::vector<std::string> names = first_names(names_row, first_row_fields, named);
    bool any_text = named < first_row_fields;
    for (int i = 0; i < named; ++i) any_text = any_text || text_name(names[static_cast<size_t>(i)]);
    // The names row as the first sample (the menu's copy).
    const bool names_are_data = rules.numeric_names_row_is_data && !any_text;
    // A names row longer than the first data row may name columns that
    // later rows fill: they are read, and dropped again below when no row
    // gives them a value.
    const int n = names_are_data ? first_row_fields : std::max(first_row_fields, static_cast<int>(names_row.size()));
    if (n > first_row_fields) names = first_names(std::move(names_row), n, named);
    // Records after the last one that holds anything but commas, blanks and
    // points are samples of -999 only, which the tidying drops.
    int64_t m = std::max<int64_t>(s.last_with_value, 1) - 1 + (names_are_data ? 1 : 0);
    if (m > kMaxSamples) return failure(DataFileError::too_many_samples, path);

    d = DataSet{};
    d.variables = static_cast<int16_t>(n);
    d.samples = static_cast<int16_t>(m);
    d.path = path;
    d.allocate(kMissing);
    RowReader rows(d, n, found);
    try {
        RecordReader in(path);
        std::string_view record;
        in.next(record);
        int r = 1;
        const auto out_of_range = [&] {
            DataFileResult refused = failure(DataFileError::value_out_of_range, path);
            refused.line = rows.out_of_range().row;
            refused.column = rows.out_of_range().column;
            refused.text = rows.out_of_range().text;
            return refused;
        };
        if (names_are_data) {
            if (!rows.read(record, 1, 1)) return out_of_range();
            for (int c = 1; c <= n; ++c) names[static_cast<size_t>(c - 1)] = var_name(c);
            r = 2;
        }
        for (; r <= m && in.next(record); ++r)
            if (!rows.read(record, r, names_are_data ? r : r + 1)) return out_of_range();
    } catch (const RunTimeError& e) {
        return failure(DataFileError::unreadable, path, e.number());
    }

    // A name that holds a control character is refused, naming its column.
    if (DataFileResult refused = refuse_control_characters(names, path); !refused.ok()) return refused;
    // Tidying. 1: a names row that cannot be read.
    if (rules.replace_forbidden_names && stray_quote) {
        for (int i = 1; i <= n; ++i) names[static_cast<size_t>(i - 1)] = var_name(i);
        found.names_replaced = true;
    }
    d.names = std::move(names);
    // 2 and 3: trailing samples of -999 only; the columns past the first
    // data row's that no row fills; trailing unnamed variables of 0 and
    // -999 only.
    int samples = m, variables = n;
    while (samples > 0 && sample_all_missing(d, samples, variables)) --samples;
    while (variables > first_row_fields && variable_all(d, variables, samples, false, true)) --variables;
    while (variables > 0 && d.names[static_cast<size_t>(variables - 1)].empty() &&
           variable_all(d, variables, samples, true, true))
        --variables;
    // Short records are those that lack a variable the data set keeps.
    found.variables_read = variables;
    note_short_rows(rows, d, samples, variables, found);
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
    found.name_clashes = clashing_names(d.names);
    if (info) *info = std::move(found);
    return {};
}

std::string csv_names_row(const std::vector<std::string>& names, TextEncoding encoding)
{
    std::string row(encoding_mark(encoding));
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) row += ',';
        row += encode(csv_quoted(names[i]), encoding);
    }
    return row;
}

DataFileResult write_csv_file(const std::string& path, DataSet& d, int max_variables, TextEncoding encoding)
{
    if (d.variables > max_variables) return failure(DataFileError::too_many_variables, path);
    if (cannot_replace(path)) return failure(DataFileError::cannot_replace, path, kPermissionDenied);
    d.names.resize(static_cast<size_t>(d.variables));
    std::vector<std::string> names;
    for (int c = 1; c <= d.variables; ++c) {
        std::string& name = d.names[static_cast<size_t>(c - 1)];
        if (c == 1 && name.rfind("ID", 0) == 0) {
            name = "ＩＤ" + name.substr(2);
            names.push_back(name);
        } else {
            names.push_back(sjis_cut_whole(name, 34));
        }
    }
    const std::string row = csv_names_row(names, encoding_for(names, encoding));
    return write_sample_lines(path, row, d.samples, [&d](int r, std::string& line) {
        for (int c = 1; c <= d.variables; ++c) {
            if (c > 1) line += ',';
            line += csv_form(d.at(r, c));
        }
    });
}

}  // namespace kova::data
