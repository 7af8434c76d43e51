// Critical values of Dunnett's two-sided comparison of several treatments
// with one control, at 5 % and 1 %: column j for j + 1 comparisons (2 to 9),
// rows for 5 to 20 degrees of freedom one by one, then 24, 30, 40, 60, 120
// and infinitely many. Each value is computed from the multivariate t
// distribution with correlation 1/2 (the classical printed tables lie up to
// 0.07 above it from 3 comparisons on).
#include "dunnett_critical.h"
#include "kovapask.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>

namespace kovapask {

namespace {

constexpr int kRows = 22;
constexpr int kColumns = 8;

// The degrees of freedom of row r (1 to 22).
double row_df(int r)
{
    static constexpr double kLater[6] = {24, 30, 40, 60, 120, HUGE_VAL};
    return r <= 16 ? r + 4 : kLater[r - 17];
}

// Stores the critical values at level alpha as singles at element (r, c) =
// r + 23 (c - 1) of t.
void store(double alpha, float* t)
{
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r)
            t[r + (kRows + 1) * (c - 1)] = static_cast<float>(kova::dunnett_critical(c + 1, row_df(r), alpha));
}

}  // namespace

// kvss: fills rows 1 to 22 and columns 1 to 8 of the 5 % table a and of the
// 1 % table b (each handed over as its element (0, 1), column stride 23).
int32_t kvss(float* a, float* b)
{
    store(0.05, a);
    store(0.01, b);
    return 1;
}

KOVA_EXPORT(kvss)

}  // namespace kovapask
