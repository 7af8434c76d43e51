// Start-up of an analysis program: the installation check, the wait picture
// by the hour, the printer settings, the controls and the method's own
// preparations, then the main form.
#include "frame.h"

#include "clock.h"
#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "number_text.h"
#include "program_code_writing.h"
#include "runtime_error.h"
#include "work_files.h"

#include <string>

namespace frame {

namespace {

void require(const char* file)
{
    if (!kova::file_exists(file)) end_now();
}

void bind_event_handlers()
{
    for (int n = 1; n <= 5; ++n)
        kova::on_event("BUTTON" + std::to_string(n) + "_ON", [n] {
            state.event_code = n;
            ++state.form_events;
        });
    for (const OptionHandler& h : settings().option_handlers) {
        if (!h.control) break;
        kova::on_event(std::string(h.control) + "_ON", [h] {
            int16_t& target = h.option == 0 ? state.help_state : state.option[h.option];
            target = static_cast<int16_t>(h.value == 0 ? target + 1 : h.value);
            ++state.form_events;
        });
    }
    kova::on_close("MAINFORM", [] { return !on_query_close(); });
}

}  // namespace

namespace {

// The settings as kova.prn holds them; raises the run time's error of a
// file that ends early or holds a number out of range.
void read_printer_file(PrinterSettings& p)
{
    kova::TextFile in(kova::work::kPrinterSettings, kova::FileMode::Input);
    p.location = in.read_line();
    p.font_name = in.read_field();
    p.font_size = kova::to_int16(kova::val(in.read_field()));
    p.lines_per_page = kova::to_int16(kova::val(in.read_field()));
    p.data_control = in.read_field();
    in.close();
}

}  // namespace

void read_printer_settings()
{
    PrinterSettings& p = state.printer;
    p = PrinterSettings{};
    if (!kova::file_exists(kova::work::kPrinterSettings)) return;
    std::string fault;
    try {
        read_printer_file(p);
        if (p.font_size < 1 || p.lines_per_page < 1) fault = "フォントの大きさまたは１ページの行数が正しくありません";
    } catch (const kova::RunTimeError& e) {
        fault = kova::error_text(e.number());
    }
    if (!fault.empty()) {
        // A file that cannot be read gives way to the defaults, and the
        // user is told why.
        p = PrinterSettings{};
        kova::message_box(std::string("プリンタの設定ファイル ") + kova::work::kPrinterSettings + " を読み込めません (" +
                              fault + ")\n既定の設定を使います",
                          kova::Buttons::Ok, kova::Icon::Exclamation, state.program_label);
        return;
    }
    // The menu writes a port without its colon ("LPT1"). A location that has
    // its colon already keeps it: "LPT1::" would name no printer.
    if (p.location.find("LPT") != std::string::npos && p.location.back() != ':') p.location += ":";
}

void start_up()
{
    kova::data::write_own_program_code_when_missing(settings().program_file);
    state.hour = static_cast<int16_t>(kova::clock_hour());
    state.wait_picture = "kovawait.kvb";
    require("kovawaik.kvb");
    require("kovawaic.kvb");
    require("kovachok.kvb");
    if (state.hour >= 19 && state.hour <= 24) state.wait_picture = "kovawaik.kvb";
    if (state.hour >= 0 && state.hour <= 10) state.wait_picture = "kovawaic.kvb";
    if (state.hour >= 11 && state.hour <= 14) state.wait_picture = "kovachok.kvb";
    if (settings().wait_map_required) require("kovawait.kmp");
    require("kovawait.kvb");
    for (const char* file : settings().extra_required) {
        if (!file) break;
        require(file);
    }
    kova::delete_if_exists(kova::work::kKovaTemp);
    for (const char* file : settings().extra_deletions_at_start) {
        if (!file) break;
        kova::delete_if_exists(file);
    }
    kova::Form& f = main_form();
    f.color(7, 2);
    require("kova.exe");
    read_printer_settings();

    bind_event_handlers();
    hide_button4();
    hide_button5();
    hide_buttons_3_2_1();
    f.control("EDIT1").set_visible(false);
    hide_option_controls();
    // Loading the picture once here: a file that is no bitmap ends the start.
    f.draw_picture(state.wait_picture, 0, 0);

    set_error_exit(on_system_error);
    for (int i = 0; i < 4; ++i) state.print_mask[i + 1] = settings().print_masks[i] ? settings().print_masks[i] : "";
    state.print_job.open = 0;
    if (hooks().method_start_up) hooks().method_start_up();
}

void show_main_form()
{
    main_form().show();
    transfer(hooks().first_screen ? hooks().first_screen : reset_main_screen);
}

}  // namespace frame
