// Choice 5, the exchange of samples and variables.
#include "kovaedit_fixture.h"

using kovaedit_test::Lines;
using kovaedit_test::Utility;

namespace {

// Ends in a newline so that each test can append its own answers directly.
const std::string kChoice5 = "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\n";
const char* const kQuestion = "変数とサンプルを逆に（縦横変換）しますか ?";

}  // namespace

TEST_F(Utility, TransposingExchangesSamplesAndVariables)
{
    // 2 variables of 3 samples; the missing value moves with its cell.
    hand_over({"a", "b"}, 3, {1, 2, -999, 4, 5, 6});
    ASSERT_EQ(run(kChoice5 + "key y\nkey ESC\nfile " + path("t.doc") + "\nkey ENTER\n"), 0) << stderr_text();
    // The counts swap places: 3 variables, then 2 samples. The names a and b are lost, and
    // numbered ones take their place.
    EXPECT_EQ(work("t.doc"), " 3 \r\nvar 1\r\nvar 2\r\nvar 3\r\n 2 \r\n");
    // Values lie variable by variable, so (1, 2, -999) and (4, 5, 6) become the pairs (1, 4), (2,
    // 5) and (-999, 6).
    EXPECT_EQ(work_lines("t.txt"), (Lines{"1", "4", "2", "5", "-999", "6"}));
    EXPECT_FALSE(has("基本統計量を算出しますか ?")) << trace;
    // Transposing the result gives the first values back.
    hand_over({"var 1", "var 2", "var 3"}, 2, {1, 4, 2, 5, -999, 6});
    ASSERT_EQ(run(kChoice5 + "key y\nkey ESC\nfile " + path("u.doc") + "\nkey ENTER\n"), 0) << stderr_text();
    // Only the values survive the round trip; the names stay generated.
    EXPECT_EQ(work("u.doc"), " 2 \r\nvar 1\r\nvar 2\r\n 3 \r\n");
    EXPECT_EQ(work_lines("u.txt"), (Lines{"1", "2", "-999", "4", "5", "6"}));
    // "n": nothing saved.
    hand_over({"a"}, 2, {1, 2});
    ASSERT_EQ(run(kChoice5 + "key n\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_FALSE(has("save-dialog")) << trace;
}

TEST_F(Utility, TransposingTakesAtMost999Samples)
{
    for (int samples : {999, 1000}) {
        hand_over({"a"}, samples, std::vector<float>(static_cast<size_t>(samples), 1.0f));
        // With 1000 samples the question never appears, so the script must not hold an answer to
        // it.
        const std::string answer = samples == 999 ? "key n\n" : "";
        ASSERT_EQ(run(kChoice5 + answer + "key ENTER\n"), 0) << samples << stderr_text();
        EXPECT_EQ(has(kQuestion), samples == 999) << samples << trace;
        EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << samples << trace;
    }
}

TEST_F(Utility, ATransformationMarkOffersTheDataCheckBeforeTransposing)
{
    // The stored second name, "Root b", differs from the "b" handed over below, which brings up
    // the data check.
    put_data_set("own", {"a", "Root b"}, 2, {1, 2, 3, 4});
    hand_over({"a", "b"}, 2, {1, 2, 3, 4}, path("own"));
    // The y accepts the data check; the n then declines the transposing.
    ASSERT_EQ(run(kChoice5 + "key y\nkey n\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(before("データを確認しますか ?", kQuestion)) << trace;
    EXPECT_TRUE(has("[kovaedit] start-wait kovaspec.exe \"kovatemp.tmp\"")) << trace;
    // The same names: no check.
    hand_over({"a", "Root b"}, 2, {1, 2, 3, 4}, path("own"));
    // With one question fewer, the single n answers the transposing itself.
    ASSERT_EQ(run(kChoice5 + "key n\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_FALSE(has("データを確認しますか ?")) << trace;
}
