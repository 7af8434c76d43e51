// Data editor tests: the tests of the current variable in the statistics
// menu. The normality check hands the variable to kovanorm when it is
// installed; the outlier test shows its results in message boxes.
#include "kovadata_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using kovadata_test::Editor;

namespace {

const float kMissing = -999;

}  // namespace

class VariableTests : public Editor {
protected:
    int open(const std::string& base, const std::string& script) { return open_file(base, script + "close\nanswer OK\n"); }
    // `later` appears after the first `part`.
    bool follows(const std::string& part, const std::string& later) const
    {
        const size_t p = trace.find(part);
        return p != std::string::npos && trace.find(later, p) != std::string::npos;
    }
};

TEST_F(VariableTests, NormalityHandedToKovanorm)
{
    stand_in({"kovanorm"});
    keep("kovanorm", "kovatemp.tmp");
    // 4 samples: nothing is started, and a box says why.
    put_data_set("d", 1, 4);
    ASSERT_EQ(open("d", "menu MENU083\nanswer OK\n"), 0) << stderr_text();
    EXPECT_FALSE(has("kovanorm")) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"正規性の検討には5個以上のサンプルが必要です\" OK information")) << trace;
    EXPECT_TRUE(follows("< menu MENU083", "menu-item MENU08 enabled"));

    // 5 samples: the count, the values in print form (missing ones kept)
    // and the name.
    const float v[] = {1.5f, kMissing, -3, 40000, 0.25f};
    put_data_set("d", 2, 5, [&](int r, int c) { return c == 2 ? v[r - 1] : r; });
    ASSERT_EQ(open("d", "key RIGHT\nkey u\n"), 0) << stderr_text();
    EXPECT_TRUE(has("start-wait kovanorm.exe")) << trace;
    EXPECT_EQ(got("kovanorm", 1), " 5 \r\n 1.5 \r\n-999 \r\n-3 \r\n 40000 \r\n .25 \r\nvar 2\r\n");

    // Not installed: the box names the program in the installation check's
    // words and points to the data transform program's comparison.
    uninstall("kovanorm");
    ASSERT_EQ(open("d", "key u\nanswer OK\n"), 0) << stderr_text();
    EXPECT_FALSE(has("start-wait kovanorm")) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"kovanorm.exe (正規性の検討のプログラム): not be installed in the holder\n"
                    "このプログラムはKOVAに含まれていません。データ変換プログラム(kovadatc)の「正規性の検討」で、"
                    "変数とその対数の正規確率プロットの直線性を比較できます\" OK information"))
        << trace;
}

TEST_F(VariableTests, NormalityHandOverThatFailsIsReported)
{
    put_data_set("d", 1, 5);
    // kovatemp.tmp cannot be written.
    stand_in({"kovanorm"});
    std::filesystem::create_directory(home / "kovatemp.tmp");
    std::ofstream(home / "kovatemp.tmp" / "x") << "x";
    ASSERT_EQ(open("d", "key u\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"エラーが発生しました (")) << trace;
    EXPECT_FALSE(has("start-wait kovanorm.exe"));
    std::filesystem::remove_all(home / "kovatemp.tmp");

    // kovanorm installed but it cannot start.
    std::ofstream(inst / "kovanorm", std::ios::trunc) << "#!/nonexistent/interpreter\n";
    ASSERT_EQ(open("d", "key u\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"エラーが発生しました (")) << trace;
    EXPECT_TRUE(follows("msgbox \"KOVA V9.6\"", "menu-item MENU08 enabled"));
}

TEST_F(VariableTests, Outliers)
{
    // Nine 0s and one 10: G = 9 / sd(c(rep(0, 9), 10)) = 2.846 above the
    // critical 2.29 = 9 / sqrt(10) * sqrt(t^2 / (8 + t^2)), t = qt(1 - 0.05 / 20, 8).
    put_data_set("d", 1, 10, [](int r, int) { return r == 10 ? 10.0f : 0.0f; });
    ASSERT_EQ(open("d", "key o\nanswer YES\nanswer OK\nmenu MENU084\nanswer NO\n"), 0) << stderr_text();
    const std::string caption = "\"KOVA V9.6 Grubbs-Smirnov棄却検定   1/10\"";
    EXPECT_EQ(count("msgbox " + caption + " \"有意水準２α=0.05で有意な外れ値が 10％存在します。それらを表示しますか ?\" "
                    "YES/NO question"),
              2u)
        << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 Grubbs-Smirnov棄却検定  1/1\" \"外れ値は      10\" OK/CANCEL stop -> OK"));
    EXPECT_EQ(count("外れ値は"), 1u);

    // 1 to 10: none.
    put_data_set("d", 1, 10, [](int r, int) { return static_cast<float>(r); });
    ASSERT_EQ(open("d", "key o\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 Grubbs-Smirnov棄却検定   0/10\" \"有意水準２α=0.05で有意な外れ値はありません\" OK stop"))
        << trace;

    // Two valid values, or equal values: no box.
    for (float first : {kMissing, 5.0f}) {
        put_data_set("d", 1, 3, [&](int r, int) { return r == 1 ? first : 5.0f; });
        ASSERT_EQ(open("d", "key o\n"), 0) << stderr_text();
        EXPECT_FALSE(has("Grubbs")) << trace;
        EXPECT_TRUE(follows("< key o", "menu-item MENU08 enabled"));
    }
}
