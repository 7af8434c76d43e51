#include "comparison.h"

#include "dialogs.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovamlth.h"
#include "method.h"

namespace kovamlth {

Comparison new_comparison()
{
    Comparison c;
    c.k = st.k;
    c.labels = st.chosen_variables;
    const size_t size = static_cast<size_t>(st.k) + 1;
    c.means1.assign(size, 0.0);
    c.sds1.assign(size, 0.0);
    c.means2.assign(size, 0.0);
    c.sds2.assign(size, 0.0);
    c.d.assign(size, 0.0);
    c.s = kova::Mat<double>(st.k, st.k, 0.0);
    return c;
}

void group_mean(kova::Mat<float>& group, int16_t n, int j, std::vector<double>& means, std::vector<double>& sds)
{
    float minimum = 0, maximum = 0, count = 0;
    kova_dll::mean(n, group.column(j), means[static_cast<size_t>(j)], sds[static_cast<size_t>(j)], minimum, maximum,
                   count);
}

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
