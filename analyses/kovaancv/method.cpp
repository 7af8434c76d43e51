#include "method.h"

#include "arrays.h"
#include "kovasexi.h"
#include "text.h"

#include <cmath>

namespace kovaancv {

std::string verdict(double p_percent)
{
    const std::string head = "＊ ＊　危険率";
    const std::string tail = "％で有意差があります　＊ ＊";
    if (p_percent < 0.1) return head + "0.1" + tail;
    if (p_percent < 1) return head + "１" + tail;
    if (p_percent < 5) return head + "５" + tail;
    return "  ＊ ＊　有意な差は認められません　＊ ＊";
}

std::string f_mask(double f)
{
    if (f <= 1) return "##.###";
    const double lg = std::log10(f);
    if (lg > 3) return "#####.##";
    if (lg > 2) return "####.##";
    if (lg > 1) return "###.###";
    return "##.###";
}

std::string adjusted_variable_name(const std::string& name)
{
    if (kova::sjis_width(name) > 10) return kova::sjis_left(name, 10) + " の補正値";
    return name + "の補正値";
}

bool read_adjusted_values(const std::string& scratch, int16_t n, kova::Mat<float>& x)
{
    x = kova::Mat<float>(n, 2, 0.0f);
    int16_t short_file = 0;
    kovasexi::finp(2, n, x.base(), short_file, scratch.c_str());
    return short_file == 0;
}

}  // namespace kovaancv
