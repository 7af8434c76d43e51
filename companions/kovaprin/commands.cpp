// The result viewer's command loop and its commands: save a copy, run the
// analysis again, hand over to the text file printer, print, and end.
#include "kovaprin.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "kovavill.h"
#include "programs.h"
#include "result_pages.h"
#include "runtime_error.h"
#include "work_files.h"

#include <exception>

namespace kovaprin {

namespace {


bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

kova::Answer ask(const char* question)
{
    return kova::message_box(question, kova::Buttons::YesNo, kova::Icon::Question, companions::package_label());
}

// The chosen name is fit to save under: the user confirmed a rich text name
// or a name without the text extension. Only these letter cases count.
bool name_confirmed(const std::string& path)
{
    if (contains(path, ".rtf") || contains(path, ".RTF"))
        return ask("リッチテキストファイル形式で宜しいですね ?") == kova::Answer::Yes;
    if (contains(path, ".txt") || contains(path, ".TXT")) return true;
    return ask("拡張子<.txt>の指定なしで宜しいですね ?") == kova::Answer::Yes;
}

}  // namespace

void command_loop()
{
    Commands& c = state.commands;
    while (true) {
        c.end = c.save = c.hand_over = false;
        std::string key = kova::inkey();
        if (c.hand_over || key == "e" || key == "E") hand_over();
        else if (c.end || key == "x" || key == "X") end_sequence();
        else if (c.save || key == "s" || key == "S") save_copy();
        else if (c.run_again || key == "r" || key == "R") run_again();
        else if (c.print || key == "p" || key == "P") print_results();
    }
}

void synchronise()
{
    if (!companions::box_edited(result_box(), state.shown)) return;
    if (!kova::file_exists(kova::work::kResultText)) return;
    companions::ShownText edited = companions::box_as_shown(result_box(), state.shown);
    kova::write_file_bytes_replacing(kova::work::kResultText, edited.bytes);
    state.shown = edited;
}

void save_copy()
{
    while (true) {
        std::string path = kova::save_file_dialog("KOVA解析結果の保存", "ﾃｷｽﾄﾌｧｲﾙ(*.txt);ﾘｯﾁﾃｷｽﾄﾌｧｲﾙ(*.rtf)", "*.txt");
        if (path == kova::kCancelled) return;
        if (!name_confirmed(path)) continue;
        // The copy replaces an old file of that name only once it is whole.
        if (companions::write_whole(path, companions::box_bytes(result_box(), state.shown))) return;
        if (!companions::write_failed_retry()) return;
    }
}

void run_again()
{
    state.commands.run_again = false;
    std::string name(8, ' ');
    if (state.program_code >= 1 && state.program_code <= 42) kovavill::varj(state.program_code, 8, name.data());
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty() || !kova::file_exists(name + ".EXE")) return;
    kova::Form& f = main_form();
    f.cls();
    result_box().set_text("");
    f.hide();
    kova::delete_if_exists(kova::work::kResultText);
    // kova.kvb keeps its code: the program and its caption writer read it.
    kova::chain_program(name + ".EXE");
}

void hand_over()
{
    if (state.handed_over) return;
    state.handed_over = true;
    main_form().set_menu_enabled("MENU1", false);
    synchronise();
    kova::write_file_bytes_replacing(kova::work::kPrinterText, state.shown.bytes);
    // Shown beside the viewer's window without taking the focus from it.
    kova::start_program("kovaword.exe", "", 4, false);
    state.printer_started = true;
    kova::pause(250);
    end_sequence();
}

void print_results()
{
    state.commands.print = false;
    if (state.printed) return;
    synchronise();
    kova::Form& f = main_form();
    std::string caption = f.caption();
    kova::print_result_pages(kova::work::kResultText, [&f] { f.set_caption(companions::program_title(41)); });
    f.set_caption(caption);
    state.printed = true;
}

void end_sequence()
{
    try {
        if (state.window_shown) {
            result_box().set_text("");
            main_form().hide();
        }
        chain_or_end();
    } catch (const std::exception&) {
        // A fault here simply ends the viewer.
    }
    kova::end_program_now();
}

void chain_or_end()
{
    // The menu comes back beneath the text file printer, which the user
    // works in now.
    if (state.program_code != 0)
        kova::chain_program("kova.exe", "", state.printer_started ? kova::kBeneath : kova::kNormal);
    kova::end_program_now();
}

bool mainform_queryclose() { return companions::close_warning(); }

}  // namespace kovaprin
