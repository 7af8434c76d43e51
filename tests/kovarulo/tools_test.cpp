// Scripted runs of the sheet's column tools: the recoding screen and the
// single value replacement, the value search, the statistics window and the
// data move through the real kovamove.
#include "kovarulo_fixture.h"
#include "result_numbers.h"
#include "number_text.h"
#include "scaled_statistics.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

using kovarulo_test::Entry;

namespace {

// A preload of one column per list, each value a line as foup writes it.
std::string preload(std::initializer_list<const char*> values)
{
    std::string s;
    for (const char* v : values) s += std::string(v) + "\r\n";
    return s;
}

std::vector<std::string> lines(std::initializer_list<const char*> values) { return {values.begin(), values.end()}; }

}  // namespace

TEST_F(Entry, RecodingOfTheDistinctValues)
{
    // The table lists 1, 2, 3; 10 typed in the row of 2, Esc applies.
    put("kovatevi.tmp", preload({"1", "2", "2", "3", "-999"}));
    ASSERT_EQ(run_task(1, 5, "2", "click BUTTON4\nkey DOWN\ntype 10\nkey ESC\nkey ESC\n"), 0) << stderr_text();
    EXPECT_EQ(result(), lines({"1", "10", "10", "3", "-999"})) << trace;
    EXPECT_TRUE(has("08|      元の数値     3.000  --->  新しい数値")) << trace;
    // Through BUTTON1 with Enter, a second point and a late minus ignored,
    // Backspace: 1 -> -1.5, 2 stays, 3 -> 3.
    put("kovatevi.tmp", preload({"1", "2", "2", "3", "-99"}));
    ASSERT_EQ(run_task(1, 5, "2", "click BUTTON4\ntype -1.5.-\nkey BS\ntype 5\nkey ENTER\nkey ENTER\nclick BUTTON1\nkey ESC\n"), 0)
        << stderr_text();
    EXPECT_EQ(result(), lines({"-1.5", "2", "2", "3", "-99"})) << trace;
}

TEST_F(Entry, SingleValueReplacement)
{
    // 16 distinct values: the two dialogs; -999 replaced by 0 fills the
    // missing cells, and every visible cell of the column shows it.
    std::string column;
    std::vector<std::string> expected;
    for (int i = 1; i <= 16; ++i) {
        column += std::to_string(i) + "\r\n";
        expected.push_back(std::to_string(i));
    }
    column += "-999\r\n-999\r\n";
    put("kovatevi.tmp", column);
    ASSERT_EQ(run_task(1, 18, "2", "click BUTTON4\ninput -999\ninput 0\nkey ESC\n"), 0) << stderr_text();
    std::vector<std::string> replaced = expected;
    replaced.insert(replaced.end(), {"0", "0"});
    EXPECT_EQ(result(), replaced) << trace;
    EXPECT_TRUE(has("inputbox \"KOVA V9.6 - 一括数値置換\" \"元の数値を入力して下さい\"")) << trace;
    EXPECT_TRUE(has("inputbox \"KOVA V9.6 - 一括数値置換\" \"置換後の値を入力して下さい\"")) << trace;
    EXPECT_TRUE(has("18|    18        0")) << trace;
    // -9999 or Cancel in either dialog changes nothing.
    for (const char* answers : {"input -9999\n", "input-cancel\n", "input -999\ninput -9999\n", "input -999\ninput-cancel\n"}) {
        put("kovatevi.tmp", column);
        ASSERT_EQ(run_task(1, 18, "2", std::string("click BUTTON4\n") + answers + "key ESC\n"), 0) << stderr_text();
        std::vector<std::string> unchanged = expected;
        unchanged.insert(unchanged.end(), {"-999", "-999"});
        EXPECT_EQ(result(), unchanged) << answers << trace;
    }
    // A column of missing values only goes to the replacement as well.
    put("kovatevi.tmp", preload({"-99", "-999"}));
    ASSERT_EQ(run_task(1, 2, "2", "click BUTTON4\ninput -99\ninput 7\nkey ESC\n"), 0) << stderr_text();
    EXPECT_EQ(result(), lines({"7", "-999"})) << trace;
}

TEST_F(Entry, ValueSearch)
{
    const char* first = "msgbox \"KOVA V9.6 - 検索結果 1 /2 \" \"サンプル番号 2 に<2>があります\" OK/CANCEL information";
    const char* second = "msgbox \"KOVA V9.6 - 検索結果 2 /2 \" \"サンプル番号 3 に<2>があります\" OK/CANCEL information";
    put("kovatevi.tmp", preload({"1", "2", "2"}));
    ASSERT_EQ(run_task(1, 3, "2", "click BUTTON9\ninput 2\nanswer OK\nanswer OK\nkey ESC\n"), 0) << stderr_text();
    EXPECT_TRUE(has("inputbox \"KOVA V9.6 - 検索\" \"変数 1番の検索する数値を入力して下さい\"")) << trace;
    EXPECT_TRUE(before(first, second)) << trace;
    // Cancel on the first box skips the second.
    put("kovatevi.tmp", preload({"1", "2", "2"}));
    ASSERT_EQ(run_task(1, 3, "2", "click BUTTON9\ninput 2\nanswer CANCEL\nkey ESC\n"), 0) << stderr_text();
    EXPECT_TRUE(has(first)) << trace;
    EXPECT_FALSE(has(second)) << trace;
    // No hit; a cancelled search; the search changes no value.
    put("kovatevi.tmp", preload({"1", "2", "2"}));
    ASSERT_EQ(run_task(1, 3, "2", "click BUTTON9\ninput 7\nanswer OK\nclick BUTTON9\ninput-cancel\nkey ESC\n"), 0)
        << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 - 検索\" \"数値 7 は当該変数の中にありません\" OK exclamation")) << trace;
    EXPECT_EQ(result(), lines({"1", "2", "2"}));
}

