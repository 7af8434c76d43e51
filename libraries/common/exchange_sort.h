// The package's exchange sort, computed in n log n steps. The routines sort
// by exchanges: for i = 1..n - 1 and j = i + 1..n, x(i) and x(j) change
// places when x(j) comes before x(i) (is smaller, or larger for a
// descending sort); equal values are never exchanged. That procedure is not
// stable, and callers see the order it leaves equal values in (the rows
// moved with a key, the sign of a zero), so these functions give exactly
// that order without the n^2 comparisons.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kova {

// True when x(1..n) holds a NaN: its comparisons order nothing, and the
// callers then run the exchanges themselves.
bool has_nan(int32_t n, const float* x);

// The exchange sort itself, n^2 comparisons, for data with NaN: key(1..n)
// sorted (descending: larger first), the arrays `along` moved with it.
void sort_by_exchanges(int32_t n, float* key, bool descending, std::initializer_list<float*> along = {});

// order[p] = the starting index (1-based) of the element that the exchange
// sort of x(1..n) leaves at place p + 1. x must hold no NaN.
std::vector<int32_t> exchange_sort_order(int32_t n, const float* x, bool descending);

// Sorts x(1..n) in place as the exchange sort does (values only: equal
// values are the same bits but for the sign of a zero). x must hold no NaN.
void exchange_sort_values(int32_t n, float* x, bool descending);

// The starting indices of x(1..n) in ascending order of value (by the
// comparisons of floats: -0 and +0 are one value), equal values in their
// starting order. x must hold no NaN.
std::vector<int32_t> stable_ascending_order(int32_t n, const float* x);

}  // namespace kova
