// Scripted runs of the value transformations of the data transform program:
// the logarithms, the root, the standardisation, the 0/1 split and the
// undo, the removal of the samples with a missing value, the recoding and
// the exclusion of a value range. The data go to the sheet through the
// data-control question and come back from the task files after "N".
#include "kovadatc_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"
#include "number_text.h"
#include "text.h"
#include "value_lines.h"

#include <string>
#include <vector>

using kovadatc_test::kDataControl;
using kovadatc_test::Transform;

namespace {

using Lines = std::vector<std::string>;
using Values = std::vector<double>;

const char kRefused[] = "msgbox \"KOVA V9.6\" \"変換不能な数値（負数または０）が含まれています\" OK stop";
const char kNotRestored[] =
    "msgbox \"KOVA V9.6\" \"入力情報の脱落のため、数値を完全に復元できませんでした\" OK information";

// A CSV of one column named `name`.
std::string column_csv(const std::string& name, const Lines& values)
{
    std::string text = name + "\r\n";
    for (const std::string& v : values) text += v + "\r\n";
    return text;
}

}  // namespace

class Transformations : public Transform {
protected:
    // d.csv on the sheet (data control on, "y"), the script, then "N".
    int open(const std::string& csv, const std::string& script)
    {
        put("d.csv", csv);
        put("kova.kvb", " 4 \r\n");
        put("kova.prn", kDataControl);
        return run("file " + path("d.csv") + "\nkey y\n" + script + "key N\n");
    }
    Lines names() const
    {
        Lines h = work_lines("kovatemp.tmp");
        for (std::string& line : h) line = kova::from_sjis(line);
        return h.size() < 4 ? Lines{} : Lines(h.begin() + 1, h.end() - 2);
    }
    Values values() const { return kova_test::numbers_of(work_lines("kovatemp.dat")); }
    void expect_values(const Values& expected) const
    {
        SCOPED_TRACE(trace);
        kova_test::expect_values_near(values(), expected);
    }
};

// The 0/1 split at its default boundary, the midpoint of the usable range,
// far from 0 and in small units: 100 + 1.234567 r, r = 1 to 10, splits after
// r = 5 in every form, and the range is shown with every digit of its
// singles where the row holds them, R: f32(range(100 + (1:10) * 1.234567) * scale + offset).
TEST_F(Transformations, TwoValueSplitAtEveryScale)
{
    std::vector<double> r;
    for (int i = 1; i <= 10; ++i) r.push_back(100 + i * 1.234567);
    for (const kova_test::ScaledForm& form : kova_test::kScaledForms) {
        SCOPED_TRACE(form.name);
        Lines data;
        for (double v : kova_test::form_values({r}, form)) data.push_back(kova::value_digits(static_cast<float>(v)));
        ASSERT_EQ(open(column_csv("x", data), "menu MENU174\nline \n"), 0) << stderr_text();
        const size_t at = trace.find("(使用可能範囲");
        ASSERT_NE(at, std::string::npos) << trace;
        const std::string shown = trace.substr(at, trace.find('\n', at) - at);
        const float low = kova_test::scaled_single(r[0], form), high = kova_test::scaled_single(r[9], form);
        EXPECT_TRUE(analyses_test::printed_near(shown, {low, high})) << shown;
        // In small units two exponent forms of eight digits do not fit the
        // row: there the print form's six stand.
        if (form.scale == 1) {
            const std::vector<double> range = analyses_test::numbers_in(shown);
            ASSERT_EQ(range.size(), 2u) << shown;
            EXPECT_EQ(static_cast<float>(range[0]), low) << shown;
            EXPECT_EQ(static_cast<float>(range[1]), high) << shown;
        }
        expect_values({0, 0, 0, 0, 0, 1, 1, 1, 1, 1});
    }
}

