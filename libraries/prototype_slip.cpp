// A routine library source for the check of routine prototypes: compiled as
// it stands it is sound; with SLIP its definition takes a double where the
// header's prototype takes a float, and with NO_HEADER it lacks the header's
// prototype. Neither of these may compile.
#include "binding.h"
#include "routine_table.h"

#include <cstdint>

namespace kovaslip {

#ifndef NO_HEADER
KOVA_ROUTINE("kovaslip", half, (int16_t n, float c, float* x), (int16_t, float, float*), (n, c, x))
#endif

#ifdef SLIP
int32_t half(int16_t n, double c, float* x)
#else
int32_t half(int16_t n, float c, float* x)
#endif
{
    for (int i = 1; i <= n; ++i) x[i] = static_cast<float>(x[i] * c);
    return 1;
}
KOVA_EXPORT(half)

}  // namespace kovaslip
