// Data editor tests: the data editing menu (key E) with its fifteen items:
// the pages and the mouse, the sort of the samples, rounding, arithmetic
// with a constant or another variable, dummy variables. Each run saves the
// working copy ("R") after the menu closes and ends by the close box.
#include "kovadata_fixture.h"
#include "number_text.h"
#include "scaled_data.h"

#include "text.h"
#include "transcript_step.h"

#include <functional>
#include <string>
#include <vector>

using kovadata_test::Editor;

namespace {

using Lines = std::vector<std::string>;

const char* const kEnd = "key ENTER\nkey r\nclose\nanswer OK\n";

// The keys that select item k from item 5 (up to 1 to 4, down to 6 to 15).
std::string select_item(int k)
{
    std::string s;
    for (int i = k; i < 5; ++i) s += "key UP\n";
    for (int i = 5; i < k; ++i) s += "key DOWN\n";
    return s;
}

std::string run_item(int k) { return "key E\n" + select_item(k) + "key ENTER\n"; }

// Values of a column from a list (sample r holds values[r - 1]).
std::function<float(int, int)> columns(const std::vector<std::vector<float>>& c)
{
    return [c](int r, int v) { return c[static_cast<size_t>(v - 1)][static_cast<size_t>(r - 1)]; };
}

}  // namespace

class EditMenu : public Editor {
protected:
    int open(const std::string& script) { return open_file("d", script + kEnd); }
    // The working copy's values of variable c of n samples.
    Lines values(int c, size_t n) const
    {
        Lines v = lines("kvtempo.txt");
        if (v.size() < n * c) return {};
        return Lines(v.begin() + static_cast<long>(n * (c - 1)), v.begin() + static_cast<long>(n * c));
    }
    Lines names() const
    {
        Lines n;
        for (const std::string& s : working_names()) n.push_back(kova::from_sjis(s));
        return n;
    }
    std::string after(const std::string& line, int nth = 1) const { return kova_test::after_step(trace, line, nth); }
};

// The selected item in colour 3 (magenta in the text colours).
TEST_F(EditMenu, PagesAndPicks)
{
    put_data_set("d", 2, 3);
    ASSERT_EQ(open("menu MENU05\nkey UP\nkey UP\nkey UP\nkey UP\nkey UP\nkey DOWN\nkey DOWN\nmouse left 300 80\n"
                   "key DOWN\nkey DOWN\nkey DOWN\n"),
              0)
        << stderr_text();
    const std::string selected = "\n[kovadata]   |colours 27-52:ff00ff/-";
    EXPECT_NE(after("key UP", 4).find("03|                           １．特定変数データのコピー" + selected),
              std::string::npos)
        << trace;
    // Up from 1: item 15, the last of page 2; down from 15: item 5 of page 0.
    EXPECT_NE(after("key UP", 5).find("07|                           15．データ編集の終了" + selected),
              std::string::npos);
    EXPECT_NE(after("key UP", 5).find("03|                           11．定数データ値の加算　　"), std::string::npos);
    EXPECT_NE(after("key DOWN", 1).find("07|                           ５．データ編集の終了" + selected),
              std::string::npos);
    // A pick on row 2 of page 1: item 7.
    EXPECT_NE(after("mouse left 300 80").find("04|                           ７．小数点以下の値の桁調整" + selected),
              std::string::npos);
    EXPECT_NE(after("key DOWN", 5).find("07|                           10．データ編集の終了" + selected),
              std::string::npos);
    EXPECT_EQ(values(1, 3), Lines({"101", "102", "103"}));
}