TEST_F(Transformations, LogarithmsRootAndUndo)
{
    struct Case {
        Lines data;
        std::string script;
        std::string name;
        Values expected;
        bool refused;
    } cases[] = {
        // log10(c(1, 10, 100)) = 0 1 2; the missing value stays.
        {{"1", "-999", "10", "100"}, "menu MENU171\n", "x [log(10)]", {0, -999, 1, 2}, false},
        // 10^log10(c(2.5, 12.25)) back to the recorded 2 decimals.
        {{"2.5", "12.25"}, "menu MENU171\nmenu MENU175\n", "x", {2.5, 12.25}, false},
        {{"2.5", "12.25"}, "menu MENU172\nmenu MENU175\n", "x", {2.5, 12.25}, false},
        // sqrt(c(0, 4)) = 0 2; both logarithms refuse a 0.
        {{"0", "4"}, "menu MENU173\n", "x [Root]", {0, 2}, false},
        {{"0", "4"}, "menu MENU171\nanswer OK\n", "x", {0, 4}, true},
        {{"0", "4"}, "menu MENU172\nanswer OK\n", "x", {0, 4}, true},
        {{"-1", "4"}, "menu MENU173\nanswer OK\n", "x", {-1, 4}, true},
        // The undo reverses the label that ends the name only.
        {{"4", "9"}, "menu MENU173\nmenu MENU171\nmenu MENU175\n", "x [Root]", {2, 3}, false},
        // Nothing done and no label at the end of the name: nothing happens.
        {{"4", "9"}, "menu MENU175\nanswer OK\nmenu MENU170\n", "x", {4, 9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(open(column_csv("x", c.data), c.script), 0) << stderr_text();
        EXPECT_EQ(names(), Lines{c.name});
        expect_values(c.expected);
        EXPECT_EQ(has(kRefused), c.refused) << trace;
        EXPECT_FALSE(has(kNotRestored));
    }
}

// The undo puts back the latest change wherever the cursor stands (a
// transformation, a typed value), then the one before, then says that
// nothing is left; the cursor goes to the variable that the undo changed.
TEST_F(Transformations, UndoPutsBackTheLatestChangeFirst)
{
    const std::string csv = "a,b\r\n100000,16000000\r\n0.001,3.01\r\n2.5,0.05\r\n";
    const char kNothing[] = "msgbox \"KOVA V9.6\" \"元に戻す操作はありません\" OK information";
    // A typed value in a, the logarithm of b, both undone.
    ASSERT_EQ(open(csv, "type 7\nkey ENTER\nkey RIGHT\nmenu MENU171\nmenu MENU175\nmenu MENU175\nmenu MENU175\n"
                        "answer OK\n"),
              0)
        << stderr_text();
    EXPECT_EQ(names(), (Lines{"a", "b"}));
    // Every value as it was, to the last digit of a single.
    const std::vector<float> original{100000, 0.001f, 2.5f, 16000000, 3.01f, 0.05f};
    const Values back = values();
    ASSERT_EQ(back.size(), original.size()) << trace;
    for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(static_cast<float>(back[i]), original[i]) << i;
    EXPECT_TRUE(has(kNothing)) << trace;

    // log10 of a, then of b; the first undo puts b back, the second a. The
    // cursor on b after the first: its root follows,
    // sqrt(c(16000000, 3.01, 0.05)) = 4000 1.734935 0.2236068.
    ASSERT_EQ(open(csv, "menu MENU171\nkey RIGHT\nmenu MENU171\nmenu MENU175\nmenu MENU173\n"), 0) << stderr_text();
    EXPECT_EQ(names(), (Lines{"a [log(10)]", "b [Root]"}));
    expect_values({5, -3, 0.39794, 4000, 1.734935, 0.2236068});
}

TEST_F(Transformations, UndoOfANameWhoseRecordIsMissing)
{
    // A name that was loaded with its label: 10^c(0.5, 1) rounded to 3
    // decimals (3.162, 10), with the information box.
    ASSERT_EQ(open(column_csv("x [log(10)]", {"0.5", "1"}), "menu MENU175\nanswer OK\n"), 0) << stderr_text();
    EXPECT_EQ(names(), Lines{"x"});
    expect_values({3.162, 10});
    EXPECT_TRUE(has(kNotRestored)) << trace;

    // A label that does not end the name: left alone, and nothing to undo.
    ASSERT_EQ(open(column_csv("x [log(10)] [基準化]", {"0.5", "1"}), "menu MENU175\nanswer OK\n"), 0) << stderr_text();
    EXPECT_EQ(names(), Lines{"x [log(10)] [基準化]"});
    expect_values({0.5, 1});
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"元に戻す操作はありません\" OK information")) << trace;
}

