#include "comparison.h"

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

kova::Mat<double> inverse_or_restart(const kova::Mat<double>& s)
{
    std::optional<kova::Mat<double>> inverse = invert_covariance_matrix(s);
    if (inverse) return *inverse;
    kova::message_box("逆行列の計算途中で致命的なエラーが生じました", kova::Buttons::Ok, kova::Icon::None,
                      frame::state.program_label);
    frame::ask_restart();
}

void write_blocks(const Blocks& b)
{
    frame::append_result(b.result);
    frame::append_summary(b.summary);
}

}  // namespace kovamlth
