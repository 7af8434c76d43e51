// CSV data files: the written bytes, the read rules row by row, the
// differences of the menu's copy, the encodings, and writes that fail.
#include "csv_file.h"
#include "number_text.h"
#include "test_folder.h"

#include <cmath>

namespace {

using namespace kova::data;
using kova_test::TestFolder;

class CsvFile : public TestFolder {};

TEST_F(CsvFile, WrittenBytes)
{
    const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    DataSet d = data_set({"IDNO", forty, "体重"}, 2, {0.5f, -0.5f, 12, -999, 1, 2});
    ASSERT_TRUE(write_csv_file(path("o.csv"), d).ok());
    // ＩＤ is 82 68 82 63, 体重 91 CC 8F 64.
    EXPECT_EQ(get("o.csv"), "\x82\x68\x82\x63NO," + forty.substr(0, 34) + ",\x91\xcc\x8f\x64\r\n.5,12,1\r\n-.5,-999,2\r\n");
    EXPECT_EQ(d.names[0], "ＩＤNO");
    // Only the letters "ID" themselves; a first name that begins with them
    // is written whole.
    d = data_set({"Id", "x"}, 1, {1, 2});
    ASSERT_TRUE(write_csv_file(path("o.csv"), d).ok());
    EXPECT_EQ(get("o.csv"), "Id,x\r\n1,2\r\n");
    d = data_set({"ID" + forty}, 1, {1});
    ASSERT_TRUE(write_csv_file(path("o.csv"), d).ok());
    EXPECT_EQ(get("o.csv"), "\x82\x68\x82\x63" + forty + "\r\n1\r\n");
    // A cut never splits a double-byte character: 33 bytes then 体 would
    // end at byte 35, so the name keeps 33.
    d = data_set({"x", std::string(33, 'a') + "体重"}, 1, {1, 2});
    ASSERT_TRUE(write_csv_file(path("o.csv"), d).ok());
    EXPECT_EQ(get("o.csv"), "x," + std::string(33, 'a') + "\r\n1,2\r\n");
}

TEST_F(CsvFile, AtMost256Variables)
{
    put("o.csv", "old");
    DataSet d = data_set(std::vector<std::string>(257, "v"), 1, std::vector<float>(257, 1));
    EXPECT_EQ(write_csv_file(path("o.csv"), d).error, DataFileError::too_many_variables);
    EXPECT_EQ(get("o.csv"), "old");
    d = data_set(std::vector<std::string>(256, "v"), 1, std::vector<float>(256, 1));
    ASSERT_TRUE(write_csv_file(path("o.csv"), d).ok());
    std::string text = get("o.csv");
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 2 * 255);
}

struct ReadCase {
    const char* text;
    std::vector<std::string> names;
    int samples;
    std::vector<float> values;  // variable after variable
};

void expect_read(const std::string& file, const ReadCase& c, const CsvReadRules& rules = {})
{
    DataSet d;
    DataFileResult r = read_csv_file(file, d, rules);
    ASSERT_TRUE(r.ok()) << c.text << describe(r.error);
    EXPECT_EQ(d.names, c.names) << c.text;
    EXPECT_EQ(d.samples, c.samples) << c.text;
    std::vector<float> got;
    for (int v = 1; v <= d.variables; ++v)
        for (int s = 1; s <= d.samples; ++s) got.push_back(d.at(s, v));
    EXPECT_EQ(got, c.values) << c.text;
}

