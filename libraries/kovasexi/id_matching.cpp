// Joining two data sets on an ID variable: the matching samples, then the
// joined rows.
#include "float_key.h"
#include "kovasexi.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace kovasexi {

// idx[i] = the last sample j of id2 with id2[j] == id1[i] (left as it was
// when none matches); cnt grows by one for every i whose idx[i] > 0 after
// its search. IDs are compared exactly, missing codes included.
int32_t idch(int16_t count1, int16_t count2, float* id1, float* id2, int16_t* idx, int16_t* cnt)
{
    // The last sample of each ID of id2 (-0 and +0 one ID; a NaN matches
    // nothing), found by a table instead of a search of every sample.
    std::unordered_map<float, int16_t, kova::FloatKeyHash> last;
    for (int32_t j = 1; j <= count2; ++j)
        if (!std::isnan(id2[j])) last[id2[j]] = static_cast<int16_t>(j);
    for (int32_t i = 1; i <= count1; ++i) {
        if (const auto found = last.find(id1[i]); found != last.end()) idx[i] = found->second;
        if (idx[i] > 0) ++*cnt;
    }
    return 1;
}
KOVA_EXPORT(idch)

// For each sample i of A with idx[i] not 0, in order, the next row of O
// receives A(i, 1..k1) and then B(idx[i], c) for c = 1..k2 but skip. A has
// column length n, B ldb and O ldo (strides one more). A row whose idx lies
// outside B's ldb rows, or that would fall beyond O's ldo rows, is not
// written.
int32_t idci(int16_t n, int16_t ldb, int16_t k1, int16_t k2, int16_t ldo, int16_t skip, int16_t* idx, float* A,
             float* B, float* O)
{
    const int32_t sa = n + 1, sb = ldb + 1, so = ldo + 1;
    int32_t r = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t b = idx[i];
        if (b == 0) continue;
        if (b < 0 || b > ldb || r >= ldo) continue;
        ++r;
        int32_t col = 0;
        for (int32_t c = 1; c <= k1; ++c) O[r + so * col++] = A[i + sa * (c - 1)];
        for (int32_t c = 1; c <= k2; ++c)
            if (c != skip) O[r + so * col++] = B[b + sb * (c - 1)];
    }
    return 1;
}
KOVA_EXPORT(idci)

}  // namespace kovasexi
