// Loading a data set: the header picked in the open dialog, its values,
// the hand-over of the data transform program through the task files, and
// the preparation of the renaming choice.
#include "kovaedit.h"

#include "data_set_files.h"
#include "file_names.h"
#include "files.h"
#include "forms.h"
#include "last_folder.h"
#include "programs.h"
#include "runtime_error.h"
#include "task_header.h"
#include "work_files.h"

namespace kovaedit {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

using kova::work::kTaskHeader;
using kova::work::kTaskValues;

void delete_task_files()
{
    kova::delete_if_exists(kTaskHeader);
    kova::delete_if_exists(kTaskValues);
}

// The position of `mark` in a name, 0 when it holds none.
size_t mark_at(const std::string& name, const char* mark)
{
    const size_t at = name.find(mark);
    return at == std::string::npos ? 0 : at + 1;
}

// A transformation mark ("Root", "log") in another place of a name.
bool marks_differ(const kova::data::DataSet& a, const kova::data::DataSet& b)
{
    for (size_t i = 0; i < a.names.size() && i < b.names.size(); ++i)
        for (const char* mark : {"Root", "log"})
            if (mark_at(a.names[i], mark) != mark_at(b.names[i], mark)) return true;
    return false;
}

// The hand-over against the data set's own header: true when the user
// should be offered a look at the handed-over data. The transposition
// looks at the transformation marks of the names too.
bool differs_from_own_header()
{
    const std::string own = state.base_path + ".doc";
    if (state.base_path.empty() || !kova::data::is_data_file(own)) return false;
    // The CSV conversion never offers the check.
    if (state.choice_code == 3) return false;
    kova::data::DataSet header;
    if (!kova::data::read_doc_header(own, header).ok()) return true;
    if (header.variables != state.data.variables || header.samples != state.data.samples) return true;
    return state.choice_code == 6 && marks_differ(header, state.data);
}

}  // namespace

void read_data_set_header()
{
    state.loaded = false;
    std::string folder = kova::data::last_folder(true);
    std::string chosen = kova::open_file_dialog("KOVA用ﾌｧｲﾙのｵｰﾌﾟﾝ", "ﾃｷｽﾄ(*.doc)", folder + "*.doc");
    if (chosen.empty() || chosen == kova::kCancelled) return;
    kova::data::remember_data_folder(chosen);
    kova::data::DataSet d;
    const std::string header = kova::data::header_path(chosen);
    if (!kova::data::read_doc_header(header, d).ok()) return;
    d.path = header;
    state.data = std::move(d);
    state.loaded = true;
}

void read_data_set_values()
{
    state.loaded = false;
    const std::string values = kova::data::values_path(state.data.path);
    state.loaded = kova::data::read_data_values(values, state.data).ok();
}

void run_data_transform()
{
    kova::start_program("kovadatc.exe", "", kova::kNormal, true);
}

bool read_handed_over_data()
{
    kova::Form& f = main_form();
    // The transposition has no way back to the choices here.
    const bool restart_on_failure = state.choice_code == 6;
    // Without the values the user left the data transform program without
    // handing over (it leaves no task header then either).
    if (!kova::file_exists(kTaskValues)) {
        kova::delete_if_exists(kTaskHeader);
        if (restart_on_failure) ask_restart();
        release_data_set();
        return false;
    }
    kova::data::DataSet d;
    if (!kova::data::read_task_header(kTaskHeader, d, state.base_path).ok()) ask_restart();
    f.set_pointer(kova::Pointer::Hourglass);
    kova::data::DataFileResult r = kova::data::read_data_values(kTaskValues, d);
    f.set_pointer(kova::Pointer::Normal);
    if (!r.ok()) {
        if (restart_on_failure) ask_restart();
        release_data_set();
        delete_task_files();
        return false;
    }
    state.data = std::move(d);
    if (!differs_from_own_header()) {
        delete_task_files();
        return true;
    }
    std::string reply = ask_yes_no("データを確認しますか ?");
    edit_clear_screen();
    // The data list program deletes both task files after reading them.
    if (reply == "y") kova::start_program("kovaspec.exe", kTaskHeader, kova::kNormal, true);
    else delete_task_files();
    return true;
}

Next transpose_hand_over()
{
    run_data_transform();
    read_handed_over_data();
    edit_clear_screen();
    draw_choice_lines();
    clear_question_rows();
    return transposition();
}

Next rename_preparation()
{
    read_data_set_header();
    if (!state.loaded) ask_restart();
    std::string reply = ask_yes_no("データを確認しますか ?");
    edit_clear_screen();
    draw_choice_lines();
    clear_question_rows();
    if (reply == "n") return renaming();
    try {
        kova::start_program("kovaspec.exe", state.data.path, kova::kNormal, true);
        reply = ask_yes_no("変数名を変更しますか ?");
        edit_clear_screen();
        draw_choice_lines();
        clear_question_rows();
    } catch (const kova::RunTimeError&) {
        release_data_set();
        return Next::ChoiceScreen;
    }
    if (reply == "n") {
        release_data_set();
        return Next::ChoiceScreen;
    }
    return renaming();
}

}  // namespace kovaedit
