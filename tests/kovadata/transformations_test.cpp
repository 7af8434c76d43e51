// Data editor tests: the special transformations (logit, standardisation,
// reciprocal, angular, normal probability and quantile, ranks), the undo's
// box, the insertion of the mean for the missing values, and the removal
// and the recoding reached from the editor's menus. The results are read
// from the working copy after the temporary save ("r").
#include "kovadata_fixture.h"
#include "text.h"
#include "value_lines.h"

#include <string>
#include <vector>

using kovadata_test::Editor;

namespace {

using Values = std::vector<double>;

}  // namespace

class EditorTransformations : public Editor {
protected:
    // One variable named `name` holding `values`, then the script and the
    // temporary save.
    int open(const std::string& name, const Values& values, const std::string& script)
    {
        std::string header = " 1 \r\n" + kova::to_sjis(name) + "\r\n " + std::to_string(values.size()) + " \r\n";
        std::string text;
        for (double v : values) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g\r\n", v);
            text += buf;
        }
        put("d.doc", header);
        put("d.txt", text);
        return open_file("d", script + "key r\nclose\nanswer OK\n");
    }
    std::string name() const
    {
        const std::vector<std::string> names = working_names();
        return names.size() == 1 ? kova::from_sjis(names[0]) : std::string();
    }
    Values values() const { return kova_test::numbers_of(lines("kvtempo.txt")); }
    void expect_values(const Values& expected) const
    {
        SCOPED_TRACE(trace);
        kova_test::expect_values_near(values(), expected);
    }
};

TEST_F(EditorTransformations, SpecialTransformations)
{
    struct Case {
        std::string script;
        Values data;
        Values expected;
        std::string name;     // "" when refused
        std::string refusal;  // the box's text
    } cases[] = {
        // plogis(c(-15, 0, 15)) = 3.059022e-07 0.5 0.9999997
        {"menu MENU176\n", {-15, 0, -999, 15}, {3.059022269e-07, 0.5, -999, 0.9999996941}, "x [Logit]", ""},
        {"menu MENU176\n", {0, 15.0001}, {0, 15.0001}, "", "数値が大きいため、実行できません"},
        // 1 / c(2, 4)
        {"menu MENU178\n", {2, -99, 4}, {0.5, -99, 0.25}, "x [逆数]", ""},
        {"menu MENU178\n", {2, 0}, {2, 0}, "", "０が含まれているため、実行できません"},
        // asin(c(1, 0.5)) * 180 / pi = 90 30, with k = 1 and k = 0.01
        {"menu MENU179\n", {1, 0.5}, {90, 30}, "x [Fisher]", ""},
        {"menu MENU179\n", {100, 50}, {90, 30}, "x [Fisher]", ""},
        // asin(0.015) * 180 / pi = 0.8594689
        {"menu MENU179\n", {1.5}, {0.8594689248}, "x [Fisher]", ""},
        {"menu MENU179\n", {-1, 5}, {-1, 5}, "", "変換できない数値が混っています!!"},
        // pnorm(c(-1, 0, 1)) = 0.1586552539 0.5 0.8413447461 (Student's t at
        // 90000 degrees of freedom gave 0.1586565982, 1.3e-6 off)
        {"menu MENU1771\n", {1, 2, 3}, {0.1586552539, 0.5, 0.8413447461}, "x [基準化後の正規確率]", ""},
        // qnorm(c(0.5, 0.975)) = 0 1.959964
        {"menu MENU1772\n", {0.5, 0.975}, {0, 1.959963985}, "x [基準化]", ""},
        {"menu MENU1772\n", {0.5, 0}, {0.5, 0}, "", "変換できない数値が混っています!!"},
        {"menu MENU1772\n", {0.5, 1}, {0.5, 1}, "", "変換できない数値が混っています!!"},
        // rank(c(5, 3, 5)) = 2.5 1 2.5
        {"menu MENU1775\n", {5, -999, 3, 5}, {2.5, -999, 1, 2.5}, "x [順位]", ""},
        // as.vector(scale(1:3)) = -1 0 1; two values have no SD here.
        {"menu MENU177\n", {1, 2, 3}, {-1, 0, 1}, "x [基準化]", ""},
        {"menu MENU177\n", {1, 2, -999}, {1, 2, -999}, "", "標準偏差が０のため、実行できません"},
        // qnorm(plogis(pnorm(c(-1, 0, 1)))): the quantile ends the name in
        // "[基準化]", dropping the label that followed.
        {"menu MENU1771\nmenu MENU176\nmenu MENU1772\n", {1, 2, 3}, {0.09937774174, 0.31194629605, 0.52080405057},
         "x [基準化]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script + c.name);
        const bool refused = !c.refusal.empty();
        ASSERT_EQ(open("x", c.data, c.script + (refused ? "answer OK\n" : "")), 0) << stderr_text();
        EXPECT_EQ(name(), refused ? "x" : c.name);
        expect_values(c.expected);
        EXPECT_EQ(has("msgbox \"KOVA V9.6\" \"" + c.refusal + "\" OK stop"), refused) << trace;
    }
}

TEST_F(EditorTransformations, UndoAndTheDataEditorsCodes)
{
    // 10^c(0.5, 1) rounded to 3 decimals, the box with the question icon.
    ASSERT_EQ(open("x [log(10)]", {0.5, 1}, "menu MENU175\nanswer OK\n"), 0) << stderr_text();
    EXPECT_EQ(name(), "x");
    expect_values({3.162, 10});
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"入力情報の脱落のため、数値を完全に復元できませんでした\" OK question"))
        << trace;
    // Code 10 is the logit here; log10 then undo comes back.
    ASSERT_EQ(open("x", {2.5, 12.25}, "menu MENU171\nmenu MENU175\nmenu MENU170\n"), 0) << stderr_text();
    EXPECT_EQ(name(), "x");
    expect_values({2.5, 12.25});
}

