// A typed correlation matrix: its size and sample count, the matrix entry
// program, the check of the matrix read back, and the result text's header.
#include "kovacomp.h"

#include "correlation_matrix_check.h"
#include "data_set.h"
#include "forms.h"
#include "frame.h"
#include "matrix_entry.h"
#include "number_text.h"
#include "work_files.h"

#include <cmath>

namespace kovacomp {

namespace {

// A count typed after its prompt, rounded down, written again from column
// 20 of its line; below `lower` or above `upper` it brings the main screen
// back.
int ask_count(const char* prompt, int lower, int upper)
{
    kova::Form& f = frame::main_form();
    const double v = std::floor(kova::val(f.line_input(prompt)));
    frame::cursor_up_one();
    if (!(v >= lower && v <= upper)) frame::reset_main_screen();
    const int count = static_cast<int>(v);
    f.locate(20, f.row());
    f.print_line(std::string(10, ' ') + kova::print_form(count));
    return count;
}

// The pairs whose two entries are both 0.
int empty_pairs(const kova::Mat<float>& a, int p)
{
    int empty = 0;
    for (int i = 1; i <= p - 1; ++i)
        for (int j = i + 1; j <= p; ++j)
            if (a(j, i) == 0 && a(i, j) == 0) ++empty;
    return empty;
}

// The header block of a typed matrix.
void write_typed_header()
{
    std::vector<std::string> lines = frame::result_heading_lines();
    st.header_done = 1;
    lines.push_back(std::string(20, ' ') + "相関係数からの入力" + std::string(20, ' ') + "Number of samples = " +
                    kova::print_form(st.n));
    lines.push_back("");
    frame::append_result(lines);
}

// The entry until the matrix passes its check. Nearly all pairs empty, or
// a faulty matrix the user does not type again, gives the entry up: the
// restart question.
[[noreturn]] void write_matrix_task(int p)
{
    for (;;) {
        kova::Mat<float> a = analyses::enter_matrix(static_cast<int16_t>(p), static_cast<int16_t>(p), "1");
        std::vector<std::string> faults = analyses::check_correlation_matrix(a, p);
        const int pairs = p * (p - 1) / 2;
        if (empty_pairs(a, p) > pairs - 2) frame::ask_restart();
        if (!analyses::show_matrix_check(faults)) {
            if (frame::state.reply_text != "y") frame::ask_restart();
            continue;
        }
        frame::clear_screen();
        st.p = static_cast<float>(p);
        st.correlation = kova::Mat<double>(p, p);
        st.names.clear();
        st.chosen.clear();
        for (int i = 1; i <= p; ++i) {
            st.names.push_back("var " + kova::text_form(i));
            st.chosen.push_back(i);
            for (int j = 1; j <= p; ++j) st.correlation(j, i) = a(j, i);
            st.correlation(i, i) = 1.0;
        }
        st.score_means.assign(static_cast<size_t>(p) + 1, 0.0);
        st.score_sds.assign(static_cast<size_t>(p) + 1, 0.0);
        write_typed_header();
        start_eigen_analysis();
    }
}

}  // namespace

void ask_matrix_size()
{
    st.input_path = 2;
    kova::Form& f = frame::main_form();
    f.print_line();
    const int p = ask_count("      変数の数は　　 ", 3, kova::data::kMaxVariables);
    st.n = static_cast<float>(ask_count("      サンプル数は   ", 5, kova::data::kMaxSamples));
    frame::wait_for_end_key("相関係数行列を入れて下さい");
    frame::clear_screen();
    st.work_path = kova::work::kTaskValues;
    write_matrix_task(p);
}

}  // namespace kovacomp
