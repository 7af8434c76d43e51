// kovatfrm: a small analysis program on the frame, for the frame's tests
// (not installed). It carries the two-way analysis of variance program's
// settings; its main loop takes keys that ask each question, print, write a
// result text, raise an error and end. KOVA_FRAME_VARIANT picks one of the
// settings variants that the tests compare.
#include "frame.h"

#include "files.h"
#include "forms.h"
#include "programs.h"
#include "runtime_error.h"

#include <cstdlib>
#include <string>

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovatfrm.exe",
    .short_title = " - TWO-WAY ANOVA",
    .option_controls = {"RADIO1", "RADIO2", "RADIO3", "RADIO4", "CHECK1", "TEXT1", "TEXT2"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"RADIO3", 1, 3}, {"CHECK1", 2, 0}, {"RADIO4", 0, 0}},
    .document_name = "PAIR-data",
    .print_title = "Two-way analysis of variance",
    .method_title = "Two-way analysis of variance",
    .no_repeat_notice = "二元配置分散分析を終了します",
    .selection_bounds = "3≦変数≦12",
    .selection_upper = 12,
};

frame::Settings variant(const char* name)
{
    frame::Settings s = kSettings;
    std::string v = name ? name : "";
    if (v == "no-print") s.document_name = nullptr;
    if (v == "wording") {
        s.restart_question = "このプログラムを最初から行いますか";
        s.restart_icon = kova::Icon::Question;
    }
    if (v == "delete-result") s.delete_result_before_restart = true;
    if (v == "esc") s.one_or_two_takes_esc = true;
    if (v == "strip") s.questions_draw_strip = true;
    if (v == "continue") {
        s.end_key_caption = "続行";
        s.end_key_prompt = "いずれかのキーを押して下さい";
    }
    return s;
}

void show(const std::string& text) { frame::main_form().print_line(text); }

void print_lines(int n)
{
    frame::open_print_job();
    if (frame::state.print_job.open == 0) return;  // a program without print job
    for (int i = 1; i <= n; ++i) {
        frame::printer().print_line("line " + std::to_string(i));
        frame::count_print_line();
    }
}

void show_printer_settings()
{
    const frame::PrinterSettings& p = frame::state.printer;
    show("location [" + p.location + "] font [" + p.font_name + "] size " + std::to_string(p.font_size) + " lines " +
         std::to_string(p.lines_per_page) + " control [" + p.data_control + "]");
}

// The main loop: one key, one action, the answer shown on the text screen.
void test_loop()
{
    for (;;) {
        std::string key = kova::inkey();
        if (frame::state.event_code == 1) frame::end_program();
        frame::state.event_code = 0;
        if (key == "y") {
            frame::ask_yes_no("yes or no");
            show("reply " + frame::state.reply_text);
        } else if (key == "p") {
            frame::ask_paint_no_yes("paint, no or yes");
            show("reply " + frame::state.reply_text);
        } else if (key == "o") {
            frame::ask_one_or_two("one or two");
            show("choice " + frame::state.choice_reply);
        } else if (key == "e") {
            frame::wait_for_end_key("notice");
            show("end key [" + frame::state.reply_text + "]");
        } else if (key == "l") {
            print_lines(160);
        } else if (key == "k") {
            print_lines(1);
        } else if (key == "f") {
            print_lines(148);
        } else if (key == "s") {
            show_printer_settings();
        } else if (key == "r") {
            kova::TextFile out("kovatemp.tmp", kova::FileMode::Append);
            out.write_line("result");
        } else if (key == "x") {
            show("quotient " + std::to_string(kova::checked_div(1.0, 0.0)));
        } else if (key == "c") {
            frame::set_error_exit(frame::on_handoff_error);
            kova::chain_program("kovanone.exe");
        } else if (key == "t") {
            frame::ask_restart();
        } else if (key == "m") {
            frame::reset_main_screen();
        } else if (key == "w") {
            for (const char* line : {"a", "b", "c", "d", "e"}) show(line);
            frame::erase_previous_line();
            show("erased");
            frame::cursor_up_two();
            frame::main_form().print("up");
        } else if (key == "q") {
            frame::end_program();
        }
    }
}

const frame::Hooks kHooks{.main_loop = test_loop};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    static const frame::Settings settings = variant(std::getenv("KOVA_FRAME_VARIANT"));
    frame::program_entry(settings, kHooks);
}
