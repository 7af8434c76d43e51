// Bad input to the data file readers, each refused or reported with what
// the user needs to find it: what stands where a data file should be (the
// reads and the saves naming it alike), a control character in a name with
// the variable's number, a cell too large for a single with its row and
// column, and rows with more or fewer fields than the first data row.
#include "csv_file.h"
#include "data_file.h"
#include "data_set_files.h"
#include "read_failure.h"
#include "test_folder.h"
#include "write_failure.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

using namespace kova::data;
using kova_test::TestFolder;
using namespace std::string_literals;

class BadInput : public TestFolder {};

const char* const kFolder = "同じ名前のフォルダがあります";
const char* const kFifo = "ファイルではなく名前付きパイプ (FIFO) です";
const char* const kLoop = "シンボリックリンクが循環しています";

// A folder, a named pipe or a loop of symbolic links where the header, the
// values file or the CSV file should be: the read names what is there (a
// pipe is never waited on), and a save to a folder's place says the same.
TEST_F(BadInput, WhatStandsInADataFilesPlaceIsNamed)
{
    namespace fs = std::filesystem;
    put("v.doc", " 1 \r\nx\r\n 2 \r\n");
    put("p.doc", " 1 \r\nx\r\n 2 \r\n");
    put("l.doc", " 1 \r\nx\r\n 2 \r\n");
    fs::create_directories(path("d.csv"));
    fs::create_directories(path("d.doc"));
    fs::create_directories(path("v.txt"));
    ASSERT_EQ(::mkfifo(path("f.csv").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(path("f.doc").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(path("p.txt").c_str(), 0600), 0);
    for (const char* name : {"loop.csv", "loop.doc", "l.txt"}) {
        fs::create_symlink(std::string(name) + ".b", path(name));
        fs::create_symlink(name, path(std::string(name) + ".b"));
    }
    const struct {
        const char* chosen;
        const char* reason;
    } cases[] = {
        {"d.csv", kFolder}, {"d.doc", kFolder}, {"v.doc", kFolder}, {"f.csv", kFifo},
        {"f.doc", kFifo},   {"p.doc", kFifo},   {"loop.csv", kLoop}, {"loop.doc", kLoop},
        {"l.doc", kLoop},
    };
    for (const auto& c : cases) {
        DataSet d;
        const DataFileRead read = read_data_file(path(c.chosen), d);
        ASSERT_FALSE(read.result.ok()) << c.chosen;
        EXPECT_EQ(read_failure_reason(read.result), c.reason) << c.chosen;
    }
    // A file of another name whose place holds a folder or a pipe is no CSV
    // file to the check of its first lines.
    EXPECT_FALSE(first_two_lines_hold_commas(path("f.csv")));
    EXPECT_FALSE(first_two_lines_hold_commas(path("d.csv")));

    const DataSet d = [] {
        DataSet s;
        s.variables = 1;
        s.samples = 1;
        s.names = {"x"};
        s.allocate(1.0f);
        return s;
    }();
    DataSet copy = d;
    EXPECT_EQ(write_failure_reason(write_csv_file(path("d.csv"), copy)), kFolder);
    EXPECT_EQ(write_failure_reason(write_data_set(path("d"), d)), kFolder);
}

// A name holding a control character would break the header's lines and
// the result texts: the data set is refused, naming the variable and the
// character, whether the name comes from a header or a CSV names row.
TEST_F(BadInput, ANameWithAControlCharacterIsRefused)
{
    const struct {
        const char* file;
        std::string bytes;
        int variable;
        const char* reason;
    } cases[] = {
        {"n.doc", " 3 \r\na\r\nb\0c\r\nd\r\n 1 \r\n"s, 2, "2番目の変数名に制御文字 (0x00) が含まれています"},
        {"n.doc", " 2 \r\na\x1b[31m\r\nb\r\n 1 \r\n", 1, "1番目の変数名に制御文字 (0x1B) が含まれています"},
        {"n.csv", "a,b,c\0d\r\n1,2,3\r\n"s, 3, "3番目の変数名に制御文字 (0x00) が含まれています"},
        {"n.csv", "a,\"b\tc\"\r\n1,2\r\n", 2, "2番目の変数名に制御文字 (0x09) が含まれています"},
        {"n.csv", "a\x7f,b\r\n1,2\r\n", 1, "1番目の変数名に制御文字 (0x7F) が含まれています"},
    };
    put("n.txt", "1\r\n2\r\n3\r\n");
    for (const auto& c : cases) {
        put(c.file, c.bytes);
        DataSet d;
        const DataFileResult r = read_data_file(path(c.file), d).result;
        ASSERT_EQ(r.error, DataFileError::name_control_character) << c.reason;
        EXPECT_EQ(r.column, c.variable);
        EXPECT_EQ(read_failure_reason(r), c.reason);
    }
    // A line end inside a quoted CSV name stays a blank, as before.
    put("q.csv", "\"a\r\nb\",c\r\n1,2\r\n");
    DataSet d;
    ASSERT_TRUE(read_csv_file(path("q.csv"), d).ok());
    EXPECT_EQ(d.names[0], "a b");
}

// A cell beyond a single's range refuses the file, naming its row (the
// names row is row 1) and column and its text; nan and inf are no numbers:
// read as missing and reported with their row and column.
TEST_F(BadInput, CellsThatAreNoSingleNameTheirRowAndColumn)
{
    const struct {
        const char* cell;
        const char* refusal;  // nullptr: read, and reported as no number
    } cases[] = {
        {"1e39", "3行2列の「1e39」は扱えない大きさの数値です"},
        {"-3.5E+40", "3行2列の「-3.5E+40」は扱えない大きさの数値です"},
        {"\"1e39\"", "3行2列の「1e39」は扱えない大きさの数値です"},
        {"nan", nullptr},
        {"inf", nullptr},
        {"-Infinity", nullptr},
    };
    for (const auto& c : cases) {
        put("c.csv", std::string("a,b\r\n1,2\r\n3,") + c.cell + "\r\n5,6\r\n");
        DataSet d;
        CsvReadInfo info;
        const DataFileResult r = read_csv_file(path("c.csv"), d, {}, &info);
        if (c.refusal) {
            ASSERT_EQ(r.error, DataFileError::value_out_of_range) << c.cell;
            EXPECT_EQ(read_failure_reason(r), c.refusal);
            continue;
        }
        ASSERT_TRUE(r.ok()) << c.cell;
        EXPECT_EQ(d.at(2, 2), -999.0f);
        EXPECT_EQ(csv_read_message(info),
                  "3行2列の「" + std::string(c.cell) + "」は数値ではないため欠損値(-999)として読み込みました");
    }
}

// Rows with more fields than the variables keep the variables, rows with
// fewer leave the fields they lack missing (as an empty field is), and both
// are counted in the message of the read, the short ones with the columns
// they left missing.
TEST_F(BadInput, RaggedRowsAreCountedAndShortRowsLeaveMissingValues)
{
    put("r.csv",
        "a,b,c\r\n"
        "1,2,3\r\n"
        "4,5,6,7\r\n"
        "8\r\n"
        "9,10\r\n"
        "11,,\r\n"
        "\"12\",\"13\",\"14\",\"15\"\r\n"
        "\"16\"\r\n"
        "17,18,19,\r\n");
    DataSet d;
    CsvReadInfo info;
    ASSERT_TRUE(read_csv_file(path("r.csv"), d, {}, &info).ok());
    ASSERT_EQ(d.variables, 3);
    ASSERT_EQ(d.samples, 8);
    const float expected[8][3] = {{1, 2, 3},        {4, 5, 6},    {8, -999, -999},  {9, 10, -999},
                                  {11, -999, -999}, {12, 13, 14}, {16, -999, -999}, {17, 18, 19}};
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(d.at(r, c), expected[r - 1][c - 1]) << r << "," << c;
    EXPECT_EQ(info.rows_with_extra_fields, 3);
    EXPECT_EQ(info.rows_with_missing_fields, 3);
    EXPECT_EQ(csv_read_message(info),
              "項目が変数の数(3)より多い行が3行あり、余分な項目は読み込みませんでした\n"
              "項目が変数の数(3)より少ない行が3行あり、足りない項目は欠損値(-999)として読み込みました"
              "（2列「b」2個、3列「c」3個）");

    // Rows that all fit say nothing.
    put("r.csv", "a,b\r\n1,2\r\n3,\r\n");
    ASSERT_TRUE(read_csv_file(path("r.csv"), d, {}, &info).ok());
    EXPECT_EQ(csv_read_message(info), "");
}

// A names row longer than the first data row: a named column that later
// rows fill is read; one that no row fills is not.
TEST_F(BadInput, ANamedColumnPastAShortFirstRowIsKept)
{
    struct Case {
        const char* text;
        int variables;
        std::vector<float> values;  // by variable
        const char* message;
    } cases[] = {
        {"a,b,c\r\n1,2\r\n3,4,5\r\n6,7,8\r\n", 3, {1, 3, 6, 2, 4, 7, -999, 5, 8},
         "項目が変数の数(3)より少ない行が1行あり、足りない項目は欠損値(-999)として読み込みました（3列「c」1個）"},
        {"a,b,c,d\r\n1,2\r\n3,4\r\n5,6,7\r\n", 3, {1, 3, 5, 2, 4, 6, -999, -999, 7},
         "項目が変数の数(3)より少ない行が2行あり、足りない項目は欠損値(-999)として読み込みました（3列「c」2個）"},
        {"a,b,c\r\n1,2\r\n3,4\r\n", 2, {1, 3, 2, 4}, ""},
        // An unnamed last column of empty fields is not kept: a record
        // without it is not short.
        {"a,b,\r\n1,2,\r\n3,4\r\n5,6,\r\n", 2, {1, 3, 5, 2, 4, 6}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        put("n.csv", c.text);
        DataSet d;
        CsvReadInfo info;
        ASSERT_TRUE(read_csv_file(path("n.csv"), d, {}, &info).ok());
        ASSERT_EQ(d.variables, c.variables);
        EXPECT_EQ(d.names[static_cast<size_t>(c.variables - 1)], c.variables == 3 ? "c" : "b");
        std::vector<float> values;
        for (int v = 1; v <= d.variables; ++v)
            for (int r = 1; r <= d.samples; ++r) values.push_back(d.at(r, v));
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(csv_read_message(info), c.message);
    }
}

// "NA" is counted with the cells that are no number; names that clash
// (the same but for case) are kept and named with their numbers.
TEST_F(BadInput, NaCellsAndClashingNamesAreReported)
{
    put("c.csv", "x,x,X,同じ名前,y,同じ名前\r\n1,NA,3,4,5,6\r\nNA,abc,7,8,9,10\r\n");
    DataSet d;
    CsvReadInfo info;
    ASSERT_TRUE(read_csv_file(path("c.csv"), d, {}, &info).ok());
    EXPECT_EQ(d.names, (std::vector<std::string>{"x", "x", "X", "同じ名前", "y", "同じ名前"}));
    EXPECT_EQ(d.at(1, 2), -999.0f);
    EXPECT_EQ(d.at(2, 1), -999.0f);
    EXPECT_EQ(csv_read_message(info),
              "2行2列の「NA」は数値ではないため欠損値(-999)として読み込みました（数値でないセルは全部で3個）\n"
              "同じ変数名の変数があります（「x」1・2・3番目、「同じ名前」4・6番目）。名前はそのまま読み込みました");
}

}  // namespace