TEST_F(CsvFile, ReadRules)
{
    const ReadCase cases[] = {
        // Empty, ".", blank and error fields are missing wherever they stand.
        {"a,b,c,d,e\r\n1,,.,  ,#DIV/0!\r\n", {"a", "b", "c", "d", "e"}, 1, {1, -999, -999, -999, -999}},
        {"a,b,c\r\n1,2,\r\n", {"a", "b", "c"}, 1, {1, 2, -999}},
        {"a,b\r\nNA,3\r\n", {"a", "b"}, 1, {-999, 3}},
        {"a,b\r\n 1.5e2 ,-.25\r\n", {"a", "b"}, 1, {150, -0.25f}},
        // Line 2 sets the variable count; names past the names row are empty.
        {"a,b\r\n1,2,3\r\n", {"a", "b", ""}, 1, {1, 2, 3}},
        {"a,b,c\r\n1\r\n", {"a"}, 1, {1}},
        // Cells past the end of a short row are missing, as an empty field is.
        {"a,b,c\r\n1,2,3\r\n4\r\n", {"a", "b", "c"}, 2, {1, 4, 2, -999, 3, -999}},
        // Trailing rows of missing values only are dropped; zeros are data.
        {"a,b\r\n1,2\r\n,\r\n,,,\r\n\r\n", {"a", "b"}, 1, {1, 2}},
        {"a,b\r\n1,2\r\n0,0\r\n", {"a", "b"}, 2, {1, 0, 2, 0}},
        {"a,b\r\n0,-999\r\n1,2\r\n", {"a", "b"}, 2, {0, 1, -999, 2}},
        // A trailing variable is dropped only without a name.
        {"a\r\n1,\r\n2,0\r\n", {"a"}, 2, {1, 2}},
        {"a,b\r\n1,0\r\n2,0\r\n", {"a", "b"}, 2, {1, 2, 0, 0}},
        // Unnamed columns of one constant after the first are removed; a
        // column that mixes 0 and -999 stays.
        {",,,d\r\n1,0,,4\r\n2,0,,5\r\n", {"", "d"}, 2, {1, 2, 4, 5}},
        {"a,,c\r\n1,0,3\r\n2,,3\r\n", {"a", "", "c"}, 2, {1, 2, 0, -999, 3, 3}},
        // A names row whose quotes are no quoting: every name replaced.
        {"a,b\"c\r\n1,2\r\n", {"var 1", "var 2"}, 1, {1, 2}},
        // LF line ends and a last line without one.
        {"a,b\n1,2\n3,4", {"a", "b"}, 2, {1, 3, 2, 4}},
    };
    for (const ReadCase& c : cases) {
        put("r.csv", c.text);
        expect_read(path("r.csv"), c);
    }
    put("r.csv", "a,5'10\"\r\n1,2\r\n");
    DataSet d;
    CsvReadInfo info;
    ASSERT_TRUE(read_csv_file(path("r.csv"), d, {}, &info).ok());
    EXPECT_TRUE(info.names_replaced);
    EXPECT_FALSE(info.names_doubtful);
    // Names that look like data ask for the name-line check.
    put("r.csv", "1,2,x\r\n1,2,3\r\n");
    ASSERT_TRUE(read_csv_file(path("r.csv"), d, {}, &info).ok());
    EXPECT_TRUE(info.names_doubtful);
}

TEST_F(CsvFile, TheMenusCopyRules)
{
    CsvReadRules copy;
    copy.names_row_required = true;
    copy.var_names_past_names_row = true;
    copy.numeric_names_row_is_data = true;
    copy.replace_forbidden_names = false;
    copy.drop_unnamed_constant_variables = false;
    const ReadCase cases[] = {
        {"1,2,3\r\n4,5,6\r\n", {"var 1", "var 2", "var 3"}, 2, {1, 4, 2, 5, 3, 6}},
        {"a,b\r\n1,,3\r\n4,5,\r\n", {"a", "b", "var 3"}, 2, {1, 4, -999, 5, 3, -999}},
        {"a,b\"\r\n1,2\r\n", {"a", "b\""}, 1, {1, 2}},
        {"a,,c\r\n1,0,3\r\n", {"a", "", "c"}, 1, {1, 0, 3}},
        {"a\r\n1,\r\n2,0\r\n", {"a"}, 2, {1, 2}},
        {"\xEF\xBB\xBF" "1,2\r\n3,4\r\n", {"var 1", "var 2"}, 2, {1, 3, 2, 4}},
    };
    for (const ReadCase& c : cases) {
        put("r.csv", c.text);
        expect_read(path("r.csv"), c, copy);
    }
    put("r.csv", "\r\n1,2\r\n");
    DataSet d;
    EXPECT_EQ(read_csv_file(path("r.csv"), d, copy).error, DataFileError::empty_names_row);
}

