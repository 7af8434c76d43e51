// kovarocc: one test before and after adjustment for covariates.
#include "kovarocc_fixture.h"

using namespace kovarocc_test;

namespace {

// 20 samples, 8 diseased; the covariate and twice it.
const std::vector<double> kFlag = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
const std::vector<double> kTest = {5, 3, 6, 4, 7, 5, 6, 4, 8, 5, 6, 7, 7, 9, 6, 8, 5, 9, 7, 8};
const std::vector<double> kAge = {30, 35, 40, 45, 50, 55, 60, 65, 33, 47, 52, 58, 41, 49, 56, 62, 38, 44, 66, 70};

std::vector<double> twice(const std::vector<double>& v)
{
    std::vector<double> w;
    for (double x : v) w.push_back(2 * x);
    return w;
}

// Disease 1, "y", option 2 (two steps down from option 3), the marks, test 2.
std::string adjust(const std::string& marks) { return "key ENTER\nkey y\nkey DOWN\nkey DOWN\nkey ENTER\n" + marks + "key ESC\n"; }

TEST_F(Kovarocc, AdjustedForOneCovariate)
{
    hand_over_columns({"disease", "test", "age", "age2"}, {kFlag, kTest, kAge, twice(kAge)});
    ASSERT_EQ(run(adjust("key DOWN\nkey DOWN\nkey 1\n") + "key ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    // The disease variable is listed by what it is.
    EXPECT_TRUE(has("02| ﾍﾝｽｳ    1  未使用   確定診断変数のため使用禁止")) << trace;
    // R: s <- summary(lm(test ~ age + flag)); s$fstatistic = 4.0024 on 2 and 17;
    // pf(4.0024, 2, 17, lower.tail = FALSE) = 0.03764 (upper tail alone);
    // coef(s)["age", ] = 0.011748804, Pr(>|t|) 0.69925.
    const std::string all = work("kovatemp.tmp");
    EXPECT_NE(all.find(sjis_lines({"◇ 補正用回帰モデルの有意性   Ｆ =  4.002 ( df1 = 2 , df2 = 17 )     P=0.0376", "",
                                   "          β(  3) =     0.011749  P=0.6992    age", ""})),
              std::string::npos)
        << all;
    // The adjusted values test - b (age - mean(age)) rounded half up to one
    // decimal (integer tests); R: the largest Yates chi-square of the
    // adjusted curve at 7.1 (TP 5 of 8, FP 1 of 12), of the unadjusted one
    // at 7 (6 of 8, 3 of 12).
    EXPECT_TRUE(has("19|     判別率が最大となる値(1) ≧ 7.1          (感度 0.625  特異度 0.917)")) << trace;
    EXPECT_TRUE(has("20|     判別率が最大となる値(2) ≧ 7            (感度 0.750  特異度 0.750)")) << trace;
    EXPECT_TRUE(has("text c0: 500,91 \"補正後データ\"")) << trace;
    EXPECT_TRUE(has("text c7: 500,151 \"補正前データ\"")) << trace;
    EXPECT_FALSE(has("line c0 dashdotdot1: 100,250-300,50")) << trace;
    // The report names the two curves by the adjustment.
    for (const char* line : {"   病気(-)群と病気(+)群の比較(補正後)    【 test 】", "▼ 病気(-)群と病気(+)群の比較(補正前)    【 test 】",
                             "☆ 感度と特異度の解析結果    【 test <補正後> 】", "★ 感度と特異度の解析結果    【 test <補正前> 】",
                             "● 補正後と補正前のＲＯＣ曲線から算出された面積の比較"})
        EXPECT_NE(all.find(sjis_line(line)), std::string::npos) << line;
}

// A covariate that explains nothing at all: the groups' test means are
// equal and, within each group, the covariate is uncorrelated with the
// test, so the model's F is exactly 0 (R: summary(lm(test ~ age + flag))
// gives F 0 on 2 and 17, P 1), and the report goes on.
TEST_F(Kovarocc, ACovariateThatExplainsNothingHasAnFOfZero)
{
    const std::vector<double> test = {4, 6, 4, 6, 4, 6, 4, 6, 4, 6, 4, 6, 3, 7, 3, 7, 3, 7, 3, 7};
    const std::vector<double> age = {30, 30, 40, 40, 30, 30, 40, 40, 30, 30, 40, 40, 50, 50, 60, 60, 50, 50, 60, 60};
    hand_over_columns({"disease", "test", "age"}, {kFlag, test, age});
    ASSERT_EQ(run(adjust("key DOWN\nkey DOWN\nkey 1\n") + "key ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line("◇ 補正用回帰モデルの有意性   Ｆ =  0.000 ( df1 = 2 , df2 = 17 )     P=1.0000")),
              std::string::npos)
        << work("kovatemp.tmp");
}

TEST_F(Kovarocc, BothCurvesFlippedOrNeither)
{
    // 20 - test is low in the diseased. Both curves keep one direction: "n"
    // leaves both as they are, "y" flips both. R, as above with 20 - test:
    // the adjusted curve's largest chi-square at 13 (TP 3 of 8, FP 11 of 12),
    // the unadjusted one's at 14 (2 of 8, 9 of 12). The specificity 1 - 11/12
    // (0.0833333 in R) keeps three significant digits on the screen too.
    std::vector<double> low;
    for (double v : kTest) low.push_back(20 - v);
    struct Case {
        const char* answer;
        const char* row19;
        const char* row20;
    } cases[] = {{"n", "19|     判別率が最大となる値(1) ≧ 13           (感度 0.375  特異度 0.0833)",
                  "20|     判別率が最大となる値(2) ≧ 14           (感度 0.250  特異度 0.250)"},
                 {"y", "19|     判別率が最大となる値(1) ≦ 13           (感度 0.625  特異度 0.917)",
                  "20|     判別率が最大となる値(2) ≦ 14           (感度 0.750  特異度 0.750)"}};
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        hand_over_columns({"disease", "test", "age"}, {kFlag, low, kAge}, {}, ++start);
        ASSERT_EQ(run(adjust("key DOWN\nkey DOWN\nkey 1\n") + "key ENTER\nkey " + c.answer + "\nkey n\nkey n\nkey n\n"), 0) << trace;
        EXPECT_EQ(count("逆相関につき"), 1u) << trace;
        EXPECT_TRUE(has(c.row19)) << trace;
        EXPECT_TRUE(has(c.row20)) << trace;
    }
}

// An adjustment that cannot be fitted says why before the restart
// question, and nothing is written: covariates that are multiples of each
// other, or a covariate constant over the complete samples (it varies only
// in a sample without a test value), are named; a test that the covariate
// and the disease flag give exactly (test = age / 10 + 2 flag) leaves no
// residual.
TEST_F(Kovarocc, AdjustmentsThatCannotBeFittedSayWhy)
{
    std::vector<double> test = kTest, flat(kAge.size(), 40.0), exact;
    test.back() = -999;
    flat.back() = 99;
    for (size_t i = 0; i < kAge.size(); ++i) exact.push_back(kAge[i] / 10 + 2 * kFlag[i]);
    const struct {
        const char* name;
        std::vector<std::vector<double>> columns;
        std::string marks;
        std::string reason;
    } cases[] = {
        {"multiples", {kFlag, kTest, kAge, twice(kAge)}, "key DOWN\nkey DOWN\nkey 1\nkey DOWN\nkey 1\n",
         "共変量と確定診断変数が一次従属（線形従属）のため検査値を補正できません：X(3) age、X(4) age2"},
        {"constant over the complete samples", {kFlag, test, flat}, "key DOWN\nkey DOWN\nkey 1\n",
         "共変量と確定診断変数が一次従属（線形従属）のため検査値を補正できません：X(3) age"},
        {"exact", {kFlag, exact, kAge}, "key DOWN\nkey DOWN\nkey 1\n",
         "残差がありません（完全に当てはまります）：検査値を補正できません"},
    };
    int start = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> names{"disease", "test", "age", "age2"};
        names.resize(c.columns.size());
        hand_over_columns(names, c.columns, "/d/roc", ++start);
        EXPECT_EQ(run(adjust(c.marks) + "key ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
        EXPECT_TRUE(before("\"" + c.reason + "\"", "このプログラムを最初から実行しますか")) << trace;
        EXPECT_FALSE(has("システムエラー")) << trace;
        EXPECT_EQ(work("kovatemp.tmp").find(sjis_line("◇").substr(0, 2)), std::string::npos);
    }
}

TEST_F(Kovarocc, TooFewCompleteSamplesForTheAdjustment)
{
    // Three complete samples for two regressors leave no residual degree of
    // freedom: the box says how many there are and are needed, then the
    // restart question.
    std::vector<double> age(kAge.size(), -999);
    age[0] = 30;
    age[12] = 41;
    age[13] = 49;
    hand_over_columns({"disease", "test", "age"}, {kFlag, kTest, age});
    EXPECT_EQ(run(adjust("key DOWN\nkey DOWN\nkey 1\n") + "key ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("欠損値のない例が 3 例のため解析を続けることができません（4例以上必要です）",
                       "このプログラムを最初から実行しますか"))
        << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
}

TEST_F(Kovarocc, NoCovariateMarkedIsOneTest)
{
    hand_over_columns({"disease", "test", "age", "age2"}, {kFlag, kTest, kAge, twice(kAge)});
    ASSERT_EQ(run(adjust("") + "key ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("01|    スクリーニング検査データの変数番号を指定して下さい")) << trace;
    EXPECT_TRUE(has("19|     判別率が最大となる値(1) ≧ 7            (感度 0.750  特異度 0.750)")) << trace;
    EXPECT_FALSE(has("判別率が最大となる値(2)")) << trace;
    EXPECT_TRUE(has("line c0 dashdotdot1: 100,250-300,50")) << trace;
}

}  // namespace
