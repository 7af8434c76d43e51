#include "correlation_matrix_check.h"

#include "forms.h"
#include "frame.h"
#include "number_text.h"

#include <cmath>

namespace analyses {

std::vector<std::string> check_correlation_matrix(kova::Mat<float>& x, int v)
{
    for (int i = 1; i <= v; ++i) x(i, i) = 1;
    std::vector<std::string> lines;
    for (int b = 1; b <= v - 1; ++b) {
        for (int a = b + 1; a <= v; ++a) {
            std::string ab = kova::print_form(a) + "," + kova::print_form(b);
            std::string ba = kova::print_form(b) + "," + kova::print_form(a);
            if (x(a, b) != x(b, a)) lines.push_back("  A(" + ab + ") と A(" + ba + ") が異なっています");
            if (std::fabs(x(a, b)) >= 1 || std::fabs(x(b, a)) >= 1)
                lines.push_back("  A(" + ab + ") あるいは A(" + ba + ")が１以上です");
        }
    }
    return lines;
}

bool show_matrix_check(const std::vector<std::string>& faults)
{
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    f.color(0, 14);
    for (const std::string& line : faults) f.print_line(line);
    f.print_line();
    if (faults.empty()) return true;
    frame::ask_yes_no("入力ミスです。最初から入れ直しますか ?");
    return false;
}

}  // namespace analyses
