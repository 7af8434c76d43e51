/*
 * Calls routines of the small library kovatlib through the callers that KOVA_ROUTINE declares,
 * then checks the error for names that cannot be bound and that repeated binding gives the same
 * address.
 */
#include "binding.h"
#include "runtime_error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kovatlib {
// The last two declarations, nope and the one in kovanone, exist to fail: they compile, because
// names are looked up only at the call.
KOVA_ROUTINE("kovatlib", addn, (int16_t count, float* x, int16_t n, int16_t& calls),
             (int16_t, float*, int16_t, int16_t*), (count, x, n, &calls))
KOVA_ROUTINE("kovatlib", word, (int32_t len, char* buf), (int32_t, char*), (len, buf))
KOVA_ROUTINE("kovatlib", nope, (int16_t n), (int16_t), (n))
KOVA_ROUTINE("kovanone", addn, (int16_t n), (int16_t), (n))
}  // namespace kovatlib

TEST(Binding, CallsARoutineByLibraryAndName)
{
    float x[4] = {-1, 1, 2, 3};
    int16_t calls = 0;
    // Adds 10 to elements 1 to 3, giving 11, 12, 13; the next call adds 1 to the first two, giving
    // 12, 13, 13.
    EXPECT_EQ(kovatlib::addn(3, x, 10, calls), 1);
    EXPECT_EQ(kovatlib::addn(2, x, 1, calls), 1);  // bound once, called again
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(x[0], -1);                      // element 0 untouched
    EXPECT_EQ(x[1], 12);
    EXPECT_EQ(x[2], 13);
    EXPECT_EQ(x[3], 13);

    // A text routine copies exactly len bytes and leaves the rest.
    std::string buf(48, ' ');
    kovatlib::word(4, buf.data());
    EXPECT_EQ(buf, "KOVA" + std::string(44, ' '));
}

TEST(Binding, MissingLibraryOrRoutineIsError5)
{
    // Pass 0 asks for an unknown routine, pass 1 for an unknown library.
    for (int which = 0; which < 2; ++which) {
        try {
            which == 0 ? kovatlib::nope(1) : kovatlib::addn(1);
            ADD_FAILURE();
        } catch (const kova::RunTimeError& e) {
            EXPECT_EQ(e.number(), 5);
        }
    }
    EXPECT_EQ(kova::bound<void()>("kovatlib", "addn"), kova::bind_routine("kovatlib", "addn"));
    EXPECT_EQ(kova::bind_routine("kovatlib", "word"), kova::bind_routine("kovatlib", "word"));
}