TEST_F(Entry, StatisticsWindow)
{
    // Four variables: 1 2 3 4; two valid values; 10 20 -99 33; .5 .25 .125 -999.
    put("kovatevi.tmp", preload({"1", "2", "3", "4", "2.5", "-999", "-99", "4", "10", "20", "-99", "33", ".5", ".25",
                                 ".125", "-999"}));
    // From variable 3, three clicks show variables 3, 4 and 1.
    ASSERT_EQ(run_task(4, 4, "2", "key RIGHT\nkey RIGHT\nclick BUTTON15\nclick BUTTON15\nclick BUTTON15\nkey ESC\n"), 0)
        << stderr_text();
    EXPECT_TRUE(has("form FORM2 \"KOVA V9.6 - BASIC STATISTICS\"")) << trace;
    // mean(c(10, 20, 33)) = 21, sd(c(10, 20, 33)) = 11.5325625947
    EXPECT_TRUE(has("00|      変数番号   3")) << trace;
    EXPECT_TRUE(has("01| 平 均 値        21.000")) << trace;
    EXPECT_TRUE(has("02| 標準偏差        11.533")) << trace;
    EXPECT_TRUE(has("03| 最 小 値        10.000")) << trace;
    EXPECT_TRUE(has("04| 最 大 値        33.000")) << trace;
    EXPECT_TRUE(has("05|   < ｻﾝﾌﾟﾙ数      3 >")) << trace;
    // mean(c(.5, .25, .125)) = 0.291666666667, sd = 0.190940653956
    EXPECT_TRUE(before("00|      変数番号   4", "00|      変数番号   1")) << trace;
    EXPECT_TRUE(has("01| 平 均 値         0.292")) << trace;
    EXPECT_TRUE(has("02| 標準偏差         0.191")) << trace;
    // mean(1:4) = 2.5, sd(1:4) = 1.29099444874
    EXPECT_TRUE(has("02| 標準偏差         1.291")) << trace;
    // Two valid values: no window; a move closes an open one.
    put("kovatevi.tmp", preload({"1", "2", "3", "4", "2.5", "-999", "-99", "4"}));
    ASSERT_EQ(run_task(2, 4, "2", "key RIGHT\nclick BUTTON15\nkey LEFT\nclick BUTTON15\nkey DOWN\nkey ESC\n"), 0)
        << stderr_text();
    EXPECT_EQ(count("form FORM2"), 1u) << trace;
    EXPECT_TRUE(has("00|      変数番号   1")) << trace;
}

