// A tiny routine library for the binding tests.
#include "binding.h"
#include "routine_table.h"

#include <cstdint>

namespace kovatlib {

// The prototypes, as a library's header gives them.
KOVA_ROUTINE("kovatlib", addn, (int16_t count, float* x, int16_t n, int16_t& calls),
             (int16_t, float*, int16_t, int16_t*), (count, x, n, &calls))
KOVA_ROUTINE("kovatlib", word, (int32_t len, char* buf), (int32_t, char*), (len, buf))

// Adds n to every element 1..count of x and counts the calls in *calls.
int32_t addn(int16_t count, float* x, int16_t n, int16_t* calls)
{
    for (int i = 1; i <= count; ++i) x[i] += n;
    ++*calls;
    return 1;
}

// Copies len bytes of a 12-byte blank-padded text.
int32_t word(int32_t len, char* buf)
{
    const char text[] = "KOVA TEST   ";
    for (int32_t i = 0; i < len && i < 12; ++i) buf[i] = text[i];
    return 1;
}

KOVA_EXPORT(addn)
KOVA_EXPORT(word)

}  // namespace kovatlib

KOVA_LIBRARY_ENTRY
