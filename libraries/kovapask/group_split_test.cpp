// Split of rows into three tables by a group code (kovapask), through the
// binder.
#include "kovapask.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Floats = std::vector<float>;

TEST(GroupSplit, DddaAppendsRowsByCode)
{
    // Four rows, two data columns and the code column (stride 5).
    Floats X{0, 1, 2, 3, 4, 0, 10, 20, 30, 40, 0, 1, 2, 1, 4};
    Floats A(6, -1.0f), B(6, -1.0f), C(6, -1.0f);  // 2 x 2 tables, stride 3
    int16_t nA = 2, nB = 2, nC = 2;
    kovapask::ddda(4, 2, X.data(), A.data(), B.data(), C.data(), nA, nB, nC);
    EXPECT_EQ(nA, 2);
    EXPECT_EQ(nB, 1);
    EXPECT_EQ(nC, 0);
    EXPECT_EQ(A, (Floats{-1, 1, 3, -1, 10, 30}));
    EXPECT_EQ(B, (Floats{-1, 2, -1, -1, 20, -1}));
    EXPECT_EQ(C, Floats(6, -1.0f));

    // A full table takes no more rows: A holds one row here.
    Floats A1(4, -1.0f);  // 1 x 2, stride 2
    nA = 1;
    nB = 2;
    nC = 2;
    kovapask::ddda(4, 2, X.data(), A1.data(), B.data(), C.data(), nA, nB, nC);
    EXPECT_EQ(nA, 1);
    EXPECT_EQ(A1, (Floats{-1, 1, -1, 10}));
}

}  // namespace
