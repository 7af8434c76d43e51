// kovacomp's refusals of a data set or of a choice, and the second
// analysis of the same data set with other variables.
#include "kovacomp_fixture.h"

using namespace kovacomp_test;

namespace {

// n columns of `samples` whole numbers, no two proportional.
std::vector<double> columns(int n, int samples)
{
    std::vector<double> values;
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= samples; ++i) values.push_back((i * i * (j + 3)) % (11 + 2 * j) + i % (j + 1));
    return values;
}

std::vector<std::string> names(int n)
{
    std::vector<std::string> out;
    for (int j = 1; j <= n; ++j) out.push_back("x" + std::to_string(j));
    return out;
}

// x = 1:20 * 1000 and y = x with y[5] + d: cor(x, y) is 0.9999909889 for
// d = 115 and 0.9999898573 for d = 122; z a third variable.
std::vector<double> near_perfect(int d)
{
    std::vector<double> values;
    for (int i = 1; i <= 20; ++i) values.push_back(i * 1000);
    for (int i = 1; i <= 20; ++i) values.push_back(i * 1000 + (i == 5 ? d : 0));
    for (int i = 1; i <= 20; ++i) values.push_back((i * i) % 7 + i);
    return values;
}

struct Refusal {
    const char* name;
    int variables, samples;
    std::vector<double> values;
    const char* script;
    const char* message;  // the message box before the restart question; "" none
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class Refused : public Kovacomp, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refused, RestartQuestion)
{
    const Refusal& r = GetParam();
    hand_over(1, names(r.variables), r.samples, "C:\\data\\small", r.values);
    ASSERT_EQ(run(std::string("key ENTER\n") + r.script + (r.message[0] ? "answer OK\n" : "") + "answer NO\n"), 0)
        << trace;
    if (r.message[0] == '\0') {
        EXPECT_EQ(count("msgbox"), 1u) << trace;
    } else {
        EXPECT_TRUE(before(r.message, "このプログラムを最初から行いますか")) << trace;
    }
    EXPECT_TRUE(has("\"このプログラムを最初から行いますか\" YES/NO stop -> NO")) << trace;
    EXPECT_FALSE(has("固有値")) << trace;
}

std::vector<double> with_missing(std::vector<double> v, std::initializer_list<size_t> at)
{
    for (size_t i : at) v[i] = -999;
    return v;
}

