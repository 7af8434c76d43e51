// The exchange sort's order without its n^2 comparisons.
//
// Take one value v and call the elements smaller than v (in the sort's own
// direction) S, those equal to v E. A pass of the exchange sort carries the
// smallest element seen so far along the row and leaves each new smallest
// one in its place; seen through the subsequence of S and E elements, a
// pass takes out the first S, and when a block of E elements stands before
// that S, the first of them moves to the block's end (it lands where the S
// stood). Once no S is left, the E elements are taken out in the order they
// then stand in. So the order of a group of equal values depends only on how
// many S elements stand between its members at the start: the group is a
// row that grows by one member at a time and turns by one place for every S
// passed. Undoing that from the end finds each member's place in the group
// with an order-statistics tree.
#include "exchange_sort.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace kova {

namespace {

// Counts over places 1..size: add, prefix sums, and the k-th present place.
class CountTree {
public:
    explicit CountTree(int32_t size) : t_(size + 1, 0), size_(size)
    {
        for (top_ = 1; top_ * 2 <= size; top_ *= 2) {}
    }
    void add(int32_t i, int32_t d)
    {
        for (; i <= size_; i += i & -i) t_[i] += d;
    }
    int32_t prefix(int32_t i) const
    {
        int32_t s = 0;
        for (; i > 0; i -= i & -i) s += t_[i];
        return s;
    }
    // The place of the (k + 1)-th present element.
    int32_t kth(int32_t k) const
    {
        int32_t pos = 0;
        for (int32_t step = top_; step > 0; step /= 2)
            if (pos + step <= size_ && t_[pos + step] <= k) {
                pos += step;
                k -= t_[pos];
            }
        return pos + 1;
    }

private:
    std::vector<int32_t> t_;
    int32_t size_, top_ = 1;
};

// A key whose unsigned order is the order of the floats (no NaN), with -0
// and +0 one key; reversed for a descending sort.
uint32_t sort_key(float v, bool descending)
{
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    if (v == 0.0f) b = 0;
    const uint32_t k = (b & 0x80000000u) ? ~b : (b | 0x80000000u);
    return descending ? ~k : k;
}

// Indices 1..n ordered by key, equal keys in their starting order (a radix
// sort of three 11-bit digits); keys[p] is the key of order[p].
void radix_order(int32_t n, const float* x, bool descending, std::vector<int32_t>& order,
                 std::vector<uint32_t>& keys)
{
    std::vector<uint32_t> k(n), k2(n);
    std::vector<int32_t> idx(n), idx2(n);
    for (int32_t i = 0; i < n; ++i) {
        k[i] = sort_key(x[i + 1], descending);
        idx[i] = i + 1;
    }
    for (int shift = 0; shift < 32; shift += 11) {
        int32_t count[2049] = {};
        for (int32_t i = 0; i < n; ++i) ++count[((k[i] >> shift) & 2047u) + 1];
        if (count[((k[0] >> shift) & 2047u) + 1] == n) continue;  // one digit: nothing moves
        for (int d = 0; d < 2048; ++d) count[d + 1] += count[d];
        for (int32_t i = 0; i < n; ++i) {
            const int32_t to = count[(k[i] >> shift) & 2047u]++;
            k2[to] = k[i];
            idx2[to] = idx[i];
        }
        k.swap(k2);
        idx.swap(idx2);
    }
    order.swap(idx);
    keys.swap(k);
}

// The places within a group of g equal values: members[j] are their
// starting indices in ascending order, before[j] the number of elements of
// smaller value standing before member j at the start, m the number of
// elements of smaller value in all. out[q] = the member that ends at place q
// of the group.
void order_group(const int32_t* members, const int32_t* before, int32_t g, int32_t m, int32_t* out)
{
    CountTree free_places(g);
    for (int32_t q = 1; q <= g; ++q) free_places.add(q, 1);
    // The group as a row: its b members are the free places in ascending
    // order, read from the one of rank `start` round to the one before it.
    int32_t start = 0;
    for (int32_t b = g; b >= 1; --b) {
        // Undo the turns made after member b joined, then take member b off
        // the row's end, where it joined.
        const int32_t turns = (b == g ? m : before[b]) - before[b - 1];
        start = static_cast<int32_t>(((start - turns) % b + b) % b);
        const int32_t rank = (start + b - 1) % b;
        const int32_t place = free_places.kth(rank);
        out[place - 1] = members[b - 1];
        free_places.add(place, -1);
        if (b > 1) start = rank % (b - 1);
    }
}

}  // namespace

void sort_by_exchanges(int32_t n, float* key, bool descending, std::initializer_list<float*> along)
{
    for (int32_t i = 1; i < n; ++i)
        for (int32_t j = i + 1; j <= n; ++j)
            if (descending ? key[j] > key[i] : key[j] < key[i]) {
                std::swap(key[i], key[j]);
                for (float* a : along) std::swap(a[i], a[j]);
            }
}

bool has_nan(int32_t n, const float* x)
{
    for (int32_t i = 1; i <= n; ++i)
        if (std::isnan(x[i])) return true;
    return false;
}

std::vector<int32_t> stable_ascending_order(int32_t n, const float* x)
{
    std::vector<int32_t> order;
    std::vector<uint32_t> keys;
    if (n > 0) radix_order(n, x, false, order, keys);
    return order;
}

std::vector<int32_t> exchange_sort_order(int32_t n, const float* x, bool descending)
{
    std::vector<int32_t> order;
    std::vector<uint32_t> keys;
    if (n <= 0) return order;
    radix_order(n, x, descending, order, keys);
    std::vector<int32_t> result = order;
    CountTree placed(n);  // starting indices of the values of smaller groups
    std::vector<int32_t> before;
    for (int32_t a = 0, b; a < n; a = b) {
        for (b = a + 1; b < n && keys[b] == keys[a]; ++b) {}
        if (b - a > 1) {
            before.resize(b - a);
            for (int32_t p = a; p < b; ++p) before[p - a] = placed.prefix(order[p]);
            order_group(&order[a], before.data(), b - a, a, &result[a]);
        }
        for (int32_t p = a; p < b; ++p) placed.add(order[p], 1);
    }
    return result;
}

void exchange_sort_values(int32_t n, float* x, bool descending)
{
    if (n < 2) return;
    std::vector<int32_t> order;
    std::vector<uint32_t> keys;
    radix_order(n, x, descending, order, keys);
    std::vector<float> sorted(n);
    bool negative_zero = false, positive_zero = false;
    for (int32_t p = 0; p < n; ++p) {
        sorted[p] = x[order[p]];
        if (sorted[p] == 0.0f) (std::signbit(sorted[p]) ? negative_zero : positive_zero) = true;
    }
    // Equal values are the same bits, but for zeros of both signs: their
    // order is the exchanges' own.
    if (negative_zero && positive_zero) {
        std::vector<int32_t> members, before;
        int32_t smaller = 0;
        for (int32_t i = 1; i <= n; ++i) {
            if (x[i] == 0.0f) {
                members.push_back(i);
                before.push_back(smaller);
            } else if (descending ? x[i] > 0.0f : x[i] < 0.0f) {
                ++smaller;
            }
        }
        const int32_t g = static_cast<int32_t>(members.size());
        std::vector<int32_t> placed(g);
        order_group(members.data(), before.data(), g, smaller, placed.data());
        for (int32_t q = 0; q < g; ++q) sorted[smaller + q] = x[placed[q]];
    }
    std::memcpy(x + 1, sorted.data(), sizeof(float) * n);
}

}  // namespace kova
