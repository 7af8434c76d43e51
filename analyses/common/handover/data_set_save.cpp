#include "data_set_save.h"

#include "converted_save.h"
#include "data_set_files.h"
#include "dialogs.h"
#include "forms.h"
#include "last_folder.h"
#include "programs.h"
#include "runtime_error.h"
#include "save_name.h"
#include "write_failure.h"

namespace analyses {

namespace {

std::string write_failure;

// The data set made a CSV file by the converter, which replaces an old
// file of that name only when complete; the old pair of the chosen name
// goes once the CSV file holds the data. False when a name is refused
// (told, nothing written); a failed write or conversion raises the run
// time's error, with every old file left as it was.
bool write_data_set(const kova::data::DataSet& d, const SaveNames& names)
{
    const kova::data::DataFileResult r = kova::data::save_csv_by_converter(names.csv, d, {names.header, names.values});
    if (r.error == kova::data::DataFileError::name_not_sjis) {
        tell_name_refused(r);
        return false;
    }
    note_write_failure(r);
    if (!r.ok()) kova::raise_error(r.run_time_error ? r.run_time_error : kova::kDeviceIoError, r.path);
    return true;
}

}  // namespace

const std::string& last_write_failure() { return write_failure; }

void note_write_failure(const kova::data::DataFileResult& r) { write_failure = kova::data::write_failure_lines(r); }

void tell_name_refused(const kova::data::DataFileResult& r)
{
    frame::main_form().set_pointer(kova::Pointer::Normal);
    kova::message_box(kova::data::name_not_sjis_message(r), kova::Buttons::Ok, kova::Icon::Stop,
                      frame::state.program_label);
}

bool save_data_set_with_dialog(const kova::data::DataSet& d, const std::string& loaded_path,
                               frame::Step on_write_error, void (*before_writing)())
{
    write_failure.clear();
    frame::set_error_exit(frame::ask_restart);
    const std::string folder = kova::data::last_folder(false);
    SaveNames names;
    for (;;) {
        const std::string chosen = kova::save_file_dialog("KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存", "ﾃｷｽﾄ(*.doc)", folder + "*.doc");
        SaveCheck check = SaveCheck::Declined;
        if (chosen != kova::kCancelled && !chosen.empty()) {
            names = save_names(chosen);
            check = check_save_names(names, loaded_path, frame::state.program_label);
        }
        if (check == SaveCheck::Declined) {
            frame::set_error_exit(frame::on_system_error);
            return false;
        }
        if (check == SaveCheck::Write) break;
        refuse_own_data_set(frame::state.program_label);
    }
    if (before_writing) before_writing();
    frame::set_error_exit(on_write_error);
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const bool written = write_data_set(d, names);
    f.set_pointer(kova::Pointer::Normal);
    frame::set_error_exit(frame::on_system_error);
    return written;
}

}  // namespace analyses
