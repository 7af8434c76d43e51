// Start-up of the result viewer: the program code, the window title, and the
// checks that decide whether the result text is shown at all.
#include "kovaprin.h"

#include "files.h"
#include "forms.h"
#include "number_text.h"
#include "programs.h"
#include "work_files.h"

namespace kovaprin {

State state;

kova::Form& main_form() { return kova::form("MAINFORM"); }
kova::Control result_box() { return main_form().control("EDIT1"); }

namespace {

int16_t read_program_code()
{
    kova::TextFile in(kova::work::kProgramCode, kova::FileMode::Input);
    double code = in.eof() ? 0 : in.read_number();
    in.close();
    return kova::to_int16(code);
}

void bind_menu_bar()
{
    kova::on_event("MENU0_ON", [] { state.commands.hand_over = true; });
    kova::on_event("MENU1_ON", [] { state.commands.end = true; });
    kova::on_event("MENU2_ON", [] { state.commands.save = true; });
    kova::on_event("MENU4_ON", [] { state.commands.run_again = true; });
    kova::on_event("MENU5_ON", [] { state.commands.print = true; });
    companions::watch_box(state.shown);
    kova::on_close("MAINFORM", mainform_queryclose);
}

void show_result_text()
{
    kova::Form& f = main_form();
    f.show();
    state.window_shown = true;
    f.set_pointer(kova::Pointer::Hourglass);
    std::string bytes = kova::read_file_bytes(kova::work::kResultText);
    result_box().set_visible(true);
    f.set_menu_enabled("MENU0", true);
    state.shown = companions::show_in_box(result_box(), std::move(bytes));
    state.handed_over = false;
    f.set_pointer(kova::Pointer::Normal);
    f.set_menu_enabled("MENU1", true);
}

}  // namespace

void start_up()
{
    companions::package_label();
    state.printed = false;
    if (!kova::file_exists("kovahelp.pdf")) kova::end_program_now();
    kova::Form& f = main_form();
    bind_menu_bar();
    if (kova::file_exists(kova::work::kProgramCode)) {
        state.program_code = read_program_code();
        std::string title = companions::program_title(state.program_code);
        // A code outside the program table names no title: the own caption stays.
        if (title.find_first_not_of(' ') != std::string::npos) f.set_caption(title);
    } else {
        state.program_code = 0;
        f.set_menu_enabled("MENU4", false);
    }
    if (!kova::file_exists(kova::work::kResultText) || !kova::file_exists("kovawait.kmp")) chain_or_end();
    // A result text of fewer than 7 lines holds no result: the header alone.
    if (companions::count_lines(kova::work::kResultText, 10) < 7) {
        kova::delete_file(kova::work::kResultText);
        chain_or_end();
    }
    show_result_text();
    if (!kova::file_exists("kovaword.exe")) state.handed_over = true;
}

}  // namespace kovaprin
