// The correction of a new data set in the data transform program: the data
// set is handed over as the working copy (kvtempo.doc with the tag line "A",
// kvtempo.txt), kovadatc runs in its working-copy mode, and what it leaves
// in both files becomes the data set to save.
#include "kovaedit.h"

#include "data_set_files.h"
#include "files.h"
#include "forms.h"
#include "programs.h"
#include "runtime_error.h"
#include "work_files.h"

namespace kovaedit {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

const char* const kCopyHeader = kova::work::kWorkingHeader;
const char* const kCopyValues = kova::work::kWorkingValues;

void delete_working_copy()
{
    try {
        kova::delete_if_exists(kCopyHeader);
        kova::delete_if_exists(kCopyValues);
    } catch (const kova::RunTimeError&) {
        // The next return to the choices deletes them again.
    }
}

}  // namespace

void correct_in_data_transform()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const kova::data::DataFileResult written =
        kova::data::write_data_set_files(kCopyHeader, kCopyValues, state.data, std::string("A"));
    f.set_pointer(kova::Pointer::Normal);
    if (!written.ok()) {
        delete_working_copy();
        return;
    }
    try {
        f.hide();
        kova::start_program("kovadatc.exe", "", kova::kNormal, true);
        f.show();
    } catch (const kova::RunTimeError&) {
        f.show();
        delete_working_copy();
        return;
    }
    // Without both files the user dropped the copy: the data stay as read.
    if (!kova::file_exists(kCopyHeader) || !kova::file_exists(kCopyValues)) {
        delete_working_copy();
        return;
    }
    kova::data::DataSet corrected;
    f.set_pointer(kova::Pointer::Hourglass);
    const kova::data::DataFileResult read = kova::data::read_working_copy(corrected);
    f.set_pointer(kova::Pointer::Normal);
    delete_working_copy();
    if (!read.ok()) return;
    corrected.path.clear();
    state.data = std::move(corrected);
}

}  // namespace kovaedit
