// The end of every analysis: the summary, the offer to save the adjusted
// values as a data set (converted to a CSV file), and the questions of
// another variable with the same covariates and of other covariates.
#include "kovaancv.h"
#include "adjusted_values.h"
#include "report.h"

#include "data_set.h"
#include "converted_save.h"
#include "data_set_files.h"
#include "data_set_save.h"
#include "dialogs.h"
#include "file_names.h"
#include "files.h"
#include "frame.h"
#include "number_text.h"
#include "programs.h"
#include "runtime_error.h"
#include "save_name.h"
#include "text.h"
#include "work_files.h"

#include <algorithm>
#include <string>

namespace kovaancv {

namespace {

using kova::work::kAdjustedValues;

// An existing file of the data set's three names is replaced only when the
// user agrees, and only once the new CSV file is complete.
bool may_replace(const analyses::SaveNames& names)
{
    for (const std::string* path : {&names.header, &names.values, &names.csv}) {
        if (!kova::file_exists(*path)) continue;
        const kova::Answer a =
            kova::message_box(std::string(kova::data::file_name(*path)) + " は既に存在します。置き換えますか ?",
                              kova::Buttons::YesNo, kova::Icon::Question, frame::state.program_label);
        return a == kova::Answer::Yes;
    }
    return true;
}

// The names chosen in the save dialog (no header name when cancelled or
// not to be replaced).
analyses::SaveNames chosen_adjusted_names()
{
    std::string folder, chosen;
    try {
        if (kova::file_exists(kova::work::kLastFolder)) {
            kova::TextFile in(kova::work::kLastFolder, kova::FileMode::Input);
            folder = in.eof() ? std::string() : in.read_line();
            in.close();
        }
        chosen = kova::save_file_dialog("KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存", "ﾃｷｽﾄ(*.csv)", folder + "*.csv");
    } catch (const kova::RunTimeError&) {
        frame::ask_restart();
    }
    if (chosen.empty() || chosen == "\x1b") return {};
    const analyses::SaveNames names = analyses::save_names(chosen);
    return may_replace(names) ? names : analyses::SaveNames{};
}

// A failed write names its file and its reason.
void tell_write_failure(const kova::data::DataFileResult& r)
{
    frame::main_form().set_pointer(kova::Pointer::Normal);
    analyses::note_write_failure(r);
    kova::message_box("データファイルの保存に失敗しました" + analyses::last_write_failure(), kova::Buttons::Ok,
                      kova::Icon::Stop, frame::state.program_label);
}

// The group codes and the adjusted values of the whole scratch file saved
// as a CSV file through the converter (a failure leaves the old files);
// true when it was written.
bool write_adjusted_data_set(const analyses::SaveNames& names)
{
    kova::Mat<float> x;
    if (!kova::file_exists(kAdjustedValues) ||
        !read_adjusted_values(kAdjustedValues, static_cast<int16_t>(st.n1 + st.n2), x))
        return false;
    kova::data::DataSet d;
    d.variables = 2;
    d.samples = static_cast<int16_t>(x.rows());
    d.names = {"２群（0=１群 1=２群）", adjusted_variable_name(name(static_cast<int>(st.analysed_variable)))};
    d.allocate(0.0f);
    for (int c = 1; c <= 2; ++c) std::copy(x.column(c), x.column(c) + d.samples + 1, d.column(c));
    const kova::data::DataFileResult r =
        kova::data::save_csv_by_converter(names.csv, d, {names.header, names.values});
    if (r.error == kova::data::DataFileError::name_not_sjis) analyses::tell_name_refused(r);
    if (!r.ok()) {
        if (r.error != kova::data::DataFileError::name_not_sjis) tell_write_failure(r);
        return false;
    }
    return true;
}

void after_analysis_questions_step()
{
    frame::append_result({""});
    if (in_batch()) {
        frame::delete_summary();
        ++st.batch_position;
        next_batch_variable();
    }
    frame::show_summary();
    offer_saving_adjusted_values();
    frame::ask_yes_no("別の変数（同一共変量）で検定しますか ?");
    const std::string reply = frame::state.reply_text;
    delete_analysis_work_files();
    if (reply == "y") choose_analysis_variable();
    frame::main_form().cls(0);
    frame::ask_yes_no("共変量を変えて有意差検定を行いますか ?");
    st.design = {};
    if (frame::state.reply_text == "y") select_covariates();
    frame::end_program();
}

}  // namespace

void after_analysis_questions() { frame::transfer(after_analysis_questions_step); }

void delete_analysis_work_files()
{
    for (const char* f : {kAdjustedValues, kova::work::kSummaryText, kova::work::kGraphPicture}) kova::delete_if_exists(f);
    if (frame::state.summary_shown == 1) {
        kova::Control edit = frame::main_form().control("EDIT1");
        edit.set_text("");
        edit.set_visible(false);
        frame::state.summary_shown = 0;
    }
}

void offer_saving_adjusted_values()
{
    if (frame::state.option[3] != 1) return;
    // Two data files may pool more adjusted values than a data set holds.
    const int pooled = static_cast<int>(st.n1 + st.n2);
    if (pooled > kova::data::kMaxSamples) {
        kova::message_box("補正値は" + kova::print_form(pooled) + "例あり、データファイルには" +
                              kova::print_form(kova::data::kMaxSamples) + "例までしか保存できないため保存しません",
                          kova::Buttons::Ok, kova::Icon::Exclamation, frame::state.program_label);
        return;
    }
    const kova::Answer a = kova::message_box("この解析で使用した補正値をデータファイルとして保存しますか",
                                             kova::Buttons::YesNoCancel, kova::Icon::Question, frame::state.program_label);
    if (a == kova::Answer::No) return;
    if (a != kova::Answer::Yes) {
        frame::state.option[3] = 0;
        return;
    }
    const analyses::SaveNames names = chosen_adjusted_names();
    frame::set_error_exit(frame::on_system_error);
    if (names.header.empty()) return;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    bool done = false;
    try {
        done = write_adjusted_data_set(names);
    } catch (const kova::RunTimeError&) {
        frame::close_open_files();
    }
    f.set_pointer(kova::Pointer::Normal);
    if (done) return;
    kova::delete_if_exists(names.header);
    kova::delete_if_exists(names.values);
}

}  // namespace kovaancv
