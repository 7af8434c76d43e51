// The result text of the tests: one header per run, a block per test, the
// number masks by magnitude and the chi-square probability.
#include "kovajobs.h"

#include "clock.h"
#include "files.h"
#include "frame.h"
#include "kova_dll.h"
#include "work_files.h"

#include <cmath>

namespace kovajobs {

void write_result_block(const std::vector<std::string>& lines)
{
    kova::TextFile out(kova::work::kResultText, kova::FileMode::Append);
    if (!st.header_written) {
        out.write_line(frame::state.program_label + "  " + kova::date_text() + "  " + kova::time_text());
        st.header_written = true;
        out.write_line("Test of proportions");
    }
    out.write_line();
    for (const std::string& l : lines) out.write_line(l);
    out.close();
}

const char* choose_value_mask(double x)
{
    if (std::fabs(x) > 9999) return "############.#";
    if (std::fabs(x) > 999) return "###########.##";
    return "##########.###";
}

const char* choose_value_mask_short(double x)
{
    return std::fabs(x) > 9999 ? "############.#" : "###########.##";
}

float chi_square_p(float chi_square, float df)
{
    double p = 0;
    kova_dll::cval(chi_square, df, p);
    return static_cast<float>(p);
}

}  // namespace kovajobs