TEST_F(CsvFile, ReadersTellWhatIsWrong)
{
    std::string wide = "a\r\n" + std::string(1000, ',') + "\r\n";
    std::string many = "a\r\n";
    for (int i = 0; i < 32001; ++i) many += "1\r\n";
    struct Case {
        std::string text;
        DataFileError error;
    } cases[] = {
        {"a,b\r\n\r\n1,2\r\n", DataFileError::empty_second_line},
        {"a,b\r\n", DataFileError::empty_second_line},
        {wide, DataFileError::too_many_fields},
        {"a\r\n1e39\r\n", DataFileError::value_out_of_range},
        {"a,b\r\n,\r\n.,NA\r\n", DataFileError::no_data},
        {many, DataFileError::too_many_samples},
    };
    for (const Case& c : cases) {
        put("e.csv", c.text);
        DataSet d;
        EXPECT_EQ(read_csv_file(path("e.csv"), d).error, c.error) << c.text.substr(0, 20);
    }
    // 32000 samples and empty lines after them are read.
    put("e.csv", many.substr(0, many.size() - 3) + "\r\n,\r\n");
    DataSet d;
    ASSERT_TRUE(read_csv_file(path("e.csv"), d).ok());
    EXPECT_EQ(d.samples, 32000);
    EXPECT_EQ(read_csv_file(path("missing.csv"), d).error, DataFileError::unreadable);
}

TEST_F(CsvFile, ShiftJisAndUtfEightGiveTheSameDataSet)
{
    // 体重 and 身長 in Shift-JIS, in UTF-8 and in UTF-8 with its mark.
    put("s.csv", "ID,\x91\xcc\x8f\x64,\x90\x67\x92\xb7\r\n1,60.5,170\r\n");
    put("u.csv", "ID,体重,身長\r\n1,60.5,170\r\n");
    put("b.csv", "\xEF\xBB\xBFID,体重,身長\n1,60.5,170\n");
    for (const char* name : {"s.csv", "u.csv", "b.csv"})
        expect_read(path(name), {name, {"ID", "体重", "身長"}, 1, {1, 60.5f, 170}});
}

// Quoted names and cells as spreadsheets write them: separators, doubled
// quotes and line ends inside quotes, a byte-order mark, CR LF or LF.
TEST_F(CsvFile, QuotedFieldsAsSpreadsheetsWriteThem)
{
    const ReadCase cases[] = {
        {"\"dose, mg\",\"say \"\"hi\"\"\"\r\n\"1\",2\r\n", {"dose, mg", "say \"hi\""}, 1, {1, 2}},
        {"\xEF\xBB\xBF\"a\",\"b\"\n1,\"2\"\n", {"a", "b"}, 1, {1, 2}},
        // A quoted comma in a values row does not shift the later cells; a
        // line end in a quoted name becomes a blank.
        {"a,\"two\r\nlines\",c\r\n1,\"x,y\",3\r\n4,5,6\r\n", {"a", "two lines", "c"}, 2, {1, 4, -999, 5, 3, 6}},
        // Blanks before an opening quote; the quoted empty cell is missing.
        {"a, \"b\"\r\n1, \"\"\r\n2,3\r\n", {"a", "b"}, 2, {1, 2, -999, 3}},
    };
    for (const ReadCase& c : cases) {
        put("q.csv", c.text);
        expect_read(path("q.csv"), c);
    }
}

