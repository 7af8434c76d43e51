#include "comparison.h"

#include "dependent_variables_text.h"
#include "dialogs.h"
#include "frame.h"
#include "kovamlth.h"
#include "method.h"

namespace kovamlth {

Comparison new_comparison() { return new_comparison(st.k, st.chosen_variables); }

void clear_text_screen()
{
    kova::Form& f = frame::main_form();
    f.color(0, 14);
    f.cls(0);
}

kova::Mat<double> inverse_or_restart(const Comparison& c)
{
    std::optional<kova::Mat<double>> inverse = invert_covariance_matrix(c.s);
    if (inverse) return *inverse;
    const std::vector<int> numbers(c.labels.begin() + 1, c.labels.begin() + 1 + c.k);
    kova::message_box(analyses::singular_matrix_reason(c.s, numbers, frame::state.data.names), kova::Buttons::Ok,
                      kova::Icon::None, frame::state.program_label);
    frame::ask_restart();
}

void write_hotelling_left_out(int samples, int k, bool paired)
{
    const std::string line = std::string(paired ? "  ● ペアー数 " : "  ● サンプル数 ") + std::to_string(samples) +
                             " が変数の数＋２(" + std::to_string(k + 2) + ")未満のため Hotelling の検定は行いません";
    frame::append_result({line, ""});
    frame::append_summary({line, ""});
}

void write_blocks(const Blocks& b)
{
    frame::append_result(b.result);
    frame::append_summary(b.summary);
}

}  // namespace kovamlth
