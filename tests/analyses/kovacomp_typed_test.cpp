// kovacomp on a typed correlation matrix.
#include "kovacomp_fixture.h"

using namespace kovacomp_test;

namespace {

// R <- matrix(c(1, .5, .4, .5, 1, .3, .4, .3, 1), 3)
const std::vector<double> kMatrix = {1, .5, .4, .5, 1, .3, .4, .3, 1};

TEST_F(Kovacomp, TypedMatrix)
{
    type_matrix(1, kMatrix);
    ASSERT_EQ(run("key 1\nkey ENTER\nline 3\nline 50\nkey ENTER\nkey n\n"), 0) << trace;
    std::cout << kova::from_sjis(work("kovatemp.tmp")) << trace;
}

}  // namespace