TEST_F(Transformations, UndoAfterADeletionOrAMoveRoundsByTheVariablesOwnDecimals)
{
    // "y" holds whole numbers and "yy" two decimals; the name "y" occurs in
    // "yy", so a record left at the wrong place would round yy to 0 decimals.
    const std::string csv = "y,yy\r\n1,2.5\r\n2,12.25\r\n";
    ASSERT_EQ(open(csv, "menu MENU031\nkey Y\nmenu MENU171\nmenu MENU175\n"), 0) << stderr_text();
    EXPECT_EQ(names(), Lines{"yy"});
    expect_values({2.5, 12.25});

    const std::string moved = "yy,y\r\n2.5,1\r\n12.25,2\r\n";
    ASSERT_EQ(open(moved, "menu MENU051\nline 2\nkey RIGHT\nmenu MENU171\nkey RIGHT\nmenu MENU175\n"), 0)
        << stderr_text();
    EXPECT_EQ(names(), (Lines{"y", "yy"}));
    expect_values({1, 2, 2.5, 12.25});
}

TEST_F(Transformations, Standardisation)
{
    // as.vector(scale(1:3)) = -1 0 1; the undo then puts the values back.
    ASSERT_EQ(open(column_csv("x", {"1", "-999", "2", "3"}), "menu MENU176\n"), 0) << stderr_text();
    EXPECT_EQ(names(), Lines{"x [基準化]"});
    expect_values({-1, -999, 0, 1});
    ASSERT_EQ(open(column_csv("x", {"1", "-999", "2", "3"}), "menu MENU176\nmenu MENU175\n"), 0) << stderr_text();
    EXPECT_EQ(names(), Lines{"x"});
    expect_values({1, -999, 2, 3});
    // No spread: nothing, and no box.
    for (const Lines& data : {Lines{"5", "5", "5"}, Lines{"5", "-99", "-999"}}) {
        ASSERT_EQ(open(column_csv("x", data), "menu MENU176\n"), 0) << stderr_text();
        EXPECT_EQ(names(), Lines{"x"});
        EXPECT_FALSE(has("msgbox"));
    }
}

