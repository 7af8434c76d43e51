// kovapart's role screen: pages, the cursor's wrap and beep, roles by keys
// and by the three mouse buttons.
#include "kovapart_fixture.h"

using namespace kovapart_test;

namespace {

TEST_F(Kovapart, RoleScreenPagesAndMouse)
{
    std::vector<std::string> names;
    std::vector<double> values;
    for (int j = 1; j <= 19; ++j) {
        names.push_back("x" + std::to_string(j));
        for (int i = 1; i <= 12; ++i) values.push_back(i * j + (i * i) % (j + 2));
    }
    hand_over(1, names, 12, "C:\\data\\pages", values);
    std::string keys;
    for (int i = 0; i < 15; ++i) keys += "key DOWN\n";  // to x16, row 1 of page 2
    keys += "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n";  // x19, then back to x1
    keys += "key UP\n";                                   // x1: a beep
    // Rows 2, 3 and 4 of page 1 (18 pixels a row from y 36).
    keys += "mouse left 200 63\nmouse right 200 81\nmouse double 200 99\nkey DOWN\nkey LEFT\nkey ESC\n";
    ASSERT_EQ(run("key ENTER\n" + keys + "line 0\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("control BUTTON4 button \"↓\"")) << trace;
    EXPECT_TRUE(has("02| ﾍﾝｽｳ   16")) << trace;
    EXPECT_TRUE(has("05| ﾍﾝｽｳ   19")) << trace;
    EXPECT_TRUE(has("control BUTTON5 button \"↑\"")) << trace;
    EXPECT_TRUE(before("key UP", "beep")) << trace;
    EXPECT_TRUE(has("03| ﾍﾝｽｳ    2 横列変数  x2")) << trace;
    EXPECT_TRUE(has("04| ﾍﾝｽｳ    3 縦列変数  x3")) << trace;
    EXPECT_TRUE(has("05| ﾍﾝｽｳ    4 交絡変数  x4")) << trace;
    // The left arrow on a variable not used makes it a confounder.
    EXPECT_TRUE(has("06| ﾍﾝｽｳ    5 交絡変数  x5")) << trace;
    EXPECT_TRUE(has("|        1   x4\n")) << trace;
    EXPECT_TRUE(has("|        2   x5\n")) << trace;
    const std::string text = work("kovatemp.tmp");
    EXPECT_NE(text.find(sjis_line("      V002     x2")), std::string::npos);
    EXPECT_NE(text.find(sjis_line("      V003     x3")), std::string::npos);
}

}  // namespace
