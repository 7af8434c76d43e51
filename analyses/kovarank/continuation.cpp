// kovarank: after each result the whole result text in the result box and
// the question whether to go on: with the same data set (another pair, or
// the matrix's selection), with newly typed pairs, or to the program's end.
#include "kovarank.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "result_box.h"
#include "work_files.h"

#include <string>

namespace kovarank {

void ask_continue_rank()
{
    // The whole result text in view while the question waits.
    st.result_shown = analyses::show_result_box(kova::work::kResultText, 32000, analyses::kResultBoxPoints);
    kova::Form& f = frame::main_form();
    f.fill_box(0, 392, 646, 457, 14);
    st.pair.x = {};
    st.pair.y = {};
    frame::draw_message_strip();
    frame::ask_yes_no("この解析を続けますか ?");
    const std::string reply = frame::state.reply_text;
    analyses::hide_result_box(st.result_shown);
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
    kova::delete_if_exists(kova::work::kGraphPicture);
}

void write_analysis_separator() { frame::append_result({std::string(20, ' ') + std::string(40, '-'), ""}); }

void end_rank_program() { frame::end_program(); }

}  // namespace kovarank