TEST_F(Transformations, TwoValueSplit)
{
    // 1 to 10 and 5.5: usable range 1 to 10.
    const Lines data{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "-999", "5.5"};
    struct Case {
        std::string boundary;
        Values expected;
    } cases[] = {
        {"5", {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, -999, 1}},
        // The midpoint (1 + 10) / 2 = 5.5 goes to 0.
        {"", {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, -999, 0}},
        {"1", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, -999, 1}},
        // The maximum and a boundary below the minimum change nothing.
        {"10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -999, 5.5}},
        {"0.5", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -999, 5.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boundary);
        ASSERT_EQ(open(column_csv("x", data), "menu MENU174\nline " + c.boundary + "\n"), 0) << stderr_text();
        EXPECT_TRUE(has("変換変数No＝      1         (使用可能範囲 1  ～ 10 )")) << trace;
        EXPECT_EQ(names(), Lines{"x"});
        expect_values(c.expected);
    }
    // All values equal: refused.
    ASSERT_EQ(open(column_csv("x", {"2", "2"}), "menu MENU174\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has(kRefused));
}

TEST_F(Transformations, RemovalOfTheSamplesWithAMissingValue)
{
    // Variable m: three -999 and one -99 among 10 samples; n is 1 to 10.
    std::string csv = "m,n\r\n";
    const char* m[] = {"1", "-999", "2", "-99", "3", "-999", "4", "5", "-999", "6"};
    for (int r = 1; r <= 10; ++r) csv += std::string(m[r - 1]) + "," + std::to_string(r) + "\r\n";
    ASSERT_EQ(open(csv, "key D\nanswer YES\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"当該変数の欠損値(-99、-999)を除いたデータファイルを作成しますか？\" YES/NO "
                    "question"))
        << trace;
    expect_values({1, 2, 3, 4, 5, 6, 1, 3, 5, 7, 8, 10});
    ASSERT_EQ(open(csv, "menu MENU51\nanswer NO\n"), 0) << stderr_text();
    EXPECT_EQ(values().size(), 20u);
    // One usable value: nothing is removed.
    ASSERT_EQ(open("m,n\r\n-999,1\r\n4,2\r\n-99,3\r\n", "key d\nanswer YES\n"), 0) << stderr_text();
    expect_values({-999, 4, -99, 1, 2, 3});
}

TEST_F(Transformations, RemovalOnAWorkingCopyThenTemporarySave)
{
    put("kvtempo.doc", " 2 \r\na\r\nb\r\n 3 \r\nQ\r\n");
    put("kvtempo.txt", "1\r\n-999\r\n3\r\n4\r\n5\r\n6\r\n");
    ASSERT_EQ(run("key D\nanswer YES\nmenu MENU024\nmenu MENU023\n"), 0) << stderr_text();
    EXPECT_EQ(work("kvtempo.doc"), " 2 \r\na\r\nb\r\n 2 \r\nQ\r\n");
    EXPECT_EQ(work_lines("kvtempo.txt"), (Lines{"1", "3", "4", "6"}));
}

TEST_F(Transformations, Recoding)
{
    // Row 1 (the value 1) becomes 10; up from row 1 is row 3 (the value 3),
    // which becomes 7.
    const std::string csv = column_csv("x", {"3", "-999", "1", "2", "1"});
    ASSERT_EQ(open(csv, "key C\ntype 10\nkey UP\ntype 7\nkey ESC\n"), 0) << stderr_text();
    EXPECT_TRUE(has("リコーディング (Recoding)")) << trace;
    EXPECT_TRUE(has("|      元の数値     1.000  --->  新しい数値")) << trace;
    EXPECT_TRUE(has("|      元の数値     3.000  --->  新しい数値")) << trace;
    expect_values({7, -999, 10, 2, 10});
    // The buttons: BUTTON2 down, BUTTON3 up, BUTTON1 ends; "-" after a
    // digit and a second "." are ignored.
    ASSERT_EQ(open(csv, "menu MENU07\nclick BUTTON2\ntype 2-.5.5\nclick BUTTON3\nkey ENTER\nclick BUTTON1\n"), 0)
        << stderr_text();
    expect_values({3, -999, 1, 2.55, 1});

    // A 16th distinct value: the plain prompt.
    Lines sixteen;
    for (int i = 1; i <= 16; ++i) sixteen.push_back(std::to_string(i));
    ASSERT_EQ(open(column_csv("x", sixteen), "key C\nline 16\nline 0\n"), 0) << stderr_text();
    EXPECT_FALSE(has("リコーディング"));
    EXPECT_EQ(values().back(), 0);
    sixteen.pop_back();
    ASSERT_EQ(open(column_csv("x", sixteen), "key C\nkey ESC\n"), 0) << stderr_text();
    EXPECT_TRUE(has("リコーディング"));
}

TEST_F(Transformations, ExclusionOfAValueRange)
{
    const std::string csv = column_csv("x", {"1", "2.99", "3", "4", "5", "5.01", "10"});
    const Values all{1, 2.99, 3, 4, 5, 5.01, 10};
    struct Case {
        std::string bounds;
        Values expected;
    } cases[] = {
        {"line 3\nline 5\n", {1, 2.99, 5.01, 10}},
        // Exactly two left.
        {"line 2.99\nline 5.01\n", {1, 10}},
        {"line 1\nline 10\n", all},
        {"line 5\nline 3\n", all},
        {"line 0\nline 5\n", all},
        {"line 3\nline 11\n", all},
        {"line \n", all},
        {"line 3\nline \n", all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bounds);
        ASSERT_EQ(open(csv, "key X\nkey 2\n" + c.bounds), 0) << stderr_text();
        expect_values(c.expected);
        EXPECT_EQ(work_lines("kovatemp.tmp")[2], " " + std::to_string(c.expected.size()) + " ");
    }
}
