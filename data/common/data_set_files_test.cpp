// The data set pair, its names and the working copy: exact bytes, the
// pairing of names, what the readers refuse, and writes that fail.
#include "data_file.h"
#include "data_set_files.h"
#include "file_names.h"
#include "test_folder.h"

namespace {

using namespace kova::data;
using kova_test::TestFolder;

class DataSetFiles : public TestFolder {};

// 体重 91 CC 8F 64, 身長 90 67 92 B7 in Shift-JIS.
const std::string kWeight = "\x91\xcc\x8f\x64", kHeight = "\x90\x67\x92\xb7";

TEST_F(DataSetFiles, HeaderAndValuesBytes)
{
    std::vector<float> values(75, 1.0f);
    values[0] = 12.5f;
    values[1] = -999.0f;
    values[2] = 1234567.0f;
    DataSet d = data_set({"ID", "体重", "身長"}, 25, values);
    ASSERT_TRUE(write_data_set(path("SAMPLE"), d).ok());
    EXPECT_EQ(get("SAMPLE.doc"), " 3 \r\nID\r\n" + kWeight + "\r\n" + kHeight + "\r\n 25 \r\n");
    std::string txt = get("SAMPLE.txt");
    EXPECT_EQ(txt.substr(0, 21), "12.5\r\n-999\r\n1234567\r\n");
    EXPECT_EQ(std::count(txt.begin(), txt.end(), '\n'), 75);
    EXPECT_EQ(files(), (std::vector<std::string>{"SAMPLE.doc", "SAMPLE.txt"}));

    DataSet back;
    ASSERT_TRUE(read_data_set(path("SAMPLE.doc"), back).ok());
    EXPECT_EQ(back.names, d.names);
    EXPECT_EQ(back.samples, 25);
    EXPECT_EQ(back.at(3, 1), 1234567.0f);
    EXPECT_EQ(back.at(2, 1), -999.0f);
    EXPECT_EQ(back.path, path("SAMPLE.doc"));
}

// A matrix of several megabytes (taken in huge pages where the system gives
// them) is written, read back, cut down and released like a small one.
TEST_F(DataSetFiles, LargeMatrixRoundTrip)
{
    std::vector<float> values(999 * 1000);
    for (size_t k = 0; k < values.size(); ++k) values[k] = static_cast<float>(k % 1000) - 0.5f;
    DataSet d = data_set(std::vector<std::string>(999, "v"), 1000, values);
    ASSERT_TRUE(write_data_set(path("big"), d).ok());
    DataSet back;
    ASSERT_TRUE(read_data_set(path("big.doc"), back).ok());
    EXPECT_EQ(back.values, d.values);
    back.shrink(2, 10);
    EXPECT_EQ(back.at(10, 2), 8.5f);  // value k = 1000 + 9: 1009 % 1000 - 0.5
}

// Each name's header line, and the name read back from it.
TEST_F(DataSetFiles, NamesAreWrittenSoThatTheyReadBackWhole)
{
    const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    struct Case {
        std::string name, line;
    } cases[] = {
        {forty, forty},                 // longer than 34 bytes: whole
        {"", ""},                       // empty: an empty line
        {"time:h", "time:h"},           // a colon is part of the name
        {"体 重", kWeight.substr(0, 2) + " " + kWeight.substr(2)},
        {"a,b", "\"a,b\""},             // a comma would end the field
        {" x ", "\" x \""},             // edge blanks would be dropped
        {"\"q", "\"\"\"q\""},           // a leading quote would open a quoted field
        {"5\"", "5\""},                 // a quote inside is plain text
    };
    std::vector<std::string> names;
    std::string expected = " 8 \r\n";
    for (const Case& c : cases) {
        names.push_back(c.name);
        expected += c.line + "\r\n";
    }
    DataSet d = data_set(names, 1, std::vector<float>(8, 1.0f));
    ASSERT_TRUE(write_data_set(path("n"), d).ok());
    EXPECT_EQ(get("n.doc"), expected + " 1 \r\n");
    DataSet back;
    ASSERT_TRUE(read_data_set(path("n.doc"), back).ok());
    EXPECT_EQ(back.names, names);
    // A copy of the copy is the same.
    ASSERT_TRUE(write_data_set(path("m"), back).ok());
    EXPECT_EQ(get("m.doc"), get("n.doc"));
}

TEST_F(DataSetFiles, KindAndPairingLookAtTheFileNameOnly)
{
    put("a.TXT", "");
    put("b.txt", "");
    put("b.TXT", "");
    struct Case {
        const char* path;
        FileKind kind;
        const char* header;  // header_path()
        const char* values;  // values_path(header)
    } cases[] = {
        {"a.DOC", FileKind::data_set, "a.DOC", "a.TXT"},  // only a.TXT exists
        {"b.DOC", FileKind::data_set, "b.DOC", "b.txt"},  // both: the lower case one
        {"c.doc", FileKind::data_set, "c.doc", "c.txt"},
        {"mydoc", FileKind::data_set, "mydoc.doc", "mydoc.txt"},
        {"docs/x.dat", FileKind::other, "docs/x.doc", "docs/x.txt"},
        {"a.Doc", FileKind::other, "a.doc", "a.TXT"},
        {"SAMPLE.dat", FileKind::other, "SAMPLE.doc", "SAMPLE.txt"},
        {"mydoc.dat", FileKind::data_set, "mydoc.doc", "mydoc.txt"},
        {"v1.0/mydata", FileKind::other, "v1.0/mydata.doc", "v1.0/mydata.txt"},
        {"v1.0/mydoc", FileKind::data_set, "v1.0/mydoc.doc", "v1.0/mydoc.txt"},
        {"x.csv", FileKind::csv, "x.doc", "x.txt"},
        {"X.CSV", FileKind::csv, "X.doc", "X.txt"},
        {"x.csv.bak", FileKind::bad_csv, "x.csv.doc", "x.csv.txt"},
        {"t.csv/data.doc", FileKind::data_set, "t.csv/data.doc", "t.csv/data.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file_kind(c.path), c.kind) << c.path;
        EXPECT_EQ(header_path(c.path), c.header) << c.path;
        EXPECT_EQ(values_path(header_path(c.path)), c.values) << c.path;
    }
    // The menu's copy takes only ".csv" in lower case.
    EXPECT_EQ(file_kind("X.CSV", false), FileKind::other);
    EXPECT_EQ(base_name("/d/a.csv"), "/d/a");
}

// The reader of a chosen file by its kind.
TEST_F(DataSetFiles, ChosenFilesGoToTheirReader)
{
    put("d.doc", " 1 \r\nx\r\n 1 \r\n");
    put("d.txt", "4\r\n");
    put("c.CSV", "a\r\n5\r\n");
    put("c.csv.bak", "a\r\n5\r\n");
    put("x.dat", "a,b\r\n6,7\r\n");
    put("docs/y.dat", "a\r\n6\r\n");
    struct Case {
        const char* path;
        DataFileError error;
        bool csv;     // loaded_from_csv
        float first;  // value (1, 1)
    } cases[] = {
        {"d.doc", DataFileError::none, false, 4},
        {"d", DataFileError::not_a_data_file, false, 0},  // no "doc" in the name
        {"c.CSV", DataFileError::none, true, 5},
        {"c.csv.bak", DataFileError::csv_name_not_csv, true, 0},
        {"x.dat", DataFileError::none, false, 6},
        {"docs/y.dat", DataFileError::not_a_data_file, false, 0},
    };
    for (const Case& c : cases) {
        DataSet d;
        DataFileRead r = read_data_file(path(c.path), d);
        EXPECT_EQ(r.result.error, c.error) << c.path;
        EXPECT_EQ(r.loaded_from_csv, c.csv) << c.path;
        if (r.result.ok()) {
            EXPECT_EQ(d.at(1, 1), c.first) << c.path;
        }
    }
}

TEST_F(DataSetFiles, ReadersTellWhatIsWrong)
{
    struct Case {
        const char* header;
        const char* values;  // nullptr: no values file
        DataFileError error;
    } cases[] = {
        {"abc\r\nx\r\n 1 \r\n", "1\r\n", DataFileError::count_not_a_number},
        {" 0 \r\n 1 \r\n", "1\r\n", DataFileError::count_out_of_range},
        {" 1000 \r\n", "1\r\n", DataFileError::count_out_of_range},
        {" 30000 \r\n", "1\r\n", DataFileError::count_out_of_range},
        {" 1 \r\nx\r\nmany\r\n", "1\r\n", DataFileError::count_not_a_number},
        {" 1 \r\nx\r\n 0 \r\n", "1\r\n", DataFileError::count_out_of_range},
        {" 1 \r\nx\r\n 32001 \r\n", "1\r\n", DataFileError::count_out_of_range},
        {" 2 \r\nx\r\n", "1\r\n", DataFileError::unreadable},  // ends before the counts
        {" 1 \r\nx\r\n 2 \r\n", nullptr, DataFileError::values_missing},
        {" 1 \r\nx\r\n 3 \r\n", "1\r\n2\r\n", DataFileError::values_short},
        {" 1 \r\nx\r\n 2 \r\n", "1\r\nNA\r\n", DataFileError::values_not_a_number},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path("h.txt"));
        put("h.doc", c.header);
        if (c.values) put("h.txt", c.values);
        DataSet d;
        DataFileResult r = read_data_set(path("h.doc"), d);
        EXPECT_EQ(r.error, c.error) << c.header;
    }
    // The counts of the package's limit with a values file far too small
    // for them: refused before the 128 MB matrix is made.
    std::string big = " 999 \r\n";
    for (int i = 0; i < 999; ++i) big += "v\r\n";
    put("h.doc", big + " 32000 \r\n");
    put("h.txt", std::string(90000, '1'));
    DataSet d;
    EXPECT_EQ(read_data_set(path("h.doc"), d).error, DataFileError::values_short);
    EXPECT_TRUE(d.values.empty());
    // A tag line after the sample count is not read.
    put("t.doc", " 1 \r\nx\r\n 2 \r\nQ\r\n");
    put("t.txt", "5\r\n6\r\n");
    ASSERT_TRUE(read_data_set(path("t.doc"), d).ok());
    EXPECT_EQ(d.at(2, 1), 6.0f);
}

TEST_F(DataSetFiles, UtfEightHeaderReadsAsShiftJis)
{
    put("s.doc", " 2 \r\n" + kWeight + "\r\n" + kHeight + "\r\n 1 \r\n");
    put("u.doc", " 2 \r\n体重\r\n身長\r\n 1 \r\n");
    put("b.doc", "\xEF\xBB\xBF 2 \n体重\n身長\n 1 \n");
    for (const char* name : {"s", "u", "b"}) {
        put(std::string(name) + ".txt", "1\r\n2\r\n");
        DataSet d;
        ASSERT_TRUE(read_data_set(path(std::string(name) + ".doc"), d).ok()) << name;
        EXPECT_EQ(d.names, (std::vector<std::string>{"体重", "身長"})) << name;
    }
}

TEST_F(DataSetFiles, AFailedWriteLeavesTheOldPair)
{
    put("old.doc", " 1 \r\nx\r\n 2 \r\n");
    put("old.txt", "5\r\n6\r\n");
    DataSet d = data_set({"a", "b"}, 20, std::vector<float>(40, 123.25f));
    EXPECT_TRUE(fails_when_files_are_limited([&] { return write_data_set(path("old"), d); }));
    EXPECT_EQ(get("old.doc"), " 1 \r\nx\r\n 2 \r\n");
    EXPECT_EQ(get("old.txt"), "5\r\n6\r\n");
    EXPECT_EQ(files(), (std::vector<std::string>{"old.doc", "old.txt"}));
    // A folder in the values file's place: nothing is touched.
    std::filesystem::create_directory(path("dir.txt"));
    put("dir.doc", "keep");
    DataFileResult r = write_data_set(path("dir"), d);
    EXPECT_EQ(r.error, DataFileError::cannot_replace);
    EXPECT_EQ(r.path, path("dir.txt"));
    EXPECT_EQ(get("dir.doc"), "keep");
}

// The pair is Shift-JIS: a name it cannot hold is refused, naming the
// character, and nothing is written; the working copy keeps such names in
// a UTF-8 header instead.
TEST_F(DataSetFiles, NamesBeyondShiftJis)
{
    put("old.doc", "keep");
    const std::pair<std::string, std::string> cases[] = {{"µg/dL", "µ"}, {"𠮷野", "𠮷"}, {"café", "é"}, {"한국", "한"}};
    for (const auto& [name, character] : cases) {
        DataSet d = data_set({"体重", name}, 1, {1, 2});
        DataFileResult r = write_data_set(path("old"), d);
        EXPECT_EQ(r.error, DataFileError::name_not_sjis) << name;
        EXPECT_EQ(r.character, character) << name;
        EXPECT_EQ(get("old.doc"), "keep");
        EXPECT_EQ(files(), std::vector<std::string>{"old.doc"});
    }
    DataSet d = data_set({"a", "µg/dL"}, 1, {1, 2});
    EXPECT_EQ(name_not_sjis_message(write_data_set(path("old"), d)),
              "変数名の文字「µ」はKOVA(*.doc)ファイルに保存できません。変数名を変えて下さい");
    ASSERT_TRUE(write_working_copy(d).ok());
    EXPECT_EQ(get("kvtempo.doc"), "\xEF\xBB\xBF 2 \r\na\r\nµg/dL\r\n 1 \r\n");
    DataSet back;
    ASSERT_TRUE(read_working_copy(back).ok());
    EXPECT_EQ(back.names, d.names);
}

TEST_F(DataSetFiles, WorkingCopy)
{
    DataSet d = data_set({"体 重", "a b"}, 2, {1, 2, 3, 4});
    // The first write: no backup name left behind.
    ASSERT_TRUE(write_working_copy(d).ok());
    EXPECT_EQ(files(), (std::vector<std::string>{"kvtempo.doc", "kvtempo.txt"}));
    EXPECT_EQ(get("kvtempo.doc"), " 2 \r\n" + kWeight.substr(0, 2) + " " + kWeight.substr(2) + "\r\na b\r\n 2 \r\n");
    EXPECT_EQ(get("kvtempo.txt"), "1\r\n2\r\n3\r\n4\r\n");
    // A leftover kvtempo.tmp is deleted, also when the write then fails,
    // which keeps the previous pair.
    put("kvtempo.tmp", "old");
    DataSet big = data_set({"x"}, 30, std::vector<float>(30, 1.5f));
    EXPECT_TRUE(fails_when_files_are_limited([&] { return write_working_copy(big); }));
    EXPECT_EQ(files(), (std::vector<std::string>{"kvtempo.doc", "kvtempo.txt"}));
    DataSet back;
    ASSERT_TRUE(read_working_copy(back).ok());
    EXPECT_EQ(back.names, d.names);
    EXPECT_EQ(back.values, d.values);
}

}  // namespace
