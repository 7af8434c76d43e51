#include "report.h"

#include <gtest/gtest.h>

namespace {
TEST(KovacompReport, Placeholder) { EXPECT_EQ(kovacomp::chi_square_mask(1), "########.###"); }
}  // namespace
