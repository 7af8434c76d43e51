// Start-up, command loop, screen clear, help and end of the text file
// printer.
#include "kovaword.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "programs.h"
#include "runtime_error.h"
#include "work_files.h"

#include <cstdlib>
#include <exception>

namespace kovaword {

State state;
const char* const kHandOver = kova::work::kPrinterText;

kova::Form& main_form() { return kova::form("MAINFORM"); }
kova::Control text_box() { return main_form().control("EDIT1"); }

namespace {

// The handlers only raise flags; command_loop runs the commands afterwards, outside the event.
// They hold a reference to the global state.commands, so that object must be assigned to and not
// replaced by another.
void bind_menu_bar()
{
    Commands& c = state.commands;
    kova::on_event("MENU4_ON", [&c] { c.open = true; });
    kova::on_event("MENU1_ON", [&c] { c.end = true; });
    kova::on_event("MENU5_ON", [&c] { c.print = true; });
    kova::on_event("MENU3_ON", [&c] { c.help = true; });
    kova::on_event("MENU2_ON", [&c] { c.clear = true; });
    kova::on_event("MENU6_ON", [&c] { c.save_as = true; });
    kova::on_event("MENU7_ON", [&c] { c.overwrite = true; });
    kova::on_event("MENU8_ON", [&c] { c.remove = true; });
    companions::watch_box(state.loaded);
    kova::on_close("MAINFORM", mainform_queryclose);
}

// The first folder of the file dialogs: the user's home folder.
void create_folder_memory()
{
    const char* home = std::getenv("HOME");
    // An unset or empty HOME gives ".", so back() below always has a character to look at. The
    // stored folder ends in a slash, as read_folder's callers expect: "/home/u" becomes
    // "/home/u/".
    std::string folder = home && *home ? std::string(home) : std::string(".");
    if (folder.back() != '/') folder += '/';
    kova::TextFile out("kovaprin.kvb", kova::FileMode::Output, true);
    out.write_line(folder);
    out.close();
}

}  // namespace

void set_available(bool& flag, const char* item, bool on)
{
    flag = on;
    main_form().set_menu_enabled(item, on);
}

// The needed files are checked first, and end_sequence does not return when one is missing.
// Loading comes last because load and the clear_screen it may call use the title and change the
// menu states set here.
void start_up()
{
    for (const char* file : {"kova.exe", "kovahelp.pdf", "kovaglas.wav", "kovavill.dll", "kovadrum.wav"})
        if (!kova::file_exists(file)) end_sequence();
    companions::package_label();
    if (!kova::file_exists("kovaprin.kvb")) create_folder_memory();
    kova::Form& f = main_form();
    bind_menu_bar();
    Available& a = state.available;
    set_available(a.open, "MENU4", true);
    f.set_menu_enabled("MENU1", true);
    f.set_menu_enabled("MENU0", true);
    set_available(a.help, "MENU3", true);
    set_available(a.print, "MENU5", false);
    set_available(a.clear, "MENU2", false);
    set_available(a.save_as, "MENU6", false);
    set_available(a.overwrite, "MENU7", false);
    state.title = companions::program_title_bytes(42, 29);
    f.set_caption(state.title);
    state.current.clear();
    f.show();
    // A handed-over text is shown under the bare title, without the file name that caption_text
    // adds for a chosen file.
    if (kova::file_exists(kHandOver)) load(kHandOver, state.title);
}

namespace {

// Runs one command; a failure (a printer that cannot print, a file that
// cannot be deleted or read) is shown and the window stays with its text
// and edits, so that the user can try again or save.
void run_command(void (*command)(), const char* failure)
{
    try {
        command();
    } catch (const std::exception&) {
        // load may have thrown while the hourglass was showing.
        main_form().set_pointer(kova::Pointer::Normal);
        kova::message_box(failure, kova::Buttons::Ok, kova::Icon::Exclamation, companions::package_label());
    }
}

}  // namespace

void command_loop()
{
    Commands& c = state.commands;
    while (true) {
        // The flags are cleared before inkey and not after it, so that a request raised during
        // that call reaches the chain below. A request raised while the previous command was
        // running is dropped here.
        c = Commands{};
        std::string key = kova::inkey();
        // Both cases of a letter count, as ASCII capitals lie 32 below the small ones: 'o' is 111
        // and 'O' is 79. An empty key or one of several characters matches nothing. The chain runs
        // at most one command in a pass, the earliest that applies.
        auto is = [&key](char lower) { return key.size() == 1 && (key[0] == lower || key[0] == lower - 32); };
        if (c.open || is('o')) run_command(open_file, "ファイルを開くことができませんでした");
        else if (c.end || is('x')) end_sequence();
        else if (c.print || is('p')) run_command(print_file, "印刷できませんでした。プリンターを確認して下さい");
        else if (c.help || is('h')) run_command(help, "ヘルプを開くことができませんでした");
        else if (c.clear || is('d')) run_command(clear_screen, "画面を消去できませんでした");
        else if (c.save_as || is('a')) run_command(save_as, "ファイルを保存できませんでした");
        else if (c.overwrite || is('s')) run_command(overwrite, "ファイルを保存できませんでした");
        else if (c.remove || is('k')) run_command(delete_file_of_folder, "ファイルを削除できませんでした");
    }
}

void clear_screen()
{
    if (!state.available.clear) return;
    // An empty name means that the hand-over text was printed and its name dropped by print_file.
    if (state.current.empty()) state.current = kHandOver;
    if (!kova::file_exists(state.current)) return;
    kova::Form& f = main_form();
    f.cls();
    state.loaded = companions::clear_box(text_box());
    kova::play_sound("kovaglas.wav");
    Available& a = state.available;
    set_available(a.clear, "MENU2", false);
    set_available(a.print, "MENU5", false);
    set_available(a.save_as, "MENU6", false);
    set_available(a.overwrite, "MENU7", false);
    set_available(a.open, "MENU4", true);
    // help switches itself off when used; clearing the screen offers it again.
    if (!a.help) set_available(a.help, "MENU3", true);
    f.set_caption(state.title);
    // Only the hand-over file is deleted from the disk; a file the user chose is merely taken off
    // the screen. The name must still be set for this test, so it is emptied afterwards.
    if (same_file(state.current, kHandOver)) kova::delete_file(kHandOver);
    state.current.clear();
}

void help()
{
    if (!state.available.help) return;
    set_available(state.available.help, "MENU3", false);
    // The help document is installed beside the programs.
    std::string document = kova::native_path("kovahelp.pdf");
    // The readers are tried in turn, and the first that starts ends the search. Only a
    // RunTimeError leads on to the next one; other exceptions reach run_command.
    for (const char* reader : {"AcroRd32.exe", "Acrobat.exe"}) {
        try {
            kova::start_program(reader, document, kova::kNormal, false);
            return;
        } catch (const kova::RunTimeError&) {
        }
    }
}

// main calls this outside its try block, so an exception that got out would end the process before
// end_program_now. The hand-over file is removed on each way through here, including a start-up
// that lacks a needed file.
void end_sequence()
{
    try {
        main_form().hide();
        kova::delete_if_exists(kHandOver);
    } catch (const std::exception&) {
        // Ending goes on.
    }
    kova::end_program_now();
}

bool mainform_queryclose() { return companions::close_warning(); }

}  // namespace kovaword
