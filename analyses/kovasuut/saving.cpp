// The sample scores of the reported solutions kept as a new data set: a
// header and values pair named in the save dialog, which the converter turns
// into a CSV file. A saving that fails ends the program.
#include "kovasuut.h"

#include "converted_save.h"
#include "data_set_files.h"
#include "data_set_save.h"
#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "last_folder.h"
#include "number_text.h"
#include "programs.h"
#include "save_name.h"

#include <algorithm>

namespace kovasuut {

namespace {

enum class Saved { Failed, Written, Refused };

// "第 k因子の得点"; the first with five blanks and the data file path (from
// the character after its first ":").
std::vector<std::string> score_names()
{
    std::string path = frame::state.data.path;
    if (const size_t colon = path.find(':'); colon != std::string::npos) path = path.substr(colon + 1);
    std::vector<std::string> names;
    for (int k = 1; k <= st.solution.solution_count; ++k) names.push_back("第" + kova::text_form(k) + "因子の得点");
    names[0] += "     " + path;
    return names;
}

// The save dialog and the name checks: the names, or nothing chosen.
bool choose_score_names(analyses::SaveNames& names)
{
    frame::set_error_exit(frame::ask_restart);
    const std::string folder = kova::data::last_folder(false);
    for (;;) {
        const std::string chosen = kova::save_file_dialog("KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存", "ﾃｷｽﾄ(*.doc)", folder + "*.doc");
        if (chosen == kova::kCancelled || chosen.empty()) return false;
        names = analyses::save_names(chosen);
        const analyses::SaveCheck check =
            analyses::check_save_names(names, frame::state.data.path, frame::state.program_label);
        if (check == analyses::SaveCheck::Declined) return false;
        if (check == analyses::SaveCheck::Write) return true;
        analyses::refuse_own_data_set(frame::state.program_label);
    }
}

// The scores made a CSV file by the converter; the old file of that name
// is replaced only by the complete new one (a failure leaves it).
Saved write_scores(const analyses::SaveNames& names)
{
    kova::data::DataSet d;
    d.variables = static_cast<int16_t>(st.solution.solution_count);
    d.samples = st.kept_sample_count;
    d.names = score_names();
    d.allocate(0.0f);
    for (int c = 1; c <= d.variables; ++c) {
        const float* x = st.sample_score_table.column(c);
        std::copy(x, x + d.samples + 1, d.column(c));
    }
    const kova::data::DataFileResult r =
        kova::data::save_csv_by_converter(names.csv, d, {names.header, names.values});
    if (r.error == kova::data::DataFileError::name_not_sjis) {
        analyses::tell_name_refused(r);
        return Saved::Refused;
    }
    analyses::note_write_failure(r);
    return r.ok() ? Saved::Written : Saved::Failed;
}

}  // namespace

void make_sample_score_table()
{
    frame::clear_screen();
    st.sample_score_table = sample_score_table(st.solution.sample_scores, st.kept_sample_count, st.solution.root_count);
    st.solution.sample_scores = {};
}

void save_sample_scores()
{
    frame::clear_form();
    frame::ask_yes_no("サンプル得点をファイルに保存しますか ?");
    if (frame::state.reply_text != "y") return;
    kova::Form& f = frame::main_form();
    f.color(7, 14);
    f.locate(21, 20);
    f.print("保存するファイルの名前を入力して下さい");
    f.box(144, 350, 491, 390, 15);
    analyses::SaveNames names;
    const bool chosen = choose_score_names(names);
    frame::set_error_exit(frame::on_system_error);
    if (!chosen) return;
    f.set_pointer(kova::Pointer::Hourglass);
    const Saved saved = write_scores(names);
    f.set_pointer(kova::Pointer::Normal);
    if (saved != Saved::Failed) return;
    kova::message_box("データファイルの保存に失敗しました" + analyses::last_write_failure(),
                      kova::Buttons::Ok, kova::Icon::Stop, frame::state.program_label);
    frame::end_program();
}

}  // namespace kovasuut
