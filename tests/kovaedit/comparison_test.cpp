// Choice 6, the comparison of two data sets handed over one after the
// other. Expected report lines follow the masks of the report, checked in
// R with sprintf ("#####" is "%5d", "######.###" is "%10.3f").
#include "kovaedit_fixture.h"

#include "text.h"

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

using kovaedit_test::Utility;

namespace {

const std::string kChoice6 = "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\n";

std::vector<float> numbered(int n)
{
    std::vector<float> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 1.0f);
    return v;
}

// The text viewer outside the installation, which keeps a copy of each
// report it is given; the copy of its n-th start (written in Shift-JIS).
void install_viewer(Utility& u)
{
    u.env = "KOVA_TEXT_VIEWER=" + u.outside("textviewer");
    std::filesystem::create_directories(u.root / "textviewer.act");
}
std::string viewed(const Utility& u, int start)
{
    std::ifstream in(u.root / "textviewer.act" / (std::to_string(start) + ".got"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return kova::from_sjis(text.str());
}

}  // namespace

TEST_F(Utility, ComparingVariablesListsTheDifferingSamples)
{
    install_viewer(*this);
    std::vector<float> a = numbered(50), b = numbered(50);
    a[9] = -999;  // sample 10: -999 against 0 differs
    b[9] = 0;
    a[29] = b[29] = -999;  // sample 30: equal
    b[4] = 55;             // sample 5
    b[19] = 21.5f;         // sample 20
    hand_over({"a long name of the first"}, 50, a, "/x/first");
    hand_over({"b"}, 50, b, "/x/second");
    ASSERT_EQ(run(kChoice6 + "key 1\nline 2\nline 1\nline 1\nkey n\nkey ENTER\n"), 0) << stderr_text();
    // 2 is one above the count: asked again; the name cut to 12 bytes.
    EXPECT_TRUE(has("a long name")) << trace;
    EXPECT_FALSE(has("a long name o")) << trace;
    EXPECT_EQ(count("beep"), 1u) << trace;
    // sprintf("%s%5d%s%s%10.3f %s%10.3f", strrep(" ", 10), 5L, strrep(" ", 4), strrep(" ", 9), 5, "  ", 55)
    const std::vector<std::string> report{
        "２つのデ－タファイルの比較検討",
        "",
        "    第１ファイル：    /x/first",
        "    第２ファイル：    /x/second",
        "",
        "  異っていたサンプル番号　　　 その値(1)    その値(2)",
        "              5                  5.000       55.000",
        "             10               -999.000        0.000",
        "             20                 20.000       21.500",
        "",
        "      計 47 個のみ同一でした ( 3 個異なっていました)",
    };
    std::string text;
    for (const std::string& line : report) text += line + "\r\n";
    EXPECT_EQ(viewed(*this, 1), text);
    EXPECT_EQ(count("異っていたサンプル番号"), 1u) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
}

// Values that differ in their last digit, far from 0 and in small units,
// are listed each with every digit of its single, so that the two differ
// on the page as they do in the files.
TEST_F(Utility, ComparingListsDifferingValuesWhole)
{
    struct Case {
        float a, b;
    } cases[] = {{1000146.75f, 1000146.8125f}, {1.234567e-7f, 1.234568e-7f}, {-0.0001234567f, -0.0001234568f}};
    install_viewer(*this);
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        hand_over({"a"}, 3, {1, c.a, 3}, "/x/first");
        hand_over({"b"}, 3, {1, c.b, 3}, "/x/second");
        ASSERT_EQ(run(kChoice6 + "key 1\nline 1\nline 1\nkey n\nkey ENTER\n"), 0) << stderr_text();
        const std::string text = viewed(*this, ++start);
        // The line after the heading: the sample number and the two values.
        const size_t at = text.find("その値(2)\r\n");
        ASSERT_NE(at, std::string::npos) << text;
        std::istringstream line(text.substr(text.find('\n', at) + 1));
        float number = 0, first = 0, second = 0;
        line >> number >> first >> second;
        EXPECT_EQ(number, 2);
        EXPECT_EQ(first, c.a) << text;
        EXPECT_EQ(second, c.b) << text;
    }
}

TEST_F(Utility, ComparingEqualVariablesAndEndingAtVariableZero)
{
    hand_over({"a"}, 3, {1, -999, 3}, "/x/first");
    hand_over({"b"}, 3, {1, -999, 3}, "/x/second");
    ASSERT_EQ(run(kChoice6 + "key 1\nline 1\nline 1\nkey y\nline 0\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("      両ファイルの値は全く同一でした")) << trace;
    EXPECT_FALSE(has("異っていたサンプル番号")) << trace;
    EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << trace;
}

TEST_F(Utility, ComparingSamplesByKeys)
{
    install_viewer(*this);
    // 20 and 21 samples: no menu. Sample 4 of the first equals samples 2
    // and 9 of the second in variable 2.
    std::vector<float> a(40, 0), b(42, 1);
    for (int s = 1; s <= 20; ++s) a[static_cast<size_t>(20 + s - 1)] = static_cast<float>(100 + s);
    a[20 + 3] = 7;
    b[21 + 1] = 7;
    b[21 + 8] = 7;
    hand_over({"x", "key"}, 20, a, "/x/first");
    hand_over({"y", "id"}, 21, b, "/x/second");
    // Key count -1 and 3 asked again; the picker: up from 1 shows the last
    // variable (2) for the first data set, Enter keeps 2 for the second.
    const std::string pass = "line -1\nline 3\nline 1\nclick BUTTON3\nkey ENTER\nkey ENTER\n";
    ASSERT_EQ(run(kChoice6 + pass + "key y\n" + "line 1\nkey ENTER\nkey ENTER\nkey n\nkey ENTER\n"), 0)
        << stderr_text();
    EXPECT_FALSE(has("上のどちらを実行しますか ?")) << trace;
    // sprintf("    (１) %5d 番と　 (２) %5d 番が同一です", 4L, 2L)
    const std::string report = "２つのファイルの比較検討\r\n\r\n  First file name  :  /x/first\r\n"
                               "  Second file name :  /x/second\r\n\r\n"
                               "    (１)     4 番と　 (２)     2 番が同一です\r\n"
                               "    (１)     4 番と　 (２)     9 番が同一です\r\n\r\n"
                               "   同一サンプルは以上の如く 2 個ありました\r\n\r\n";
    EXPECT_EQ(viewed(*this, 1), report);
    // The second pass on variable 1 (the picker starts at 1 again): every
    // value 0 against 1, no pair; its report starts afresh.
    EXPECT_EQ(viewed(*this, 2).find("(１)"), std::string::npos);
    EXPECT_NE(viewed(*this, 2).find("   ２つのファイルには同一サンプルはありません"), std::string::npos);
}
