// kovacomp on a typed correlation matrix: the report, the sizes refused,
// the matrix check and the loadings question.
#include "kovacomp_fixture.h"

using namespace kovacomp_test;

namespace {

// R <- matrix(c(1, .5, .4, .5, 1, .3, .4, .3, 1), 3)
const std::vector<double> kMatrix = {1, .5, .4, .5, 1, .3, .4, .3, 1};

const std::string kTyped = "key 1\nkey ENTER\nline 3\nline 50\nkey ENTER\n";

TEST_F(Kovacomp, TypedMatrix)
{
    type_matrix(1, kMatrix);
    ASSERT_EQ(run(kTyped + "key n\n"), 0) << trace;
    EXPECT_EQ(got("kovarulo", 1), " 3 \r\n 3 \r\n1\r\n");
    const std::vector<std::string> text = result_lines();
    const std::vector<std::string> head = {
        "KOVA V9.6  26/02/03  09:05:07",
        "Principal Component Analysis",
        "",
        "                    相関係数からの入力                    Number of samples =  50 ",
        "",
        " ( Correlation Matrix )  -----------  * P<0.05    ** P<0.01    \\\\ P<0.001",
        "          1           2           3     ",
        // t <- r*sqrt(48/(1-r^2)); 2*pt(-t, 48)*100: .5 0.0218, .4 0.400, .3 3.43
        "   1     1.000\\\\",
        "   2     0.500\\\\     1.000\\\\",
        "   3     0.400**     0.300*      1.000\\\\",
        "",
        "主成分  固有値  寄与率% 累積寄与率%     χ2値  自由度  有意性",
        // e <- eigen(R); e$values, e$values/3*100, cumsum(e$values)/3*100;
        // chi-square of equal remaining eigenvalues as the equality test
        // computes it: i = 1: 22.81293 df 5, pchisq(., 5, lower = FALSE) =
        // 0.0003665; i = 2: 1.792616 df 2, 0.4080735
        "   1     1.806   60.186    60.186     22.813      5   P=0.0004",
        "   2     0.712   23.748    83.934      1.793      2   P=0.4081",
        "   3     0.482   16.066   100.000",
        "",
        " [  固有ベクトル  ]",
        "",
        "変数      Ｖｅｃｔｏｒ",
    };
    ASSERT_GE(text.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(text.begin(), text.begin() + static_cast<long>(head.size())), head);
    // e$vectors and e$vectors %*% diag(sqrt(e$values)), up to the sign of a column
    EXPECT_TRUE(same_up_to_column_signs(block_after(text, "変数      Ｖｅｃｔｏｒ", 3, 1),
                                        {"1 0.622 -0.170 0.765", "2 0.581 -0.554 -0.596",
                                         "3 0.525 0.815 -0.245"}));
    EXPECT_TRUE(same_up_to_column_signs(block_after(text, "変数       主  成  分", 3, 1),
                                        {"1 0.835 -0.144 0.531", "2 0.781 -0.468 -0.414",
                                         "3 0.706 0.688 -0.170"}));
    EXPECT_TRUE(text.back() == "" && text[text.size() - 2] == "       寄与率は全ての変数が 1.000 です");
    // The summary: percentages with two decimals, every test with its P text.
    EXPECT_TRUE(has("|     1     1.806    60.19     60.19     22.813        5  P=0.0004\n")) << trace;
    EXPECT_TRUE(has("|     2     0.712    23.75     83.93      1.793        2  P=0.4081\n")) << trace;
    EXPECT_TRUE(has("|     3     0.482    16.07    100.00\n")) << trace;
    // "n" to the loadings ends the program: no scores, no new analysis.
    EXPECT_FALSE(has("主成分得点を二次平面にプロットしますか")) << trace;
    EXPECT_FALSE(has("使用する変数を変えて解析しますか")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// The component numbers of the loadings: 0 and 4 (three components) are
// asked again, and so is a Y equal to X.
TEST_F(Kovacomp, LoadingAxesAskedAgain)
{
    type_matrix(1, kMatrix);
    ASSERT_EQ(run(kTyped + "key y\nline 0\nline 4\nline 2\nline 2\nline 3\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(count("< line "), 7u) << trace;
    EXPECT_TRUE(has("20|          X-軸  ---------  主成分 # 2")) << trace;
    // The Y prompt comes twice: the 2 equal to X is erased.
    EXPECT_EQ(count("21|          Y-軸  ---------  主成分 #\n"), 2u) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Typed sizes: fewer than 3 variables or fewer than 5 samples bring the
// main screen back without the matrix entry program; the counts are
// rounded down.
struct Sizes {
    const char* variables;
    const char* samples;
    const char* task;  // what the matrix entry program is given; "" none
};

void PrintTo(const Sizes& s, std::ostream* os) { *os << s.variables << " variables, " << s.samples << " samples"; }

class TypedSizes : public Kovacomp, public ::testing::WithParamInterface<Sizes> {};

TEST_P(TypedSizes, RoundedDownAndBounded)
{
    const Sizes s = GetParam();
    std::string script = std::string("key 1\nkey ENTER\nline ") + s.variables + "\n";
    if (s.samples[0] != '\0') script += std::string("line ") + s.samples + "\n";
    // The matrix entry program keeps a short file: the restart question.
    type_matrix(1, {1});
    script += s.task[0] == '\0' ? "click BUTTON1\n" : "key ENTER\nanswer NO\n";
    ASSERT_EQ(run(script), 0) << trace;
    if (s.task[0] == '\0') {
        EXPECT_FALSE(has("kovarulo")) << trace;
        EXPECT_EQ(count("control RADIO2 radio \"Keyboard　（相関行列）\" on\n"), 1u) << trace;
        EXPECT_TRUE(has("chain kova.exe")) << trace;
    } else {
        EXPECT_EQ(got("kovarulo", 1), s.task);
    }
}

INSTANTIATE_TEST_SUITE_P(Kovacomp, TypedSizes,
                         ::testing::Values(Sizes{"2", "", ""}, Sizes{"2.9", "", ""}, Sizes{"3", "4", ""},
                                           Sizes{"3", "4.9", ""}, Sizes{"3", "5", " 3 \r\n 3 \r\n1\r\n"},
                                           Sizes{"4.9", "50", " 4 \r\n 4 \r\n1\r\n"}),
                         [](const ::testing::TestParamInfo<Sizes>& info) { return "Case" + std::to_string(info.index); });

// Given up: a matrix with one pair holding a value, a faulty matrix not
// typed again, a result file shorter than the matrix: the restart
// question, nothing analysed.
class EntryGivenUp : public Kovacomp, public ::testing::WithParamInterface<int> {};

TEST_P(EntryGivenUp, RestartQuestion)
{
    std::vector<double> m = kMatrix;
    if (GetParam() == 0) m = {1, .5, 0, .5, 1, 0, 0, 0, 1};
    if (GetParam() == 1) m[2] = 0.5;  // A(3, 1) = .5, A(1, 3) = .4
    if (GetParam() == 2) m.resize(8);
    type_matrix(1, m);
    ASSERT_EQ(run(kTyped + std::string(GetParam() == 1 ? "key n\n" : "") + "answer NO\n"), 0) << trace;
    if (GetParam() == 1) {
        EXPECT_TRUE(has("  A( 3 , 1 ) と A( 1 , 3 ) が異なっています")) << trace;
    }
    EXPECT_TRUE(has("\"このプログラムを最初から行いますか\" YES/NO stop -> NO")) << trace;
    EXPECT_FALSE(has("固有値")) << trace;
    EXPECT_FALSE(exists("kovatemp.dat"));
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

INSTANTIATE_TEST_SUITE_P(OnePairFaultyShort, EntryGivenUp, ::testing::Values(0, 1, 2));

// Two pairs holding a value are enough; a faulty matrix typed again is
// checked anew, and an off-diagonal 1 is reported.
TEST_F(Kovacomp, MatrixTypedAgain)
{
    std::vector<double> faulty = kMatrix;
    faulty[1] = 1;  // A(2, 1) = 1, A(1, 2) = .5
    type_matrix(1, faulty);
    type_matrix(2, {1, .5, 0, .5, 1, .3, 0, .3, 1});
    ASSERT_EQ(run(kTyped + "key y\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("  A( 2 , 1 ) と A( 1 , 2 ) が異なっています")) << trace;
    EXPECT_TRUE(has("  A( 2 , 1 ) あるいは A( 1 , 2 )が１以上です")) << trace;
    EXPECT_EQ(got("kovarulo", 2), " 3 \r\n 3 \r\n1\r\n");
    // eigen(matrix(c(1,.5,0,.5,1,.3,0,.3,1),3))$values[1] = 1.583095
    EXPECT_TRUE(has("|     1     1.583")) << trace;
}

}  // namespace
