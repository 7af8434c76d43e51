// The caption writer kovadore: the command line and kova.kvb give the
// bytes of kovatemp.tmp.
#include "companions_fixture.h"

using companions_test::Companions;

namespace {

class CaptionWriter : public Companions {
protected:
    CaptionWriter()
    {
        program("kovadore");
        link({"kovavill.so"});
    }
    int caption(const std::string& path) { return run("kovadore", "", "2026-02-03 09:05:07", path); }
};

}  // namespace

TEST_F(CaptionWriter, TitleAndFileName)
{
    // 体 is 0x91 0xCC in Shift-JIS.
    struct Case {
        const char* code;  // kova.kvb
        const char* path;
        std::string line;  // kovatemp.tmp without its CR LF
    } cases[] = {
        {" 5 \r\n", "/data/study1.doc", "KOVA - LINEAR REGRESSION: study1.doc"},
        {" 5 \r\n", "C:\\data\\study1.doc", "KOVA - LINEAR REGRESSION: study1.doc"},
        {" 5 \r\n", "study1.doc", "KOVA - LINEAR REGRESSION: study1.doc"},
        // 36 + 2 + 15 = 53 bytes, whole.
        {" 4 \r\n", "/d/abcdefghi.1.doc", "KOVA - COMPARISON BETWEEN TWO GROUPS: abcdefghi.1.doc"},
        // 16 bytes: the first 13 and "…".
        {" 4 \r\n", "/d/abcdefghij.1.doc", "KOVA - COMPARISON BETWEEN TWO GROUPS: abcdefghij.1.\x81\x63"},
        // The 13th byte starts 体: 12 bytes and "…".
        {" 4 \r\n", "/d/abcdefghijkl体.doc", "KOVA - COMPARISON BETWEEN TWO GROUPS: abcdefghijkl\x81\x63"},
        // 体 whole within the first 13 bytes.
        {" 4 \r\n", "/d/abcdefghijk体.doc", "KOVA - COMPARISON BETWEEN TWO GROUPS: abcdefghijk\x91\xcc\x81\x63"},
        {" 38 \r\n", "/d/x.doc", "KOVA - DATA MOVING: x.doc"},
        // No title for a code past the table.
        {" 43 \r\n", "/d/x.doc", ": x.doc"},
        // Blanks, ";" and "$(...)" are plain text of the name.
        {" 5 \r\n", "/my data/a b;$(touch x)", "KOVA - LINEAR REGRESSION: a b;$(touch x)"},
        {" 5 \r\n", "/my data/a b.doc", "KOVA - LINEAR REGRESSION: a b.doc"},
    };
    for (const auto& c : cases) {
        put("kova.kvb", c.code);
        // An old file is replaced, never appended to.
        put("kovatemp.tmp", "old caption\r\n");
        ASSERT_EQ(caption(c.path), 0) << c.path << stderr_text();
        EXPECT_EQ(work("kovatemp.tmp"), c.line + "\r\n") << c.path;
    }
    EXPECT_FALSE(exists("x"));
    EXPECT_FALSE(fs::exists(inst / "x"));
}

TEST_F(CaptionWriter, NothingToWriteLeavesAnOldFileAlone)
{
    put("kovatemp.tmp", "old caption\r\n");
    put("kova.kvb", " 5 \r\n");
    EXPECT_EQ(caption(""), 0);
    EXPECT_EQ(work("kovatemp.tmp"), "old caption\r\n");

    // An empty kova.kvb holds no program code.
    put("kova.kvb", "");
    EXPECT_EQ(caption("/data/study1.doc"), 0);
    EXPECT_EQ(work("kovatemp.tmp"), "old caption\r\n");

    fs::remove(home / "kova.kvb");
    EXPECT_EQ(caption("/data/study1.doc"), 0);
    EXPECT_EQ(work("kovatemp.tmp"), "old caption\r\n");

    // Without the title library.
    put("kova.kvb", " 5 \r\n");
    uninstall("kovavill.so");
    EXPECT_EQ(caption("/data/study1.doc"), 0);
    EXPECT_EQ(work("kovatemp.tmp"), "old caption\r\n");
    fs::remove(home / "kovatemp.tmp");
    EXPECT_EQ(caption("/data/study1.doc"), 0);
    EXPECT_FALSE(exists("kovatemp.tmp"));
}

TEST_F(CaptionWriter, AnAnalysisProgramTakesItsCaption)
{
    program("kova_analysis_stand_in");
    put("kova.kvb", " 5 \r\n");
    ASSERT_EQ(run("kova_analysis_stand_in", "", "2026-02-03 09:05:07", "/data/study1.doc"), 0) << stderr_text();
    EXPECT_TRUE(has("[kova_analysis_stand_in] start-wait kovadore.exe \"/data/study1.doc\" mode 1\n"
                    "[kovadore] start \"/data/study1.doc\"\n"))
        << trace;
    EXPECT_TRUE(has("[kova_analysis_stand_in] caption \"KOVA - LINEAR REGRESSION: study1.doc\"\n")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
}
