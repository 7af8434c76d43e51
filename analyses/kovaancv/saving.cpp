// The end of every analysis: the summary, the offer to save the adjusted
// values as a data set (converted to a CSV file), and the questions of
// another variable with the same covariates and of other covariates.
#include "kovaancv.h"
#include "method.h"

#include "dialogs.h"
#include "file_names.h"
#include "files.h"
#include "frame.h"
#include "number_text.h"
#include "programs.h"
#include "runtime_error.h"
#include "text.h"

#include <string>

namespace kovaancv {

namespace {

const char* const kAdjustedValues = "datakova.tmp";

// An existing file of the data set's three names is replaced only when the
// user agrees; then the old CSV file goes too, since the converter never
// replaces one.
bool may_replace(const std::string& header)
{
    const std::string base = header.substr(0, header.size() - 3);
    for (const char* ext : {"doc", "txt", "csv"}) {
        const std::string path = base + ext;
        if (!kova::file_exists(path)) continue;
        const kova::Answer a =
            kova::message_box(std::string(kova::data::file_name(path)) + " は既に存在します。置き換えますか ?",
                              kova::Buttons::YesNo, kova::Icon::Question, frame::state.program_label);
        if (a != kova::Answer::Yes) return false;
        for (const char* old : {"doc", "txt", "csv"}) kova::delete_if_exists(base + old);
        return true;
    }
    return true;
}

// The header path chosen in the save dialog ("" when cancelled or not to
// be replaced), with the header written.
std::string write_adjusted_header_file()
{
    std::string folder, chosen;
    try {
        if (kova::file_exists("kovafile.kvb")) {
            kova::TextFile in("kovafile.kvb", kova::FileMode::Input);
            folder = in.eof() ? std::string() : in.read_line();
            in.close();
        }
        chosen = kova::save_file_dialog("KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存", "ﾃｷｽﾄ(*.csv)", folder + "*.csv");
    } catch (const kova::RunTimeError&) {
        frame::ask_restart();
    }
    if (chosen.empty() || chosen == "\x1b") return {};
    const std::string header = kova::data::header_path(chosen);
    if (!may_replace(header)) return {};
    try {
        kova::TextFile out(header, kova::FileMode::Output);
        out.write_line(kova::print_form(2));
        out.write_line("２群（0=１群 1=２群）");
        out.write_line(adjusted_variable_name(name(static_cast<int>(st.analysed_variable))));
        out.write_line(kova::print_form(static_cast<int>(st.n1 + st.n2)));
        out.close();
    } catch (const kova::RunTimeError&) {
        frame::close_open_files();
        return {};
    }
    return header;
}

// The values file beside the header, from the whole scratch file; true when
// it was written.
bool write_adjusted_values_file(const std::string& header)
{
    const std::string values = kova::data::written_values_path(header);
    try {
        kova::delete_if_exists(values);
        if (!kova::file_exists(kAdjustedValues)) return false;
        if (!copy_adjusted_values(kAdjustedValues, values, static_cast<int16_t>(st.n1 + st.n2))) return false;
        kova::start_program("kovatran.exe", header, kova::kNormal, true);
    } catch (const kova::RunTimeError&) {
        frame::close_open_files();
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
    for (const char* f : {kAdjustedValues, "kovatemp.dax", "kovatemp.bmp"}) kova::delete_if_exists(f);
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
    const kova::Answer a = kova::message_box("この解析で使用した補正値をデータファイルとして保存しますか",
                                             kova::Buttons::YesNoCancel, kova::Icon::Question, frame::state.program_label);
    if (a == kova::Answer::No) return;
    if (a != kova::Answer::Yes) {
        frame::state.option[3] = 0;
        return;
    }
    const std::string header = write_adjusted_header_file();
    frame::set_error_exit(frame::on_system_error);
    if (header.empty()) return;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const bool done = write_adjusted_values_file(header);
    f.set_pointer(kova::Pointer::Normal);
    if (done) return;
    kova::delete_if_exists(header);
    kova::delete_if_exists(kova::data::written_values_path(header));
}

}  // namespace kovaancv