// A file that R's write.csv wrote: quoted names, NA, text cells.
TEST_F(CsvFile, ReadsWhatRWrites)
{
    // Rscript: write.csv(d, "r_write_csv.csv", row.names = FALSE, fileEncoding = "UTF-8")
    DataSet d;
    CsvReadInfo info;
    ASSERT_TRUE(read_csv_file(KOVA_TEST_DATA "/csv/r_write_csv.csv", d, {}, &info).ok());
    EXPECT_EQ(d.names, (std::vector<std::string>{"ID", "dose, mg", "note \"x\"", "µg/dL"}));
    EXPECT_FALSE(info.names_replaced);
    EXPECT_EQ(info.encoding, TextEncoding::utf8);
    const std::vector<float> expected[] = {{101, 102, 103}, {12.5f, -999, 7.25f}, {-999, -999, -999}, {1e6f, 0.001f, -3}};
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(d.at(r, c), expected[c - 1][static_cast<size_t>(r - 1)]) << r << "," << c;
    // The text column is reported, cell by cell; NA is a missing value,
    // reported with them.
    ASSERT_EQ(info.not_number_count, 4);
    EXPECT_EQ(info.not_numbers[1].row, 3);
    EXPECT_EQ(info.not_numbers[1].column, 2);
    EXPECT_EQ(info.not_numbers[1].text, "NA");
    EXPECT_EQ(info.not_numbers[2].row, 3);
    EXPECT_EQ(info.not_numbers[2].column, 3);
    EXPECT_EQ(info.not_numbers[2].text, "b,c");
}

// Cells that merely begin with a number are no number: read as missing and
// reported with their row, column and text; a save writes -999, never the
// number of their first characters.
TEST_F(CsvFile, CellsThatAreNoNumber)
{
    put("n.csv", "a,b\r\n1.#INF,2\r\n3,1;6\r\n");
    DataSet d;
    CsvReadInfo info;
    ASSERT_TRUE(read_csv_file(path("n.csv"), d, {}, &info).ok());
    EXPECT_EQ(d.at(1, 1), -999.0f);
    EXPECT_EQ(d.at(2, 2), -999.0f);
    ASSERT_EQ(info.not_numbers.size(), 2u);
    EXPECT_EQ(info.not_numbers[0].row, 2);
    EXPECT_EQ(info.not_numbers[0].column, 1);
    EXPECT_EQ(info.not_numbers[0].text, "1.#INF");
    EXPECT_EQ(info.not_numbers[1].row, 3);
    EXPECT_EQ(info.not_numbers[1].column, 2);
    EXPECT_EQ(info.not_numbers[1].text, "1;6");
    EXPECT_EQ(not_a_number_message(info),
              "2行1列の「1.#INF」は数値ではないため欠損値(-999)として読み込みました（数値でないセルは全部で2個）");
    ASSERT_TRUE(write_csv_file(path("n.csv"), d).ok());
    EXPECT_EQ(get("n.csv"), "a,b\r\n-999,2\r\n3,-999\r\n");
}

