/*
 * Writes the data set to a pair of work files, a text header and a binary-independent values file,
 * and reads the pair back. The header holds the number of variables, the names, the number of
 * samples and the base path, one to a line and in this order, which the reader follows line by
 * line. The values are read only after the header, whose counts they depend on. Failures come back
 * as a DataFileResult.
 */
#include "task_header.h"

#include "data_set_files.h"
#include "file_text.h"
#include "files.h"
#include "kovasexi.h"
#include "number_text.h"
#include "runtime_error.h"
#include "work_files.h"

#include <cmath>

namespace kova::data {

namespace {

// The lines of a text (CR LF or LF).
class Lines {
public:
    // Holds only a view, so the text must outlive the object.
    explicit Lines(std::string_view text) : t_(text) {}
    bool next(std::string& line)
    {
        if (i_ >= t_.size()) return false;
        // A last line without a line end still counts: "3\r\nab" gives "3" and "ab". A closing
        // line end adds no empty line.
        size_t end = t_.find('\n', i_);
        if (end == std::string_view::npos) end = t_.size();
        size_t len = end - i_;
        if (len > 0 && t_[i_ + len - 1] == '\r') --len;
        line.assign(t_.substr(i_, len));
        i_ = end + 1;
        return true;
    }

private:
    std::string_view t_;
    size_t i_ = 0;
};

// A count line: a whole number within 1..limit, rounded as the header's
// counts are.
bool read_count(Lines& in, int limit, int16_t& count, DataFileError& error)
{
    std::string line;
    if (!in.next(line)) {
        error = DataFileError::unreadable;
        return false;
    }
    // Tested first, so that text without a digit is reported as such and not as a count out of
    // range.
    if (line.find_first_of("0123456789") == std::string::npos) {
        error = DataFileError::count_not_a_number;
        return false;
    }
    // Halves go to the even number in the default rounding mode: "2.5" gives 2, and "0.5" gives 0,
    // which is refused.
    double v = std::nearbyint(kova::val(line));
    // Written as a negated test so that a NaN is refused too.
    if (!(v >= 1 && v <= limit)) {
        error = DataFileError::count_out_of_range;
        return false;
    }
    count = static_cast<int16_t>(v);
    return true;
}

// Each name as it is held, on a line of its own.
std::string task_header_bytes(const DataSet& d, const std::string& base_path, TextEncoding encoding)
{
    std::string text = print_form(static_cast<int>(d.variables)) + "\r\n";
    for (size_t i = 0; i < static_cast<size_t>(d.variables); ++i)
        text += (i < d.names.size() ? d.names[i] : std::string()) + "\r\n";
    text += print_form(static_cast<int>(d.samples)) + "\r\n" + base_path + "\r\n";
    return std::string(encoding_mark(encoding)) + encode(text, encoding);
}

// An error in the clearing is swallowed, so the caller still reports the failure that led here.
void remove_task_files()
{
    try {
        kova::delete_if_exists(work::kTaskValues);
        kova::delete_if_exists(work::kTaskHeader);
    } catch (const kova::RunTimeError&) {
        // A values file that foup did not finish was never put in place.
    }
}

}  // namespace

DataFileResult write_task_files(const DataSet& d, const std::string& base_path)
{
    std::vector<std::string> texts = d.names;
    // The path goes into the same header as the names, so it has a say in the encoding.
    texts.push_back(base_path);
    const TextEncoding encoding = encoding_for(texts, TextEncoding::sjis);
    try {
        // The old pair goes first, so a new header does not stand beside the values of an earlier
        // data set if the writing stops halfway.
        kova::delete_if_exists(work::kTaskValues);
        kova::delete_if_exists(work::kTaskHeader);
        kova::write_file_bytes_replacing(work::kTaskHeader, task_header_bytes(d, base_path, encoding));
    } catch (const kova::RunTimeError& e) {
        remove_task_files();
        return failure(DataFileError::write_failed, work::kTaskHeader, e.number());
    }
    if (int e = kovasexi::foup_checked(d.variables, d.samples, d.matrix(), work::kTaskValues)) {
        remove_task_files();
        return failure(DataFileError::write_failed, work::kTaskValues, e);
    }
    return {};
}

DataFileResult read_task_header(const std::string& path, DataSet& d, std::string& base_path)
{
    // Both outputs are emptied before reading; after a failure `d` may hold just the part read so
    // far.
    d = DataSet{};
    base_path.clear();
    std::string bytes;
    try {
        bytes = kova::read_file_bytes(path);
    } catch (const kova::RunTimeError& e) {
        return failure(DataFileError::unreadable, path, e.number());
    }
    EncodingCheck check;
    // The whole file is checked in one go, since one encoding holds for all its lines.
    check.line(bytes);
    const std::string text = decode(bytes, check.utf8());
    Lines in(text);
    DataFileError error = DataFileError::none;
    if (!read_count(in, kMaxVariables, d.variables, error)) return failure(error, path);
    d.names.resize(static_cast<size_t>(d.variables));
    for (std::string& name : d.names)
        if (!in.next(name)) return failure(DataFileError::unreadable, path);
    if (!read_count(in, kMaxSamples, d.samples, error)) return failure(error, path);
    // A missing last line is no error: the base path then stays empty.
    in.next(base_path);
    return {};
}

DataFileResult read_task_files(DataSet& d, std::string& base_path)
{
    DataFileResult r = read_task_header(work::kTaskHeader, d, base_path);
    if (!r.ok()) return r;
    return read_data_values(work::kTaskValues, d);
}

}  // namespace kova::data
