// kovatcro: composites kept and saved with the data set, the save names,
// and the reverse-rank conversion.
#include "kovatcro_fixture.h"

#include "csv_file.h"
#include "data_set_files.h"
#include "text.h"
#include "unwritable_folders.h"

using namespace kovatcro_test;

namespace {

const std::string kFirstThree = "key ENTER\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n";

// A CSV file of whole numbers: the names row (Shift-JIS), then a row a
// sample.
std::string csv_text(const std::vector<std::string>& names, const std::vector<std::vector<double>>& columns)
{
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) out += (i ? "," : "") + kova::to_sjis(names[i]);
    out += "\r\n";
    char buf[64];
    for (size_t r = 0; r < columns.front().size(); ++r) {
        for (size_t c = 0; c < columns.size(); ++c) {
            std::snprintf(buf, sizeof buf, "%s%g", c ? "," : "", columns[c][r]);
            out += buf;
        }
        out += "\r\n";
    }
    return out;
}

// The composite of items 1-3 is kept, analysed with them, and saved: the
// converter makes scale.csv of the pair written for it, which is not left.
TEST_F(Kovatcro, CompositeKeptAndSaved)
{
    hand_over_columns({"I1", "I2", "I3", "I4"}, kItems);
    ASSERT_EQ(run(kFirstThree + "key y\nkey y\nkey A\nkey ESC\nkey n\nkey n\nkey y\nfile scale\n"), 0) << trace;
    EXPECT_TRUE(has("06| ﾍﾝｽｳ    5   使用    1+2+3")) << trace;
    // X <- cbind(X, rowSums(X)); k <- 4; k/(k-1)*(1-sum(apply(X,2,var))/var(rowSums(X))) = 0.87209
    EXPECT_NE(work("kovatemp.tmp").find("coefficient = 0.87209"), std::string::npos);
    std::vector<std::vector<double>> saved = kItems;
    saved.push_back({7, 8, 10, 13, 14, 13, 5, 14});  // sprintf("%g", rowSums(X))
    EXPECT_EQ(work("scale.csv"), csv_text({"I1", "I2", "I3", "I4", "1+2+3"}, saved));
    EXPECT_FALSE(exists("scale.doc"));
    EXPECT_FALSE(exists("scale.txt"));
    EXPECT_TRUE(has("start-wait kovatran.exe \"./.scale.csv~")) << trace;
    EXPECT_TRUE(before("start-wait kovatran.exe", "chain kovaprin.exe"));
}

