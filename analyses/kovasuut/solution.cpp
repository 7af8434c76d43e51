// The quantification solution on the screen's side: the eigen-analysis of
// the response table, the test of equal remaining roots under the eigen
// error's exit, the reported solutions, the results written; any failure of
// the analysis ends in the eigen error's message.
#include "kovasuut.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"

#include <algorithm>

namespace kovasuut {

void solve_quantification()
{
    const int r = st.kept_sample_count, c = st.column_count;
    if (std::min(r, c) < 2) on_eigen_error();
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    Solution s = decompose(st.response_matrix, st.row_totals, st.column_totals);
    if (s.failed) on_eigen_error();
    f.set_pointer(kova::Pointer::Normal);
    if (s.root_count == 0) on_eigen_error();
    frame::set_error_exit(on_eigen_error);
    const int passing = passing_roots(s, st.column_count, st.kept_sample_count);
    if (passing < 0) on_eigen_error();
    frame::set_error_exit(frame::on_system_error);
    count_solutions(s, passing);
    st.solution = std::move(s);
    write_category_numbers();
    write_quantification_results();
    end_of_quantification();
}

void on_eigen_error()
{
    kova::Form& f = frame::main_form();
    f.cls(0);
    f.fill_box(0, 0, 646, 456, 5);
    kova::message_box("固有値の算出過程でエラー発生！", kova::Buttons::Ok, kova::Icon::Question,
                      frame::state.program_label);
    frame::ask_restart();
}

}  // namespace kovasuut
