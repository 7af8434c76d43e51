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
        if (c.message[0] != '\0') {
            EXPECT_TRUE(before(c.message, kRestart)) << trace;
        }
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
// correlation: the message, which names the variables, and a fresh
// selection.
TEST_F(Kovafact, StatisticsRefusedBackToTheSelection)
{
    std::vector<double> constant = columns(3, 12);
    constant[0] = -999;
    for (size_t i = 24; i < 36; ++i) constant[i] = i == 24 ? 6 : 5;
    std::vector<double> perfect = columns(3, 12);
    for (size_t i = 12; i < 24; ++i) perfect[i] = 2 * perfect[i - 12] + 1;
    int start = 0;
    for (const auto& [values, message] :
         {std::pair{constant, "\"標準偏差に０の変数があり解析できません：X(3) x3\" OK exclamation"},
          std::pair{perfect, "\"相関行列の中に±１があり解析できません：X(1) x1 と X(2) x2\" OK exclamation"}}) {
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
        // The result text says which eigenvalue: eigen() of the matrix with
        // the squared multiple correlations on its diagonal, -0.14847365.
        if (!yes) {
            const std::string text = kova::from_sjis(work("kovatemp.tmp"));
            EXPECT_NE(text.find("第2因子の固有値が負（-0.1485）のため、因子数2の解は求められません"), std::string::npos) << text;
        }
        EXPECT_EQ(has("chain kovacomp.exe"), yes) << trace;
        EXPECT_EQ(has(kRestart), !yes) << trace;
        if (yes) {
            // Started without the menu, kovafact wrote its own code first,
            // as the menu would have: the hand-over replaces it all the same.
            EXPECT_FALSE(exists("kovatemp.tmp"));
            EXPECT_EQ(work("kova.kvb"), " 12 \r\n");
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
    EXPECT_TRUE(before("\"データファイルの保存に失敗しました\nnowhere/scores.csv\n保存先のフォルダがありません\" OK stop",
                       "chain kovaprin.exe"))
        << trace;
    EXPECT_FALSE(has("抽出因子数を変えて行いますか")) << trace;
    EXPECT_FALSE(exists("nowhere"));
    hand_over(2, kSevenNames, 40, "C:\\data\\study", two_factor_values());
    ASSERT_EQ(run(run_to_dialog + "file-cancel\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("データファイルの保存に失敗しました")) << trace;
    EXPECT_TRUE(has("≫ 抽出因子数を変えて行いますか ?")) << trace;
}

// A communality above 1 in the unrotated table (R: the iteration of the
// first test on set.seed(22)'s data settles after 324 passes with
// h = 0.334 0.243 1.181 0.682 0.417 0.230): the message, the line, and the
// question of another number of factors without the rotation.
TEST_F(Kovafact, CommunalityAboveOneEndsBeforeTheRotation)
{
    const std::vector<double> values = {
        54.1, 69.9, 52.6, 56.6, 60.3, 52.3, 53.7, 40.2, 39.7, 43.6, 49, 50.5, 58.3, 48, 47.3, 43.1, 53.7, 61.2, 53, 33.3,
        34, 44.4, 35.4, 46.4, 43.4, 51.9, 52.6, 49.1, 49.6, 31, 52.7, 29.4, 45.2, 42.3, 25.4, 52.6, 56, 67.9, 42.6, 55.8,
        41.7, 65, 54, 38.4, 42.7, 57.8, 39.6, 56.8, 49.7, 48.8, 41, 44.2, 40, 46.5, 53.1, 47, 50.6, 69.5, 46.7, 51.4,
        57.2, 51, 46.6, 33.5, 53.8, 51, 51.5, 32.1, 51.7, 33.3, 48.4, 38.5, 58.3, 57.8, 42.2, 45.6, 51, 59.9, 33.4, 47.6,
        41.4, 62.8, 61, 55, 49.8, 65.1, 54.8, 46.8, 45.1, 50.6, 27.8, 54.1, 42.2, 51.2, 58, 47.2, 63, 66.5, 58.6, 40.9,
        47.7, 52.2, 33.5, 45.6, 49.9, 57.7, 42.2, 55.6, 41.5, 35.4, 49.5, 31, 54.1, 48.4, 42, 35.2, 48.1, 58, 49.7, 64.3,
        53.4, 39.7, 38.4, 58.5, 45.7, 63.1, 61.4, 51, 33.9, 54.2, 33, 46.3, 28.6, 62.8, 54.6, 53.7, 62, 54.2, 53, 47.4,
        46.3, 59.9, 51.3, 43.5, 35.5, 66.9, 42.8, 54.9, 50.8, 52.7, 49.3, 52, 47.2, 50.1, 48.1, 52, 42, 54.1, 51.3, 61.9,
        48, 60.4, 58.7, 58.5, 51.7, 82.2, 65.6, 49.3, 39.7, 67.1, 36.3, 52.4, 28.9, 47.8, 54.5, 55.9, 55.8, 43.5, 80.5,
        52.5, 54, 60.9, 42.1, 45.4, 52.8, 58.3, 52, 59.4, 41.5, 47.3, 58.3, 42.5, 43.5, 45.1, 62.4, 35.2, 39.7, 52.1,
        52.3, 54.4, 43.7, 60.6, 47.2, 58.8, 68.2, 68.8, 23.2, 57.3, 44.2, 55.6, 25.9, 57.3, 51.5, 56, 47.7, 54.6, 56.2,
        53, 45.7, 45.5, 47, 64.8, 58.9, 40.7, 40.9, 71.7, 46.2, 56.3, 47.8, 39.7, 55.1, 48.7, 40.7, 52.2, 45.3, 44.4, 53,
        49, 67.9, 60.2};
    hand_over(1, names(6), 40, "C:\\data\\heywood", values);
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nline 2\nanswer OK\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(before("\"共通性に異常があります\" OK exclamation", "≫ 抽出因子数を変えて行いますか ?")) << trace;
    const std::vector<std::string> text = result_lines();
    const auto row3 = std::find_if(text.begin(), text.end(), [](const std::string& l) {
        return l.starts_with("   3 ") && l.ends_with("    1.181");
    });
    EXPECT_NE(row3, text.end());
    EXPECT_TRUE(contains_block(text, {"", std::string(20, ' ') + "共通性に異常があります！！", ""}));
    EXPECT_EQ(std::find(text.begin(), text.end(), "[ Varimax回転後の因子負荷量 ]"), text.end());
    EXPECT_FALSE(has("X-Y 軸上に因子負荷量")) << trace;
}

// Two factors: the loading plot without axis questions, copied for the
// image viewer; the score plot with the correlation of the two scores.
TEST_F(Kovafact, LoadingPlotForTheViewerAndScorePlot)
{
    hand_over_two_factors();
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nline 2\nkey y\nkey p\nkey y\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("因子番号を入力して下さい")) << trace;
    EXPECT_EQ(count("≫ X-Y 軸上に因子負荷量(因子数 2個)を表わしますか ?"), 1u) << trace;
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "start pbrush.exe \"kovatemp.bmp\"")) << trace;
    // r <- round(V, 3) (the first test): 200 + floor(150 * r + 0.5) across,
    // 200 - floor(150 * r + 0.5) down, each column up to its sign
    const std::vector<std::string> dots = drawn_items("[kovafact] draw MAINFORM circle c0 solid1 r3 filled");
    ASSERT_GE(dots.size(), 6u) << trace;
    const std::vector<std::string> across[2] = {{"204", "190", "223", "328", "329", "310"},
                                                {"196", "210", "177", "72", "71", "90"}};
    const std::vector<std::string> down[2] = {{"85", "89", "98", "219", "183", "181"},
                                              {"315", "311", "302", "181", "217", "219"}};
    bool found = false;
    for (int sx = 0; sx < 2; ++sx)
        for (int sy = 0; sy < 2; ++sy) {
            std::vector<std::string> want;
            for (size_t i = 0; i < 6; ++i) want.push_back(across[sx][i] + "," + down[sy][i]);
            found = found || std::equal(want.begin(), want.end(), dots.begin());
        }
    EXPECT_TRUE(found) << trace;
    EXPECT_TRUE(has("\"第1因子と第2因子の因子負荷量\"")) << trace;
    // S <- scale(Y) %*% solve(R) %*% V; r <- cor(S[, 1], S[, 2]) = -0.009522039 (up to sign), df 37,
    // 2 * pt(-abs(r * sqrt(37 / (1 - r^2))), 37) = 0.954; r keeps three digits
    EXPECT_TRUE(has(" 因子得点    r =   0.00952   (df= 37 )    P>0.05")) << trace;
    EXPECT_FALSE(has("別の因子得点を二次平面にプロットしますか")) << trace;
    EXPECT_TRUE(has("≫ 抽出因子数を変えて行いますか ?")) << trace;
}

// Key 1 twice leaves the listing off; one click on CHECK2 turns the saving
// on.
TEST_F(Kovafact, OptionsToggleByKeyAndClick)
{
    hand_over_two_factors();
    ASSERT_EQ(run("key 1\nkey 1\nclick CHECK2\nkey ENTER\nkey A\nkey ESC\nline 2\nkey n\nkey n\nfile opts\nkey n\nkey n\n"), 0)
        << trace;
    EXPECT_TRUE(has("control CHECK1 check \"印刷可\" off")) << trace;
    EXPECT_TRUE(has("control CHECK2 check \"保存可\" on")) << trace;
    const std::vector<std::string> text = result_lines();
    EXPECT_EQ(std::find(text.begin(), text.end(), " [ 因子得点 ]"), text.end());
    EXPECT_EQ(work_lines("opts.csv").size(), 40u);
}

}  // namespace
