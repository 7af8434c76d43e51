// kovatfrm: a small analysis program on the frame, for the frame's tests
// (not installed). It carries the two-way analysis of variance program's
// settings. KOVA_FRAME_VARIANT picks settings variants that the tests
// compare, as words joined by commas. Its own main loop takes keys that ask
// each question, print, write a result text, raise an error and end; with
// the word "main" it waits on the frame's main screen instead, and its
// analysis takes KOVA_FRAME_FILES data sets (1 when not set) from the data
// transform program, lets the user mark variables, and writes the marks and
// the values it got as its result block.
#include "frame.h"
#include "main_input.h"

#include "files.h"
#include "forms.h"
#include "number_text.h"
#include "programs.h"
#include "runtime_error.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

std::set<std::string> variant_words()
{
    std::set<std::string> words;
    const char* v = std::getenv("KOVA_FRAME_VARIANT");
    std::stringstream in(v ? v : "");
    for (std::string w; std::getline(in, w, ',');) words.insert(w);
    return words;
}

bool has_word(const char* word) { return variant_words().count(word) != 0; }

frame::Settings variant()
{
    frame::Settings s = kSettings;
    for (const std::string& v : variant_words()) {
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
        if (v == "one") s.data_file_lines = frame::DataFileLines::One;
        if (v == "two") s.data_file_lines = frame::DataFileLines::Two;
        if (v == "keyboard") s.data_file_lines = frame::DataFileLines::Keyboard;
        if (v == "empty-restart") s.empty_choice = frame::EmptyChoice::AskRestart;
        if (v == "no-all") s.all_variables_button = false;
        if (v == "barred") s.barred_state_text = "使用不可";
        if (v == "margin") s.selection_sample_margin = 2;
        if (v == "print-title") s.print_title_with_data_file = true;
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
        if (frame::take_button() == frame::Button::End) frame::end_program();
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
        } else if (key == "u") {
            show("refused");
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

// The defaults of the two-way analysis of variance program.
void reset_options()
{
    frame::state.option[1] = 3;
    frame::state.option[2] = 1;
}

void help_text(kova::Form& form2)
{
    form2.color(2, 15);
    form2.print_line("二元配置分散分析");
    form2.color(0, 15);
    form2.print_line("test help");
}

void acquire_data()
{
    // The frame closes the help window before the acquisition.
    if (frame::state.help_window_open) show("help window open");
    const char* n = std::getenv("KOVA_FRAME_FILES");
    int files = n ? std::atoi(n) : 1;
    std::vector<std::string> paths;
    for (int i = 1; i <= files; ++i) {
        frame::run_data_transform();
        if (i == 1) frame::set_caption_from_data_file();
        paths.push_back(frame::state.data.path);
    }
    frame::write_result_header(paths);
    frame::select_variables();
}

// The last variable is barred in the "barred" variant.
void prepare_selection()
{
    if (has_word("barred")) frame::state.selection.marks.back() = frame::kBarred;
}

// The result block: the chosen count and marks, then each variable's name
// and values as the method got them.
void after_selection()
{
    const kova::data::DataSet& d = frame::state.data;
    std::string marks;
    for (int i = 1; i <= d.variables; ++i) marks += std::to_string(frame::state.selection.marks[static_cast<size_t>(i)]);
    std::vector<std::string> block{"chosen" + kova::print_form(frame::state.selection.chosen_count) + "marks " + marks};
    for (int i = 1; i <= d.variables; ++i) {
        std::string line = "[" + d.names[static_cast<size_t>(i - 1)] + "]";
        char value[32];
        for (int j = 1; j <= d.samples; ++j) {
            std::snprintf(value, sizeof value, " %.9g", static_cast<double>(d.at(j, i)));
            line += value;
        }
        block.push_back(line);
    }
    frame::append_result(block);
    if (has_word("print-title")) print_lines(1);
    if (has_word("paint")) frame::save_graph_picture();
    frame::end_of_analysis();
}

// The program's own end of the selection: any count goes on to the end.
void own_end()
{
    frame::append_result({"own end " + std::to_string(static_cast<int>(frame::state.selection.chosen_count))});
    frame::end_program();
}

bool continuous_series() { return has_word("series"); }
bool may_repeat() { return !has_word("no-repeat"); }

frame::Hooks hooks()
{
    frame::Hooks h{.reset_state = reset_options,
                   .main_loop = test_loop,
                   .help_text = help_text,
                   .acquire_data = acquire_data,
                   .prepare_selection = prepare_selection,
                   .after_selection = after_selection,
                   .continuous_series = continuous_series,
                   .may_repeat = may_repeat};
    if (has_word("main")) h.main_loop = nullptr;
    if (has_word("own-end")) h.accept_selection = own_end;
    return h;
}

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    static const frame::Settings settings = variant();
    static const frame::Hooks kHooks = hooks();
    frame::program_entry(settings, kHooks);
}
