// The data hand-over: the task files read into the data set, the check
// against the data set's own header, the deletions, the caption.
#include "analysis_fixture.h"

using frame_test::Analysis;
using namespace frame_test;

namespace {

const std::vector<std::string> kNames{"x", "y", "z"};

// 3 variables x 10 samples, one missing value.
std::vector<double> values_3x10()
{
    std::vector<double> v;
    for (int i = 1; i <= 30; ++i) v.push_back(i == 7 ? -999 : i * 0.5);
    return v;
}

}  // namespace

TEST_F(Analysis, Probe)
{
    hand_over(1, task_header(kNames, 10, "/d/set1"), task_values(values_3x10()));
    EXPECT_EQ(run_main("key ENTER\nkey A\nkey ESC\nkey n\n"), 0);
    std::cout << trace << "\n----\n" << work("kovatemp.tmp");
}
