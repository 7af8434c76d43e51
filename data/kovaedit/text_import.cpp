// Choice 3: the direction screen, and a text file of numbers read into a
// data set, by fixed columns or as free-format numbers; the new data set
// is named, corrected in the data transform program and saved.
#include "kovaedit.h"

#include "files.h"
#include "forms.h"
#include "last_folder.h"
#include "mask.h"
#include "number_text.h"
#include "runtime_error.h"
#include "variable_name_screen.h"
#include "work_files.h"

#include <algorithm>

namespace kovaedit {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The first pass: the lines counted, the first five kept. False when the
// file cannot be read, holds no line or more lines than a data set holds
// samples.
bool read_first_pass(TextImport& t)
{
    try {
        kova::TextFile in(t.path, kova::FileMode::Input);
        while (!in.eof()) {
            std::string line = in.read_line();
            if (++t.lines > kova::data::kMaxSamples) return false;
            if (t.lines <= 5) t.preview.push_back(line_bytes(std::move(line)));
        }
    } catch (const kova::RunTimeError&) {
        return false;
    }
    return t.lines > 0;
}

// The new data set of the import: every cell 0 until it is read.
void make_import_data_set(int16_t variables, int32_t samples)
{
    kova::data::DataSet& d = state.data;
    d = kova::data::DataSet{};
    d.variables = variables;
    d.samples = static_cast<int16_t>(samples);
    d.allocate(0);
}

void show_sample_count(int row, int j)
{
    kova::Form& f = main_form();
    f.locate(29, row);
    f.print(kova::format_using("現 サンプル数 ##### 個", j));
}

}  // namespace

Next finish_reading(const TextReading& r)
{
    main_form().set_pointer(kova::Pointer::Normal);
    if (r.failed_line != 0) message(reading_error_text(r), kova::Buttons::Ok, kova::Icon::Exclamation);
    if (r.samples == 0) ask_restart();
    state.data.shrink(state.data.variables, static_cast<int16_t>(r.samples));
    return finish_text_import();
}

namespace {

// The input file's lines one after another for a reading.
std::function<bool(std::string&)> file_lines(kova::TextFile& in)
{
    return [&in](std::string& line) {
        if (in.eof()) return false;
        line = in.read_line();
        return true;
    };
}

}  // namespace

// "*" at the count question: the count of fields that lines 1 and 2 hold.
Next free_format_mode()
{
    const TextImport& t = state.import;
    blank_row(15);
    const int first = count_free_fields(t.preview[0]);
    const int second = t.preview.size() > 1 ? count_free_fields(t.preview[1]) : first;
    const int n = std::min(first, second);
    // Nothing to read (a first line without a number field).
    if (n < 1 || n > kova::data::kMaxVariables) ask_restart();
    // A single line is confirmed too: no second line tells its count right.
    if (first != second || t.preview.size() == 1) {
        if (ask_yes_no("変数の数は" + kova::text_form(n) + " で良いですか ?") == "n") ask_restart();
    }
    kova::TextFile in(t.path, kova::FileMode::Input);
    const TextReading r = read_free_format(static_cast<int16_t>(n), file_lines(in), t.lines);
    in.close();
    return finish_reading(r);
}

void blank_row(int row)
{
    kova::Form& f = main_form();
    f.locate(0, row);
    f.print(std::string(78, ' '));
}

void print_import_title()
{
    kova::Form& f = main_form();
    f.color(7, 2);
    f.cls();
    f.color(6, 2);
    f.print_line("固定長デ－タの変換 (FORTRAN DATA ⇔ EXCEL DATA 変換)");
    f.color(7, 2);
    f.print_line();
}

Next fixed_width_screen()
{
    edit_clear_screen();
    if (kova::clipboard_has_text()) {
        if (std::optional<Next> next = import_clipboard_text()) return *next;
        kova::delete_if_exists(kova::work::kScratchText);
        edit_clear_screen();
    }
    const int16_t direction = choose_direction("固定長 ⇒ Excel", "Excel ⇒ 固定長", 2);
    if (direction == 0) ask_restart();
    edit_clear_screen();
    return direction == 1 ? import_fixed_width_text() : write_fixed_width_file();
}

Next import_fixed_width_text()
{
    kova::Form& f = main_form();
    TextImport& t = state.import;
    t = TextImport{};
    const std::string folder = kova::file_exists(kova::work::kLastFolder) ? kova::data::last_folder(false) : "";
    t.path = kova::open_file_dialog("固定長ﾃﾞｰﾀﾌｧｲﾙのｵｰﾌﾟﾝ", "ﾃｷｽﾄ(*.*);ﾃｷｽﾄ(*.dat)", folder + "*.*");
    if (t.path.empty() || t.path == kova::kCancelled) ask_restart();
    if (!read_first_pass(t)) {
        message("エラー発生のためプログラムを終了します", kova::Buttons::Ok, kova::Icon::Stop);
        ask_restart();
    }
    print_import_title();
    f.print_line("      File name:    " + t.path);
    t.width = static_cast<int>(t.preview[0].size());
    t.page = 0;
    if (t.width >= 1000) {
        message("冗長なデータのため作業の継続不可能", kova::Buttons::Ok, kova::Icon::Stop);
        ask_restart();
    }
    return define_fixed_columns();
}

TextReading read_free_format(int16_t variables, const std::function<bool(std::string&)>& next_line, int32_t lines)
{
    kova::Form& f = main_form();
    f.color(7, 2);
    f.cls();
    make_import_data_set(variables, lines);
    f.set_pointer(kova::Pointer::Hourglass);
    std::vector<float> row(static_cast<size_t>(variables));
    kova::data::DataSet& d = state.data;
    return read_text_lines(
        next_line, lines,
        [&](const std::string& line, int j) {
            read_free_fields(line_bytes(line), variables, row.data());
            for (int k = 1; k <= variables; ++k) d.at(j, k) = row[static_cast<size_t>(k - 1)];
        },
        [](int j) { show_sample_count(10, j); });
}

Next read_fixed_columns()
{
    kova::Form& f = main_form();
    TextImport& t = state.import;
    clear_question_rows();
    const int16_t n = static_cast<int16_t>(t.columns.size());
    make_import_data_set(n, t.lines);
    f.set_pointer(kova::Pointer::Hourglass);
    kova::data::DataSet& d = state.data;
    kova::TextFile in(t.path, kova::FileMode::Input);
    const TextReading r = read_text_lines(
        file_lines(in), t.lines,
        [&](const std::string& line, int j) {
            const std::string bytes = line_bytes(line);
            for (int v = 1; v <= n; ++v) d.at(j, v) = fixed_field_value(bytes, t.columns[static_cast<size_t>(v - 1)], t.missing);
        },
        [](int j) { show_sample_count(7, j); });
    in.close();
    return finish_reading(r);
}

Next finish_text_import()
{
    kova::data::DataSet& d = state.data;
    d.names.clear();
    for (int v = 1; v <= d.variables; ++v) d.names.push_back("var" + kova::text_form(v));
    state.import = TextImport{};
    kova::data::variable_name_screen(d.names, d.samples, "");
    bind_mouse_traps();
    correct_in_data_transform();
    return save_sequence();
}

}  // namespace kovaedit
