// kovarank: after each result the whole result text in the result box and
// the question whether to go on: with the same data set (another pair, or
// the matrix's selection), with newly typed pairs, or to the program's end.
#include "kovarank.h"

#include "files.h"
#include "forms.h"
#include "frame.h"

#include <string>

namespace kovarank {

namespace {

const char* const kResultText = "kovatemp.tmp";

// The result text in the result box, its end in view; a text over 32000
// bytes is not shown.
void show_result_text()
{
    if (!kova::file_exists(kResultText) || kova::file_size(kResultText) > 32000) return;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const std::string text = kova::read_file_text(kResultText);
    f.set_pointer(kova::Pointer::Normal);
    f.cls(0);
    kova::Control edit = f.control("EDIT1");
    edit.set_text(text);
    edit.set_font(frame::state.printer.font_name, 14);
    edit.set_visible(true);
    edit.scroll_lines(25599);
    st.result_shown = true;
}

void hide_result_text()
{
    if (!st.result_shown) return;
    kova::Control edit = frame::main_form().control("EDIT1");
    edit.set_text("");
    edit.set_visible(false);
    st.result_shown = false;
}

}  // namespace

void ask_continue_rank()
{
    show_result_text();
    kova::Form& f = frame::main_form();
    f.fill_box(0, 392, 646, 457, 14);
    st.pair.x = {};
    st.pair.y = {};
    frame::draw_message_strip();
    frame::ask_yes_no("この解析を続けますか ?");
    const std::string reply = frame::state.reply_text;
    hide_result_text();
    f.cls(0);
    delete_summary_bitmap();
    if (reply != "y") end_rank_program();
    frame::clear_screen();
    if (partial_option() == 1) {
        write_analysis_separator();
        frame::transfer(frame::select_variables);
    }
    write_analysis_separator();
    if (st.data_source == 2) frame::transfer(enter_pairs_by_keyboard);
    frame::transfer(enter_rank_pair);
}

void delete_summary_bitmap()
{
    st.paint_answer = 'n';
    kova::delete_if_exists("kovatemp.bmp");
}

void write_analysis_separator() { frame::append_result({std::string(20, ' ') + std::string(40, '-'), ""}); }

void end_rank_program() { frame::end_program(); }

}  // namespace kovarank
