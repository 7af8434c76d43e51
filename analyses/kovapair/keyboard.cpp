// Typed groups: the sample count, the matrix entry program for an n by k
// matrix, the typed values read back into the analysis matrix and listed in
// the result text.
#include "kovapair.h"

#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "matrix_entry.h"
#include "number_text.h"
#include "tables.h"
#include "typed_column_mask.h"

#include <string>

namespace kovapair {

namespace {

// The sample count: at least 3, rounded half away from zero; asked again on
// the same row otherwise. Empty goes back to the main screen. A count
// beyond the package's 32000 samples is asked again too.
int16_t ask_sample_count()
{
    kova::Form& f = frame::main_form();
    for (;;) {
        const std::string reply = f.line_input("    サンプルの数は  ");
        if (reply.empty()) {
            st.file_list.clear();
            frame::reset_main_screen();
        }
        const double n = kova::val(reply);
        frame::erase_previous_line();
        if (n >= 2.5 && n < 32000.5) return kova::arg_int16(n);
    }
}

}  // namespace

void enter_typed_group_data()
{
    const int16_t k = st.group_count;
    const int16_t n = ask_sample_count();
    st.variable_count = k;
    kova::Mat<float> typed = analyses::enter_matrix(k, n);
    frame::clear_form();
    frame::clear_screen();
    st.mode = 1;

    st.matrix = kova::Mat<float>(n + 2, k + 2);
    for (int j = 1; j <= k; ++j) kovasexi::move(n, typed.column(j), st.matrix.column(j));
    typed = kova::Mat<float>();
    st.variable_names.clear();
    for (int j = 1; j <= k; ++j) st.variable_names.push_back("var" + kova::text_form(j));
    frame::state.print_mask[1] = "#####.###";
    st.sample_count = n;
    st.n = n;

    std::vector<std::string> masks;
    for (int j = 1; j <= k; ++j) masks.push_back(analyses::typed_column_mask(n, st.matrix.column(j)));
    Lines block = frame::result_heading_lines();
    block.insert(block.end(), {"Data inputed with keyboard", ""});
    for (std::string& line : typed_data_listing(st.matrix, n, k, masks)) block.push_back(std::move(line));
    block.push_back("");
    frame::append_result(block);

    fix_friedman_request();
    extract_complete_samples();
}

}  // namespace kovapair
