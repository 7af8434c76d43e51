// Choice 2: a CSV file through the data transform program into a data set
// (saved, optionally as CSV through kovatran, and the statistics offered),
// and a data set written as a CSV file.
#include "kovaedit_fixture.h"

#include <filesystem>

#include <unistd.h>

using kovaedit_test::kChoice2;
using kovaedit_test::Lines;
using kovaedit_test::Utility;

namespace {

const std::string kMethod1 = std::string(kChoice2) + "key ENTER\n";
const std::string kMethod2 = std::string(kChoice2) + "key 1\nkey ENTER\n";

// Shift-JIS: 身長 90 67 92 B7, 体重 91 CC 8F 64.
const std::string kHeight = "\x90\x67\x92\xB7", kWeight = "\x91\xCC\x8F\x64";

// Three variables, the third unnamed and all missing, and four samples.
void hand_over_study(kovaedit_test::Utility& u, const std::string& base = "/x/study")
{
    u.hand_over({kHeight, kWeight, ""}, 4, {160.5f, 172, -999, 165, 55, 68.5f, 60, -999, -999, -999, -999, -999}, base);
}

const Lines kStudyValues{"160.5", "172", "-999", "165", "55", "68.5", "60", "-999"};

}  // namespace

TEST_F(Utility, ACsvFileHandedOverIsSavedWithoutItsEmptyUnnamedColumn)
{
    hand_over_study(*this);
    ASSERT_EQ(run(kMethod1 + "file " + path("out.doc") + "\nkey n\n" + "key ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovaedit] start-wait kovadatc.exe")) << trace;
    EXPECT_EQ(work("out.doc"), " 2 \r\n" + kHeight + "\r\n" + kWeight + "\r\n 4 \r\n");
    EXPECT_EQ(work_lines("out.txt"), kStudyValues);
    EXPECT_FALSE(exists("out.csv"));
    EXPECT_TRUE(has("save-dialog \"KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存\"")) << trace;
    EXPECT_TRUE(has("基本統計量を算出しますか ?")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp") || exists("kovatemp.dat"));
    // The data check is never offered for this choice, even when the data
    // set the CSV file came from has other counts.
    EXPECT_FALSE(has("データを確認しますか")) << trace;
}

TEST_F(Utility, TheDataCheckIsNotOfferedEvenWhenTheOwnHeaderDiffers)
{
    put_data_set("study", {"a"}, 1, {1});
    hand_over_study(*this, path("study"));
    ASSERT_EQ(run(kMethod1 + "file " + path("out.doc") + "\nkey n\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_FALSE(has("データを確認しますか")) << trace;
    EXPECT_TRUE(exists("out.doc"));
}

TEST_F(Utility, TheStatisticsTableOfTheSavedDataSet)
{
    hand_over_study(*this);
    ASSERT_EQ(run(kMethod1 + "file " + path("out.doc") + "\nkey y\nkey a\nkey ESC\nclick BUTTON2\nprint CANCEL\nclick BUTTON1\nkey ENTER\n"),
              0)
        << stderr_text();
    // A cancelled print dialog prints nothing.
    EXPECT_TRUE(has("print-dialog -> CANCEL")) << trace;
    EXPECT_TRUE(printed_pages("kovaedit").empty()) << trace;
    // R: h <- c(160.5, 172, 165); w <- c(55, 68.5, 60);
    // sprintf("%.3f", c(mean(h), sd(h), min(h), max(h), median(h)))
    //   "165.833" "5.795" "160.500" "172.000" "165.000"
    // sprintf("%.3f", c(mean(w), sd(w), min(w), max(w), median(w)))
    //   "61.167" "6.825" "55.000" "68.500" "60.000"
    const std::string rule(90, '-');
    const Lines table{
        "Used Data                    (" + path("out.doc") + ")",
        "",
        "Basal Statistics                    sample number= 4 ",
        rule,
        "V-No.      Mean        S.D.        Min.        Max.       Median  Defect  Variable name",
        rule,
        "    1     165.833       5.795     160.500     172.000     165.000    1  身長",
        "    2      61.167       6.825      55.000      68.500      60.000    1  体重",
        rule,
        "  Defect は欠損値の数。Mean、SD、Min、Max、Medianは欠損値を除外した値",
        "",
    };
    EXPECT_TRUE(has(kovaedit_test::edit_text(table))) << trace;
    EXPECT_TRUE(has("[kovaedit] edit EDIT1 hidden")) << trace;
    EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << trace;
}

TEST_F(Utility, SaveNames)
{
    struct Case {
        std::string name;
        std::vector<std::string> made, absent;
        int dialogs;
    } cases[] = {
        {"data", {"data.csv"}, {"data.doc", "data.txt"}, 1},
        {"data.CSV", {"data.csv"}, {"data.doc", "data.txt", "data.CSV"}, 1},
        {"data.DOC", {"data.DOC", "data.txt"}, {"data.csv"}, 1},
        {"data.txt", {"data.txt.csv"}, {"data.txt.doc"}, 1},
    };
    for (const Case& c : cases) {
        for (const auto& e : std::filesystem::directory_iterator(home))
            if (e.path().filename().string().rfind("data", 0) == 0) std::filesystem::remove(e.path());
        hand_over_study(*this);
        ASSERT_EQ(run(kMethod1 + "file " + path(c.name) + "\nkey n\nkey ENTER\n"), 0) << c.name << stderr_text();
        for (const std::string& f : c.made) EXPECT_TRUE(exists(f)) << c.name << " " << f;
        for (const std::string& f : c.absent) EXPECT_FALSE(exists(f)) << c.name << " " << f;
        EXPECT_EQ(count("save-dialog"), static_cast<size_t>(c.dialogs)) << c.name;
    }
    // The CSV file that kovatran made from the saved pair.
    EXPECT_EQ(work("data.txt.csv"), kHeight + "," + kWeight + "\r\n160.5,55\r\n172,68.5\r\n-999,60\r\n165,-999\r\n");
}

TEST_F(Utility, ANameThatTheRulesRefuseShowsTheDialogAgain)
{
    hand_over_study(*this);
    ASSERT_EQ(run(kMethod1 + "file " + path("a.bdoc") + "\nfile " + path("a.doc") + "\nkey n\nkey ENTER\n"), 0)
        << stderr_text();
    EXPECT_EQ(count("save-dialog"), 2u) << trace;
    EXPECT_FALSE(exists("a.bdoc"));
    EXPECT_TRUE(exists("a.doc"));
}

TEST_F(Utility, ACancelledOrFailedSaveAsksToRetry)
{
    // Cancel, then Retry: the dialog again, and the data are saved.
    hand_over_study(*this);
    ASSERT_EQ(run(kMethod1 + "file-cancel\nanswer RETRY\nfile " + path("out.doc") + "\nkey n\nkey ENTER\n"), 0)
        << stderr_text();
    EXPECT_TRUE(has("\"Datafile の保存に失敗しました\" RETRY/CANCEL")) << trace;
    EXPECT_EQ(count("save-dialog"), 2u) << trace;
    EXPECT_EQ(work_lines("out.txt"), kStudyValues);

    // A folder where the header should go: nothing of that name is written.
    std::filesystem::create_directory(home / "blocked.doc");
    hand_over_study(*this);
    ASSERT_EQ(run(kMethod1 + "file " + path("blocked.doc") + "\nanswer CANCEL\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("\"Datafile の保存に失敗しました\n" + path("blocked.doc") + "\n同じ名前のフォルダがあります\" RETRY/CANCEL"))
        << trace;
    EXPECT_TRUE(std::filesystem::is_directory(home / "blocked.doc"));
    EXPECT_FALSE(exists("blocked.txt"));
    EXPECT_FALSE(has("基本統計量")) << trace;

    // A values file that cannot be written leaves the old header as it was.
    put("pair.doc", "old\r\n");
    std::filesystem::create_directory(home / "pair.txt");
    hand_over_study(*this);
    ASSERT_EQ(run(kMethod1 + "file " + path("pair.doc") + "\nanswer CANCEL\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("\"Datafile の保存に失敗しました\n" + path("pair.txt") + "\n同じ名前のフォルダがあります\" RETRY/CANCEL"))
        << trace;
    EXPECT_EQ(work("pair.doc"), "old\r\n");

    // A folder that may not be written says so.
    if (::geteuid() == 0) return;  // the owner of every folder may write it
    std::filesystem::create_directory(home / "ro");
    std::filesystem::permissions(home / "ro", std::filesystem::perms(0555));
    hand_over_study(*this);
    const int code = run(kMethod1 + "file " + path("ro/out.doc") + "\nanswer CANCEL\nkey ENTER\n");
    std::filesystem::permissions(home / "ro", std::filesystem::perms(0755));
    ASSERT_EQ(code, 0) << stderr_text();
    EXPECT_TRUE(has("\"Datafile の保存に失敗しました\n" + path("ro/out.doc") +
                    "\nフォルダに書き込む権限がありません\" RETRY/CANCEL"))
        << trace;
}

TEST_F(Utility, AnExistingCsvFileIsReplacedOnlyWhenTheUserAgrees)
{
    struct Case {
        const char* reply;
        bool replaced;
    } cases[] = {{"y", true}, {"n", false}};
    for (const Case& c : cases) {
        put("out.csv", "old\r\n");
        hand_over_study(*this);
        ASSERT_EQ(run(kMethod1 + "file " + path("out") + "\nkey " + c.reply + "\n" +
                      (c.replaced ? "" : "answer OK\n") + "key n\nkey ENTER\n"),
                  0)
            << c.reply << stderr_text();
        EXPECT_TRUE(has("out.csv は既に存在します。置き換えますか ?")) << trace;
        EXPECT_EQ(work("out.csv") != "old\r\n", c.replaced) << c.reply;
        // Without a CSV file the data set pair stays, and the user is told.
        EXPECT_EQ(exists("out.doc"), !c.replaced) << c.reply;
        EXPECT_EQ(has("は作成されませんでした"), !c.replaced) << c.reply << trace;
    }
    // Named in the save dialog, which asked itself: replaced without a question.
    put("out.csv", "old\r\n");
    hand_over_study(*this);
    ASSERT_EQ(run(kMethod1 + "file " + path("out.csv") + "\nkey n\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_FALSE(has("置き換えますか")) << trace;
    EXPECT_NE(work("out.csv"), "old\r\n");
}

TEST_F(Utility, ACancelInTheDataTransformProgramReturnsToTheChoices)
{
    ASSERT_EQ(run(kMethod1 + "key ENTER\n"), 0) << stderr_text();
    EXPECT_FALSE(has("save-dialog")) << trace;
    EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << trace;
}

TEST_F(Utility, ADataSetIsWrittenAsACsvFileAndShown)
{
    put_data_set("set", {"ID", "value"}, 2, {1, 2, .5f, -.5f});
    // A name without ".csv" brings the dialog back.
    ASSERT_EQ(run(kMethod2 + "file " + path("set") + "\nfile " + path("set.txt") + "\nfile " + path("set.csv") +
                  "\nkey x\nkey ENTER\n"),
              0)
        << stderr_text();
    EXPECT_TRUE(has("open-dialog \"KOVA用ﾌｧｲﾙのｵｰﾌﾟﾝ\" \"ﾃｷｽﾄ(*.doc)\"")) << trace;
    EXPECT_TRUE(has("save-dialog \"EXCEL用ﾌｧｲﾙの保存\" \"CSV(*.csv)\" \"" + path("set.csv") + "\"")) << trace;
    EXPECT_EQ(count("save-dialog"), 2u) << trace;
    // ＩＤ in UTF-8 (no mark), as the desktop's tools read it.
    EXPECT_EQ(work("set.csv"), "\xEF\xBC\xA9\xEF\xBC\xA4,value\r\n1,.5\r\n2,-.5\r\n");
    EXPECT_TRUE(has(kovaedit_test::edit_text({"ＩＤ,value", "1,.5", "2,-.5"}))) << trace;
    EXPECT_TRUE(has("いずれかのキーを押して下さい")) << trace;
    EXPECT_TRUE(has("[kovaedit] edit EDIT1 hidden")) << trace;
}

TEST_F(Utility, TheCsvFileHoldsAtMost256Variables)
{
    for (int variables : {257, 256}) {
        Lines names;
        for (int i = 1; i <= variables; ++i) names.push_back("v" + std::to_string(i));
        put_data_set("wide", names, 1, std::vector<float>(static_cast<size_t>(variables), 1.0f));
        std::string script = kMethod2 + "file " + path("wide.doc") + "\n";
        script += variables == 256 ? "file " + path("wide.csv") + "\nkey x\nkey ENTER\n" : "answer OK\nkey ENTER\n";
        ASSERT_EQ(run(script), 0) << variables << stderr_text();
        EXPECT_EQ(has("変数が多いためExcel Fileを作成できません"), variables == 257) << trace;
        EXPECT_EQ(exists("wide.csv"), variables == 256);
        if (variables == 256) {
            EXPECT_EQ(work_lines("wide.csv").at(0).substr(0, 6), "v1,v2,");
        }
    }
}

TEST_F(Utility, ACsvFileThatCannotBeWrittenIsReportedAndNothingIsWritten)
{
    put_data_set("set", {"a"}, 1, {1});
    std::filesystem::create_directory(home / "blocked.csv");
    const std::pair<std::string, std::string> cases[] = {{path("blocked.csv"), "同じ名前のフォルダがあります"},
                                                          {path("nofolder/x.csv"), "保存先のフォルダがありません"}};
    for (const auto& [target, reason] : cases) {
        ASSERT_EQ(run(kMethod2 + "file " + path("set.doc") + "\nfile " + target + "\nanswer OK\nkey ENTER\n"), 0)
            << target << stderr_text();
        EXPECT_TRUE(has("\"データファイルの保存に失敗しました\n" + target + "\n" + reason + "\" OK")) << trace;
        EXPECT_FALSE(has("いずれかのキーを押して下さい")) << trace;
    }
    EXPECT_TRUE(std::filesystem::is_directory(home / "blocked.csv"));
    EXPECT_FALSE(std::filesystem::exists(home / "nofolder"));
}

TEST_F(Utility, TheMethodScreenTogglesWithTheKeyOneAndTheRadioButtons)
{
    ASSERT_EQ(run(std::string(kChoice2) + "key 1\nkey 1\nclick RADIO2\nkey ENTER\nfile-cancel\n" + kChoice2 +
                  "click BUTTON1\nkey ENTER\n"),
              0)
        << stderr_text();
    // On at the start of each screen and after the second "1"; RADIO2 on
    // after the first "1" and its click.
    EXPECT_EQ(count("control RADIO1 radio \"EXCEL FILE ⇒ KOVA FILE\" on"), 3u) << trace;
    EXPECT_EQ(count("control RADIO2 radio \"KOVA FILE ⇒ EXCEL FILE\" on"), 2u) << trace;
    // RADIO2 chose the data set to CSV direction; 終了 left the second screen.
    EXPECT_EQ(count("open-dialog \"KOVA用ﾌｧｲﾙのｵｰﾌﾟﾝ\""), 1u) << trace;
    EXPECT_FALSE(has("start-wait kovadatc")) << trace;
    EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << trace;
}
