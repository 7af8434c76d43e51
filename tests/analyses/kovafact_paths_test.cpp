// kovafact's refusals of a data set or of a choice, the hand-over to the
// principal component analysis, the closing questions, the plots and the
// scores file's failures.
#include "kovafact_fixture.h"

#include <algorithm>

using namespace kovafact_test;

namespace {

// n columns of `samples` whole numbers, none constant, no two proportional.
std::vector<double> columns(int n, int samples)
{
    std::vector<double> values;
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= samples; ++i) values.push_back((i * i * (j + 5)) % (13 + 2 * j) + i % (j + 2));
    return values;
}

std::vector<std::string> names(int n)
{
    std::vector<std::string> out;
    for (int j = 1; j <= n; ++j) out.push_back("x" + std::to_string(j));
    return out;
}

const std::string kRestart = "\"このプログラムを最初から行いますか\" YES/NO stop -> NO";

TEST_F(Kovafact, DataSetsAndChoicesThatEndInTheRestartQuestion)
{
    struct Case {
        int variables, samples;
        std::vector<double> values;
        const char* script;
        const char* message;
    };
    std::vector<double> nine_left = columns(3, 12);
    for (size_t i : {1, 5, 12 + 8}) nine_left[i] = -999;
    int start = 0;
    for (const Case& c : {Case{2, 10, columns(2, 10), "", ""}, Case{3, 9, columns(3, 9), "", ""},
                          Case{3, 12, columns(3, 12), "key 1\nkey DOWN\nkey 1\nkey ESC\n", ""},
                          Case{3, 12, nine_left, "key A\nkey ESC\nanswer OK\n",
                               "\"サンプル数が10個未満のため解析を続けることができません\" OK question"}}) {
        SCOPED_TRACE(c.script);
        hand_over(++start, names(c.variables), c.samples, "C:\\data\\small", c.values);
        ASSERT_EQ(run(std::string("key ENTER\n") + c.script + "answer NO\n"), 0) << trace;
        if (c.message[0] != '\0') EXPECT_TRUE(before(c.message, kRestart)) << trace;
        EXPECT_TRUE(has(kRestart)) << trace;
        EXPECT_FALSE(has("Basal statistics")) << trace;
    }
    // Three variables and ten complete samples pass. One factor does not
    // settle: the same iteration in R (h <- smc; 1999 passes of
    // L <- sqrt(e$values[1]) * e$vectors[, 1]; h <- L^2) leaves h = 2.14, 0.049, 0.257.
    hand_over(++start, names(3), 10, "C:\\data\\small", columns(3, 10));
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nline 1\nkey n\nkey n\nanswer NO\n"), 0) << trace;
    const std::vector<std::string> text = result_lines();
    EXPECT_TRUE(contains_block(text, {std::string(14, ' ') + "解が収束しない！！", ""}));
    EXPECT_NE(std::find(text.begin(), text.end(), "Basal statistics" + std::string(42, ' ') + "sample number= 10 "),
              text.end());
    EXPECT_TRUE(before("≫ 解が収束しません。因子数を変えて行ないますか ?", "≫ 主成分分析法で解析を行ないますか ?")) << trace;
    EXPECT_TRUE(has(kRestart)) << trace;
}

// A variable constant among the complete samples, or a perfect
// correlation: the message and a fresh selection.
TEST_F(Kovafact, StatisticsRefusedBackToTheSelection)
{
    std::vector<double> constant = columns(3, 12);
    constant[0] = -999;
    for (size_t i = 24; i < 36; ++i) constant[i] = i == 24 ? 6 : 5;
    std::vector<double> perfect = columns(3, 12);
    for (size_t i = 12; i < 24; ++i) perfect[i] = 2 * perfect[i - 12] + 1;
    int start = 0;
    for (const auto& [values, message] :
         {std::pair{constant, "\"標準偏差に０の変数があり解析できません\" OK exclamation"},
          std::pair{perfect, "\"相関行列の中に±１があり解析できません\" OK exclamation"}}) {
        SCOPED_TRACE(message);
        hand_over(++start, names(3), 12, "C:\\data\\odd", values);
        ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nanswer OK\nkey 1\nkey ESC\nanswer NO\n"), 0) << trace;
        EXPECT_TRUE(has(message)) << trace;
        EXPECT_NE(trace.find("使用する変数の確認", trace.find(message)), std::string::npos) << trace;
        EXPECT_TRUE(has(kRestart)) << trace;
    }
}

