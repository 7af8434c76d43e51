// The end of an analysis: the figure question, the figure, the hand-over
// to the image viewer, the continue question.
#include "kovamltc.h"

#include "frame.h"

namespace kovamltc {

namespace {

// The figure's layout has places for at most 17 variables; the kind
// question only for few samples.
constexpr int kMostFigureVariables = 17;
constexpr int kMostProfileSamples = 59;

}  // namespace

void close_analysis()
{
    st.paint_flag = "n";
    st.figure_kind = 0;
    if (st.c.k > kMostFigureVariables) ask_continue();
    frame::show_summary();
    frame::ask_paint_no_yes("図をプリント出力しますか ?");
    std::string reply = frame::state.reply_text;
    if (reply == "p") {
        st.paint_flag = "y";
        reply = "n";
        if (st.c.n <= kMostProfileSamples) {
            frame::ask_one_or_two("図は 1: 箱ヒゲ図　2: 点連結図 のどちらですか？");
            if (frame::state.choice_reply == "2") st.figure_kind = 1;
        }
    }
    frame::clear_summary_view();
    st.print_flag = reply == "y" ? "y" : "n";
    draw_figure();
}

// The figure is drawn: to the image viewer when asked, then the continue
// question.
void hand_figure_over()
{
    if (st.paint_flag == "y") {
        kova::Form& f = frame::main_form();
        f.set_pointer(kova::Pointer::Hourglass);
        frame::save_graph_picture();
        f.set_pointer(kova::Pointer::Normal);
        st.paint_flag = "n";
    }
    ask_continue();
}

void ask_continue()
{
    frame::show_summary();
    frame::ask_yes_no("この解析を続けますか ?");
    const std::string reply = frame::state.reply_text;
    frame::delete_summary();
    if (reply != "y") frame::end_program();
    st.c = ComparisonData{};
    frame::select_variables();
}

}  // namespace kovamltc
