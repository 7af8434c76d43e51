// After the component report: the loadings on two chosen components, the
// component scores of the samples (printed when the option says so), and a
// new analysis of the same data set with other variables.
#include "kovacomp.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "method.h"
#include "number_text.h"
#include "report.h"
#include "work_files.h"

#include <algorithm>
#include <cmath>

namespace kovacomp {

namespace {

[[noreturn]] void print_component_scores()
{
    if (st.print_scores == 1) {
        std::vector<std::string> lines{"[ 主成分得点 ]  * *  Σ(固有ベクトル)X(基準化観測値)  * *", ""};
        for (std::string& l : score_table(st.scores, static_cast<int>(st.n), positive_count(), false))
            lines.push_back(std::move(l));
        frame::append_result(lines);
    }
    frame::clear_screen();
    if (st.save_scores == 1) save_scores(std::min(positive_count(), 20));
    ask_new_variables();
}

// The scores of the first 20 components: the eigenvectors applied to the
// observations standardised with divisor n. A variable without spread
// leaves no scores to compute.
[[noreturn]] void compute_component_scores()
{
    if (st.input_path == 2) frame::end_program();
    frame::clear_screen();
    if (!compute_scores(st.eigenvectors, std::min(positive_count(), 20))) frame::end_program();
    st.score_kind = 1;
    if (ask_over_summary("主成分得点を二次平面にプロットしますか ?") == "y") plot_scores(std::min(positive_count(), 20));
    print_component_scores();
}

}  // namespace

std::string ask_over_summary(const char* question)
{
    frame::show_summary();
    frame::ask_yes_no(question);
    frame::clear_summary_view();
    return frame::state.reply_text;
}

int ask_axis(const char* label, const char* prompt, int row, int upper, int other)
{
    kova::Form& f = frame::main_form();
    for (;;) {
        f.locate(10, row);
        f.print(label);
        const double v = kova::val(f.line_input(prompt));
        const int axis = std::fabs(v) < 1e9 ? kova::to_int32(v) : 0;
        if (axis >= 1 && axis <= upper && axis != other) return axis;
        frame::erase_previous_line();
    }
}

bool compute_scores(const kova::Mat<double>& weights, int columns)
{
    return scores(st.analysis, static_cast<int>(st.n), static_cast<int>(st.p), st.score_means, st.score_sds, weights,
                  columns, st.scores);
}

namespace {

// The loadings question, then the plot of two chosen components; after the
// plot the question again.
[[noreturn]] void ask_loadings_axes_step()
{
    frame::clear_screen();
    const std::string reply = ask_over_summary("X-Y 軸上に主成分負荷量を表わしますか ?");
    kova::delete_if_exists(kova::work::kGraphPicture);
    if (reply != "y") compute_component_scores();
    kova::Form& f = frame::main_form();
    f.locate(4, 19);
    f.print("主成分番号を入力して下さい");
    const int x = ask_axis("X-軸  ---------  ", "主成分 # ", 20, positive_count(), 0);
    const int y = ask_axis("Y-軸  ---------  ", "主成分 # ", 21, positive_count(), x);
    plot_loadings(st.correlation, x, y, false);
    ask_loadings_axes();
}

}  // namespace

void ask_loadings_axes() { frame::transfer(ask_loadings_axes_step); }

void ask_new_variables()
{
    frame::delete_summary();
    if (st.input_path == 2) frame::end_program();
    st.scores = {};
    frame::clear_screen();
    frame::ask_yes_no("使用する変数を変えて解析しますか ?");
    if (frame::state.reply_text == "n") frame::end_program();
    st.analysis = {};
    st.correlation = {};
    st.eigenvectors = {};
    frame::select_variables();
}

}  // namespace kovacomp
