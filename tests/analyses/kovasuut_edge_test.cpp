// kovasuut at the edges of quantification theory III: the same samples in
// reverse order and the items permuted give the same roots (no reference
// needed); four identical items (every item a copy of the first) are
// associated perfectly: two roots of 1, as R's singular values give.
#include "kovasuut_fixture.h"
#include "kovasuut_items_data.h"

#include <algorithm>

using kovasuut_test::Kovasuut;
using kovasuut_test::names;
using kovasuut_test::sixty_samples;

namespace {

const std::string kScript = "key ENTER\nkey A\nkey ESC\nkey n\nkey n\nkey n\nkey n\n";

// The columns of sixty_samples (4 items of 60), rearranged by `order` of
// the items, each in reverse sample order when `reverse`.
std::vector<double> rearranged(const std::vector<int>& order, bool reverse)
{
    const std::vector<double> all = sixty_samples();
    std::vector<double> out;
    for (int j : order) {
        std::vector<double> c(all.begin() + 60 * (j - 1), all.begin() + 60 * j);
        if (reverse) std::reverse(c.begin(), c.end());
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

TEST_F(Kovasuut, SameRootsInEveryOrder)
{
    std::string roots;
    int start = 1;
    for (const auto& [order, reverse] : std::vector<std::pair<std::vector<int>, bool>>{
             {{1, 2, 3, 4}, false}, {{1, 2, 3, 4}, true}, {{3, 1, 4, 2}, false}, {{4, 3, 2, 1}, true}}) {
        hand_over(start++, names(4), 60, "C:\\data\\survey", rearranged(order, reverse));
        ASSERT_EQ(run(kScript), 0) << trace;
        EXPECT_FALSE(has("システムエラー")) << trace;
        const std::string line = row_through_blocks("固有値");
        ASSERT_FALSE(line.empty()) << trace;
        if (roots.empty()) roots = line;
        EXPECT_EQ(line, roots);
    }
}

TEST_F(Kovasuut, IdenticalItems)
{
    std::vector<double> item;
    for (int i = 1; i <= 12; ++i) item.push_back(i % 3);
    std::vector<double> values;
    for (int j = 0; j < 4; ++j) values.insert(values.end(), item.begin(), item.end());
    hand_over(1, names(4), 12, "C:\\data\\copies", values);
    ASSERT_EQ(run(kScript), 0) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    // Z <- cbind(Y, Y, Y, Y) of the item's indicator Y; svd of
    // diag(1/sqrt(rs)) %*% Z %*% diag(1/sqrt(cs)): d^2 = 1 1 1 and then
    // rounding (1.7e-33): two roots of 1 beside the trivial one.
    EXPECT_EQ(row_through_blocks("固有値"), "固有値    1.000    1.000");
}

}  // namespace
