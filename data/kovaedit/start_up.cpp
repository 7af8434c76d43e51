// Start-up of the data input and edit utility, the loop of its choices,
// the work files cleared between choices, the program end, the chains to
// other programs and the error exits.
#include "kovaedit.h"

#include "files.h"
#include "forms.h"
#include "kovavill.h"
#include "number_text.h"
#include "programs.h"
#include "question_dialogs.h"
#include "runtime_error.h"
#include "text.h"
#include "wait_picture.h"
#include "work_files.h"

#include <exception>

namespace kovaedit {

// Runs the utility as a loop around one shared state object, which carries the label, the picture
// file, the data set and the restart answer between functions. edit_start_up must succeed first,
// because it fills in the label and picture that later messages and screens use. A pass of
// run_edit_program then shows the choice screen and runs the choice. A run-time error that reaches
// the loop goes through on_system_error, ask_restart and edit_end_program, which chains to another
// program or ends silently.
State state;

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The program ends without a message (a missing file at start, an error
// before the start-up has finished).
[[noreturn]] void end_silently()
{
    main_form().hide();
    kova::end_program_now();
}

// Ends the program in a chain; an error in the chain ends it silently.
[[noreturn]] void chain_or_end(const std::string& program)
{
    try {
        kova::chain_program(program);
    } catch (const kova::RunTimeError&) {
        end_silently();
    }
}

}  // namespace

void edit_start_up()
{
    try {
        std::string label(9, ' ');
        kovavill::labl(9, label.data());
        state.label = kova::from_sjis(label);
        state.wait_picture_file = kova::data::wait_picture_by_hour();
        // The required files are tested before the handlers are bound and the form is shown, so a
        // missing one ends the program with no half-built screen.
        if (state.wait_picture_file.empty()) end_silently();
        if (!kova::file_exists("kova.exe")) end_silently();
        kova::delete_if_exists(kova::work::kKovaTemp);
        if (!kova::file_exists("kovaview.kmp") || !kova::file_exists("kovawait.kvb")) end_silently();
        bind_handlers();
        kova::data::dialog.strip_top = 395;
        kova::data::dialog.question_y = 406;
        kova::data::dialog.clear_mode = 5;
        kova::Form& f = main_form();
        f.control("EDIT1").set_visible(false);
        kova::data::editor_hide_button5();
        kova::data::editor_hide_button4();
        kova::data::editor_hide_button3();
        hide_option_controls();
        f.show();
    } catch (const kova::RunTimeError&) {
        end_silently();
    }
}

void run_edit_program()
{
    // The work files go on the first pass and after Next::Choices. Another result, such as the
    // Next::ChoiceScreen of an abandoned new data set, skips the clearing on the next pass.
    bool clear_work_files = true;
    for (;;) {
        try {
            if (clear_work_files) delete_work_files(true);
            state.choice_code = show_choice_screen();
            clear_work_files = run_choice() == Next::Choices;
        } catch (const kova::RunTimeError&) {
            on_system_error();
        }
    }
}

void delete_work_files(bool from_start)
{
    if (from_start) {
        kova::delete_if_exists("temptxt.txt");
        kova::delete_if_exists("tempdoc.doc");
    }
    for (const char* f : {kova::work::kKovaTemp, kova::work::kEntryPreload, kova::work::kTaskValues, kova::work::kWorkingHeader, kova::work::kWorkingValues})
        kova::delete_if_exists(f);
}

// Unlike draw_wait_picture, this also sets the text colours, so that text printed next does not
// inherit those of the last screen.
void edit_clear_screen()
{
    kova::Form& f = main_form();
    f.color(7, 2);
    f.cls();
    f.draw_picture(state.wait_picture_file, 0, 0);
}

void draw_wait_picture()
{
    kova::Form& f = main_form();
    f.cls();
    f.draw_picture(state.wait_picture_file, 0, 0);
}

void clear_question_rows()
{
    kova::Form& f = main_form();
    for (int row : {12, 13}) {
        f.locate(0, row);
        f.print(std::string(78, ' '));
    }
}

void run_program_by_code(int16_t code)
{
    kova::delete_if_exists(kova::work::kKovaTemp);
    // The code file is rewritten only where one already exists. Its absence is no error, and the
    // chain goes ahead without it.
    if (kova::file_exists(kova::work::kProgramCode)) {
        kova::delete_file(kova::work::kProgramCode);
        kova::TextFile out(kova::work::kProgramCode, kova::FileMode::Output);
        out.write_line(kova::print_form(static_cast<int>(code)));
        out.close();
    }
    if (!kova::file_exists("kovavill.dll")) end_silently();
    std::string file;
    try {
        // The buffer starts as 8 blanks so that a shorter stem can be trimmed. With "kova" and
        // four blanks the last non-blank is at 3, the erase starts at 4, and the chain gets
        // "kova.EXE".
        char stem[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        kovavill::varj(code, 8, stem);
        file = std::string(stem, 8);
        file.erase(file.find_last_not_of(' ') + 1);
        edit_clear_screen();
    } catch (const kova::RunTimeError&) {
        end_silently();
    }
    chain_or_end(file + ".EXE");
}

void edit_end_program()
{
    try {
        kova::delete_if_exists(kova::work::kWorkingHeader);
        kova::delete_if_exists(kova::work::kWorkingValues);
        edit_clear_screen();
    } catch (const kova::RunTimeError&) {
        // The program ends in any case.
    }
    // Only "y" starts this utility again. Any other answer, an empty one included, leads to
    // kova.exe.
    chain_or_end(state.restart_answer == "y" ? "kovaedit.exe" : "kova.exe");
}

void on_system_error()
{
    try {
        kova::Form& f = main_form();
        // The error may have come while the hourglass was set, as during a save, so the pointer is
        // restored before the user has to answer.
        f.set_pointer(kova::Pointer::Normal);
        f.cls();
        f.fill_box(0, 0, 647, 457, 5);
        message("システムエラーのためプログラムを中断します", kova::Buttons::Ok, kova::Icon::Stop);
    } catch (const kova::RunTimeError&) {
        // The restart question follows in any case.
    }
    ask_restart();
}

void ask_restart()
{
    try {
        kova::Form& f = main_form();
        f.set_pointer(kova::Pointer::Normal);
        f.cls();
        kova::Answer a = message("このプログラムを最初から実行しますか", kova::Buttons::YesNo, kova::Icon::Question);
        state.restart_answer = a == kova::Answer::Yes ? "y" : "n";
    } catch (const kova::RunTimeError&) {
        // When the question itself fails, the answer counts as no, so a failing screen cannot
        // restart the program again and again.
        state.restart_answer = "n";
    }
    edit_end_program();
}

kova::Answer message(const std::string& text, kova::Buttons buttons, kova::Icon icon)
{
    return kova::message_box(text, buttons, icon, state.label);
}

// Path, names and values go together with the replaced object. Call it only after the last use of
// state.data, as save_sequence does once the statistics are done.
void release_data_set()
{
    state.data = kova::data::DataSet{};
    state.loaded = false;
    state.base_path.clear();
}

}  // namespace kovaedit