TEST_F(EditMenu, SortTheSamples)
{
    struct Case {
        int variables;
        std::string answers;
        Lines order;  // the rows as they come out (variable 2 holds the row number)
    };
    // Key 3, 1, 3, 2, 3; reference (variable 3) 5, 0, 2, 0, 2.
    const Lines unchanged = {"1", "2", "3", "4", "5"};
    const Case cases[] = {
        {3, "key n\nkey 2\n", {"2", "4", "1", "3", "5"}},
        {3, "click BUTTON2\nclick BUTTON3\n", {"5", "3", "1", "4", "2"}},
        // Ties follow the reference; rows equal in both keep their order
        // (small to large) or come out reversed (large to small).
        {3, "key y\nkey 3\nkey ENTER\nkey 2\n", {"2", "4", "3", "5", "1"}},
        {3, "click BUTTON3\nkey 3\nkey ENTER\nkey 1\n", {"1", "5", "3", "4", "2"}},
        // The current variable itself or 0 as the reference: as No.
        {3, "key Y\nkey 1\nkey ENTER\nkey 2\n", {"2", "4", "1", "3", "5"}},
        {3, "key y\nkey 0\nkey ENTER\nkey 2\n", {"2", "4", "1", "3", "5"}},
        // Two variables: no question on ties.
        {2, "key 2\n", {"2", "4", "1", "3", "5"}},
        // Cancels at each question.
        {3, "key ENTER\n", unchanged},
        {3, "click BUTTON1\n", unchanged},
        {3, "key n\nkey 0\n", unchanged},
        {3, "key n\nkey ENTER\n", unchanged},
        {3, "key y\nkey 3\nkey ENTER\nclick BUTTON1\n", unchanged},
    };
    const std::vector<float> key = {3, 1, 3, 2, 3}, row = {1, 2, 3, 4, 5}, reference = {5, 0, 2, 0, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        put_data_set("d", c.variables, 5, columns({key, row, reference}));
        ASSERT_EQ(open(run_item(6) + c.answers), 0) << stderr_text();
        EXPECT_EQ(values(2, 5), c.order);
    }
    EXPECT_TRUE(has("20|                   並べ替えは①大→小、②小→大のどれですか ?")) << trace;

    // The missing code sorts as the smallest number; every variable moves.
    put_data_set("d", 3, 4, columns({{2, -999, 1, -99}, {1, 2, 3, 4}, {10, 20, 30, 40}}));
    ASSERT_EQ(open(run_item(6) + "key n\nkey 2\n"), 0) << stderr_text();
    EXPECT_EQ(values(1, 4), Lines({"-999", "-99", "1", "2"}));
    EXPECT_EQ(values(3, 4), Lines({"20", "40", "30", "10"}));
    EXPECT_EQ(names(), Lines({"var 1", "var 2", "var 3"}));
}

