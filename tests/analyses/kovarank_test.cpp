// kovarank: the main screen, typed pairs (the count, the matrix entry task,
// the list of the pairs and their ranks), the result text's header and the
// result block of a pair.
#include "kovarank_fixture.h"

using namespace kovarank_test;

namespace {

const char* const kRefused = "≫ サンプル数は６以上必要。入力し直して下さい";

struct Count {
    const char* reply;
    const char* task;  // what the matrix entry program is given; "" none
    bool message;
};

void PrintTo(const Count& c, std::ostream* os) { *os << '"' << c.reply << '"'; }

class PairCounts : public Kovarank, public ::testing::WithParamInterface<Count> {};

// A refused count brings the main screen back (the end button then ends the
// program); an accepted one, rounded down, goes to the matrix entry program.
TEST_P(PairCounts, RoundedDownAndBounded)
{
    const Count c = GetParam();
    type_matrix(1, {1, 2, 3, 4, 5, 6, 7, 2, 1, 4, 3, 6, 5, 7});
    std::string script = kKeyboard + "line " + c.reply + "\n";
    script += c.task[0] != '\0' ? "key n\nkey n\n" : c.message ? "key ENTER\nclick BUTTON1\n" : "click BUTTON1\n";
    ASSERT_EQ(run(script), 0) << trace;
    EXPECT_EQ(has(kRefused), c.message) << trace;
    if (c.task[0] == '\0') {
        EXPECT_FALSE(has("kovarulo")) << trace;
        // No result text was written: the program menu follows.
        EXPECT_TRUE(has("chain kova.exe")) << trace;
        EXPECT_EQ(count("control RADIO1 radio \"Datafile\" on\n"), 2u) << trace;
    } else {
        EXPECT_EQ(got("kovarulo", 1), c.task);
    }
}

INSTANTIATE_TEST_SUITE_P(Kovarank, PairCounts,
                         ::testing::Values(Count{"0", "", false}, Count{"", "", false}, Count{"x", "", false},
                                           Count{"5", "", true}, Count{"6", " 2 \r\n 6 \r\n \r\n", false},
                                           Count{"7.9", " 2 \r\n 7 \r\n \r\n", false}),
                         [](const ::testing::TestParamInfo<Count>& info) { return "Case" + std::to_string(info.index); });

// A count beyond a 16-bit integer is the system error stop.
TEST_F(Kovarank, CountBeyondSixteenBits)
{
    ASSERT_EQ(run(kKeyboard + "line 40000\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("システムエラーのためプログラムを中断します", "このプログラムを最初から実行しますか")) << trace;
    EXPECT_FALSE(has("kovarulo")) << trace;
}

// Seven typed pairs with ties in both columns, the last one missing in X:
// the list of the six complete pairs with their mid-ranks, then the block.
// The partial option chosen does not matter for typed pairs.
// R: x <- c(3, 5, 5, 9, 7, 2); y <- c(4, 4, 8, 6, 7, 1)
//    cor(x, y, method = "spearman") 0.6617647
//    cor.test(x, y, method = "spearman", exact = FALSE)$p.value 0.1522571
//    cor(x, y) 0.6787193; cor.test(x, y)$p.value 0.1382504
//    tanh(atanh(r) + c(-1, 1) * 1.96 / sqrt(6 - 3)) -0.2957638 0.9609631
TEST_F(Kovarank, TypedPairsWithTiesAndAMissingValue)
{
    type_matrix(1, {3, 5, 5, 9, 7, 2, -999, 4, 4, 8, 6, 7, 1, 3});
    ASSERT_EQ(run("key 1\nkey 2\nkey ENTER\nline 7\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("control RADIO3 radio \"算出可\" on\n")) << trace;
    EXPECT_TRUE(has("draw kovabrek.kmp at 228 90")) << trace;
    EXPECT_EQ(got("kovarulo", 1), " 2 \r\n 7 \r\n \r\n");
    const std::string pad(16, ' ');
    EXPECT_EQ(result_lines(),
              (std::vector<std::string>{
                  "KOVA V9.6  26/02/03  09:05:07",
                  "Spearman rank correlation coefficient",
                  "",
                  "○ Data from keyboard（X－変数１　Y－変数２）",
                  "",
                  "         X-value        Y-value           Ranked X       Ranked Y",
                  "    1      3.000          4.000              2.0            2.5    ",
                  "    2      5.000          4.000              3.5            2.5    ",
                  "    3      5.000          8.000              3.5            6.0    ",
                  "    4      9.000          6.000              6.0            4.0    ",
                  "    5      7.000          7.000              5.0            5.0    ",
                  "    6      2.000          1.000              1.0            1.0    ",
                  "",
                  "○ 変数番号    1  var 1",
                  "● 変数番号    2  var 2",
                  "",
                  pad + "サンプル数 ＝ 6   (欠損値があり元サンプル数と異なる)",
                  "",
                  pad + "順位相関係数 (ｒs)      0.662   P=0.1523",
                  "",
                  pad + "単相関係数  （ｒ）      0.679   P=0.1383",
                  "",
                  std::string(16, ' ') + "--> 単相関係数ｒの95％信頼区間 :   -0.2958 ≦ ｒ ≦    0.9610",
                  "",
              }));
    // The whole result text in the result box before the continue question.
    EXPECT_TRUE(before("edit EDIT1 text " + std::to_string(work("kovatemp.tmp").size()) + " bytes", kContinue))
        << trace;
    // The default names put the variable numbers beside the plot's axes.
    EXPECT_TRUE(has("00|    Ｙ（変数  2 ）")) << trace;
    EXPECT_TRUE(has("16|" + std::string(63, ' ') + "Ｘ（変数  1 ）")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// "y" after typed pairs: the separator, then a new count and new pairs
// under a header of their own.
TEST_F(Kovarank, NewTypedPairsAfterTheFirst)
{
    type_matrix(1, {1, 2, 3, 4, 5, 6, 2, 1, 4, 3, 6, 5});
    type_matrix(2, {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 7, 6});
    ASSERT_EQ(run(kKeyboard + "line 6\nkey n\nkey y\nline 7\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(got("kovarulo", 2), " 2 \r\n 7 \r\n \r\n");
    EXPECT_EQ(result_count("Spearman rank correlation coefficient"), 2u);
    EXPECT_EQ(result_from(std::string(20, ' ') + std::string(40, '-'), 3),
              (std::vector<std::string>{std::string(20, ' ') + std::string(40, '-'), "", "KOVA V9.6  26/02/03  09:05:07"}));
    EXPECT_EQ(result_from("サンプル数 ＝", 1, 1), std::vector<std::string>{std::string(16, ' ') + "サンプル数 ＝ 7 "});
}

TEST_F(Kovarank, FileHeader)
{
    hand_over(1, {"a", "b"}, 6, "C:\\DATA\\PAIRS", {1, 2, 3, 4, 5, 6, 2, 1, 4, 3, 6, 5});
    ASSERT_EQ(run("key ENTER\nkey ESC\n"), 0) << trace;
    EXPECT_EQ(result_lines(), (std::vector<std::string>{"KOVA V9.6  26/02/03  09:05:07",
                                                        "Spearman rank correlation coefficient",
                                                        "File - C:\\DATA\\PAIRS", ""}));
}

// Pressing "1" twice brings the input method back to the data file.
TEST_F(Kovarank, InputMethodWraps)
{
    ASSERT_EQ(run("key 1\nkey 1\nclick BUTTON1\n"), 0) << trace;
    EXPECT_EQ(count("control RADIO1 radio \"Datafile\" on\n"), 2u) << trace;
    EXPECT_EQ(count("control RADIO2 radio \"Keyboard\" on\n"), 1u) << trace;
}

}  // namespace
