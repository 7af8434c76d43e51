// Saving the data set in memory: the save dialog and its name rules, the
// header and values files written as one pair, the CSV file made by the
// converter kovatran, and the offer of the basic statistics table.
#include "kovaedit.h"

#include "converted_save.h"
#include "data_set_files.h"
#include "file_names.h"
#include "header_file.h"
#include "files.h"
#include "forms.h"
#include "last_folder.h"
#include "programs.h"
#include "runtime_error.h"
#include "work_files.h"
#include "write_failure.h"

namespace kovaedit {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

enum class HeaderStep { saved, cancelled, failed };

std::string last_three(const std::string& s) { return s.size() >= 3 ? s.substr(s.size() - 3) : s; }

void print_saving_notice()
{
    kova::Form& f = main_form();
    draw_wait_picture();
    f.color(7, 2);
    f.locate(15, 11);
    f.print("データファイルを保存中です・・・(暫くお待ち下さい)");
}

// The save dialog until a name that the rules take: the header's path, or
// "" when the dialog was cancelled. `chosen` is the name as the dialog gave
// it (the dialog asked before it named an existing file).
std::string ask_header_name(std::string& chosen)
{
    const bool choice2 = state.choice_code == 3;
    for (;;) {
        const std::string folder = kova::file_exists(kova::work::kLastFolder) ? kova::data::last_folder(false) : "";
        chosen = kova::save_file_dialog("KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存", choice2 ? "ﾃｷｽﾄ(*.doc)" : "ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)",
                                        folder + (choice2 ? "*.doc" : "*.csv"));
        if (chosen.empty() || chosen == kova::kCancelled) return "";
        std::string name = chosen;
        std::string ext = last_three(name);
        if (ext != "csv" && ext != "CSV" && ext != "doc" && ext != "DOC") name += ".csv";
        ext = last_three(name);
        state.csv_wanted = ext == "csv" || ext == "CSV";
        if (state.csv_wanted) name = name.substr(0, name.size() - 3) + "doc";
        if (name.find('.') == std::string::npos) name += ".doc";
        const std::string last4 = name.size() >= 4 ? name.substr(name.size() - 4) : name;
        if (last4 == ".doc" || last4 == ".DOC") return name;
    }
}

// The header and the values file, written whole as one pair. `why` gets
// the lines that name the reason of a failed write.
HeaderStep write_pair(std::string& chosen, std::string& why)
{
    std::string header;
    try {
        header = ask_header_name(chosen);
    } catch (const kova::RunTimeError&) {
        ask_restart();
    }
    if (header.empty()) return HeaderStep::cancelled;
    print_saving_notice();
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    kova::data::DataFileResult r =
        kova::data::write_data_set_files(header, kova::data::written_values_path(header), state.data);
    f.set_pointer(kova::Pointer::Normal);
    if (!r.ok()) {
        why = kova::data::write_failure_lines(r);
        return HeaderStep::failed;
    }
    state.data.path = header;
    return HeaderStep::saved;
}

// kovatran turns the saved pair into a CSV file beside it and deletes the
// pair. An existing CSV file is replaced only when the user agrees (the save
// dialog asked already when it named that file), and only by the complete
// new file; a CSV file that was not made is reported, the pair kept.
void make_csv_file(const std::string& chosen)
{
    const std::string header = state.data.path;
    const std::string csv = header.substr(0, header.size() - 3) + "csv";
    bool replace = true;
    if (kova::file_exists(csv) && chosen != csv) {
        replace = ask_yes_no(std::string(kova::data::file_name(csv)) + " は既に存在します。置き換えますか ?") == "y";
        print_saving_notice();
    }
    if (replace) kova::data::convert_pair_into(header, csv);
    if (kova::file_exists(csv) && !kova::file_exists(header)) return;
    message("Excel File " + csv + " は作成されませんでした\n" + "データファイル " + header + " は保存されています",
            kova::Buttons::Ok, kova::Icon::Information);
}

void offer_statistics()
{
    // The choices 1 and 2 (codes 1 and 3) offer the table.
    if (state.choice_code != 1 && state.choice_code != 3) return;
    if (ask_yes_no("基本統計量を算出しますか ?") != "y") return;
    kova::Form& f = main_form();
    draw_wait_picture();
    f.locate(23, 11);
    f.print("計算中につき、しばらくお待ち下さい");
    basic_statistics_table();
}

}  // namespace

void save_header_step()
{
    const std::string old_header = state.data.path;
    std::string header = old_header;
    if (ask_yes_no("新規ファイル名を作成しますか ?") == "y") {
        std::string chosen;
        try {
            header = ask_header_name(chosen);
        } catch (const kova::RunTimeError&) {
            ask_restart();
        }
        if (header.empty()) return;
    }
    print_saving_notice();
    // A new name gets a copy of the values too, so that it is a whole data
    // set; the values go first, so that a header never stands without them.
    if (header != old_header &&
        !kova::data::copy_values_file(kova::data::values_path(old_header), kova::data::written_values_path(header))
             .ok())
        return;
    kova::data::write_doc_header(header, state.data);
}

Next save_sequence()
{
    kova::Form& f = main_form();
    for (;;) {
        draw_wait_picture();
        state.data.path.clear();
        f.color(7, 2);
        f.locate(30, 11);
        f.print("ファイルを保存します");
        std::string chosen, why;
        if (write_pair(chosen, why) == HeaderStep::saved) {
            if (state.csv_wanted) make_csv_file(chosen);
            offer_statistics();
            release_data_set();
            return Next::Choices;
        }
        draw_wait_picture();
        // A cancelled dialog asks too, so that typed or imported data are
        // dropped only when the user says so.
        if (message("Datafile の保存に失敗しました" + why, kova::Buttons::RetryCancel, kova::Icon::Exclamation) !=
            kova::Answer::Retry) {
            release_data_set();
            return Next::Choices;
        }
    }
}

}  // namespace kovaedit