TEST_F(EditMenu, Rounding)
{
    struct Case {
        std::string choice;
        Lines expected;
    };
    // R: floor(x * 10^d + 0.5) / 10^d, d = place - 1.
    const Case cases[] = {
        {"key ENTER\n", {"3", "2", "-2", "-3", "1", "-999", "-99"}},
        {"key DOWN\nkey DOWN\nclick BUTTON1\n", {"2.5", "2.49", "-2.5", "-2.6", "1.23", "-999", "-99"}},
        {"click BUTTON2\nkey ENTER\n", {"2.5", "2.5", "-2.5", "-2.6", "1.2", "-999", "-99"}},
        // Up from the first place: cancel.
        {"key UP\nkey ENTER\n", {"2.5", "2.49", "-2.5", "-2.6", "1.2345", "-999", "-99"}},
        {"click BUTTON3\nkey UP\nkey DOWN\nkey ENTER\n", {"2.5", "2.49", "-2.5", "-2.6", "1.2345", "-999", "-99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        put_data_set("d", 1, 7, columns({{2.5f, 2.49f, -2.5f, -2.6f, 1.2345f, -999, -99}}));
        ASSERT_EQ(open(run_item(7) + c.choice), 0) << stderr_text();
        EXPECT_EQ(values(1, 7), c.expected);
    }
}

TEST_F(EditMenu, ArithmeticWithAConstant)
{
    struct Case {
        int item;
        std::string constant;
        Lines expected;
    };
    const Lines unchanged = {"1", "-999", "3", "-99"};
    const Case cases[] = {
        {11, "5", {"6", "-999", "8", "-99"}},   {12, "0.5", {"0.5", "-999", "2.5", "-99"}},
        {13, "-2", {"-2", "-999", "-6", "-99"}}, {14, "4", {"0.25", "-999", "0.75", "-99"}},
        // Nothing to do.
        {14, "0", unchanged}, {13, "1", unchanged}, {14, "1", unchanged}, {11, "0", unchanged}, {12, "", unchanged},
        {11, "abc", unchanged},
        // Beyond the range of a single: no infinities in the data.
        {13, "1e50", unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " " + c.constant);
        put_data_set("d", 1, 4, columns({{1, -999, 3, -99}}));
        ASSERT_EQ(open(run_item(c.item) + "line " + c.constant + "\n"), 0) << stderr_text();
        EXPECT_EQ(values(1, 4), c.expected);
    }
}

// An item of the menu is undone as a transformation is: the latest change
// first, whichever variable the cursor is on.
TEST_F(EditMenu, TheUndoPutsBackTheLatestItem)
{
    put_data_set("d", 2, 2, columns({{10, 100}, {1, 2}}));
    ASSERT_EQ(open("menu MENU171\nkey RIGHT\n" + run_item(11) + "line 5\nkey ENTER\nmenu MENU175\n"), 0)
        << stderr_text();
    EXPECT_EQ(names(), (Lines{"var 1 [log(10)]", "var 2"}));
    EXPECT_EQ(values(1, 2), (Lines{"1", "2"}));
    EXPECT_EQ(values(2, 2), (Lines{"1", "2"}));
}

TEST_F(EditMenu, ProductAndQuotientWithAVariable)
{
    struct Case {
        std::vector<float> other;
        std::string answers;
        Lines expected;
        bool refused;
    };
    const Lines unchanged = {"6", "-999", "8", "-99", "9"};
    const Case cases[] = {
        {{2, 4, -99, 5, -999}, "key 1\nkey 2\nkey ENTER\n", {"12", "-999", "-999", "-999", "-999"}, false},
        {{2, 4, -99, 5, 3}, "click BUTTON2\nkey 2\nkey ENTER\n", {"3", "-999", "-999", "-999", "3"}, false},
        {{2, 0, 1, 5, 3}, "key 2\nkey 2\nkey ENTER\nanswer OK\n", unchanged, true},
        // Cancels, and no variable chosen.
        {{2, 4, 1, 5, 3}, "key ENTER\n", unchanged, false},
        {{2, 4, 1, 5, 3}, "click BUTTON1\n", unchanged, false},
        {{2, 4, 1, 5, 3}, "key 1\nkey 0\nkey ENTER\n", unchanged, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        put_data_set("d", 2, 5, columns({{6, -999, 8, -99, 9}, c.other}));
        ASSERT_EQ(open(run_item(8) + c.answers), 0) << stderr_text();
        EXPECT_EQ(values(1, 5), c.expected);
        EXPECT_EQ(has("msgbox \"KOVA V9.6\" \"０が含まれているため、実行できません\" OK stop"), c.refused) << trace;
    }
}

TEST_F(EditMenu, DummyVariables)
{
    // 1 to 4 (and a missing value) over 9 samples: four categories offered.
    put_data_set("d", 1, 9, columns({{2, 1, 4, 3, -999, 1, 2, 3, 4}}));
    ASSERT_EQ(open(run_item(9) + "key y\n"), 0) << stderr_text();
    EXPECT_TRUE(has("20|                   区分（カテゴリー）は 4個で良いですか ?")) << trace;
    EXPECT_EQ(names(), Lines({"var 1", "ダミー 1 (var 1)", "ダミー 2 (var 1)", "ダミー 3 (var 1)"}));
    EXPECT_EQ(values(2, 9), Lines({"1", "0", "0", "0", "-999", "0", "1", "0", "0"}));
    EXPECT_EQ(values(3, 9), Lines({"0", "0", "0", "1", "-999", "0", "0", "1", "0"}));
    EXPECT_EQ(values(4, 9), Lines({"0", "0", "1", "0", "-999", "0", "0", "0", "1"}));
    EXPECT_EQ(values(1, 9), Lines({"2", "1", "4", "3", "-999", "1", "2", "3", "4"}));

    // The same codes beyond a million (and below minus a million) fall into
    // the same categories: the last one too.
    for (const float offset : {1e6f, -3e6f}) {
        SCOPED_TRACE(offset);
        put_data_set("d", 1, 9, columns({{2 + offset, 1 + offset, 4 + offset, 3 + offset, -999, 1 + offset,
                                          2 + offset, 3 + offset, 4 + offset}}));
        ASSERT_EQ(open(run_item(9) + "key y\n"), 0) << stderr_text();
        EXPECT_EQ(values(2, 9), Lines({"1", "0", "0", "0", "-999", "0", "1", "0", "0"})) << trace;
        EXPECT_EQ(values(3, 9), Lines({"0", "0", "0", "1", "-999", "0", "0", "1", "0"}));
        EXPECT_EQ(values(4, 9), Lines({"0", "0", "1", "0", "-999", "0", "0", "0", "1"}));
    }

    // No at the offer, or nine distinct values: the count and the limits
    // typed. K = 3 with the limits 20 and 40 over 10 to 50: (-inf, 20],
    // (20, 40], (40, inf).
    const std::vector<float> tens = {10, 15, 20, 25, 30, 35, 40, 45, 50};
    put_data_set("d", 1, 9, columns({tens}));
    ASSERT_EQ(open(run_item(9) + "line 99999\nline 7\nline 1\nline 3\nline 50\nline 20\nline 40\n"), 0) << stderr_text();
    EXPECT_EQ(names(), Lines({"var 1", "ダミー 1 (var 1)", "ダミー 2 (var 1)"}));
    EXPECT_EQ(values(2, 9), Lines({"0", "0", "0", "1", "1", "1", "1", "0", "0"}));
    EXPECT_EQ(values(3, 9), Lines({"0", "0", "0", "0", "0", "0", "0", "1", "1"}));
    EXPECT_TRUE(has("10|      小さい方から順に各カテゴリーの上限値を入力 (範囲  10 ～ 50 )")) << trace;

    // A typed count of 2.5 is 2 (halves to even); 1, 2 and 1 again twice:
    // answered No, then the typed path.
    put_data_set("d", 1, 8, columns({{1, 2, 1, 2, 1, 2, 1, 2}}));
    ASSERT_EQ(open(run_item(9) + "key n\nline 2.5\nline 1\n"), 0) << stderr_text();
    EXPECT_EQ(names(), Lines({"var 1", "ダミー 1 (var 1)"}));
    EXPECT_EQ(values(2, 8), Lines({"0", "1", "0", "1", "0", "1", "0", "1"}));

    // Three limits that leave their category empty: no change.
    put_data_set("d", 1, 9, columns({tens}));
    ASSERT_EQ(open(run_item(9) + "line 3\nline 20\nline 21\nline 22\nline 24\n"), 0) << stderr_text();
    EXPECT_EQ(count("] beep"), 3u) << trace;
    EXPECT_EQ(names(), Lines({"var 1"}));

    // An empty count leaves; all values missing ends at once.
    put_data_set("d", 1, 9, columns({tens}));
    ASSERT_EQ(open(run_item(9) + "line \n"), 0) << stderr_text();
    EXPECT_EQ(names(), Lines({"var 1"}));
    put_data_set("d", 1, 8, [](int, int) { return -999.0f; });
    ASSERT_EQ(open(run_item(9)), 0) << stderr_text();
    EXPECT_EQ(names().size(), 1u);
}

// Dummy variables of data far from 0 and in small units code every value
// as the plain data do: the offered categories (four distinct values, the
// largest near a million was coded as the first category) and typed limits
// whose first category holds the smallest value alone (refused near a
// million, where the bound below it was the value itself).
TEST_F(EditMenu, DummyVariablesAtEveryScale)
{
    struct Case {
        std::vector<double> data;
        std::vector<double> limits;  // typed (empty: the offered categories)
        std::vector<Lines> dummies;
    } cases[] = {
        {{2, 1, 4, 3, -999, 1, 2, 3, 4},
         {},
         {{"1", "0", "0", "0", "-999", "0", "1", "0", "0"},
          {"0", "0", "0", "1", "-999", "0", "0", "1", "0"},
          {"0", "0", "1", "0", "-999", "0", "0", "0", "1"}}},
        {{10, 15, 20, 25, 30, 35, 40, 45, 50},
         {10, 40},
         {{"0", "1", "1", "1", "1", "1", "1", "0", "0"}, {"0", "0", "0", "0", "0", "0", "0", "1", "1"}}},
    };
    for (const Case& c : cases) {
        for (const kova_test::ScaledForm& form : kova_test::kScaledForms) {
            SCOPED_TRACE(form.name);
            put("d.doc", " 1 \r\nvar 1\r\n " + std::to_string(c.data.size()) + " \r\n");
            put("d.txt", kova_test::scaled_values({c.data}, form));
            std::string script = run_item(9);
            if (c.limits.empty()) {
                script += "key y\n";
            } else {
                script += "line " + std::to_string(c.limits.size() + 1) + "\n";
                for (double limit : c.limits) script += "line " + kova::value_digits(kova_test::scaled_single(limit, form)) + "\n";
            }
            ASSERT_EQ(open(script), 0) << stderr_text();
            EXPECT_EQ(count("] beep"), 0u) << trace;
            for (size_t j = 0; j < c.dummies.size(); ++j)
                EXPECT_EQ(values(static_cast<int>(j) + 2, c.data.size()), c.dummies[j]) << trace;
        }
    }
}

TEST_F(EditMenu, DummyVariablesUpTo993Variables)
{
    put_data_set("d", 994, 8, [](int r, int) { return static_cast<float>(r % 2); });
    ASSERT_EQ(open(run_item(9) + "answer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"変数が993個を超えるため、このプログラムを実行できません\" OK stop")) << trace;
    EXPECT_EQ(names().size(), 994u);

    put_data_set("d", 993, 8, [](int r, int) { return static_cast<float>(r % 2); });
    ASSERT_EQ(open(run_item(9) + "key y\n"), 0) << stderr_text();
    EXPECT_EQ(names().size(), 994u);
    EXPECT_EQ(names().back(), "ダミー 1 (var 1)");
    EXPECT_EQ(values(994, 8), Lines({"1", "0", "1", "0", "1", "0", "1", "0"}));
}
