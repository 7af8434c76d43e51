// VAL on any text (a number beyond the double range raises overflow), and the number forms read back: a finite double printed
// in its text form (15 significant digits) reads back within rounding.
#include "number_text.h"
#include "runtime_error.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const double v = in.ConsumeFloatingPoint<double>();
    const float f = in.ConsumeFloatingPoint<float>();
    try {
        (void)kova::val(in.ConsumeRemainingBytesAsString());
    } catch (const kova::RunTimeError&) {
        // a number beyond the double range: the run time's overflow
    }
    if (std::isfinite(v) && std::fabs(v) > 1e-300 && std::fabs(v) < 1e307) {
        const double back = kova::val(kova::text_form(v));
        if (!(std::fabs(back - v) <= 1e-14 * std::fabs(v))) std::abort();
    }
    if (std::isfinite(f) && std::fabs(f) > 1e-30f) {
        const double back = kova::val(kova::csv_form(f));
        if (!(std::fabs(back - f) <= 1e-5 * std::fabs(f))) std::abort();
    }
    return 0;
}
