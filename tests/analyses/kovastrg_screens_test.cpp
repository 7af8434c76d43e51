// kovastrg's screens: the role list (pages, the fixed role of a barred
// variable, the mouse) and the number entry of a variable to add, which
// reaches only the variables outside the model.
#include "kovastrg_fixture.h"

using namespace kovastrg_test;

namespace {

// n columns of 20 whole numbers from a linear congruential sequence;
// column `constant` holds 5 throughout.
std::vector<std::vector<double>> columns(int n, int constant = 0)
{
    std::vector<std::vector<double>> c(static_cast<size_t>(n));
    unsigned state = 777;
    for (size_t j = 0; j < c.size(); ++j)
        for (int i = 1; i <= 20; ++i) {
            state = state * 1103515245u + 12345u;
            c[j].push_back(static_cast<int>(j) + 1 == constant ? 5 : (state >> 16) % 89);
        }
    return c;
}

TEST_F(Kovastrg, RoleListPagesBarredRowAndMouse)
{
    hand_over_columns({}, columns(19, 3));
    std::string keys = "key DOWN\nkey DOWN\nkey 2\nkey RIGHT\nkey LEFT\nkey 1\nkey 0\n";  // v3, barred
    // Rows 3 and 4 of page 1 (18 pixels a row from y 36).
    keys += "mouse left 200 81\nmouse right 200 81\nmouse right 200 99\nmouse left 200 99\n";
    for (int i = 0; i < 13; ++i) keys += "key DOWN\n";  // to v16, row 1 of page 2
    ASSERT_EQ(run("key ENTER\n" + keys + "key ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("      使用する変数の確認 <0:未使用 1:独立変数 2:従属変数>")) << trace;
    EXPECT_TRUE(has("control BUTTON4 button \"↓\"")) << trace;
    EXPECT_TRUE(has("04| ﾍﾝｽｳ    3 使用禁止  v3")) << trace;
    for (const char* role : {" 未使用 ", "独立変数", "従属変数"})
        EXPECT_FALSE(has(std::string("04| ﾍﾝｽｳ    3 ") + role)) << role;
    // A right click makes v4 dependent, a left click steps it on to unused.
    const size_t dependent = trace.find("05| ﾍﾝｽｳ    4 従属変数  v4");
    ASSERT_NE(dependent, std::string::npos) << trace;
    EXPECT_NE(trace.find("05| ﾍﾝｽｳ    4  未使用   v4", dependent), std::string::npos) << trace;
    EXPECT_TRUE(has("02| ﾍﾝｽｳ   16")) << trace;
    EXPECT_TRUE(has("05| ﾍﾝｽｳ   19")) << trace;
    EXPECT_TRUE(has("control BUTTON5 button \"↑\"")) << trace;
    EXPECT_TRUE(has("\"このプログラムを最初から実行しますか\"")) << trace;
}

// v1 dependent; v3..v8 and v10 in the model, so only v2 and v9 may be
// added: the entry starts at 2; "9" makes 29, past the bound, which wraps
// to 2; Backspace leaves no digit: 2 again; down reaches 9.
TEST_F(Kovastrg, NumberEntryReachesOnlyEligibleVariables)
{
    hand_over_columns({}, columns(10));
    std::string roles = "key 2\n";
    for (int i = 2; i <= 10; ++i) roles += "key DOWN\nkey 1\n";
    std::string first = "key DOWN\n";
    for (int i = 3; i <= 8; ++i) first += "key 1\nkey DOWN\n";
    first += "key DOWN\nkey 1\nkey ESC\n";
    ASSERT_EQ(run("key ENTER\n" + roles + "key ESC\n" + first + "key n\nkey y\nkey 1\nkey BS\nkey DOWN\nkey ENTER\n" +
                  "key n\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    // Row 22 at each wait of the entry: the number at column 30, the name
    // at column 35.
    std::vector<std::string> rows;
    for (size_t p = trace.find("22|        加える独立変数は"); p != std::string::npos;
         p = trace.find("22|        加える独立変数は", p + 1))
        rows.push_back(trace.substr(p, trace.find('\n', p) - p));
    const std::string two = "22|        加える独立変数は      2    v2", nine = "22|        加える独立変数は      9    v9";
    EXPECT_EQ(rows, (std::vector<std::string>{two, two, two, nine})) << trace;
    // The next step's model holds v9.
    EXPECT_NE(work("kovatemp.tmp").find(" * X(   9)"), std::string::npos);
}

}  // namespace
