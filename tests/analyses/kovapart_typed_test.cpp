// kovapart on a typed correlation matrix: the result text byte for byte,
// the repeat with other confounders, the sizes refused, the matrix check.
#include "kovapart_fixture.h"

using namespace kovapart_test;

namespace {

// R <- matrix(c(1, .5, .4, .5, 1, .3, .4, .3, 1), 3)
const std::vector<double> kMatrix = {1, .5, .4, .5, 1, .3, .4, .3, 1};

// To the role screen with n 20 and v 3, roles row, column, confounder.
const std::string kTyped = "key 1\nkey ENTER\nline 20\nline 3\nkey ENTER\nkey 1\nkey DOWN\nkey 2\nkey DOWN\nkey 3\nkey ESC\n";

TEST_F(Kovapart, TypedMatrixOneConfounder)
{
    type_matrix(1, kMatrix);
    ASSERT_EQ(run(kTyped + "line 1\nkey y\nline 1\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(got("kovarulo", 1), " 3 \r\n 3 \r\n1\r\n");
    std::vector<std::string> partial = {
        "      交絡変数 : var 3",
        "",
        "● 偏相関係数    (自由度＝ 17 )",
        "",
        "               V001   ",
        // -solve(R)[1,2]/sqrt(solve(R)[1,1]*solve(R)[2,2]) = 0.4346
        "V002          0.435  ",
        "",
        "   偏相関係数の確率値（Ｐ）",
        "",
        "               V001   ",
        // 2*pt(-1.989813, 17) = 0.06294
        "V002          0.0629 ",
        "",
        "",
    };
    std::vector<std::string> expected = {
        "KOVA V9.6  26/02/03  09:05:07",
        "Partial correlation analysis",
        "",
        "∮ 使用する変数の一覧",
        "",
        "   横列の変数番号と変数名",
        "",
        "      V001     var 1",
        "",
        "   縦列の変数番号と変数名",
        "",
        "      V002     var 2",
        "",
        // t(0.05) for 18 df: F <- qf(.05, 1, 18, lower.tail = FALSE); sqrt(F/(F+18)) = 0.4438 < 0.5
        "● 単相関係数  [ * P<0.05   ** P<0.01   \\ P<0.001   \\\\ P<0.0001   (自由度＝ 18 ) ]",
        "",
        "               V001   ",
        "V002          0.500* ",
        "",
        // One cell: the criteria block is its heading and its closing empty lines.
        "    ○ 多重比較(Multiple comparison)の場合の相関係数",
        "",
        "",
    };
    expected.insert(expected.end(), partial.begin(), partial.end());
    expected.insert(expected.end(), partial.begin(), partial.end());
    EXPECT_EQ(work("kovatemp.tmp"), lines(expected));
    // The summary: the simple table with its mark, the partial one without.
    EXPECT_TRUE(has("V002          0.500* ")) << trace;
    EXPECT_TRUE(has("V002          0.435  ")) << trace;
    // The repeat shows a summary of the same size: only the latest block.
    EXPECT_EQ(count("edit EDIT1 shown 300 bytes"), 2u) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Many samples: the critical r of the multiple comparison keep three
// significant digits. Two row variables, one column, one confounder, n 3000:
// t <- qt(c(.025, .005) / 2, 2998, lower.tail = FALSE); t / sqrt(2998 + t^2) = 0.04092214 0.05123688
TEST_F(Kovapart, CriteriaOfManySamples)
{
    type_matrix(1, {1, .5, .4, .3, .5, 1, .3, .2, .4, .3, 1, .25, .3, .2, .25, 1});
    ASSERT_EQ(run("key 1\nkey ENTER\nline 3000\nline 4\nkey ENTER\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 2\nkey DOWN\n"
                  "key 3\nkey ESC\nline 1\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line(
                  "          [組合せ数  2の場合]  P<0.05基準 : r = 0.0409   P<0.01基準 : r = 0.0512")),
              std::string::npos)
        << kova::from_sjis(work("kovatemp.tmp"));
}

// Sample counts below 6, fewer than 3 variables or more variables than
// samples bring the main screen back with "Datafile"; the matrix entry
// program is not started.
TEST_F(Kovapart, TypedSizesRefused)
{
    ASSERT_EQ(run("key 1\nkey ENTER\nline 5\nkey 1\nkey ENTER\nline 6\nline 2\nkey 1\nkey ENTER\nline 6\nline 7\n"
                  "key 1\nkey ENTER\nline abc\nclick BUTTON1\n"),
              0)
        << trace;
    EXPECT_EQ(count("control RADIO1 radio \"Datafile\" on\n"), 5u) << trace;
    EXPECT_FALSE(has("kovarulo")) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

// Six samples with six variables are accepted; with every other variable a
// confounder no degree of freedom is left: no marks and no P values.
TEST_F(Kovapart, TypedNoDegreeOfFreedom)
{
    // R <- matrix(.1, 6, 6); diag(R) <- 1
    std::vector<double> m(36, 0.1);
    for (int i = 0; i < 6; ++i) m[static_cast<size_t>(i * 7)] = 1;
    type_matrix(1, m);
    ASSERT_EQ(run("key 1\nkey ENTER\nline 6\nline 6\nkey ENTER\nkey 1\nkey DOWN\nkey 2\nkey DOWN\nkey 3\nkey DOWN\n"
                  "key 3\nkey DOWN\nkey 3\nkey DOWN\nkey 3\nkey ESC\nline 4\nkey n\nkey n\n"),
              0)
        << trace;
    const std::string text = work("kovatemp.tmp");
    EXPECT_TRUE(text.ends_with(lines({
                        "● 偏相関係数    (自由度＝ 0 )", "", "               V001   ",
                        // S <- solve(R); -S[1,2]/sqrt(S[1,1]*S[2,2]) = 0.07142857143
                        "V002         0.0714  ", "", "   偏相関係数の確率値（Ｐ）", "", "               V001   ",
                        "V002                 ", "", ""})))
        << text;
    EXPECT_TRUE(has("|V002         0.0714  \n")) << trace;
}

// A confounder number already taken is asked again on the same row with
// "already chosen" beside it, one out of range with the allowed range; the
// note goes when a number is taken.
TEST_F(Kovapart, RepeatedConfounderAskedAgain)
{
    // R5 <- matrix(c(1,.5,.4,.3,.2, .5,1,.3,.2,.1, .4,.3,1,.25,.15, .3,.2,.25,1,.35, .2,.1,.15,.35,1), 5)
    type_matrix(1, {1, .5, .4, .3, .2, .5, 1, .3, .2, .1, .4, .3, 1, .25, .15, .3, .2, .25, 1, .35, .2, .1, .15, .35, 1});
    ASSERT_EQ(run("key 1\nkey ENTER\nline 20\nline 5\nkey ENTER\nkey 1\nkey DOWN\nkey 2\nkey DOWN\nkey 3\nkey DOWN\n"
                  "key 3\nkey DOWN\nkey 3\nkey ESC\nline 2\nline 1\nline 1\nline 4\nline 3\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("|    その変数番号は 　　" + std::string(13, ' ') + "その変数は既に選択されています\n")) << trace;
    EXPECT_TRUE(has("|    その変数番号は 　　" + std::string(13, ' ') + "1 から 3 までの番号を入力して下さい\n")) << trace;
    const std::string text = work("kovatemp.tmp");
    // The second "1" was not taken: var 3 is held constant once.
    EXPECT_EQ(text.find(sjis_line("      交絡変数 : var 3")), text.rfind(sjis_line("      交絡変数 : var 3")));
    for (const char* line : {
             "      交絡変数 : var 3", "      交絡変数 : var 5", "● 偏相関係数    (自由度＝ 16 )",
             // S <- solve(R5[c(1,2,3,5), c(1,2,3,5)]); -S[1,2]/sqrt(S[1,1]*S[2,2]) = 0.4315
             "V002          0.432  ",
             // 2*pt(-0.4315309*sqrt(16/(1-0.4315309^2)), 16) = 0.07375
             "V002          0.0738 "})
        EXPECT_NE(text.find(sjis_line(line)), std::string::npos) << line;
    EXPECT_EQ(text.find(sjis_line("      交絡変数 : var 4")), std::string::npos);
}

// The matrix check: an asymmetric pair is listed; "y" starts the matrix
// entry again on a fresh task.
TEST_F(Kovapart, MatrixCheckAgain)
{
    std::vector<double> asymmetric = kMatrix;
    asymmetric[2] = 0.5;  // A(3, 1) = .5, A(1, 3) = .4
    type_matrix(1, asymmetric);
    type_matrix(2, kMatrix);
    ASSERT_EQ(run("key 1\nkey ENTER\nline 20\nline 3\nkey ENTER\nkey y\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("  A( 3 , 1 ) と A( 1 , 3 ) が異なっています")) << trace;
    EXPECT_TRUE(has("≫ 入力ミスです。最初から入れ直しますか ?")) << trace;
    EXPECT_EQ(got("kovarulo", 2), " 3 \r\n 3 \r\n1\r\n");
    EXPECT_TRUE(has("最初のデータで組合せを変えて行いますか ?")) << trace;
}

// Declining to type a faulty matrix again, or a matrix file that ends
// early, gives the entry up: the restart question, nothing analysed.
class EntryGivenUp : public Kovapart, public ::testing::WithParamInterface<int> {};

TEST_P(EntryGivenUp, RestartQuestion)
{
    std::vector<double> asymmetric = kMatrix;
    asymmetric[2] = 0.5;
    const bool declined = GetParam() == 0;
    type_matrix(1, declined ? asymmetric : std::vector<double>{1, .5, .4, .5});
    ASSERT_EQ(run("key 1\nkey ENTER\nline 20\nline 3\nkey ENTER\n" + std::string(declined ? "key n\n" : "") +
                  "answer NO\n"),
              0)
        << trace;
    EXPECT_TRUE(has("\"このプログラムを最初から実行しますか\" YES/NO stop -> NO")) << trace;
    EXPECT_FALSE(has("使用する変数の確認")) << trace;
    EXPECT_FALSE(exists("kovatemp.dat"));
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

INSTANTIATE_TEST_SUITE_P(DeclinedOrShort, EntryGivenUp, ::testing::Values(0, 1));

}  // namespace
