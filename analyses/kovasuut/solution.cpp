// The quantification solution on the screen's side: the eigen-analysis of
// the response table, the test of equal remaining roots under the eigen
// error's exit, the reported solutions, the results written; any failure of
// the analysis ends in the eigen error's message.
#include "kovasuut.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"

#include <algorithm>
#include <string>

namespace kovasuut {

namespace {

// The eigen error's end: the screen cleared, the box, the restart question.
[[noreturn]] void end_with_eigen_error(const std::string& message)
{
    kova::Form& f = frame::main_form();
    f.cls(0);
    f.fill_box(0, 0, 646, 456, 5);
    kova::message_box(message, kova::Buttons::Ok, kova::Icon::Question, frame::state.program_label);
    frame::ask_restart();
}

// The eigen error's end with the reason in brackets after the message.
[[noreturn]] void refuse_quantification(const std::string& why)
{
    end_with_eigen_error("固有値の算出過程でエラー発生！（" + why + "）");
}

}  // namespace

void solve_quantification()
{
    const int r = st.kept_sample_count, c = st.column_count;
    if (std::min(r, c) < 2)
        refuse_quantification("サンプル数（" + std::to_string(r) + "）またはカテゴリー数（" + std::to_string(c) +
                              "）が２未満です");
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    Solution s = decompose(st.response_matrix, st.row_totals, st.column_totals);
    if (s.failed) refuse_quantification("固有値の反復計算が収束しませんでした");
    f.set_pointer(kova::Pointer::Normal);
    if (s.root_count == 0) refuse_quantification("自明な解のほかに正の固有値がありません");
    frame::set_error_exit(on_eigen_error);
    const int passing = passing_roots(s, st.column_count, st.kept_sample_count);
    if (passing < 0) refuse_quantification("固有値の検定（χ2値）が計算できません（０または等しい固有値があります）");
    frame::set_error_exit(frame::on_system_error);
    count_solutions(s, passing);
    st.solution = std::move(s);
    write_category_numbers();
    write_quantification_results();
    end_of_quantification();
}

void on_eigen_error() { end_with_eigen_error("固有値の算出過程でエラー発生！"); }

}  // namespace kovasuut
