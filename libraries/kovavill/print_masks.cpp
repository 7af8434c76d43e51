// Print masks chosen by the size of a number. The tested value is
// compared in double precision with each threshold in turn; the first one it
// exceeds strictly picks the mask beside it, and the last mask is taken when
// none is exceeded.
#include "kovavill.h"
#include "routine_table.h"
#include "text_result.h"

#include <cmath>
#include <cstdint>

namespace kovavill {

namespace {

template <size_t W>
struct MaskStep {
    double above;
    kova::FixedText<W> mask;
};

constexpr int32_t kSssiWidth = 14;
constexpr MaskStep<kSssiWidth> kSssi[] = {
    {999999.0, "##############"},
    {99999.9, "############.#"},
    {9999.99, "###########.##"},
    {999.999, "##########.###"},
    {99.9999, "#########.####"},
};
constexpr kova::FixedText<kSssiWidth> kSssiLast = "########.#####";

constexpr int32_t kSimqWidth = 12;
constexpr MaskStep<kSimqWidth> kSimq[] = {
    {9999.999, "##########.#"},
    {999.9999, "#########.##"},
    {99.99999, "########.###"},
    {9.999999, "#######.####"},
    {0.999999, "######.#####"},
};
constexpr kova::FixedText<kSimqWidth> kSimqLast = "#####.######";

template <size_t W, size_t N>
const char* choose(double v, const MaskStep<W> (&steps)[N], const kova::FixedText<W>& last)
{
    for (const auto& step : steps)
        if (v > step.above) return step.mask.bytes;
    return last.bytes;
}

}  // namespace

// sssi: the 14-character mask for x itself (every negative number gets the
// last mask).
int32_t sssi(double x, int32_t len, char* dst)
{
    kova::copy_text_result(choose(x, kSssi, kSssiLast), kSssiWidth, len, dst);
    return 1;
}

// simq: the 12-character mask for the absolute value of x.
int32_t simq(double x, int32_t len, char* dst)
{
    kova::copy_text_result(choose(std::fabs(x), kSimq, kSimqLast), kSimqWidth, len, dst);
    return 1;
}

KOVA_EXPORT(sssi)
KOVA_EXPORT(simq)

}  // namespace kovavill
