// kovanmlf's table of fitted values, and the fit that cannot be made: the
// offer of the discriminant program and the hand-over to it.
#include "kovanmlf_fixture.h"

using namespace kovanmlf_test;

namespace {

const std::string kOffer = "。判別分析法で解析を行ないますか\"";

// Rows first..last of every variable of R's infert.
std::vector<double> infert_rows(int first, int last)
{
    std::vector<double> out;
    for (size_t v = 0; v < kInfertNames.size(); ++v)
        for (int i = first; i <= last; ++i) out.push_back(kInfert[v * 248 + static_cast<size_t>(i - 1)]);
    return out;
}

TEST_F(Kovanmlf, TableOfFittedValues)
{
    // infert[50:118, ]: 34 cases and 35 controls, the print option on; 69
    // samples: no decile check.
    hand_over(1, kInfertNames, 69, "/d/part", infert_rows(50, 118));
    ASSERT_EQ(run("key 3\nkey ENTER\nkey BS\nkey 4\nkey ENTER\nkey 1\nkey DOWN\nkey DOWN\nkey 1\nkey DOWN\nkey DOWN\n"
                  "key 1\nkey ESC\nkey n\n"),
              0)
        << trace;
    const std::string rule(10 * 4 + 13, '-');
    // R: m <- glm(case ~ age + induced + spontaneous, binomial, infert[50:118, ],
    //             control = glm.control(epsilon = 1e-14));
    // predict(m) and fitted(m): row 84 (the first control) -0.04211414,
    // 0.48947302 with 26, 2, 0; row 85 -2.82154353, 0.05617105 with 42, 0, 0;
    // row 50 (the first case) 1.30079184, 0.78596822 with 38, 0, 2; row 51
    // 3.31185157, 0.96483316 with 24, 1, 2.
    EXPECT_TRUE(result_has({"  多重ロジステック回帰分析による推定値および確率", "", "  第１群", rule,
                            " No.   Y value  P value         1         3         5", rule,
                            "   1   -0.0421  0.48947        26         2         0",
                            "   2   -2.8215  0.05617        42         0         0"}))
        << trace;
    EXPECT_TRUE(result_has({"  第２群", rule, " No.   Y value  P value         1         3         5", rule,
                            "   1    1.3008  0.78597        38         0         2",
                            "   2    3.3119  0.96483        24         1         2"}))
        << trace;
    // 35 controls numbered from 1; the cases again from 1 (34).
    EXPECT_EQ(result_count("  35 "), 1u);
    EXPECT_EQ(result_count("  34 "), 2u);
    EXPECT_TRUE(result_has({rule, "  Y valueは算出推定値、P valueはP=1/(1+exp(-Y))で算出された推定確率", ""})) << trace;
    EXPECT_EQ(result_count("  10分位法"), 0u);
}

TEST_F(Kovanmlf, TableOfTenVariablesAndNoneOfEleven)
{
    // 60 samples, a 0/1 class and 11 variables: all chosen with "A", the
    // fitted values are not listed; 10 of them (the first unmarked), the
    // table has rules of 10 x 11 + 13 = 123 "-".
    std::vector<double> data;
    for (int i = 1; i <= 60; ++i) data.push_back(i % 2);
    for (int v = 1; v <= 11; ++v)
        for (int i = 1; i <= 60; ++i) data.push_back(static_cast<double>((i * i * (v + 3) + 7 * v * i + v) % 41));
    std::vector<std::string> names{"g"};
    for (int v = 1; v <= 11; ++v) names.push_back("x" + std::to_string(v));
    hand_over(1, names, 60, "/d/wide", data);
    ASSERT_EQ(run("key 3\nkey ENTER\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_EQ(result_count("    Y ="), 1u) << trace;
    EXPECT_EQ(result_count("  多重ロジステック回帰分析"), 0u);
    hand_over(2, names, 60, "/d/wide", data);
    ASSERT_EQ(run("key 3\nkey ENTER\nkey ENTER\nkey A\nkey DOWN\nkey 0\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_EQ(result_count("  多重ロジステック回帰分析"), 1u);
    EXPECT_EQ(result_count(std::string(123, '-')), 6u);
    EXPECT_EQ(result_count(std::string(124, '-')), 0u);
}

// 20 samples whose variable 2 separates the groups completely.
std::vector<double> separated()
{
    std::vector<double> data;
    for (int i = 1; i <= 20; ++i) data.push_back(i > 10 ? 1 : 0);
    for (int i = 1; i <= 20; ++i) data.push_back(i);
    for (int i = 1; i <= 20; ++i) data.push_back((i * 7) % 11);
    return data;
}

const std::string kSeparatedRun = "key ENTER\nkey ENTER\nkey DOWN\nkey 1\nkey ESC\n";

TEST_F(Kovanmlf, NoConvergenceHandsOverToTheDiscriminantProgram)
{
    // kova.kvb left by the menu: replaced by " 14 ".
    put("kova.kvb", " 22 \r\n");
    hand_over(1, {"g", "x", "z"}, 20, "/d/sep", separated());
    ASSERT_EQ(run(kSeparatedRun + "answer YES\n"), 0) << trace;
    EXPECT_TRUE(has("\"２群が変数の値で完全に分離されるためロジスティックモデルを計算できません" + kOffer)) << trace;
    EXPECT_TRUE(has("chain kovadisc.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_EQ(work("kova.kvb"), " 14 \r\n");
    // Started without the menu: kovanmlf wrote its own code first, as the
    // menu would have, and the hand-over replaces it.
    std::remove((home / "kova.kvb").c_str());
    hand_over(2, {"g", "x", "z"}, 20, "/d/sep", separated());
    ASSERT_EQ(run(kSeparatedRun + "answer YES\n"), 0) << trace;
    EXPECT_TRUE(has("chain kovadisc.exe")) << trace;
    EXPECT_EQ(work("kova.kvb"), " 14 \r\n");
}

TEST_F(Kovanmlf, NoConvergenceDeclined)
{
    // No: the restart question; the result text keeps the message's reason.
    hand_over(1, {"g", "x", "z"}, 20, "/d/sep", separated());
    ASSERT_EQ(run(kSeparatedRun + "answer NO\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before(kOffer, "\"このプログラムを最初から行いますか\"")) << trace;
    EXPECT_FALSE(has("chain kovadisc.exe")) << trace;
    EXPECT_TRUE(result_has({"    ２群が変数の値で完全に分離されるためロジスティックモデルを計算できません"})) << trace;
    EXPECT_EQ(result_count("[ Newton-Raphson"), 0u);
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

}  // namespace
