// kovaancv's analysis of the reference data set: the result text byte for
// byte, the summary, the saved adjusted values, and the two fixes of the
// adjustment (an interaction column holding -99, a zero group effect).
#include "kovaancv_fixture.h"

#include "csv_file.h"

#include "data_set_files.h"
#include "unwritable_folders.h"

#include <filesystem>
#include <fstream>

using namespace kovaancv_test;
namespace fs = std::filesystem;

namespace {

// The reference data set split by variable 1, covariate 2 (身長), analysed
// variable 3 (体重). From R, with g, x, y the three variables:
//   tapply(y, g, mean) 6.2 8.8, tapply(y, g, sd) 2.3875 2.3875;
//   var.test(y[g == 0], y[g == 1]): F = 1, df (4, 4), p-value 1;
//   t.test(y ~ g, var.equal = TRUE) and t.test(y ~ g): t = -1.7219, df = 8, p 0.1234;
//   m <- lm(y ~ g + x): coef g -0.4 (SE 0.22678, t -1.7638, p 0.12112), x 1.5 (t 22.913, p 7.6e-08);
//   summary(m)$fstatistic 361.0833 on 2 and 7, p 8.7e-08;
//   adj <- y + 1.5 * (mean(x) - x): tapply(adj, g, mean) 7.7 7.3, tapply(adj, g, sd) 0.27386 0.27386.
const std::vector<std::string> kReference = {
    "KOVA V9.6  26/02/03  09:05:07",
    "Analysis of covariance",
    "",
    "File - /d/ref",
    "",
    "            変数 1 のデータで分割（基準値は 0.5 ）",
    "             ⇒ 群",
    "",
    "",
    "第１群の変数 (  3): 体重                   ",
    "第２群の変数 (  3): 体重                   ",
    "",
    "            ------------------------------------------",
    "                            1 ｸﾞﾙ-ﾌﾟ      2 ｸﾞﾙ-ﾌﾟ",
    "            ------------------------------------------",
    "             平　　均         6.2000        8.8000 ",
    "             標準偏差         2.3875        2.3875 ",
    "             最 小 値　           3             6  ",
    "             最 大 値　           9            12  ",
    "             サンプル             5             5  ",
    "            ------------------------------------------",
    "",
    "◆ 対応のないｔ検定（非補正検定）",
    "",
    "    F( 4 , 4 )= 1    P=1.0000 (両側検定)--> 「等分散の場合」を見よ！",
    "",
    "       ･----------･--------------------･---------------------･",
    "       |          |  等分散 (Student)  |  不等分散 (Welch)   |",
    "       ･----------+--------------------+---------------------･",
    "       |  ｔ-値   |       -1.722       |       -1.722        |",
    "       |    df    |            8       |            8        |",
    "       |  確 率   |      P=0.1234      |      P=0.1234       |",
    "       ･----------･--------------------･---------------------･",
    "       |       ＊ ＊　有意な差は認められません　＊ ＊        |",
    "       ･-----------------------------------------------------･",
    "",
    "◆ 共分散分析 ― 共変量(Covariate)を調整した時の結果 ",
    "",
    "          調整後のデータ      1 ｸﾞﾙｰﾌﾟ        2 ｸﾞﾙｰﾌﾟ        ２群の差",
    "         -----------------------------------------------------------------------------",
    "            平 均 値 :          7.700           7.300           0.400",
    "            標準偏差 :          0.274           0.274           0.227 (推定の標準誤差)",
    "         -----------------------------------------------------------------------------",
    "          調整後の２群の有意性     ｔ値 =     1.764  ( df = 7 )   P=0.1211",
    "         -----------------------------------------------------------------------------",
    "",
    "          共変量(交絡変数)の推定回帰係数 (β)    【Type Ⅲ 平方和モデル】",
    "",
    "                 推定回帰モデルの有意性   Ｆ値 = 361.08 ( df1 = 2 , df2 = 7 )     P<0.0001",
    "",
    "                 β(  2)=    1.500000     t=     22.91   P<0.0001    身長",
    "",
    "",
};

// The summary of the same analysis, as the edit box shows it.
const std::vector<std::string> kReferenceSummary = {
    "◇ 解析に使用している変数 :  体重",
    "",
    "             対応のないｔ検定 t=   -1.722  (P=0.1234)",
    "",
    "◆ 共分散分析 ― 共変量(Covariate)を調整した時の結果 ",
    "",
    "   調整後のデータ    1 ｸﾞﾙｰﾌﾟ        2 ｸﾞﾙｰﾌﾟ        ２群の差",
    "       平 均 値 :       7.700           7.300           0.400",
    "       標準偏差 :       0.274           0.274           0.227 (推定の標準誤差)",
    "",
    "   調整後の２群の有意性   　ｔ値 =     1.764 (df = 7 )   P=0.1211",
};

TEST_F(Kovaancv, ReferenceResultAndSummary)
{
    // A sixth sample of group 1 whose covariate is missing changes no number.
    for (bool extra : {false, true}) {
        SCOPED_TRACE(extra);
        fs::remove(home / "kovatemp.tmp");
        if (extra) hand_over_reference({{0, -999, 4}}, 2);
        else hand_over_reference();
        ASSERT_EQ(run(kReferenceRun + "key n\nkey n\nkey n\n"), 0) << trace;
        EXPECT_EQ(work("kovatemp.tmp"), sjis_lines(kReference));
        EXPECT_TRUE(has(extra ? "(    6 個)" : "(    5 個)")) << trace;
        size_t at = trace.find("edit EDIT1 text");
        for (const std::string& l : kReferenceSummary) {
            at = trace.find("  |" + l + "\n", at);
            EXPECT_NE(at, std::string::npos) << l << trace;
        }
        EXPECT_TRUE(before("edit EDIT1 shown", "≫ 別の変数（同一共変量）で検定しますか ?")) << trace;
        EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
        EXPECT_FALSE(exists("datakova.tmp"));
    }
}

}  // namespace