// The statistics window and the recoding of y of kScaleColumns (a missing
// value) far from 0 and in small units, against R's kScaleColumnStatistics.
// The recoding leaves each row as it is: every value comes back whole.
TEST_F(Entry, StatisticsWindowAndRecodingAtEveryScale)
{
    // Ten values of y (the 11th, missing, among them) are at most 15 distinct
    // ones, so that the recoding screen takes them.
    std::vector<double> y(kova_test::kScaleColumns[1].begin() + 5, kova_test::kScaleColumns[1].begin() + 15);
    for (const kova_test::ScaledStatistics& statistics : kova_test::kScaleColumnStatistics) {
        const kova_test::ScaledForm& form = statistics.form;
        const kova_test::BasicStatistics& c = statistics.y;
        SCOPED_TRACE(form.name);
        const std::vector<double> values = kova_test::form_values({kova_test::kScaleColumns[1]}, form);
        put("kovatevi.tmp", kova_test::values_text(values));
        ASSERT_EQ(run_task(1, 30, "2", "click BUTTON15\nkey ESC\n"), 0) << stderr_text();
        std::vector<std::string> shown;
        std::istringstream in(trace);
        for (std::string line; std::getline(in, line);)
            for (const char* label : {"| 平 均 値", "| 標準偏差", "| 最 小 値", "| 最 大 値"})
                if (line.find(label) != std::string::npos) shown.push_back(line.substr(line.find('|') + 1));
        ASSERT_EQ(shown.size(), 4u) << trace;
        EXPECT_TRUE(analyses_test::printed_near(shown[0], {c.mean}));
        EXPECT_TRUE(analyses_test::printed_near(shown[1], {c.sd}));
        EXPECT_TRUE(analyses_test::printed_near(shown[2], {c.min}));
        EXPECT_TRUE(analyses_test::printed_near(shown[3], {c.max}));
        if (form.scale == 1) {
            EXPECT_EQ(static_cast<float>(analyses_test::numbers_in(shown[2])[0]), static_cast<float>(c.min)) << shown[2];
            EXPECT_EQ(static_cast<float>(analyses_test::numbers_in(shown[3])[0]), static_cast<float>(c.max)) << shown[3];
        }

        // The replacement of the smallest value by 0 echoes it whole where
        // its field holds it.
        put("kovatevi.tmp", kova_test::values_text(values));
        const std::string smallest = kova::value_digits(static_cast<float>(c.min));
        ASSERT_EQ(run_task(1, 30, "2", "click BUTTON4\ninput " + smallest + "\ninput 0\nkey ESC\n"), 0) << stderr_text();
        const size_t echo = trace.find("置換前の値＝");
        ASSERT_NE(echo, std::string::npos) << trace;
        const std::string echoed = trace.substr(echo, trace.find('\n', echo) - echo);
        EXPECT_TRUE(analyses_test::printed_near(echoed, {c.min})) << echoed;
        if (form.scale == 1) {
            EXPECT_EQ(static_cast<float>(analyses_test::numbers_in(echoed)[0]), static_cast<float>(c.min)) << echoed;
        }
        const std::vector<std::string> replaced = result();
        EXPECT_EQ(std::count(replaced.begin(), replaced.end(), "0"), 1) << trace;

        const std::vector<double> ten = kova_test::form_values({y}, form);
        put("kovatevi.tmp", kova_test::values_text(ten));
        ASSERT_EQ(run_task(1, 10, "2", "click BUTTON4\nkey ESC\nkey ESC\n"), 0) << stderr_text();
        EXPECT_TRUE(has("|      元の数値 ")) << trace;
        const std::vector<std::string> back = result();
        ASSERT_EQ(back.size(), ten.size()) << trace;
        for (size_t i = 0; i < ten.size(); ++i)
            EXPECT_EQ(static_cast<float>(kova::val(back[i])), static_cast<float>(ten[i])) << back[i];
    }
}

TEST_F(Entry, DataMoveThroughTheMover)
{
    program("kovamove");
    link({"kovahyou.pdf"});
    stand_in({"kovadata"});
    const std::string mark = "kovamove: key DOWN\nkovamove: key DOWN\nkovamove: key DOWN\nkovamove: key DOWN\n"
                             "kovamove: key s\nkovamove: key DOWN\nkovamove: key DOWN\nkovamove: key e\n";
    const std::string to_two = "kovamove: key UP\nkovamove: key UP\nkovamove: key UP\nkovamove: key UP\n"
                               "kovamove: key UP\nkovamove: key i\nkovamove: key ESC\n";
    put("kovatevi.tmp", preload({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    ASSERT_EQ(run_task(2, 9, "2", "click BUTTON16\n" + mark + to_two + "key ESC\n"), 0) << stderr_text();
    EXPECT_EQ(result(), lines({"1", "5", "6", "7", "2", "3", "4", "8", "9", "0", "0", "0", "0", "0", "0", "0", "0", "0"}))
        << trace;
    EXPECT_TRUE(has("start-wait kovamove.exe \" 9= 1\"")) << trace;
    EXPECT_FALSE(exists("kovastop.tmp"));
    // Mode 1: the row of the same number mirrors the moved column, and its
    // diagonal cell stays 1. (2, 1) = .5 moved to sample 1: the column reads
    // .5, 1, the row 1 takes it, and the diagonal is 1 again.
    ASSERT_EQ(run_task(2, 2, "1",
                       "key DOWN\ntype .5\nkey ENTER\nclick BUTTON16\nkovamove: key DOWN\nkovamove: key s\nkovamove: key e\n"
                       "kovamove: key UP\nkovamove: key i\nkovamove: key ESC\nkey ESC\n"),
              0)
        << stderr_text();
    EXPECT_EQ(result(), lines({"1", "1", "1", "1"})) << trace;
    // The mover closed without its end command, or missing: no change.
    put("kovatevi.tmp", preload({"1", "2", "3"}));
    ASSERT_EQ(run_task(1, 3, "2", "click BUTTON16\nkovamove: key DOWN\nkovamove: key s\nkovamove: key e\nkovamove: key DOWN\n"
                                  "kovamove: key DOWN\nkovamove: key i\nkovamove: close\nkovamove: answer OK\nkey ESC\n"),
              0)
        << stderr_text();
    EXPECT_EQ(result(), lines({"1", "2", "3"})) << trace;
    uninstall("kovamove");
    put("kovatevi.tmp", preload({"1", "2", "3"}));
    ASSERT_EQ(run_task(1, 3, "2", "click BUTTON16\nkey ESC\n"), 0) << stderr_text();
    EXPECT_EQ(result(), lines({"1", "2", "3"})) << trace;
    EXPECT_FALSE(has("start-wait")) << trace;
}
