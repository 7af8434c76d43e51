// The Datafile Checker: findings in the data name, the variable names and,
// for a CSV file, its rows, written to datakova.tmp and shown in EDIT1 over
// the listing; the toggle that hides and shows them.
#include "kovaspec.h"

#include "files.h"
#include "forms.h"
#include "number_text.h"
#include "runtime_error.h"
#include "text.h"
#include "work_files.h"

#include <string>

namespace kovaspec {

namespace {

// Three checks run in turn, each appending its findings to a text file, adding to its own counter
// in state and closing with one line of advice if it found something. The counters then decide
// whether the text is loaded into EDIT1 or the menu item is disabled, and the file is deleted
// either way. They must be zeroed before each run, since the checks only add to them. The toggle
// shares state.shown with the run and starts a new one only when state.toggle_flag is set.
constexpr const char* kDiagnosis = kova::work::kAdjustedValues;

kova::Form& main_form() { return kova::form("MAINFORM"); }

bool holds(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void check_file_name(kova::TextFile& out)
{
    const std::string& name = state.data_name;
    struct Rule {
        bool found;
        const char* line;
    };
    // The rules are independent, so one name can give several lines: "a b,c.csv" breaks the space
    // and comma rules and leaves file_findings at 2. The width limit admits exactly 12.
    const Rule rules[] = {
        {holds(name, " "), "     ファイル名にスペースが含まれています"},
        {kova::sjis_width(name) > 12, "     ファイル名の文字長が12を超えています"},
        {holds(name, "/"), "     ファイル名にスラッシュが含まれています"},
        {holds(name, "!"), "     ファイル名にダッシュが含まれています"},
        {holds(name, ","), "     ファイル名にカンマが含まれています"},
        {holds(name, "*"), "     ファイル名に＊記号が含まれています"},
        {holds(name, "@"), "     ファイル名に＠記号が含まれています"},
        {holds(name, "#"), "     ファイル名に＃記号が含まれています"},
        {holds(name, "'"), "     ファイル名にアポストロフィ記号が含まれています"},
        {holds(name, "\""), "     ファイル名にダブルクォーテーション記号が含まれています"},
    };
    for (const Rule& rule : rules) {
        if (!rule.found) continue;
        out.write_line(rule.line);
        ++state.file_findings;
    }
    if (state.file_findings > 0) {
        out.write_line("       →  ファイル名を修正しないとファイル読込みに支障が出る場合があります");
        out.write_line();
    }
}

// Adds up the tests as 0 or 1 each; the caller only asks whether the sum is zero. "1a,b" gives 2,
// for the leading digit and the comma. A single space is accepted, two in a row are not, and an
// empty name gives 0.
int name_marks(const std::string& name)
{
    return holds(name, ",") + holds(name, "\"") + holds(name, "'") + holds(name, ";") +
           (!name.empty() && name[0] >= '0' && name[0] <= '9') + holds(name, "  ");
}

void check_variable_names(kova::TextFile& out)
{
    for (int v = 1; v <= state.data.variables; ++v) {
        // Variable numbers start at 1, the names at index 0. A name counts as one finding however
        // many marks it has.
        if (name_marks(state.data.names[static_cast<size_t>(v - 1)]) == 0) continue;
        out.write_line("     変数番号" + kova::print_form(v) + "の変数名に修正を要する記号が用いられています");
        ++state.name_findings;
    }
    if (state.name_findings > 0) {
        out.write_line("       →  変数名を修正しないとファイル読込みに支障が出る場合があります");
        out.write_line();
    }
}

// An empty or one-space field counts once, and otherwise each character outside the permitted set
// counts. "12,,a3" gives 2: the empty field and the letter. Only characters are tested, not the
// form of the number, so "1-2" gives 0.
int bad_cells(const std::string& line)
{
    int bad = 0;
    size_t start = 0;
    for (;;) {
        size_t comma = line.find(',', start);
        std::string field = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (field.empty() || field == " ")
            ++bad;
        else
            for (char c : field)
                if (std::string(" -0.123456789E").find(c) == std::string::npos) ++bad;
        // Tested after the field is counted, so the last field is included; a trailing comma
        // therefore adds an empty field.
        if (comma == std::string::npos) return bad;
        start = comma + 1;
    }
}

void check_csv_rows(kova::TextFile& out)
{
    const std::string& path = state.data.path;
    if (!path.ends_with(".csv") && !path.ends_with(".CSV")) return;
    kova::TextFile in(path, kova::FileMode::Input);
    // The first line is skipped, so row 1 is the second line of the file.
    if (!in.eof()) in.read_line();
    int row = 0;
    while (!in.eof()) {
        std::string line = in.read_line();
        // Such a line ends the data and is not counted as a row.
        if (line == "\r" || line == "\x15") break;
        ++row;
        if (bad_cells(line) == 0) continue;
        ++state.row_findings;
        std::string text = "     " + kova::print_form(row) + "番のデータに数字以外の文字あるいは空欄があります";
        // Marks the first row past the expected count: with 10 samples, a faulty row 11 gets this
        // note.
        if (row == state.data.samples + 1) text += " ＜読み間違いの可能性あり＞";
        out.write_line(text);
        out.write_line("       当該行＞ " + line);
        out.write_line();
    }
    in.close();
    if (state.row_findings > 0) {
        out.write_line("       →  データを修正しないとファイル読込みに支障が出る場合があります");
        out.write_line();
    }
}

}  // namespace

void run_datafile_checker()
{
    kova::Form& f = main_form();
    try {
        kova::TextFile out(kDiagnosis, kova::FileMode::Output);
        state.file_findings = state.name_findings = state.row_findings = 0;
        out.write_line("Datafile Checker");
        out.write_line();
        out.write_line("   File: " + state.data_name + "  の診断");
        out.write_line();
        check_file_name(out);
        check_variable_names(out);
        check_csv_rows(out);
        // Closed before the text is read back and the file deleted below.
        out.close();
    } catch (const kova::RunTimeError&) {
        end_list_program();
    }
    if (state.file_findings == 0 && state.name_findings == 0 && state.row_findings == 0) {
        state.shown = false;
        f.set_menu_enabled("CFIL", false);
    } else {
        // The whole diagnosis is shown, however long: the box has no limit.
        std::string text = kova::read_file_text(kDiagnosis);
        kova::pause(10);
        kova::beep();
        kova::Control edit = f.control("EDIT1");
        edit.set_text(text);
        edit.set_visible(true);
        f.set_menu_enabled("CFIL", true);
        edit.set_font("ＭＳ ゴシック", 12);
        edit.scroll_home();
        state.shown = true;
        kova::pause(40);
        kova::beep();
    }
    kova::delete_if_exists(kDiagnosis);
    f.set_pointer(kova::Pointer::Normal);
}

void toggle_diagnosis()
{
    kova::Form& f = main_form();
    kova::delete_if_exists(kDiagnosis);
    if (state.shown) {
        f.control("EDIT1").set_visible(false);
        state.shown = false;
        // After hiding, the menu item stays enabled only if data rows had findings; findings in
        // names alone disable it.
        f.set_menu_enabled("CFIL", state.row_findings > 0);
        state.toggle_flag = false;
        return;
    }
    if (state.toggle_flag) {
        // The flag is cleared first, so one setting gives one run. The menu item is disabled as
        // well, and the run enables it again only if it finds something.
        state.toggle_flag = false;
        f.set_menu_enabled("CFIL", false);
        run_datafile_checker();
    }
}

}  // namespace kovaspec
