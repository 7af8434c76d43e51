#include "symmetric_inverse.h"

#include "kovapask.h"
#include "runtime_error.h"

namespace analyses {

bool symmetric_inverse(const kova::Mat<double>& a, kova::Mat<double>& inverse)
{
    const int n = a.rows();
    inverse = kova::Mat<double>(n, n, 0.0);
    if (n == 1) {
        inverse(1, 1) = kova::checked_div(1.0, a(1, 1));
        return true;
    }
    // invm reduces its own copy of the matrix.
    kova::Mat<double> work = a;
    int16_t singular = 0;
    kovapask::invm(static_cast<int16_t>(n), inverse.base(), work.base(), singular);
    return singular == 0;
}

}  // namespace analyses
