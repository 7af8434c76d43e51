// The data file copy of the Tools menu: a data set (header .doc and values
// .txt) is read and written under a new name; a CSV file is read, cleaned
// and written anew as a CSV file. The data set reader and writer also save
// the data editor's leftover working copy at start-up.
//
// New files are written whole before they replace old ones, so a copy onto
// the source itself, or a write that fails, never loses the data.
#include "menu.h"

#include "files.h"
#include "forms.h"
#include "kovaakim.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "number_text.h"
#include "runtime_error.h"
#include "text.h"

#include <string>
#include <vector>

namespace menu {

namespace {

const std::string kCancelled(1, char(27));
const char* const kCopyFailed = "コピーに失敗しました";
const char* const kDestinationTitle = "コピーする場所の指定";
// The CSV row buffers hold this many fields.
constexpr int kMaxFields = 1000;

// A data set held for the copy: values by columns, element (sample r,
// variable c) at r + (samples + 1)(c - 1); index 0 is element (0, 1).
struct DataSet {
    int16_t variables = 0, samples = 0;
    std::vector<std::string> names;
    std::vector<float> values;
    float& at(int r, int c) { return values[static_cast<size_t>(r + (samples + 1) * (c - 1))]; }
    void allocate() { values.assign(static_cast<size_t>((samples + 1) * variables) + 1, 0.0f); }
};

enum class Saved { Yes, Cancelled, Failed };

void copy_failed() { message(kCopyFailed, kova::Buttons::Ok, kova::Icon::Information); }

std::string var_name(int i) { return "var" + kova::text_form(i); }

// ".doc" appended to a name without a point; another extension replaced.
std::string header_path(std::string path)
{
    if (path.find('.') == std::string::npos) path += ".doc";
    bool doc = path.size() >= 4 && (path.compare(path.size() - 4, 4, ".doc") == 0 || path.compare(path.size() - 4, 4, ".DOC") == 0);
    if (!doc) path = path.substr(0, path.size() < 3 ? 0 : path.size() - 3) + "doc";
    return path;
}

std::string values_path(const std::string& header) { return header.substr(0, header.size() - 3) + "txt"; }

bool read_source_header(const std::string& header, DataSet& d)
{
    try {
        kova::TextFile in(header, kova::FileMode::Input);
        d.variables = kova::to_int16(kova::int_fix(kova::val(in.read_field())));
        if (d.variables < 1) return false;
        d.names.clear();
        for (int i = 0; i < d.variables; ++i) d.names.push_back(in.read_field());
        d.samples = kova::to_int16(kova::int_fix(in.read_number()));
        return d.samples >= 0;
    } catch (const kova::RunTimeError&) {
        return false;
    }
}

bool read_source_values(const std::string& header, DataSet& d)
{
    std::string values = values_path(header);
    if (!kova::file_exists(values)) return false;
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    d.allocate();
    int16_t err = 0;
    try {
        kovasexi::finp(d.variables, d.samples, d.values.data(), err, kova::native_path(values).c_str());
    } catch (const kova::RunTimeError&) {
        err = 1;
    }
    f.set_pointer(kova::Pointer::Normal);
    return err == 0;
}

Saved save_data_set_copy(DataSet& d, const std::string& initial)
{
    std::string chosen = kova::save_file_dialog(kDestinationTitle, "ﾃｷｽﾄ(*.doc)", initial);
    if (chosen == kCancelled) return Saved::Cancelled;
    std::string header = header_path(chosen);
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    kova::TextFile head, values;
    try {
        head.open(header, kova::FileMode::Output, true);
        head.write_line(kova::print_form(static_cast<int>(d.variables)));
        for (const std::string& name : d.names) head.write_line(name);
        head.write_line(kova::print_form(static_cast<int>(d.samples)));
        values.open(values_path(header), kova::FileMode::Output, true);
        for (int c = 1; c <= d.variables; ++c)
            for (int r = 1; r <= d.samples; ++r) values.write_line(kova::print_form(d.at(r, c)));
        // Both files are complete: the values replace the old ones first,
        // then the header.
        values.close();
        head.close();
    } catch (const kova::RunTimeError&) {
        if (values.is_open()) values.abandon();
        if (head.is_open()) head.abandon();
        f.set_pointer(kova::Pointer::Normal);
        return Saved::Failed;
    }
    f.set_pointer(kova::Pointer::Normal);
    return Saved::Yes;
}

// ---- CSV copy ---------------------------------------------------------------

std::vector<std::string> split_commas(const std::string& row)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t comma = row.find(',', start);
        fields.push_back(row.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

// One row's values into buf[1..]; the field count, or -1 when the row has
// more fields than the buffer holds.
int parse_values(const std::string& row, std::vector<float>& buf)
{
    buf.assign(kMaxFields + 1, 0.0f);
    kovaakim::zero(kMaxFields, buf.data());
    std::vector<std::string> fields = split_commas(row);
    if (static_cast<int>(fields.size()) > kMaxFields) return -1;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& f = fields[i];
        bool missing = f.empty() || f == " " || f == "." || f.find("/0") != std::string::npos;
        buf[i + 1] = missing ? -999.0f : static_cast<float>(kova::val(f));
    }
    return static_cast<int>(fields.size());
}

// A name that holds something other than a number.
bool text_name(const std::string& name) { return name.find_first_not_of("-0123456789. ") != std::string::npos; }

bool empty_value(float v) { return v == 0.0f || v == -999.0f; }

// Reads a CSV file into `d`; false when it is no copyable table.
bool read_csv(const std::string& path, DataSet& d)
{
    kova::TextFile in(path, kova::FileMode::Input);
    std::string names_row = in.eof() ? "" : in.read_line();
    std::string first_row = in.eof() ? "" : in.read_line();
    if (names_row.empty() || first_row.empty()) return false;
    std::vector<float> buf;
    int fields = parse_values(first_row, buf);
    if (fields < 1) return false;
    d.variables = static_cast<int16_t>(fields);
    // Names beyond the names row are "var" names.
    std::vector<std::string> names = split_commas(names_row);
    int named = static_cast<int>(names.size());
    names.resize(static_cast<size_t>(d.variables));
    bool any_text = false;
    for (int i = 0; i < d.variables; ++i) {
        if (i >= named) names[static_cast<size_t>(i)] = var_name(i + 1);
        any_text = any_text || text_name(names[static_cast<size_t>(i)]);
    }
    in.close();

    int lines = 0;
    {
        kova::TextFile count(path, kova::FileMode::Input);
        for (; !count.eof(); ++lines) count.read_line();
    }
    // A names row without a text name is the first sample.
    int first = any_text ? 1 : 2;
    if (lines - 1 + (first - 1) > 32000) return false;
    d.samples = static_cast<int16_t>(lines - 1 + (first - 1));
    d.allocate();
    if (!any_text) {
        for (int c = 1; c <= d.variables; ++c) {
            d.at(1, c) = static_cast<float>(kova::val(names[static_cast<size_t>(c - 1)]));
            names[static_cast<size_t>(c - 1)] = var_name(c);
        }
    }
    kova::TextFile rows(path, kova::FileMode::Input);
    rows.read_line();
    for (int r = first; r <= d.samples && !rows.eof(); ++r) {
        if (parse_values(rows.read_line(), buf) < 0) return false;
        for (int c = 1; c <= d.variables; ++c) d.at(r, c) = buf[static_cast<size_t>(c)];
    }

    // Trailing samples and variables that hold nothing.
    int16_t samples = d.samples;
    auto sample_empty = [&](int r) {
        for (int c = 1; c <= d.variables; ++c)
            if (!empty_value(d.at(r, c))) return false;
        return true;
    };
    while (samples > 0 && sample_empty(samples)) --samples;
    int16_t variables = d.variables;
    while (variables > 0) {
        int16_t count = 0;
        kovavill::datx(samples, &d.at(0, variables), count);
        if (count < samples) break;
        --variables;
    }
    if (variables == 0 || samples == 0) return false;
    DataSet out;
    out.variables = variables;
    out.samples = samples;
    out.allocate();
    for (int c = 1; c <= variables; ++c)
        for (int r = 1; r <= samples; ++r) out.at(r, c) = d.at(r, c);
    out.names.assign(names.begin(), names.begin() + variables);
    d = std::move(out);
    return true;
}

void write_csv(const std::string& path, DataSet& d)
{
    kova::TextFile out(path, kova::FileMode::Output, true);
    std::string row;
    for (int c = 1; c <= d.variables; ++c) {
        std::string name = d.names[static_cast<size_t>(c - 1)];
        if (c == 1 && name.rfind("ID", 0) == 0)
            name = "ＩＤ" + name.substr(2);
        else
            name = kova::sjis_left(name, 34);
        row += (c > 1 ? "," : "") + name;
    }
    out.write_line(row);
    for (int r = 1; r <= d.samples; ++r) {
        row.clear();
        for (int c = 1; c <= d.variables; ++c) row += (c > 1 ? "," : "") + kova::csv_form(d.at(r, c));
        out.write_line(row);
    }
    out.close();
}

void copy_csv_file(const std::string& path)
{
    DataSet d;
    bool read = false;
    try {
        read = read_csv(path, d);
    } catch (const kova::RunTimeError&) {
        read = false;
    }
    if (!read) return copy_failed();
    std::string dest = kova::save_file_dialog(kDestinationTitle, "ﾃｷｽﾄ(*.csv)", path);
    if (dest == kCancelled || dest == path) return copy_failed();
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    try {
        write_csv(dest, d);
    } catch (const kova::RunTimeError&) {
        f.set_pointer(kova::Pointer::Normal);
        return copy_failed();
    }
    f.set_pointer(kova::Pointer::Normal);
}

}  // namespace

void copy_data_file()
{
    std::string folder = last_folder(true);
    std::string path = kova::open_file_dialog("元データのファイルの指定", "ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)", folder + "*.csv");
    if (path == kCancelled) return copy_failed();
    remember_data_folder(path);
    if (path.find(".csv") != std::string::npos) return copy_csv_file(path);
    DataSet d;
    std::string header = header_path(path);
    if (!read_source_header(header, d) || !read_source_values(header, d)) return copy_failed();
    if (save_data_set_copy(d, path) != Saved::Yes) copy_failed();
}

void working_copy_question()
{
    state.working_copy = 0;
    if (message("データ編集中の一時ファイルがあります。データファイルとして保存しますか ?", kova::Buttons::YesNo,
                kova::Icon::Question) == kova::Answer::No) {
        delete_working_copy();
        return;
    }
    // The working copy is deleted only once it is saved: a cancelled dialog
    // or a failed write keeps it for the next start.
    DataSet d;
    if (!read_source_header("kvtempo.doc", d) || !read_source_values("kvtempo.doc", d)) return;
    switch (save_data_set_copy(d, last_folder(false) + "*.doc")) {
    case Saved::Yes: delete_working_copy(); break;
    case Saved::Failed: copy_failed(); break;
    case Saved::Cancelled: break;
    }
}

}  // namespace menu