// Names with a comma and a double quote are saved so that the package's
// reader takes them back whole; a name that Shift-JIS cannot hold is
// refused with its character and nothing is written.
TEST_F(Kovatcro, NamesSavedWhole)
{
    const std::vector<std::string> names = {"dose, mg", "say \"hi\"", "\"I3\"", "I4"};
    hand_over_columns(names, kItems);
    ASSERT_EQ(run(kFirstThree + "key y\nkey n\nkey y\nfile scale\n"), 0) << trace;
    kova::data::DataSet back;
    ASSERT_TRUE(kova::data::read_csv_file((home / "scale.csv").string(), back).ok());
    EXPECT_EQ(back.names, (std::vector<std::string>{"dose, mg", "say \"hi\"", "\"I3\"", "I4", "1+2+3"}));
    EXPECT_EQ(back.samples, 8);

    // The hand-over holds such a name in a UTF-8 header.
    std::vector<double> values;
    for (const auto& c : kItems) values.insert(values.end(), c.begin(), c.end());
    act("kovadatc", 2,
        {{"kovatemp.tmp", "\xEF\xBB\xBF 4 \r\nµg/dL\r\nI2\r\nI3\r\nI4\r\n 8 \r\nC:\\data\\items\r\n"},
         {"kovatemp.dat", frame_test::task_values(values)}});
    ASSERT_EQ(run(kFirstThree + "key y\nkey n\nkey y\nfile other\nanswer OK\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("変数名の文字「µ」はKOVA(*.doc)ファイルに保存できません。変数名を変えて下さい")) << trace;
    EXPECT_FALSE(exists("other.doc"));
    EXPECT_FALSE(exists("other.txt"));
}

// A save into a missing folder or one that may not be written: the failure
// names the file and the reason; nothing is written.
TEST_F(Kovatcro, SaveFailureNamesItsReason)
{
    const kova_test::UnwritableFolders folders(home);
    int start = 0;
    for (const auto& [name, reason] : folders.cases) {
        hand_over_columns({"I1", "I2", "I3", "I4"}, kItems, "C:\\data\\items", ++start);
        ASSERT_EQ(run(kFirstThree + "key y\nkey n\nkey y\nfile " + name + "/scale\nanswer OK\nanswer NO\n"), 0) << trace;
        EXPECT_TRUE(has("\"書き込み中にエラーが生じました\n" + name + "/scale.csv\n" + reason + "\"")) << trace;
        EXPECT_FALSE(exists(name + "/scale.doc"));
        EXPECT_FALSE(has("kovatran")) << trace;
    }
}

// The save names: another extension is replaced, ".DOC" too; the CSV file
// takes the base name.
TEST_F(Kovatcro, SaveNames)
{
    struct Case {
        const char* chosen;
        const char* csv;
    };
    int start = 0;
    for (const Case& c : {Case{"my.data", "my.csv"}, Case{"X.DOC", "X.csv"}}) {
        hand_over_columns({"I1", "I2", "I3", "I4"}, kItems, "C:\\data\\items", ++start);
        ASSERT_EQ(run(kFirstThree + "key y\nkey n\nkey y\nfile " + c.chosen + "\n"), 0) << trace;
        EXPECT_TRUE(exists(c.csv)) << c.chosen;
        EXPECT_FALSE(exists("my.doc"));
        EXPECT_FALSE(exists("X.DOC"));
        EXPECT_TRUE(has(std::string("start-wait kovatran.exe \"./.") + c.csv + "~")) << trace;
    }
}

// The analysed data set's own name is refused; an existing scale.doc is
// asked about (No writes nothing); a cancelled dialog goes back to the save
// question.
TEST_F(Kovatcro, SaveRefusedAskedOrCancelled)
{
    const std::string own = (home / "items").string();
    const std::string header = frame_test::doc_header({"I1", "I2", "I3", "I4"}, 8);
    put("items.doc", header);
    put("items.txt", "old");
    put("scale.doc", "kept");
    hand_over_columns({"I1", "I2", "I3", "I4"}, kItems, own);
    ASSERT_EQ(run(kFirstThree + "key y\nkey n\nkey y\nfile " + own + ".doc\nanswer OK\nfile scale\nanswer NO\n"
                                "key y\nfile-cancel\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("解析中のデータファイルと同じ名前では保存できません")) << trace;
    EXPECT_TRUE(has("次のファイルは既に存在します"));
    EXPECT_EQ(work("items.doc"), header);
    EXPECT_EQ(work("items.txt"), "old");
    EXPECT_EQ(work("scale.doc"), "kept");
    EXPECT_FALSE(exists("scale.txt"));
    EXPECT_EQ(count("合成した変数を含むデータファイルを保存しますか ?"), 3u);
    EXPECT_FALSE(has("書き込み中にエラーが生じました"));
    EXPECT_FALSE(has("kovatran.exe"));
}

}  // namespace

namespace {

// V1 is converted twice (back to its values and name), V2 (0/1, a name
// with the mark inside it) once; V3
// (21), V4 (-1) and V5 (2.5) are refused; V6 (2..5) gets the minimum 1.
TEST_F(Kovatcro, ReverseRanks)
{
    const std::vector<std::vector<double>> columns = {{1, 2, 3, 4, 5, 1, 2, -999}, {0, 1, 1, 0, 1, 0, 0, 1},
                                                      {1, 2, 21, 4, 5, 1, 2, 3},  {-1, 2, 3, 4, 5, 1, 2, 3},
                                                      {1, 2.5, 3, 4, 5, 1, 2, 3}, {2, 3, 4, 5, 2, 3, 4, 5}};
    hand_over_columns({"V1", "Q(逆順)x", "V3", "V4", "V5", "V6"}, columns);
    const std::string refused = "key ENTER\nanswer OK\n";
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\n" + refused + refused + refused +
                  "key ENTER\nanswer YES\nkey 1\nkey ENTER\nkey BS\ntype 1234\nkey ESC\nkey y\nfile conv\nkey n\n"),
              0)
        << trace;
    for (const char* message : {"最大値が20を超えているため変換できません", "最小値が負の数であるため変換できません",
                                "小数が含まれているため変換できません"})
        EXPECT_TRUE(has(std::string("msgbox \"KOVA V9.6\" \"") + message + "\" OK exclamation -> OK")) << message;
    EXPECT_TRUE(has("msgbox \"変数内の値は最小値 2～最大値 5です\" \"変更後の最小値を１に変更しますか\" YES/NO stop -> YES"))
        << trace;
    EXPECT_TRUE(has("変数  1 個を変換しました"));
    EXPECT_TRUE(has("変数  2 個を変換しました"));
    // "1234" is longer than three characters: the entry shows "1".
    const size_t typed = trace.find("< type 1234\n");
    ASSERT_NE(typed, std::string::npos);
    EXPECT_LT(trace.find("番号は           1    V1\n", typed), trace.find("< key ESC", typed));
    std::vector<std::vector<double>> expected = columns;
    expected[1] = {1, 0, 0, 1, 0, 1, 1, 0};  // 1 - x
    expected[5] = {4, 3, 2, 1, 4, 3, 2, 1};  // 1 + 5 - x
    EXPECT_EQ(work("conv.csv"), csv_text({"V1", "Q(逆順)x(逆順)", "V3", "V4", "V5", "V6(逆順)"}, expected));
    EXPECT_TRUE(before("変換したデータファイルを一旦保存しますか ?", "変換後のデータでCronbachのα係数を算出しますか ?"));
}

}  // namespace

namespace {

// Whole numbers near 1e6 whose smallest is 999999, the bound the search
// for the smallest starts from: still a variable with values, refused for
// its maximum rather than taken for one without any.
TEST_F(Kovatcro, ReverseRanksRefuseValuesNearAMillion)
{
    hand_over_columns({"V1", "V2", "V3"}, {{999999, 1000000, 1000001, 999999, 1000002, 1000000, 999999, 1000001},
                                           {1, 2, 3, 4, 1, 2, 3, 4}, {4, 3, 2, 1, 4, 3, 2, 1}});
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nanswer OK\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"最大値が20を超えているため変換できません\" OK exclamation -> OK")) << trace;
    EXPECT_TRUE(has("≫ Cronbachのα係数を算出しますか ?")) << trace;
}

}  // namespace
