// A tiny routine library for the binding tests.
#include "routine_table.h"

#include <cstdint>

namespace kovatlib {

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