// The undo puts back the latest change wherever the cursor stands, then the
// one before, then says that nothing is left; the cursor goes to the
// variable that the undo changed.
TEST_F(EditorTransformations, UndoPutsBackTheLatestChangeFirst)
{
    const float v[2][3] = {{100000, 0.001f, 2.5f}, {16000000, 3.01f, 0.05f}};
    const auto value = [&v](int r, int c) { return v[c - 1][r - 1]; };
    const std::vector<std::string> names{"var 1", "var 2"};
    const std::vector<double> original{100000, 0.001f, 2.5f, 16000000, 3.01f, 0.05f};
    put_data_set("d", 2, 3, value);
    ASSERT_EQ(open_file("d", "menu MENU171\nkey RIGHT\nmenu MENU171\nmenu MENU175\nmenu MENU175\nmenu MENU175\n"
                             "answer OK\nkey r\nclose\nanswer OK\n"),
              0)
        << stderr_text();
    EXPECT_EQ(working_names(), names);
    // Every value back as it was, to the last digit of a single.
    std::vector<double> back = kova_test::numbers_of(lines("kvtempo.txt"));
    ASSERT_EQ(back.size(), original.size()) << trace;
    for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(static_cast<float>(back[i]), static_cast<float>(original[i])) << i;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"元に戻す操作はありません\" OK information")) << trace;

    // After the undo the cursor is on variable 2: the root that follows
    // takes it (sqrt(c(16000000, 3.01, 0.05)) = 4000 1.734935 0.2236068).
    put_data_set("d", 2, 3, value);
    ASSERT_EQ(open_file("d", "key RIGHT\nmenu MENU171\nmenu MENU175\nmenu MENU173\nkey r\nclose\nanswer OK\n"), 0)
        << stderr_text();
    EXPECT_EQ(working_names(), (std::vector<std::string>{"var 1", "var 2 [Root]"}));
    expect_values({100000, 0.001, 2.5, 4000, 1.734935, 0.2236068});
}

TEST_F(EditorTransformations, MeanInsertion)
{
    // The mean 2.34567 offered as 2.346 and written over -999 and -99.
    ASSERT_EQ(open("x", {2.34567, -999, 2.34567, -99}, "key W\nanswer YES\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"欠損値に、集団平均値 2.346を挿入しますか ?\" YES/NO question")) << trace;
    expect_values({2.34567, 2.346, 2.34567, 2.346});
    // The undo puts the missing values back.
    ASSERT_EQ(open("x", {2.34567, -999, 2.34567, -99}, "key W\nanswer YES\nmenu MENU175\n"), 0) << stderr_text();
    expect_values({2.34567, -999, 2.34567, -99});
    ASSERT_EQ(open("x", {1, -999, 3}, "menu MENU512\nanswer NO\n"), 0) << stderr_text();
    expect_values({1, -999, 3});
    // No missing value: no question.
    ASSERT_EQ(open("x", {1, 2, 3}, "key w\n"), 0) << stderr_text();
    EXPECT_FALSE(has("集団平均値")) << trace;
}

TEST_F(EditorTransformations, RemovalAndRecodingFromTheMenus)
{
    ASSERT_EQ(open("x", {1, -999, 3, -99}, "menu MENU511\nanswer YES\n"), 0) << stderr_text();
    expect_values({1, 3});
    // 3, 1, 2, 1: row 1 (the value 1) becomes 10.
    ASSERT_EQ(open("x", {3, 1, -999, 2, 1}, "menu MENU07\ntype 10\nkey ESC\n"), 0) << stderr_text();
    expect_values({3, 10, -999, 2, 10});
}
