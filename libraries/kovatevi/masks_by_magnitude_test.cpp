// Print masks by magnitude, through the binder.
#include "kovatevi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MaskRoutine = int32_t (*)(double, int32_t, char*);

// One row of the table below. It holds no width, because the length of mask also serves as the
// width asked of the routine.
struct MaskCase {
    const char* name;
    MaskRoutine routine;
    // Signed on purpose: some routines look at |x| and others at x itself, and the negative rows
    // tell the two apart.
    double x;
    const char* mask;
};

// The whole mask, read from a buffer exactly as wide as the mask.
std::string mask_of(MaskRoutine routine, double x, size_t width)
{
    // No mask contains '@', so any place the routine leaves unwritten makes the comparison fail.
    std::string buf(width, '@');
    routine(x, static_cast<int32_t>(width), buf.data());
    return buf;
}

TEST(MasksByMagnitude, EveryMaskAndItsThresholds)
{
    // Several rows sit exactly on a threshold to pin the strict comparisons. For lud1, 999.0 >
    // 999.0 is false, so the walk goes on to 99.9 and takes the second mask, while 999.0001 takes
    // the first. For be13 the test is "below": 0.001 < 0.001 fails, 0.001 < 0.1 holds, and the
    // second mask results; 1000.0 passes no test and gets the last.
    const MaskCase cases[] = {
        // lud1: |x|, strict comparisons.
        {"lud1", kovatevi::lud1, 999.0001, "###########.##"},
        {"lud1", kovatevi::lud1, 999.0, "##########.###"},
        {"lud1", kovatevi::lud1, -1234.5, "###########.##"},
        {"lud1", kovatevi::lud1, 10.0, "#########.####"},
        {"lud1", kovatevi::lud1, 9.99, "########.#####"},
        {"lud1", kovatevi::lud1, 0.5, "#######.######"},
        {"lud1", kovatevi::lud1, -0.05, "######.#######"},
        {"lud1", kovatevi::lud1, 0.001, "#####.########"},
        {"lud1", kovatevi::lud1, 0.000999, "####.#########"},
        {"lud1", kovatevi::lud1, 0.0, "####.#########"},
        // lud2 and izu8: the same thresholds, other widths.
        {"lud2", kovatevi::lud2, 1000.0, "##########.#"},
        {"lud2", kovatevi::lud2, -50.0, "########.###"},
        {"lud2", kovatevi::lud2, 0.0005, "###.########"},
        {"izu8", kovatevi::izu8, -1000.0, "+########.##"},
        {"izu8", kovatevi::izu8, 0.01, "+###.#######"},
        {"izu8", kovatevi::izu8, 0.0, "+#.#########"},
        // izu0: |x| down to millionths.
        {"izu0", kovatevi::izu0, 1000.0, "############"},
        {"izu0", kovatevi::izu0, 999.999, "##########.#"},
        {"izu0", kovatevi::izu0, -5.0, "########.###"},
        {"izu0", kovatevi::izu0, 0.00001, "###.########"},
        {"izu0", kovatevi::izu0, 0.0, "##.#########"},
        // lud5, lud6, lud9: x itself, so every negative number gets the last mask.
        {"lud5", kovatevi::lud5, 1000000.0, "##################"},
        {"lud5", kovatevi::lud5, 999999.0, "################.#"},
        {"lud5", kovatevi::lud5, 100.0, "#############.####"},
        {"lud5", kovatevi::lud5, -1234.5, "############.#####"},
        {"lud6", kovatevi::lud6, 10000.0, "############.##"},
        {"lud6", kovatevi::lud6, 99.9, "#########.#####"},
        {"lud6", kovatevi::lud6, -1.0e7, "#########.#####"},
        {"lud9", kovatevi::lud9, 1.0e7, "##############"},
        {"lud9", kovatevi::lud9, 9999999.9, "############.#"},
        {"lud9", kovatevi::lud9, 1000.0, "#########.####"},
        {"lud9", kovatevi::lud9, -1.0e9, "########.#####"},
        // be13: |x| below the thresholds.
        {"be13", kovatevi::be13, 0.0, "###.#########"},
        {"be13", kovatevi::be13, -0.0009, "###.#########"},
        {"be13", kovatevi::be13, 0.001, "#####.#######"},
        {"be13", kovatevi::be13, 5.0, "#######.#####"},
        {"be13", kovatevi::be13, -999.0, "#########.###"},
        {"be13", kovatevi::be13, 1000.0, "###########.#"},
        // izu6: the highest threshold exceeded; negative numbers stay at the first mask.
        {"izu6", kovatevi::izu6, 10.0, "############.####### ####### #######.#####"},
        {"izu6", kovatevi::izu6, 10.5, "##############.##### ####### ########.####"},
        {"izu6", kovatevi::izu6, 1000.5, "################.### ####### #########.###"},
        {"izu6", kovatevi::izu6, 100000.5, "##################.# ####### ##########.##"},
        {"izu6", kovatevi::izu6, -1.0e6, "############.####### ####### #######.#####"},
    };
    for (const auto& c : cases) {
        // Held as a std::string so that its size gives the width and the comparison is by content,
        // not by pointer.
        std::string expected = c.mask;
        EXPECT_EQ(mask_of(c.routine, c.x, expected.size()), expected) << c.name << " of " << c.x;
    }
}

// The length passed in, not the width of the mask, bounds what is written to the buffer.
TEST(MasksByMagnitude, ShortLengthWritesOnlyItsBytes)
{
    std::string buf(12, ' ');
    // 5.0 first exceeds 0.999, the fourth threshold, which selects "#######.####"; the first five
    // of its characters are copied and the seven blanks after them stay.
    kovatevi::lud2(5.0, 5, buf.data());
    EXPECT_EQ(buf, "#####       ");
    std::string wide(20, '@');
    // Here the length equals the mask's 12 characters in a 20-byte buffer: the eight '@' left over
    // show that neither a terminating zero nor padding follows the mask.
    kovatevi::lud2(5.0, 12, wide.data());
    EXPECT_EQ(wide, "#######.####@@@@@@@@");
}

}  // namespace