// x3 varies only in sample 1, which x1 misses.
std::vector<double> constant_after_deletion()
{
    std::vector<double> v = with_missing(columns(3, 12), {0});
    for (size_t i = 24; i < 36; ++i) v[i] = i == 24 ? 6 : 5;
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Kovacomp, Refused,
    ::testing::Values(Refusal{"TwoVariables", 2, 12, columns(2, 12), "",
                              "\"変数が3個未満のため解析を続けることができません\" OK stop"},
                      Refusal{"NineSamples", 3, 9, columns(3, 9), "",
                              "\"サンプル数が10個未満のため解析を続けることができません\" OK stop"},
                      Refusal{"TwoChosen", 3, 12, columns(3, 12), "key 1\nkey DOWN\nkey 1\nkey ESC\n", ""},
                      // Samples 2, 6 and 9 miss a chosen value: 9 left.
                      Refusal{"NineLeft", 3, 12, with_missing(columns(3, 12), {1, 5, 12 + 8}), "key A\nkey ESC\n",
                              "\"サンプル数が10個未満のため解析を続けることができません\" OK stop"},
                      Refusal{"ConstantAfterDeletion", 3, 12, constant_after_deletion(), "key A\nkey ESC\n",
                              "\"標準偏差に０の変数があり解析できません：X(3) x3\" OK question"},
                      Refusal{"PerfectCorrelation", 3, 20, near_perfect(115), "key A\nkey ESC\n",
                              "\"相関行列の中に±１があり解析できません：X(1) x1 と X(2) x2\" OK question"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A correlation of 0.99999 and below is analysed.
TEST_F(Kovacomp, NearlyPerfectCorrelationPasses)
{
    hand_over(1, names(3), 20, "C:\\data\\near", near_perfect(122));
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("相関行列の中に±１があり解析できません")) << trace;
    // cor(x, y) = 0.9999898573, printed as 1.000 with its mark
    EXPECT_NE(work("kovatemp.tmp").find("   2     1.000\\\\     1.000\\\\"), std::string::npos);
}

// With 12 samples, 11 chosen variables are too many: the message and a
// fresh selection (nothing chosen); 10 are analysed.
TEST_F(Kovacomp, TooManyVariablesForTheSamples)
{
    hand_over(1, names(11), 12, "C:\\data\\wide", columns(11, 12));
    std::string down;
    for (int i = 0; i < 10; ++i) down += "key DOWN\n";
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nanswer OK\nkey A\n" + down + "key 0\nkey ESC\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"サンプル数に比べ変数が多すぎます\" OK question")) << trace;
    EXPECT_NE(trace.find("02| ﾍﾝｽｳ    1  未使用   x1", trace.find("サンプル数に比べ変数が多すぎます")), std::string::npos)
        << trace;
    const std::string text = work("kovatemp.tmp");
    EXPECT_NE(text.find(kova::to_sjis("  10             ")), std::string::npos);
    EXPECT_EQ(text.find(kova::to_sjis("  11             ")), std::string::npos);
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

const std::vector<double> kClinic = {
    44, 28, 52, 75, 48, 73, 65, 51, 30, 43, 67, 69, 45, 37, 32, 41, 25, 34, 64, 71, 44, 65, 45, 44, 61, 46, 54, 57, 72, 64,
    120, 80, 143, 135, 121, 137, -999, 95, 99, 151, 155, 142, 94, 118, 115, 102, 74, 93, 129, 142, 92, 151, 115, 80, 125, 103, 133, 150, 178, 140,
    71, 59, 77, 92, 73, 88, 83, 76, 68, 85, 88, -999, 75, 85, 78, 76, 61, 73, 71, 91, 68, 84, 77, 75, 73, 82, 77, 80, 102, 98,
    19, 15, 19, 21, 23, 20, 21, 21, 22, 21, 19, 20, 24, 21, 18, 14, 15, 23, 22, 21, 14, 15, 17, 20, 26, 13, 24, 22, 21, 20};

// A second analysis with other variables: no second header, the data as
// loaded (sample 7, dropped for var 2 before, is back; sample 12 goes).
// Names that all hold "var" are not printed and the dash lines are short.
TEST_F(Kovacomp, SecondAnalysisWithOtherVariables)
{
    hand_over(1, {"var1", "var2", "var3", "var4"}, 30, "C:\\data\\clinic", kClinic);
    ASSERT_EQ(run("key ENTER\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\nkey y\n"
                  "key 1\nkey DOWN\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    const std::vector<std::string> text = result_lines();
    EXPECT_EQ(std::count(text.begin(), text.end(), "Principal Component Analysis"), 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), "               サンプル数 = 29 "), 2);
    const std::string dashes(64, '-');
    // X <- cbind(x1, x3, x4)[-12, ]: colMeans(X), apply(X, 2, sd)
    EXPECT_TRUE(contains_block(text, {dashes, "変  数           平均値      標準偏差     (最小値  -  最大値) ", dashes,
                                        "   1             50.931        14.567          25         75",
                                        "   3             78.828         9.914          59        102",
                                        "   4             19.690         3.350          13         26", dashes,
                                        "               サンプル数 = 29 "}));
    // lam <- eigen(cor(X))$values: 1.8604844 0.8817510; lam/3*100; the
    // equality tests: 23.00028 df 5, 100*pchisq(., 5, lower = FALSE) =
    // 0.03375; 9.337584 df 2, 0.9384
    EXPECT_TRUE(contains_block(text, {"   1     1.860   62.016    62.016     23.000      5   P=0.0003",
                                      "   2     0.882   29.392    91.408      9.338      2   P=0.0094"}));
}

}  // namespace
