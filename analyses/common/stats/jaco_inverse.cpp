#include "jaco_inverse.h"

#include "kova_dll.h"
#include "runtime_error.h"

#include <vector>

namespace analyses {

bool invert_by_jaco(const kova::Mat<double>& a, kova::Mat<double>& inverse)
{
    const int n = a.rows();
    inverse = kova::Mat<double>(n, n, 0.0);
    if (n == 1) {
        inverse(1, 1) = kova::checked_div(1.0, a(1, 1));
        return true;
    }
    // jaco takes the matrix packed by columns from element 1.
    std::vector<double> packed(static_cast<size_t>(n) * static_cast<size_t>(n) + 1, 0.0);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) packed[static_cast<size_t>((j - 1) * n + i)] = a(i, j);
    std::vector<double> work(static_cast<size_t>(n + 1) * static_cast<size_t>(n + 1) + 1, 0.0);
    int16_t singular = 0;
    kova_dll::jaco(static_cast<int16_t>(n), packed.data(), inverse.base(), work.data(), singular);
    return singular == 0;
}

}  // namespace analyses
