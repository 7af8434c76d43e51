// A typed correlation matrix: its sample count and size, the matrix entry
// program, the check of the matrix read back, and the result text's header.
#include "kovapart.h"

#include "correlation_matrix_check.h"
#include "forms.h"
#include "frame.h"
#include "matrix_entry.h"
#include "number_text.h"

#include <cmath>

namespace kovapart {

namespace {

// A count typed after its label, rounded half to even; text that is no
// number counts 0.
double ask_count(const char* label)
{
    kova::Form& f = frame::main_form();
    f.print(std::string(12, ' ') + label);
    const double x = kova::val(f.line_input("   "));
    return std::fabs(x) < 1e9 ? kova::to_int32(x) : 0;
}

// The entry until the matrix passes its check. An entry given up (no file
// or a short one), or a faulty matrix the user does not type again, ends in
// the restart question.
[[noreturn]] void run_matrix_entry(int16_t n, int16_t v)
{
    for (;;) {
        kova::Mat<float> x = analyses::enter_matrix(v, v, "1");
        if (analyses::show_matrix_check(analyses::check_correlation_matrix(x, v))) {
            st.n = n;
            st.v = v;
            st.correlation = kova::Mat<double>(v, v);
            for (int a = 1; a <= v; ++a)
                for (int b = 1; b <= v; ++b) st.correlation(a, b) = x(a, b);
            st.names.clear();
            for (int i = 1; i <= v; ++i) st.names.push_back("var " + std::to_string(i));
            frame::append_result(frame::result_heading_lines());
            prepare_analysis_arrays();
        }
        if (frame::state.reply_text != "y") frame::ask_restart();
    }
}

}  // namespace

void enter_matrix_size()
{
    kova::Form& f = frame::main_form();
    f.color(1, 14);
    frame::clear_screen();
    f.print_line();
    f.print_line("    ここでは相関係数行列のデータを既に持っている時に対応しています。");
    f.print_line("    この相関行列は単相関またはSpearman相関係数であろうと構いません。");
    f.print_line("    しかし、偏相関係数を求めるに当って算出前のサンプル数が必要です。");
    f.print_line();
    f.color(0, 14);
    const double n = ask_count("サンプル数は");
    if (n < 6 || n > 32000) frame::reset_main_screen();
    f.print_line();
    const double v = ask_count("変数の数は  ");
    if (v < 3 || v > n || v > 999) frame::reset_main_screen();
    for (int i = 0; i < 5; ++i) f.print_line();
    frame::wait_for_end_key("相関係数行列を入力して下さい");
    frame::clear_screen();
    run_matrix_entry(static_cast<int16_t>(n), static_cast<int16_t>(v));
}

}  // namespace kovapart
