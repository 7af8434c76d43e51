// Merging two data sets by an ID variable, keeping the IDs of both: the ID
// list of the merged set, then the merged matrix.
//
// The ID table has N1 + N2 rows (stride N1 + N2 + 1) and two columns: the
// IDs of the first set, then those of the second, and for each ID how often
// it was found. -999 marks a row without an ID.
#include "exchange_sort.h"
#include "float_key.h"
#include "kovatevi.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kovatevi {

namespace {

constexpr float kNoId = -999.0f;

}  // namespace

// Gives every ID its count (2 when a later row holds it too, whose ID then
// becomes -999), then moves the second set's rows that keep an ID up behind
// row N1; m = N1 + their number.
int32_t idgo(int16_t N1, int16_t N2, float* V, int16_t* m)
{
    const int32_t n = static_cast<int32_t>(N1) + (N2 > 0 ? N2 : 0);
    const int32_t s = n + 1;
    float* id = V;
    float* count = V + s;
    // The rows of each ID in their order (sorted once, n log n): the first
    // of every two gets the count 2 and the second loses its ID; a row left
    // over gets 1. A NaN equals no row, not even its own, and gets no count.
    std::vector<float> ids{0.0f};
    std::vector<int32_t> row;
    for (int32_t j = 1; j <= n; ++j)
        if (id[j] != kNoId && !std::isnan(id[j])) {
            ids.push_back(id[j]);
            row.push_back(j);
        }
    const std::vector<int32_t> order = kova::stable_ascending_order(static_cast<int32_t>(row.size()), ids.data());
    for (size_t a = 0, b; a < order.size(); a = b) {
        for (b = a + 1; b < order.size() && ids[order[b]] == ids[order[a]]; ++b) {}
        for (size_t p = a; p < b; p += 2) {
            const int32_t j = row[order[p] - 1];
            count[j] = p + 1 < b ? 2.0f : 1.0f;
            if (p + 1 < b) id[row[order[p + 1] - 1]] = kNoId;
        }
    }
    int32_t rows = N1 > 0 ? N1 : 0;
    for (int32_t j = rows + 1; j <= n; ++j) {
        if (id[j] == kNoId) continue;
        ++rows;
        id[rows] = id[j];
        count[rows] = count[j];
    }
    // Two large sets can give more rows than a 16-bit count holds: m then
    // stays at 32767, beyond every sample limit, instead of wrapping round.
    *m = static_cast<int16_t>(rows < 32767 ? rows : 32767);
    return 1;
}
KOVA_EXPORT(idgo)

// Fills the merged matrix O (rows x (k1 + k2 - 1), stride rows + 1): -999
// everywhere, the first set's rows B in rows 1..N1, the IDs that only the
// second set holds in column col of the rows after N1, and the second set's
// variables but key from the sample of C whose ID equals the row's (the
// last one when several do) for the rows counted twice and the rows after
// N1. A is the ID table after idgo.
int32_t idpl(int16_t N1, int16_t N2, int16_t k1, int16_t k2, int16_t col, int16_t key, int16_t rows, float* O,
             float* A, float* B, float* C)
{
    const int32_t so = rows + 1;
    const int32_t sa = static_cast<int32_t>(N1) + N2 + 1;
    const int32_t sb = N1 + 1, sc = N2 + 1;
    const int32_t vars = k1 + k2 - 1;
    auto o = [&](int32_t i, int32_t v) -> float& { return O[i + so * (v - 1)]; };
    for (int32_t v = 1; v <= vars; ++v)
        for (int32_t i = 1; i <= rows; ++i) o(i, v) = kNoId;
    const int32_t first = N1 < rows ? N1 : rows;
    for (int32_t i = 1; i <= first; ++i)
        for (int32_t v = 1; v <= k1; ++v) o(i, v) = B[i + sb * (v - 1)];
    if (col >= 1 && col <= vars)
        for (int32_t i = N1 + 1; i <= rows; ++i) o(i, col) = A[i];
    if (key < 1 || key > k2) return 1;
    // The last sample of C holding each ID, found by a table instead of a
    // search of every sample (a NaN ID matches nothing).
    std::unordered_map<float, int32_t, kova::FloatKeyHash> last;
    for (int32_t h = 1; h <= N2; ++h)
        if (!std::isnan(C[h + sc * (key - 1)])) last[C[h + sc * (key - 1)]] = h;
    for (int32_t i = 1; i <= rows; ++i) {
        if (i <= N1 && A[i + sa] != 2) continue;
        const auto found = last.find(A[i]);
        if (found == last.end()) continue;
        const int32_t h = found->second;
        int32_t v = k1;
        for (int32_t c = 1; c <= k2; ++c)
            if (c != key) o(i, ++v) = C[h + sc * (c - 1)];
    }
    return 1;
}
KOVA_EXPORT(idpl)

}  // namespace kovatevi
