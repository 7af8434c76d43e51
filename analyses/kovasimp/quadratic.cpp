// The quadratic regression Y = b2 X² + b1 X + a on the untransformed pairs:
// its fit into the state, and the run that shows the figure, the equation
// with the t values of both terms, the multiple correlation R and the F test
// of the fit, and the test whether the quadratic term reduces the residual
// sum of squares of the straight line (curvature).
#include "kovasimp.h"

#include "frame.h"

#include <string>

namespace kovasimp {

namespace {

kova::Form& form() { return frame::main_form(); }

double n_of() { return st.sample_count; }

// Without a residual degree of freedom nothing beyond the equation can be
// computed.
bool too_few_pairs() { return n_of() - 3 < 1; }

}  // namespace

bool fit_quadratic()
{
    st.quad = kovasimp::fit_quadratic(static_cast<int16_t>(st.sample_count), st.pair_x, st.pair_y);
    return st.quad.fitted;
}

void run_quadratic()
{
    frame::ask_yes_no("図をペイント画面にコピーしますか ?");
    st.paint_flag = frame::state.reply_text == "y" ? "y" : "n";
    st.print_flag = "n";
    st.regression_line_flag = "n";
    write_variable_numbers();
    write_means_block();
    on_graph_error();
    draw_regression_figure();
    graph_error_exit_off();

    const std::string eq = quadratic_equation();
    frame::append_result({"", "  二次回帰式、重相関係数（Ｒ）および Ｆ値 ", "", std::string(4, ' ') + eq});
    form().locate(4, 19);
    form().print(eq);
    if (too_few_pairs()) {
        const std::string note = "サンプル数が少ないので計算不能";
        frame::append_result({std::string(7, ' ') + note, ""});
        form().locate(7, 20);
        form().print(note);
    } else {
        write_fit_tests();
    }
    if (st.paint_flag == "y") save_figure_for_paint();
    else frame::wait_for_end_key("");
    if (!too_few_pairs()) write_curvature_test();
    end_or_continue();
}

}  // namespace kovasimp