namespace {

// The saved data set of the adjusted values (CHECK2 on): adj.csv in a folder
// whose name holds a point, made by the converter from a pair written for it
// under a temporary name, which is not left.
// From R: adj <- y + 1.5 * (mean(x) - x) = 7.5 8 7.5 8 7.5 7.5 7 7.5 7 7.5.
// A save into a missing folder or one that may not be written: the failure
// names the file and the reason; nothing is written and no converter
// starts.
TEST_F(Kovaancv, SaveFailureNamesItsReason)
{
    const kova_test::UnwritableFolders folders(root);
    int start = 0;
    for (const auto& [name, reason] : folders.cases) {
        hand_over_reference({}, ++start);
        const fs::path header = root / name / "adj.csv";
        ASSERT_EQ(run("click CHECK2\n" + kReferenceRun + "key n\nanswer YES\nfile " + (root / name / "adj").string() +
                      "\nanswer OK\nkey n\nkey n\n"),
                  0)
            << trace;
        EXPECT_TRUE(has("\"データファイルの保存に失敗しました\n" + header.string() + "\n" + reason + "\" OK stop"))
            << trace;
        EXPECT_FALSE(fs::exists(header));
        EXPECT_FALSE(has("kovatran")) << trace;
    }
}

TEST_F(Kovaancv, SavedAdjustedValues)
{
    const fs::path dir = root / "proj.v2";
    fs::create_directories(dir);
    std::ofstream(root / "proj.v2.doc") << "kept";
    const std::string save = "click CHECK2\n" + kReferenceRun + "key n\nanswer YES\nfile " + (dir / "adj").string() +
                             "\nkey n\nkey n\n";
    hand_over_reference();
    ASSERT_EQ(run(save), 0) << trace;
    EXPECT_EQ(kova_test::read_file(dir / "adj.csv"),
              sjis_lines({"２群（0=１群 1=２群）,体重の補正値", "0,7.5", "0,8", "0,7.5", "0,8", "0,7.5", "1,7.5", "1,7",
                          "1,7.5", "1,7", "1,7.5"}));
    EXPECT_FALSE(fs::exists(dir / "adj.doc"));
    EXPECT_FALSE(fs::exists(dir / "adj.txt"));
    EXPECT_TRUE(has("start-wait kovatran.exe \"" + (dir / ".adj.csv~").string())) << trace;
    EXPECT_EQ(kova_test::read_file(root / "proj.v2.doc"), "kept");
    EXPECT_FALSE(exists("datakova.tmp"));

    // The data set exists: replaced only when the user agrees; No writes
    // nothing and starts no converter.
    std::ofstream(dir / "adj.doc") << "old";
    hand_over_reference({}, 2);
    ASSERT_EQ(run("click CHECK2\n" + kReferenceRun + "key n\nanswer YES\nfile " + (dir / "adj.csv").string() +
                  "\nanswer NO\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("adj.doc は既に存在します。置き換えますか ?")) << trace;
    EXPECT_EQ(kova_test::read_file(dir / "adj.doc"), "old");
    EXPECT_FALSE(has("kovatran")) << trace;

    // A variable named with a comma and double quotes: the saved data set
    // reads back with the name whole.
    hand_over_reference({}, 3, "dose, \"mg\"");
    ASSERT_EQ(run("click CHECK2\n" + kReferenceRun + "key n\nanswer YES\nfile " + (dir / "named").string() +
                  "\nkey n\nkey n\n"),
              0)
        << trace;
    kova::data::DataSet back;
    ASSERT_TRUE(kova::data::read_csv_file((dir / "named.csv").string(), back).ok()) << trace;
    EXPECT_EQ(back.names, (std::vector<std::string>{"２群（0=１群 1=２群）", "dose, \"mg\"の補正値"}));
    EXPECT_EQ(back.samples, 10);
}

}  // namespace
