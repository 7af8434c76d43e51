// Choice 2: conversion between CSV files and data sets. A CSV file goes
// through the data transform program and is saved as a data set; a data
// set is written as a CSV file and shown when it is small.
#include "kovaedit.h"

#include "csv_file.h"
#include "empty_columns.h"
#include "file_names.h"
#include "files.h"
#include "forms.h"
#include "last_folder.h"
#include "question_dialogs.h"
#include "runtime_error.h"
#include "work_files.h"
#include "write_failure.h"

namespace kovaedit {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The method screen: 1 (CSV to data set), 2 (data set to CSV) or 0 (quit).
int16_t choose_method()
{
    kova::Form& f = main_form();
    const int16_t method = choose_direction("EXCEL FILE ⇒ KOVA FILE", "KOVA FILE ⇒ EXCEL FILE", 1);
    if (method == 0) return 0;
    edit_clear_screen();
    draw_choice_lines();
    for (int row = 12; row <= 20; ++row) {
        f.locate(0, row);
        f.print(std::string(78, ' '));
    }
    return method;
}

Next csv_to_data_set()
{
    run_data_transform();
    if (!read_handed_over_data()) return Next::Choices;
    main_form().locate(0, 16);
    kova::data::drop_empty_columns(state.data);
    return save_sequence();
}

// Shows a written CSV file of up to 30000 bytes in EDIT1 until a key.
void show_written_csv(const std::string& path)
{
    std::string text;
    try {
        // Written in UTF-8 without a mark (a mark would be dropped too).
        if (kova::file_size(path) <= 30000) text = kova::data::decode(kova::read_file_bytes(path), true);
    } catch (const kova::RunTimeError&) {
        return;
    }
    if (text.find(',') == std::string::npos) return;
    show_in_result_box(text);
}

Next data_set_to_csv()
{
    kova::Form& f = main_form();
    read_data_set_header();
    if (!state.loaded) return Next::Choices;
    read_data_set_values();
    if (!state.loaded) return Next::Choices;
    if (state.data.variables > kova::data::kMaxCsvVariables) {
        message("変数が多いためExcel Fileを作成できません", kova::Buttons::Ok, kova::Icon::Stop);
        return Next::Choices;
    }
    f.color(6, 2);
    f.locate(12, 21);
    f.print("既存のExcel File名を指定すると、そのFileは上書きされます");
    f.color(7, 2);
    std::string path;
    try {
        const std::string folder = kova::file_exists(kova::work::kLastFolder) ? kova::data::last_folder(false) : "";
        const std::string base(kova::data::file_name(kova::data::base_name(state.data.path)));
        for (;;) {
            path = kova::save_file_dialog("EXCEL用ﾌｧｲﾙの保存", "CSV(*.csv)", folder + base + ".csv");
            if (path.empty() || path == kova::kCancelled) return Next::Choices;
            if (path.find(".csv") != std::string::npos || path.find(".CSV") != std::string::npos) break;
        }
    } catch (const kova::RunTimeError&) {
        ask_restart();
    }
    // The file is written whole or not at all, in UTF-8 (without a mark),
    // which the tools of the desktop read.
    f.set_pointer(kova::Pointer::Hourglass);
    kova::data::DataFileResult r =
        kova::data::write_csv_file(path, state.data, kova::data::kMaxCsvVariables, kova::data::TextEncoding::utf8);
    f.set_pointer(kova::Pointer::Normal);
    release_data_set();
    if (!r.ok()) {
        kova::beep();
        message("データファイルの保存に失敗しました" + kova::data::write_failure_lines(r), kova::Buttons::Ok,
                kova::Icon::Exclamation);
        return Next::Choices;
    }
    show_written_csv(path);
    return Next::Choices;
}

}  // namespace

Next csv_conversion_screen()
{
    switch (choose_method()) {
    case 1:
        return csv_to_data_set();
    case 2:
        return data_set_to_csv();
    default:
        return Next::Choices;
    }
}

}  // namespace kovaedit