// Names with a separator or a quote are written quoted and read back whole;
// a file read as UTF-8 is written as UTF-8 (with its mark when it had one),
// and names that Shift-JIS cannot hold make a UTF-8 file, never a "?".
TEST_F(CsvFile, NamesAndEncodingKeptWhole)
{
    DataSet d = data_set({"dose, mg", "say \"hi\"", "体重"}, 1, {1, 2, 3});
    ASSERT_TRUE(write_csv_file(path("w.csv"), d).ok());
    EXPECT_EQ(get("w.csv"), "\"dose, mg\",\"say \"\"hi\"\"\",\x91\xcc\x8f\x64\r\n1,2,3\r\n");
    expect_read(path("w.csv"), {"w.csv", {"dose, mg", "say \"hi\"", "体重"}, 1, {1, 2, 3}});

    const std::string names = "ID,µg/dL,𠮷,é,한국,体重";
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        put("u.csv", mark + names + "\n1,2,3,4,5,6\n");
        CsvReadInfo info;
        ASSERT_TRUE(read_csv_file(path("u.csv"), d, {}, &info).ok());
        ASSERT_TRUE(write_csv_file(path("u.csv"), d, kMaxCsvVariables, info.encoding).ok());
        EXPECT_EQ(get("u.csv"), mark + "ＩＤ,µg/dL,𠮷,é,한국,体重\r\n1,2,3,4,5,6\r\n");
    }
    // Read as Shift-JIS (plain ASCII), given a name beyond Shift-JIS.
    d = data_set({"a", "µg/dL"}, 1, {1, 2});
    ASSERT_TRUE(write_csv_file(path("s.csv"), d).ok());
    EXPECT_EQ(get("s.csv"), "\xEF\xBB\xBF" "a,µg/dL\r\n1,2\r\n");
    // The cut to 34 bytes keeps such characters as they are.
    d = data_set({"x", std::string(32, 'a') + "é𠮷"}, 1, {1, 2});
    ASSERT_TRUE(write_csv_file(path("s.csv"), d).ok());
    EXPECT_EQ(get("s.csv"), "\xEF\xBB\xBF" "x," + std::string(32, 'a') + "é\r\n1,2\r\n");
}

// A file's encoding kept through a save that adds a Japanese name: a file of
// ASCII alone (as R writes one) becomes UTF-8 without a mark, Shift-JIS stays
// Shift-JIS, UTF-8 stays UTF-8.
TEST_F(CsvFile, AJapaneseNameKeepsTheEncodingLinuxToolsRead)
{
    struct Case {
        const char* read, *written;
    };
    const Case cases[] = {
        {"a,b\n1,2\n", "a,\xE4\xBD\x93\xE9\x87\x8D\r\n1,2\r\n"},              // 体重 in UTF-8
        {"a,\x90\x67\x92\xb7\r\n1,2\r\n", "a,\x91\xcc\x8f\x64\r\n1,2\r\n"},  // 身長 -> 体重 in Shift-JIS
        {"a,身長\n1,2\n", "a,体重\r\n1,2\r\n"},
    };
    for (const Case& c : cases) {
        put("k.csv", c.read);
        DataSet d;
        CsvReadInfo info;
        ASSERT_TRUE(read_csv_file(path("k.csv"), d, {}, &info).ok());
        d.names[1] = "体重";
        ASSERT_TRUE(write_csv_file(path("k.csv"), d, kMaxCsvVariables, info.encoding).ok());
        EXPECT_EQ(get("k.csv"), c.written) << c.read;
    }
}

TEST_F(CsvFile, FirstTwoLinesWithCommas)
{
    put("x.dat", "a,b\r\n1,2\r\n");
    put("y.dat", "a,b\r\n12\r\n");
    EXPECT_TRUE(first_two_lines_hold_commas(path("x.dat")));
    EXPECT_FALSE(first_two_lines_hold_commas(path("y.dat")));
    EXPECT_FALSE(first_two_lines_hold_commas(path("none.dat")));
}

TEST_F(CsvFile, AFailedWriteLeavesTheOldFile)
{
    put("o.csv", "a\r\n1\r\n");
    DataSet d = data_set({"a", "b"}, 20, std::vector<float>(40, 123.25f));
    EXPECT_TRUE(fails_when_files_are_limited([&] { return write_csv_file(path("o.csv"), d); }));
    EXPECT_EQ(get("o.csv"), "a\r\n1\r\n");
    EXPECT_EQ(files(), std::vector<std::string>{"o.csv"});
    std::filesystem::create_directory(path("d.csv"));
    EXPECT_EQ(write_csv_file(path("d.csv"), d).error, DataFileError::cannot_replace);
}

}  // namespace
