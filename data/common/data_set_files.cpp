#include "data_set_files.h"

#include "file_names.h"
#include "file_text.h"
#include "files.h"
#include "kovasexi.h"
#include "number_text.h"
#include "runtime_error.h"
#include "work_files.h"
#include "values_reader.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace kova::data {

namespace {

namespace fs = std::filesystem;

// The input fields of a header as the package's readers take them: blanks
// before a field skipped; a field in double quotes ends at the closing
// quote (a doubled quote inside stands for one) and the rest up to the
// separator is dropped; any other field ends at a comma or the line end and
// loses its trailing blanks. A colon is part of a field.
class HeaderFields {
public:
    explicit HeaderFields(std::string_view text) : t_(text) {}

    bool next(std::string& field)
    {
        field.clear();
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t')) ++i_;
        if (i_ >= t_.size()) return false;
        if (t_[i_] == '"') {
            ++i_;
            while (i_ < t_.size() && t_[i_] != '\n' && t_[i_] != '\r') {
                if (t_[i_] == '"') {
                    if (i_ + 1 < t_.size() && t_[i_ + 1] == '"') {
                        field += '"';
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                field += t_[i_++];
            }
            while (i_ < t_.size() && t_[i_] != ',' && t_[i_] != '\n' && t_[i_] != '\r') ++i_;
        } else {
            size_t start = i_;
            while (i_ < t_.size() && t_[i_] != ',' && t_[i_] != '\n' && t_[i_] != '\r') ++i_;
            size_t end = i_;
            while (end > start && (t_[end - 1] == ' ' || t_[end - 1] == '\t')) --end;
            field.assign(t_.substr(start, end - start));
        }
        // The separator: a comma, or a line end (CR LF, CR or LF).
        if (i_ < t_.size()) {
            if (t_[i_] == '\r') {
                ++i_;
                if (i_ < t_.size() && t_[i_] == '\n') ++i_;
            } else {
                ++i_;
            }
        }
        return true;
    }

private:
    std::string_view t_;
    size_t i_ = 0;
};

// A count field: false when it holds no number.
bool count_value(const std::string& field, double& v)
{
    size_t i = field.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    if (field[i] == '+' || field[i] == '-') ++i;
    if (i < field.size() && field[i] == '.') ++i;
    if (i >= field.size() || field[i] < '0' || field[i] > '9') return false;
    try {
        v = val(field);
    } catch (const RunTimeError&) {
        v = HUGE_VAL;
    }
    return true;
}

std::string read_all(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) raise_error(errno_error(errno), path);
    std::string out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool bad = std::ferror(f);
    std::fclose(f);
    if (bad) raise_error(kDeviceIoError, path);
    return out;
}

}  // namespace

DataFileResult read_doc_header(const std::string& header, DataSet& d)
{
    std::string bytes;
    try {
        bytes = read_all(header);
    } catch (const RunTimeError& e) {
        return failure(DataFileError::unreadable, header, e.number());
    }
    EncodingCheck check;
    check.line(bytes);
    std::string text = decode(bytes, check.utf8());
    HeaderFields in(text);
    std::string field;
    double v = 0;
    if (!in.next(field)) return failure(DataFileError::unreadable, header, kInputPastEnd);
    if (!count_value(field, v)) return failure(DataFileError::count_not_a_number, header);
    v = std::trunc(v);
    if (!(v >= 1 && v <= kMaxVariables)) return failure(DataFileError::count_out_of_range, header);
    int variables = static_cast<int>(v);
    std::vector<std::string> names(static_cast<size_t>(variables));
    for (std::string& name : names)
        if (!in.next(name)) return failure(DataFileError::unreadable, header, kInputPastEnd);
    if (!in.next(field)) return failure(DataFileError::unreadable, header, kInputPastEnd);
    if (!count_value(field, v)) return failure(DataFileError::count_not_a_number, header);
    v = std::nearbyint(v);
    if (!(v >= 1 && v <= kMaxSamples)) return failure(DataFileError::count_out_of_range, header);
    d.variables = static_cast<int16_t>(variables);
    d.samples = static_cast<int16_t>(v);
    d.names = std::move(names);
    d.values.clear();
    return {};
}

DataFileResult read_data_values(const std::string& values, DataSet& d)
{
    if (!is_data_file(values)) return failure(DataFileError::values_missing, values, kFileNotFound);
    // Every number takes at least one digit and a separator (the last one
    // may go without): a file smaller than that is short whatever it holds.
    int64_t count = static_cast<int64_t>(d.variables) * d.samples;
    int64_t size = 0;
    try {
        size = file_size(values);
    } catch (const RunTimeError& e) {
        return failure(DataFileError::values_missing, values, e.number());
    }
    if (size < 2 * count - 1) return failure(DataFileError::values_short, values);
    d.allocate(0.0f);
    // The numbers after the last one are counted: a file that holds more
    // than its header says is refused, not cut short by a later save.
    const ValuesRead got = read_values(values.c_str(), d.variables, d.samples, d.matrix(), true);
    DataFileResult r;
    switch (got.end) {
    case ValuesRead::End::complete: return {};
    case ValuesRead::End::unopened: return failure(DataFileError::unreadable, values, errno_error(got.error));
    case ValuesRead::End::file_short: return failure(DataFileError::values_short, values);
    case ValuesRead::End::not_a_number: r = failure(DataFileError::values_not_a_number, values); break;
    case ValuesRead::End::too_large: r = failure(DataFileError::values_too_large, values); break;
    case ValuesRead::End::too_many: r = failure(DataFileError::values_too_many, values); break;
    }
    EncodingCheck check;
    check.line(got.text);
    r.line = got.line;
    r.text = decode(got.text, check.utf8());
    r.expected = count;
    r.found = got.numbers;
    return r;
}

DataFileResult read_data_set(const std::string& chosen, DataSet& d)
{
    std::string header = header_path(chosen);
    DataFileResult r = read_doc_header(header, d);
    if (!r.ok()) return r;
    r = read_data_values(values_path(header), d);
    if (r.ok()) d.path = header;
    return r;
}

std::string header_name_line(const std::string& name)
{
    bool quote = name.find(',') != std::string::npos ||
                 (!name.empty() && (name.front() == ' ' || name.front() == '\t' || name.front() == '"' ||
                                    name.back() == ' ' || name.back() == '\t'));
    if (!quote) return name;
    std::string line = "\"";
    for (char c : name) line += c == '"' ? std::string("\"\"") : std::string(1, c);
    return line + "\"";
}

bool cannot_replace(const std::string& path)
{
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return false;
    if (!fs::is_regular_file(st)) return true;
    fs::path real = fs::canonical(path, ec);
    if (ec) return true;
    std::string folder = real.has_parent_path() ? real.parent_path().string() : ".";
    return ::access(folder.c_str(), W_OK | X_OK) != 0;
}

DataFileResult write_sample_lines(const std::string& path, const std::optional<std::string>& first_line, int samples,
                                  const std::function<void(int, std::string&)>& row)
{
    TextFile out;
    try {
        out.open(path, FileMode::Output, true);
        if (first_line) out.write_bytes(*first_line + "\r\n");
        std::string chunk;
        for (int r = 1; r <= samples; ++r) {
            row(r, chunk);
            chunk += "\r\n";
            if (chunk.size() >= 65536) {
                out.write_bytes(chunk);
                chunk.clear();
            }
        }
        out.write_bytes(chunk);
        out.close();
    } catch (const RunTimeError& e) {
        out.abandon();
        return failure(DataFileError::write_failed, path, e.number());
    }
    return {};
}

std::string doc_header_bytes(const DataSet& d, TextEncoding encoding, const std::optional<std::string>& tag_line)
{
    std::string text = print_form(static_cast<int>(d.variables)) + "\r\n";
    for (size_t i = 0; i < static_cast<size_t>(d.variables); ++i)
        text += header_name_line(i < d.names.size() ? d.names[i] : std::string()) + "\r\n";
    text += print_form(static_cast<int>(d.samples)) + "\r\n";
    if (tag_line) text += *tag_line + "\r\n";
    return std::string(encoding_mark(encoding)) + encode(text, encoding);
}

DataFileResult refuse_non_sjis_names(const DataSet& d, const std::string& path)
{
    for (const std::string& name : d.names) {
        std::string c = first_non_sjis_character(name);
        if (c.empty()) continue;
        DataFileResult r = failure(DataFileError::name_not_sjis, path);
        r.character = std::move(c);
        return r;
    }
    return {};
}

namespace {

DataFileResult write_pair(const std::string& header, const std::string& values, const DataSet& d,
                          TextEncoding encoding, const std::optional<std::string>& tag_line)
{
    for (const std::string& path : {header, values})
        if (cannot_replace(path)) return failure(DataFileError::cannot_replace, path, kPermissionDenied);
    TextFile head;
    try {
        head.open(header, FileMode::Output, true);
        head.write_bytes(doc_header_bytes(d, encoding, tag_line));
        head.flush();
    } catch (const RunTimeError& e) {
        head.abandon();
        return failure(DataFileError::write_failed, header, e.number());
    }
    // The header is complete under its temporary name; the values replace
    // the old ones only when they are complete too, then the header.
    if (int e = kovasexi::foup_checked(d.variables, d.samples, d.matrix(), values.c_str())) {
        head.abandon();
        return failure(DataFileError::write_failed, values, e);
    }
    try {
        head.close();
    } catch (const RunTimeError& e) {
        return failure(DataFileError::write_failed, header, e.number());
    }
    return {};
}

}  // namespace

DataFileResult write_data_set_files(const std::string& header, const std::string& values, const DataSet& d,
                                    const std::optional<std::string>& tag_line)
{
    DataFileResult refused = refuse_non_sjis_names(d, header);
    if (!refused.ok()) return refused;
    return write_pair(header, values, d, TextEncoding::sjis, tag_line);
}

DataFileResult write_data_set(const std::string& base, const DataSet& d)
{
    return write_data_set_files(base + ".doc", base + ".txt", d);
}

DataFileResult write_working_copy(const DataSet& d, const std::optional<std::string>& tag_line)
{
    try {
        delete_if_exists(kova::work::kWorkingBackup);
    } catch (const RunTimeError& e) {
        return failure(DataFileError::cannot_replace, kova::work::kWorkingBackup, e.number());
    }
    return write_pair(kova::work::kWorkingHeader, kova::work::kWorkingValues, d, encoding_for(d.names, TextEncoding::sjis), tag_line);
}

DataFileResult read_working_copy(DataSet& d)
{
    DataFileResult r = read_doc_header(kova::work::kWorkingHeader, d);
    if (!r.ok()) return r;
    return read_data_values(kova::work::kWorkingValues, d);
}

}  // namespace kova::data
