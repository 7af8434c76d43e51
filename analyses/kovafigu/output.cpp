// kovafigu: after each drawing, the correlation under the plot and the rest
// of the result block, the question whether to print the figure or open it
// in the image viewer, the printed figure's end, the result text in the
// result box and the question whether to go on with the same data set.
#include "kovafigu.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "printed_figure.h"
#include "printer.h"
#include "result_box.h"
#include "work_files.h"


namespace kovafigu {

namespace {

kova::Form& form() { return frame::main_form(); }

// The first drawing done: r with its test under the plot and in the result
// text, then the print question.
[[noreturn]] void show_plot_results()
{
    st.plot_mode = 0;
    show_correlation();
    std::vector<std::string> lines = {std::string(16, ' ') + correlation_text(), ""};
    for (std::string& l : fit_summary()) lines.push_back(std::move(l));
    lines.push_back("");
    frame::append_result(lines);
    frame::ask_paint_no_yes("上の図をプリントしますか ?");
    const std::string reply = frame::state.reply_text;
    if (reply == "p") {
        st.paint_flag = 'y';
        st.plot_mode = 0;
        draw_scatter_plot();
    }
    if (reply == "y") {
        frame::open_print_job();
        st.plot_mode = 2;
        st.paint_flag = 'n';
        draw_scatter_plot();
    }
    form().cls(0);
    ask_continue_plot();
}

}  // namespace

void finish_plot_output()
{
    if (st.plot_mode == 0 && st.paint_flag == 'y') {
        frame::save_graph_picture(300);
        ask_continue_plot();
    }
    if (st.plot_mode == 0) ask_continue_plot();
    if (st.plot_mode == 1) show_plot_results();
    // Printed: the text goes on 25 lines below the figure's top with the
    // names of both axes.
    analyses::end_printed_figure(25);
    print_counted(std::string(19, ' ') + "Ｘ(横)軸 －" + variable_name(st.x_number));
    print_counted(std::string(19, ' ') + "Ｙ(縦)軸 －" + variable_name(st.y_number));
    print_counted("");
    print_counted("");
    ask_continue_plot();
}

void ask_continue_plot()
{
    st.result_shown = analyses::show_result_box(kova::work::kResultText, 32000, analyses::kResultBoxPoints);
    kova::Form& f = form();
    f.fill_box(0, 392, 646, 457, 14);
    frame::ask_yes_no("この解析を続けますか ?");
    const std::string reply = frame::state.reply_text;
    analyses::hide_result_box(st.result_shown);
    f.color(0, 14);
    f.cls(0);
    end_paint_mode();
    if (reply != "y") frame::end_program();
    frame::append_result({std::string(20, ' ') + std::string(40, '-'), ""});
    st.x = st.y = st.code = {};
    choose_plot_variables();
}

void end_paint_mode()
{
    st.paint_flag = 'n';
    kova::delete_if_exists(kova::work::kGraphPicture);
}

}  // namespace kovafigu
