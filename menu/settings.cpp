// kova.prn, the printer settings that every data and analysis program
// reads: the printer location from the Tools menu, and data control on or
// off from the Option menu. A file of defaults with data control off is
// not kept: without kova.prn every reader uses those defaults.
#include "menu.h"

#include "files.h"
#include "forms.h"
#include "number_text.h"
#include "runtime_error.h"
#include "work_files.h"

namespace menu {

namespace {

const char* const kWriteFailure = "ハードディスクに書き込みができません";

void printer_defaults()
{
    state.printer_location = "LPT1";
    state.font_name = "ＭＳ ゴシック";
    state.font_size = "10";
    state.lines_per_page = "75";
}

// Writes kova.prn; an old file is replaced only by a complete new one.
// False, after the message, when the file cannot be written.
bool write_printer_settings()
{
    try {
        kova::TextFile out(kova::work::kPrinterSettings, kova::FileMode::Output, true);
        for (const std::string* line : {&state.printer_location, &state.font_name, &state.font_size,
                                        &state.lines_per_page, &state.data_control})
            out.write_line(*line);
        out.close();
        return true;
    } catch (const kova::RunTimeError&) {
        message(kWriteFailure, kova::Buttons::Ok, kova::Icon::Stop);
        return false;
    }
}

void mark_data_control()
{
    bool on = state.data_control == "1";
    main_form().set_menu_checked("DC1", on);
    main_form().set_menu_checked("DC2", !on);
}

}  // namespace

void printer_location()
{
    if (kova::file_exists(kova::work::kPrinterSettings)) {
        std::vector<std::string> s = read_fields(kova::work::kPrinterSettings, 5);
        state.printer_location = s[0];
        state.data_control = s[4];
    } else {
        printer_defaults();
        state.data_control.clear();
    }
    if (state.print_dialog_shown == 0) {
        kova::print_dialog();
        state.print_dialog_shown = 1;
    }
    if (message("プリンターの設定場所（現在｢" + state.printer_location + "｣）を変更しますか ?", kova::Buttons::YesNo,
                kova::Icon::Question) != kova::Answer::Yes)
        return;
    std::string location = kova::input_box("ﾌﾟﾘﾝﾀｰの設定場所名を指定して下さい", state.label, state.printer_location);
    if (location == kova::kCancelled) return;
    printer_defaults();
    state.printer_location = location;
    write_printer_settings();
}

void data_control_setting(int16_t choice)
{
    bool existed = kova::file_exists(kova::work::kPrinterSettings);
    if (existed) {
        try {
            kova::TextFile in(kova::work::kPrinterSettings, kova::FileMode::Input);
            std::string location = in.read_line();
            std::string font = in.read_field(), size = in.read_field(), lines = in.read_field();
            std::string flag = in.eof() ? std::string() : in.read_field();
            state.printer_location = location;
            state.font_name = font;
            state.font_size = size;
            state.lines_per_page = lines;
            state.data_control = flag;
        } catch (const kova::RunTimeError&) {
            existed = false;
        }
    }
    if (!existed) printer_defaults();
    if (choice == 2 && !existed) return;
    if (choice == 2) {
        state.data_control.clear();
        mark_data_control();
        if (state.printer_location == "LPT1" && state.font_name == "ＭＳ ゴシック" && kova::val(state.font_size) == 10 &&
            kova::val(state.lines_per_page) == 75) {
            try {
                kova::delete_file(kova::work::kPrinterSettings);
            } catch (const kova::RunTimeError&) {
                message(kWriteFailure, kova::Buttons::Ok, kova::Icon::Stop);
            }
            return;
        }
    } else {
        state.data_control = "1";
    }
    mark_data_control();
    write_printer_settings();
}

}  // namespace menu
