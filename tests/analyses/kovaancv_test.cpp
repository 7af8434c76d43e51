// kovaancv's analysis of the reference data set: the result text, the
// summary, and the figure's question.
#include "kovaancv_fixture.h"

using namespace kovaancv_test;

namespace {

TEST_F(Kovaancv, Reference)
{
    hand_over_reference();
    ASSERT_EQ(run(kReferenceRun + "key n\nkey n\nkey n\n"), 0) << trace;
    for (const std::string& l : result_from("", 200)) std::cout << "[" << l << "]\n";
    std::cout << trace;
}

}  // namespace
