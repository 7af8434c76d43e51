#include "data_set_save.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "kovasexi.h"
#include "last_folder.h"
#include "number_text.h"
#include "programs.h"
#include "runtime_error.h"
#include "save_name.h"

#include <exception>

namespace analyses {

namespace {

// The header and the values are written whole, each to a new file that
// replaces the old one only when both are complete; then the converter
// makes the CSV file of them.
void write_data_set(const kova::data::DataSet& d, const SaveNames& names)
{
    kova::TextFile header(names.header, kova::FileMode::Output, true);
    try {
        header.write_line(kova::print_form(static_cast<int>(d.variables)));
        for (const std::string& name : d.names) header.write_line(name);
        header.write_line(kova::print_form(static_cast<int>(d.samples)));
        header.flush();
        if (int e = kovasexi::foup_checked(d.variables, d.samples, d.matrix(), names.values.c_str())) kova::raise_error(e);
        header.close();
    } catch (const std::exception&) {
        if (header.is_open()) header.abandon();
        throw;
    }
    kova::start_program("kovatran.exe", names.header, kova::kNormal, true);
}

}  // namespace

bool save_data_set_with_dialog(const kova::data::DataSet& d, const std::string& loaded_path,
                               frame::Step on_write_error, void (*before_writing)())
{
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
    write_data_set(d, names);
    f.set_pointer(kova::Pointer::Normal);
    frame::set_error_exit(frame::on_system_error);
    return true;
}

}  // namespace analyses
