// The end of an analysis (the figure question, the figure, the hand-over
// to the image viewer, the continue question), and the F probability text
// and the matrix inverse that the methods share.
#include "kovamltc.h"

#include "dialogs.h"
#include "frame.h"
#include "kova_dll.h"
#include "matrix_index.h"
#include "p_value_text.h"
#include "p_values.h"
#include "runtime_error.h"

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

std::string f_test_p_text(float f, float df1, float df2, double& p)
{
    p = analyses::f_test_p(kova::checked(f), df1, df2);
    if (p < 0) p = 0;
    return frame::p_value_in(p, frame::PForm::Text);
}

// The inverse of the order-m matrix a (column stride `stride`, element
// (i, j) at i + stride (j - 1)), with column stride m + 1. A singular matrix
// ends the analysis with its message and the restart question.
std::vector<double> invert_matrix(int m, const std::vector<double>& a, int stride)
{
    std::vector<double> result(static_cast<size_t>(m + 1) * static_cast<size_t>(m + 1), 0.0);
    int16_t singular = 0;
    if (m == 1) {
        const double a11 = a[kova::elem(1, 1, stride)];
        if (a11 == 0) singular = 1;
        else result[kova::elem(1, 1, 2)] = 1 / a11;
    } else {
        std::vector<double> w(static_cast<size_t>(m) * static_cast<size_t>(m) + 1, 0.0);
        for (int i = 1; i <= m; ++i)
            for (int j = 1; j <= m; ++j) w[static_cast<size_t>((i - 1) * m + j)] = a[kova::elem(j, i, stride)];
        std::vector<double> work(static_cast<size_t>(m + 1) * static_cast<size_t>(m + 2) + 1, 0.0);
        kova_dll::jaco(static_cast<int16_t>(m), w.data(), result.data(), work.data(), singular);
    }
    if (singular == 1) {
        kova::message_box("逆行列の計算途中で致命的なエラーが生じました", kova::Buttons::Ok, kova::Icon::None,
                          frame::state.program_label);
        frame::ask_restart();
    }
    return result;
}

}  // namespace kovamltc
