// Data editor tests: the current variable handed to the data moving program
// and taken back, the help document and the calculator.
#include "kovadata_fixture.h"

#include <map>
#include <string>
#include <vector>

using kovadata_test::Editor;

namespace {

const char* const kEnd = "key r\nclose\nanswer OK\n";

// Variable 3 of the 3 x 25 data set as put: 300 + r, sample 5 missing.
float value(int r, int c) { return c == 3 && r == 5 ? -999.0f : 100.0f * c + r; }

std::vector<std::string> third(const std::vector<std::string>& values)
{
    return std::vector<std::string>(values.begin() + 50, values.end());
}

std::vector<std::string> variable_3(float add)
{
    std::vector<std::string> v;
    for (int r = 1; r <= 25; ++r) {
        const float x = value(r, 3);
        v.push_back(x == -999.0f ? "-999" : std::to_string(static_cast<int>(x + add)));
    }
    return v;
}

std::string file_of(const std::vector<std::string>& v, size_t count)
{
    std::string bytes;
    for (size_t i = 0; i < count; ++i) bytes += v[i] + "\r\n";
    return bytes;
}

}  // namespace

class OutsidePrograms : public Editor {
protected:
    // Opens the data set, moves to variable 3 and starts the data move.
    int data_move(const std::string& then = "")
    {
        put_data_set("d", 3, 25, value);
        return open_file("d", "key RIGHT\nkey RIGHT\nmenu MENU045\n" + then + kEnd);
    }
};

TEST_F(OutsidePrograms, DataMoveOfTheCurrentVariable)
{
    const std::vector<std::string> plus_one = variable_3(1), unchanged = variable_3(0);
    const std::string short_box =
        "msgbox \"KOVA V9.6\" \"データ移動の結果を読み込めなかったため、変数は元のままです\" OK stop";
    struct Case {
        std::string name;
        std::map<std::string, std::string> files;  // what the mover leaves
        std::vector<std::string> expected;
        bool box;
    };
    const Case cases[] = {
        {"each value plus 1", {{"kovastop.tmp", file_of(plus_one, 25)}}, plus_one, false},
        {"nothing written", {}, unchanged, false},
        {"10 values", {{"kovastop.tmp", file_of(plus_one, 10)}}, unchanged, true},
        {"a text", {{"kovastop.tmp", "abc\r\n" + file_of(plus_one, 25)}}, unchanged, true},
    };
    stand_in({"kovamove"});
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mover deletes the file it read, then leaves its own.
        act("kovamove", ++start, c.files, {"kovastop.tmp"});
        ASSERT_EQ(data_move(c.box ? "answer OK\n" : ""), 0) << stderr_text();
        EXPECT_TRUE(has("[kovadata] start-wait kovamove.exe \" 25= 3\" mode 5\n")) << trace;
        EXPECT_EQ(third(lines("kvtempo.txt")), c.expected);
        EXPECT_EQ(has(short_box + " -> OK"), c.box) << trace;
        EXPECT_FALSE(exists("kovastop.tmp"));
    }

    // No mover installed: nothing is started and the variable stays.
    uninstall("kovamove");
    ASSERT_EQ(data_move(), 0) << stderr_text();
    EXPECT_FALSE(has("start-wait")) << trace;
    EXPECT_EQ(third(lines("kvtempo.txt")), unchanged);
    EXPECT_FALSE(exists("kovastop.tmp"));
}

TEST_F(OutsidePrograms, HelpDocumentAndCalculator)
{
    const std::string document = (inst / "kovahyou.pdf").string();
    env = "KOVA_PDF_VIEWER=" + outside("pdfviewer") + " KOVA_CALCULATOR=" + outside("calculator");
    put_data_set("d", 2, 3);
    ASSERT_EQ(open_file("d", std::string("menu MENU192\nmenu MENU191\nkey h\n") + kEnd), 0) << stderr_text();
    EXPECT_EQ(count("[kovadata] start AcroRd32.exe \"" + document + "\" mode 0\n"), 2u) << trace;
    EXPECT_TRUE(has("[kovadata] start calc.exe \"\" mode 5\n")) << trace;
    EXPECT_FALSE(has("start Acrobat.exe"));

    // Neither can be started: no box, and the sheet goes on.
    env = "KOVA_PDF_VIEWER=/nonexistent/viewer KOVA_CALCULATOR=/nonexistent/calculator";
    ASSERT_EQ(open_file("d", std::string("menu MENU192\nmenu MENU191\n") + kEnd), 0) << stderr_text();
    EXPECT_TRUE(has("[kovadata] start Acrobat.exe \"" + document + "\" mode 0\n")) << trace;
    EXPECT_TRUE(has("[kovadata] start calc.exe")) << trace;
    EXPECT_FALSE(has("msgbox \"KOVA V9.6\"")) << trace;
    EXPECT_EQ(lines("kvtempo.doc").back(), " 3 ");
}
