// kovacase's unpaired tables (item 2) on a control file and a case file of
// one exposure variable: the M x 2 block, the collapsed 2 x 2 table and its
// estimates, the zero cell, the group without data, the continuation.
#include "kovacase_fixture.h"

namespace {

using kovacase_test::Kovacase;

// Codes in runs: {code, count}, ...
std::vector<double> codes(const std::vector<std::pair<double, int>>& runs)
{
    std::vector<double> out;
    for (auto [code, n] : runs) out.insert(out.end(), n, code);
    return out;
}

// Item 2 on two files; the pair is variable 1 in both groups.
constexpr const char* kTwoFiles = "key DOWN\nkey DOWN\nkey ENTER\nkey 2\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\n";

class CaseControlTables : public Kovacase {
protected:
    void groups(const std::vector<double>& controls, const std::vector<double>& cases, int first_start = 1)
    {
        hand_over(first_start, {"exposure"}, static_cast<int>(controls.size()), "/d/controls", controls);
        hand_over(first_start + 1, {"exposure"}, static_cast<int>(cases.size()), "/d/cases", cases);
    }
    std::string result() const { return kova::from_sjis(work("kovatemp.tmp")); }
};

// a = 10, b = 5, c = 20, d = 15: the two cohort readings differ.
TEST_F(CaseControlTables, AsymmetricTableAndItsContinuation)
{
    groups(codes({{0, 10}, {1, 20}}), codes({{0, 5}, {1, 15}}));
    ASSERT_EQ(run(std::string(kTwoFiles) + "key y\nkey ENTER\nkey ENTER\nkey n\n"), 0) << trace;
    const std::string r = result();
    // m <- matrix(c(10, 5, 20, 15), 2, byrow = TRUE); chisq.test(m, correct = FALSE): 0.3968254, p 0.5287333;
    // chisq.test(m): 0.09920635, p 0.7527841
    EXPECT_NE(r.find("χ2値       =       0.397    P=0.5287"), std::string::npos) << r;
    EXPECT_NE(r.find("χ2値(Yates)=      0.0992    P=0.7528"), std::string::npos) << r;
    // 1.5 * exp(c(-1, 1) * 1.96 * sqrt(1/10 + 1/5 + 1/20 + 1/15)): 0.423285 5.315567
    EXPECT_NE(r.find("Odds 比      =        1.50          [ 95% 信頼区間      0.423 ～     5.32 ]"), std::string::npos) << r;
    // (15/20) / (20/30) = 1.125, exp(±1.96 * sqrt(1/15 - 1/20 + 1/20 - 1/30)): 0.7865788 1.6090251
    EXPECT_NE(r.find("相対危険(RR)  =     1.13      [ 95%信頼区間     0.787 ～      1.61 ]"), std::string::npos) << r;
    // (15/35) / (5/15) = 1.2857143, exp(±1.96 * sqrt(1/15 - 1/35 + 1/5 - 1/15)): 0.5710933 2.8945554
    EXPECT_NE(r.find("相対危険(RR)  =     1.29      [ 95%信頼区間     0.571 ～      2.89 ]"), std::string::npos) << r;
    // "y": the pair screen again and a second block straight after the first.
    EXPECT_EQ(kovacase_test::count_of(r, "患者対照研究 [ (-) = 0, (+) = 1 or over ]"), 2u) << r;
    EXPECT_EQ(r.find("○●◇"), std::string::npos) << r;
    EXPECT_TRUE(has("どの変数間で検討するのか指定して下さい")) << trace;
    EXPECT_TRUE(has("この解析を続けますか ?")) << trace;
    // The result box holds the whole result text at the last question.
    EXPECT_TRUE(has("edit EDIT1 text " + std::to_string(work("kovatemp.tmp").size()) + " bytes")) << trace;
    EXPECT_EQ(count("edit EDIT1 hidden"), 2u) << trace;
}

// Codes 0 to 3: the M x 2 block with 3 degrees of freedom, then the 2 x 2
// table with codes 1 to 3 counted as (+).
TEST_F(CaseControlTables, FourCategoriesCollapsed)
{
    groups(codes({{0, 5}, {1, 6}, {2, 7}, {3, 8}}), codes({{0, 9}, {1, 4}, {2, 6}, {3, 3}}));
    ASSERT_EQ(run(std::string(kTwoFiles) + "key n\n"), 0) << trace;
    const std::string r = result();
    // chisq.test(matrix(c(5, 6, 7, 8, 9, 4, 6, 3), 4)): 3.584063, p 0.3100219
    EXPECT_NE(r.find("χ2値        =       3.584    P=0.3100\r\n              自由度　     =           3"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find("              3                     8              3"), std::string::npos) << r;
    EXPECT_NE(r.find("( + )                  21             13"), std::string::npos) << r;
    // chisq.test(matrix(c(5, 21, 9, 13), 2), correct = FALSE): 2.710701, p 0.09967718
    EXPECT_NE(r.find("χ2値       =       2.711    P=0.0997"), std::string::npos) << r;
}

// Codes 1 to 4: the M x 2 block only.
TEST_F(CaseControlTables, CategoriesFromOneGetNoTwoByTwo)
{
    groups(codes({{1, 6}, {2, 7}, {3, 8}, {4, 9}}), codes({{1, 4}, {2, 6}, {3, 3}, {4, 5}}));
    ASSERT_EQ(run(std::string(kTwoFiles) + "key n\n"), 0) << trace;
    const std::string r = result();
    // chisq.test(matrix(c(6, 7, 8, 9, 4, 6, 3, 5), 4)): 0.952008, p 0.8128623
    EXPECT_NE(r.find("χ2値        =       0.952    P=0.8129"), std::string::npos) << r;
    EXPECT_EQ(r.find("(+) = 1 or over"), std::string::npos) << r;
}

// A zero cell: the odds ratio with 0.5 added to every cell and its note, no
// relative risk; a small lower limit keeps three significant digits.
TEST_F(CaseControlTables, ZeroCell)
{
    struct Case {
        int controls;
        const char* line;
    };
    const Case cases[] = {
        // or <- (0.5 * 5.5) / (10.5 * 5.5); or * exp(c(-1, 1) * 1.96 * sqrt(1/0.5 + 1/5.5 + 1/10.5 + 1/5.5)):
        // 0.04761905, 0.002202948 1.029336
        {10, "Odds 比      =      0.0476 (近似値) [ 95% 信頼区間    0.00220 ～     1.03 ]"},
        // the same with 200.5 for 10.5: 0.002493766, 0.0001221248 0.05092222
        {200, "Odds 比      =     0.00249 (近似値) [ 95% 信頼区間   1.22E-04 ～   0.0509 ]"},
    };
    int start = 1;
    for (const Case& c : cases) {
        groups(codes({{1, c.controls}}), codes({{0, 5}, {1, 5}}), start);
        start += 2;
        ASSERT_EQ(run(std::string(kTwoFiles) + "key n\n"), 0) << trace;
        const std::string r = result();
        EXPECT_NE(r.find(c.line), std::string::npos) << r;
        EXPECT_EQ(r.find("相対危険"), std::string::npos) << r;
    }
}

// A group without any known value of its variable: the box, and the pair
// screen again instead of a division by zero.
TEST_F(CaseControlTables, GroupWithoutData)
{
    groups(codes({{-99, 10}}), codes({{0, 5}, {1, 5}}));
    ASSERT_EQ(run(std::string(kTwoFiles) + "answer OK\nclose\nanswer OK\n"), 0) << trace;
    EXPECT_TRUE(has("一方の群にデータがないため計算できません")) << trace;
    EXPECT_TRUE(after("一方の群にデータがないため計算できません", "どの変数間で検討するのか指定して下さい")) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    EXPECT_EQ(result().find("χ2値"), std::string::npos);
}

}  // namespace