// Ten samples of three unrelated variables (R: set.seed(3);
// round(matrix(rnorm(30), 10) * 10 + 50, 1)): the matrix with the squared
// multiple correlations on its diagonal has the eigenvalues 0.740, -0.148,
// -0.174, so two factors cannot be extracted.
const std::vector<double> kUnrelated = {40.4, 47.1, 52.6, 38.5, 52.0, 50.3, 50.9, 61.2, 37.8, 62.7,
                                        42.6, 38.7, 42.8, 52.5, 51.5, 46.9, 40.5, 43.5, 62.2, 52.0,
                                        44.2, 40.6, 48.0, 33.3, 45.2, 42.6, 61.6, 60.1, 49.3, 38.6};

TEST_F(Kovafact, NegativeEigenvalueOffersThePrincipalComponents)
{
    struct Case {
        bool menu_code;
        const char* answer;
    };
    int start = 0;
    for (const Case& c : {Case{true, "key y\n"}, Case{false, "key y\n"}, Case{true, "key n\nanswer NO\n"}}) {
        SCOPED_TRACE(std::string(c.answer) + (c.menu_code ? " with kova.kvb" : ""));
        std::filesystem::remove(home / "kova.kvb");
        if (c.menu_code) put("kova.kvb", " 13 \r\n");
        hand_over(++start, names(3), 10, "C:\\data\\unrelated", kUnrelated);
        ASSERT_EQ(run(std::string("key ENTER\nkey A\nkey ESC\nline 2\nanswer OK\n") + c.answer), 0) << trace;
        EXPECT_TRUE(before("\"データに異常があり、以後の解析を続けることができません\" OK exclamation",
                           "≫ 主成分分析法で解析を行ないますか ?"))
            << trace;
        const bool yes = c.answer[4] == 'y';
        EXPECT_EQ(has("chain kovacomp.exe"), yes) << trace;
        EXPECT_EQ(has(kRestart), !yes) << trace;
        if (yes) {
            EXPECT_FALSE(exists("kovatemp.tmp"));
            EXPECT_EQ(exists("kova.kvb"), c.menu_code);
            if (c.menu_code) EXPECT_EQ(work("kova.kvb"), " 12 \r\n");
        }
    }
}

// "y" to another number of factors: the separator and the count asked
// again without a second eigenvalue table; one factor closes at once; "y"
// to other variables: the selection again without a second header.
TEST_F(Kovafact, ClosingQuestionsRepeatTheExtractionOrTheSelection)
{
    hand_over_two_factors();
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nline 2\nkey n\nkey n\nkey y\nline 1\nkey n\nkey y\n"
                  "key A\nkey ESC\nline 0\nkey n\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    const std::vector<std::string> text = result_lines();
    EXPECT_EQ(std::count(text.begin(), text.end(), "Factor analysis"), 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), "対角要素にSMC(Squared Multiple Correlation)と相関係数行列を用いた時の固有値の算出"), 2);
    EXPECT_TRUE(contains_block(text, {"", std::string(20, ' ') + std::string(40, '-'), "", "",
                                      std::string(20, ' ') + "抽出する因子数 ＝  1 "}));
    EXPECT_EQ(std::count(text.begin(), text.end(), std::string(20, ' ') + "抽出する因子数 ＝  2 "), 2);
    EXPECT_EQ(count("X-Y 軸上に因子負荷量"), 2u) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// A write failure: the message and the end through the result viewer,
// no file left; Cancel closes the analysis normally.
TEST_F(Kovafact, ScoresFileFailedOrCancelled)
{
    const std::string run_to_dialog = "key 2\nkey ENTER\nkey A\nkey ESC\nline 2\nkey n\nkey n\n";
    hand_over(1, kSevenNames, 40, "C:\\data\\study", two_factor_values());
    ASSERT_EQ(run(run_to_dialog + "file nowhere/scores\nanswer OK\n"), 0) << trace;
    EXPECT_TRUE(before("\"データファイルの保存に失敗しました\" OK stop", "chain kovaprin.exe")) << trace;
    EXPECT_FALSE(has("抽出因子数を変えて行いますか")) << trace;
    EXPECT_FALSE(exists("nowhere"));
    hand_over(2, kSevenNames, 40, "C:\\data\\study", two_factor_values());
    ASSERT_EQ(run(run_to_dialog + "file-cancel\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("データファイルの保存に失敗しました")) << trace;
    EXPECT_TRUE(has("≫ 抽出因子数を変えて行いますか ?")) << trace;
}

}  // namespace
