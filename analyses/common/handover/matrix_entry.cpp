#include "matrix_entry.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "number_text.h"
#include "programs.h"
#include "runtime_error.h"
#include "work_files.h"

namespace analyses {

namespace {

// The entry task and the typed values share this name.
const char* const kEntryFile = kova::work::kTaskValues;

// The two counts as a print statement writes them, and the mode line.
void write_entry_task(int16_t columns, int16_t rows, const char* mode)
{
    kova::delete_if_exists(kEntryFile);
    frame::set_error_exit(frame::on_system_error);
    kova::TextFile task(kEntryFile, kova::FileMode::Output);
    task.write_line(kova::print_form(static_cast<int>(columns)));
    task.write_line(kova::print_form(static_cast<int>(rows)));
    task.write_line(mode);
    task.close();
}

void run_entry_program()
{
    kova::Form& f = frame::main_form();
    f.hide();
    try {
        kova::start_program("kovarulo.exe", kEntryFile, kova::kNormal, true);
    } catch (const kova::RunTimeError&) {
        f.show();
        throw;
    }
    f.show();
}

}  // namespace

kova::Mat<float> enter_matrix(int16_t columns, int16_t rows, const char* mode, frame::Step on_short)
{
    kova::Mat<float> typed(rows, columns);
    write_entry_task(columns, rows, mode);
    run_entry_program();
    if (!kova::file_exists(kEntryFile)) frame::ask_restart();
    int16_t end = 0;
    kovasexi::finp(columns, rows, typed.base(), end, kEntryFile);
    kova::delete_file(kEntryFile);
    if (end == 1) frame::transfer(on_short);
    return typed;
}

}  // namespace analyses
