// The ways out of the sheet: the finish commands of the File menu in both
// modes, the temporary save of the working copy's values, the working copy
// read at start, and the error stop of the sheet.
//
// The working copy (kvtempo.doc, kvtempo.txt) that the data input and edit
// utility hands over is never lost on a failure: every rewrite is written
// whole before it replaces the old files, and an error leaves the copy as
// it was.
#include "kovadatc.h"

#include "data_set_files.h"
#include "files.h"
#include "forms.h"
#include "kovasexi.h"
#include "number_text.h"
#include "read_failure.h"
#include "runtime_error.h"
#include "statistics_window.h"
#include "work_files.h"
#include "write_failure.h"

#include <optional>
#include <string>

namespace kovadatc {

namespace {

namespace data = kova::data;

const char* const kCopyHeader = kova::work::kWorkingHeader;
const char* const kCopyValues = kova::work::kWorkingValues;

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The line after the sample count of kvtempo.doc: the tag of the utility
// that wrote the copy ("" when there is none).
std::string read_menu_tag(int16_t variables)
{
    kova::TextFile in(kCopyHeader, kova::FileMode::Input);
    for (int i = 0; i < variables + 2 && !in.eof(); ++i) in.read_line();
    if (in.eof()) return {};
    std::string tag = in.read_line();
    const size_t first = tag.find_first_not_of(" \t"), last = tag.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : tag.substr(first, last - first + 1);
}

std::string write_failure_text(const data::DataFileResult& r)
{
    return "一時ファイルを書き込めません\n" + r.path + "\n" + data::write_failure_reason(r) +
           "\n前回の一時ファイルはそのまま残っています";
}

void remember_copy_counts()
{
    state.sheet.copy_variables = state.data.variables;
    state.sheet.copy_samples = state.data.samples;
}

}  // namespace

void load_working_copy()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    data::DataSet d;
    data::DataFileResult r = data::read_working_copy(d);
    if (!r.ok()) end_with_read_failure(r.path, data::read_failure_reason(r));
    state.menu_tag = read_menu_tag(d.variables);
    state.data = std::move(d);
    remember_copy_counts();
    state.working_copy_mode = true;
    f.set_pointer(kova::Pointer::Normal);
    f.color(0, 14);
    f.cls();
    f.show();
    run_transform(Step::Sheet);
}

Step finish_transform(int16_t command)
{
    kova::Form& f = main_form();
    data::close_statistics_window();
    disable_sheet_menus();
    stop_mouse_traps();
    f.set_pointer(kova::Pointer::Normal);
    state.sheet.variable_load_names.clear();
    state.sheet.variable_decimal_places.clear();
    state.sheet_menus_set = false;
    if (!state.working_copy_mode) {
        if (command == 2) {
            state.data = data::DataSet{};
            f.color(0, 15);
            return Step::Clipboard;
        }
        state.hand_over_requested = true;
        write_task_files();
    }
    if (command == 2) delete_working_copy_and_end();
    if (command == 3) end_with_normal_pointer();
    f.set_pointer(kova::Pointer::Hourglass);
    // The copy is written whole before it replaces the old pair; a failure
    // leaves the old pair, as the finish without transformation does.
    data::DataFileResult r = data::write_working_copy(state.data);
    f.set_pointer(kova::Pointer::Normal);
    if (!r.ok()) message(write_failure_text(r), kova::Buttons::Ok, kova::Icon::Stop);
    end_with_normal_pointer();
}

void save_working_values()
{
    kova::Form& f = main_form();
    state.codes.file_command = 0;
    f.set_pointer(kova::Pointer::Hourglass);
    const data::DataSet& d = state.data;
    data::DataFileResult r;
    if (d.variables != state.sheet.copy_variables || d.samples != state.sheet.copy_samples) {
        // Other counts than kvtempo.doc records: the header is written
        // anew with the values, its tag kept, so the pair stays readable.
        r = data::write_working_copy(d, state.menu_tag.empty() ? std::nullopt : std::optional(state.menu_tag));
    } else if (int e = kovasexi::foup_checked(d.variables, d.samples, d.matrix(), kCopyValues)) {
        r = data::failure(data::DataFileError::write_failed, kCopyValues, e);
    } else {
        try {
            kova::delete_if_exists(kova::work::kWorkingBackup);
        } catch (const kova::RunTimeError&) {
            // The values are saved; a leftover file blocks nothing.
        }
    }
    f.set_pointer(kova::Pointer::Normal);
    if (r.ok())
        remember_copy_counts();
    else
        message(write_failure_text(r), kova::Buttons::Ok, kova::Icon::Stop);
}

void sheet_error_stop(int number)
{
    try {
        kova::Form& f = main_form();
        f.set_pointer(kova::Pointer::Normal);
        message(data::run_time_error_text(number), kova::Buttons::Ok, kova::Icon::Stop);
    } catch (const kova::RunTimeError&) {
        // The program ends in any case.
    }
    end_transform_program();
}

}  // namespace kovadatc
