#include "data_set_files.h"

#include "file_names.h"
#include "file_text.h"
#include "files.h"
#include "kovasexi.h"
#include "number_text.h"
#include "replacement_file.h"
#include "run_together.h"
#include "runtime_error.h"
#include "work_files.h"
#include "values_reader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>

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

// The values file last read that stands in the value writer's form, and
// what it held: writing the same values again copies it (the same bytes,
// without formatting every value anew). The file must be the same file,
// unchanged, and the values the same, which a hash of them tells.
struct WrittenValues {
    std::string path;
    struct stat file;
    int16_t variables = 0, samples = 0;
    uint64_t hash = 0;
};
std::mutex written_values_lock;
std::optional<WrittenValues> written_values;

bool same_file(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// A hash of the values a values file holds (the bits of every sample of
// every variable, in the file's order): each column's by four interleaved
// chains of multiply-rotate steps over pairs of values, the columns' (taken
// by a few threads at once for a large data set) mixed in their order.
constexpr uint64_t kHash1 = 0x9E3779B185EBCA87u, kHash2 = 0xC2B2AE3D27D4EB4Fu;

uint64_t mixed(uint64_t h, uint64_t with)
{
    h ^= with;
    h = (h ^ h >> 29) * kHash1;
    return h ^ h >> 32;
}

uint64_t column_hash(const float* column, size_t samples)
{
    uint64_t chain[4] = {kHash1, kHash2, ~kHash1, ~kHash2};
    const auto step = [](uint64_t& h, uint64_t w) {
        h += w * kHash2;
        h = (h << 31 | h >> 33) * kHash1;
    };
    const char* x = reinterpret_cast<const char*>(column);
    const size_t bytes = sizeof(float) * samples;
    size_t at = 0;
    uint64_t w[4];
    for (; at + sizeof w <= bytes; at += sizeof w) {
        std::memcpy(w, x + at, sizeof w);
        for (int i = 0; i < 4; ++i) step(chain[i], w[i]);
    }
    for (; at < bytes; at += sizeof(float)) {
        uint32_t v;
        std::memcpy(&v, x + at, sizeof v);
        step(chain[0], v);
    }
    uint64_t h = 0;
    for (uint64_t c : chain) h = mixed(h, c);
    return h;
}

uint64_t values_hash(const DataSet& d)
{
    const auto variables = static_cast<size_t>(std::max<int>(d.variables, 0));
    const auto samples = static_cast<size_t>(std::max<int>(d.samples, 0));
    std::vector<uint64_t> columns(variables);
    const size_t parts = parts_for(static_cast<long long>(variables * samples), 1 << 22);
    run_together(parts, [&](size_t k) {
        for (size_t c = variables * k / parts; c < variables * (k + 1) / parts; ++c)
            columns[c] = column_hash(d.column(static_cast<int>(c) + 1) + 1, samples);
    });
    uint64_t h = static_cast<uint64_t>(d.variables) << 32 | static_cast<uint16_t>(d.samples);
    for (uint64_t c : columns) h = mixed(h, c);
    return h;
}

// Keeps the file just read into `d` as the written form of its values. A
// file changed in the second before the read began (`start`) is not kept:
// the system stamps a change with a clock of a few milliseconds' steps, so
// a change made soon after it could leave the stamp as it was; a change
// after that shows.
void remember_written_values(const std::string& path, const struct stat& file, const struct timespec& start,
                             const DataSet& d)
{
    if (file.st_mtim.tv_sec >= start.tv_sec - 1) return;
    WrittenValues w{path, file, d.variables, d.samples, values_hash(d)};
    std::lock_guard<std::mutex> lock(written_values_lock);
    written_values = std::move(w);
}

// Writes the values of `d` to `target` as a copy of the values file last
// read in written form when that holds them; false when there is none, or
// it changed, or the copy failed (the caller then writes the values).
bool copy_written_values(const std::string& target, const DataSet& d)
{
    std::optional<WrittenValues> w;
    {
        std::lock_guard<std::mutex> lock(written_values_lock);
        w = written_values;
    }
    if (!w || w->variables != d.variables || w->samples != d.samples || w->hash != values_hash(d)) return false;
    const int fd = ::open(w->path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool copied = false;
    struct stat now;
    try {
        // A file changed while it was copied is not kept.
        const auto unchanged = [&] { return ::fstat(fd, &now) == 0 && same_file(now, w->file); };
        if (unchanged()) copied = copy_replacing(fd, now.st_size, target, unchanged);
    } catch (const RunTimeError&) {
    }
    ::close(fd);
    return copied;
}

std::string read_all(const std::string& path)
{
    FILE* f = open_data_file(path);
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
    if (DataFileResult r = refuse_control_characters(names, header); !r.ok()) return r;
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
    // The reader writes every cell (0 where it reads no number).
    d.allocate_unset();
    // The numbers after the last one are counted: a file that holds more
    // than its header says is refused, not cut short by a later save.
    struct timespec start;
    struct stat before, after;
    const bool known = ::clock_gettime(CLOCK_REALTIME, &start) == 0 && ::stat(values.c_str(), &before) == 0;
    const ValuesRead got = read_values_checking_form(values.c_str(), d.variables, d.samples, d.matrix());
    DataFileResult r;
    switch (got.end) {
    case ValuesRead::End::complete:
        if (got.written_form && known && ::stat(values.c_str(), &after) == 0 && same_file(before, after))
            remember_written_values(values, after, start, d);
        return {};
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
    const int e = copy_written_values(values, d) ? 0 : kovasexi::foup_checked(d.variables, d.samples, d.matrix(), values.c_str());
    if (e) {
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
