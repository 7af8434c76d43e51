// The converter to CSV kovatran: a data set's header and values files give
// the bytes of its CSV file, and every failure leaves the files as they were.
#include "companions_fixture.h"

#include <vector>

using companions_test::Companions;

namespace {

class Converter : public Companions {
protected:
    Converter()
    {
        program("kovatran");
        link({"kovasexi.so"});
        fs::create_directories(home / "data");
    }

    // A data set in the header form (counts in the print form, one name a
    // line, Shift-JIS) and the values form (one number a line, variable
    // after variable).
    void save(const std::string& base, const std::vector<std::string>& names, int samples,
              const std::string& values)
    {
        std::string header = " " + std::to_string(names.size()) + " \r\n";
        for (const std::string& n : names) header += n + "\r\n";
        header += " " + std::to_string(samples) + " \r\n";
        put("data/" + base + ".doc", header);
        put("data/" + base + ".txt", values);
    }
    std::string path(const std::string& name) const { return (home / "data" / name).string(); }
    int convert(const std::string& base, const std::string& script = "")
    {
        return run("kovatran", script, "2026-02-03 09:05:07", path(base + ".doc"));
    }
};

}  // namespace

TEST_F(Converter, DataSetBecomesCsv)
{
    save("body", {"IDNO", "Weight"}, 2, "1\r\n2\r\n60.5\r\n-999\r\n");
    ASSERT_EQ(convert("body"), 0) << stderr_text();
    // ＩＤ is 82 68 82 63 in Shift-JIS.
    EXPECT_EQ(work("data/body.csv"), "\x82\x68\x82\x63NO,Weight\r\n1,60.5\r\n2,-999\r\n");
    EXPECT_FALSE(exists("data/body.doc"));
    EXPECT_FALSE(exists("data/body.txt"));
}

TEST_F(Converter, NumbersAndNames)
{
    // Values in the package's number form without the blank, with the
    // digits that keep each single (1234567 whole, not 1.23457E+06).
    save("numbers", {"v"}, 6, "0.5\r\n-3\r\n1234567\r\n1e+010\r\n-0.25\r\n0\r\n");
    ASSERT_EQ(convert("numbers"), 0) << stderr_text();
    EXPECT_EQ(work("data/numbers.csv"), "v\r\n.5\r\n-3\r\n1234567\r\n1E+10\r\n-.25\r\n0\r\n");

    // Only a first name's "ID" becomes "ＩＤ", and that name stays whole;
    // other names of 35 bytes or more are cut to 34, never inside a
    // double-byte character (体 is 91 CC).
    std::string id40 = "ID" + std::string(38, 'a'), other40(40, 'b');
    std::string split = std::string(33, 'c') + "\x91\xcc" + "dd";
    save("names", {id40, other40, "ID", "Id", std::string(34, 'e'), split}, 1, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    ASSERT_EQ(convert("names"), 0) << stderr_text();
    EXPECT_EQ(work("data/names.csv"), "\x82\x68\x82\x63" + std::string(38, 'a') + "," + std::string(34, 'b') +
                                          ",ID,Id," + std::string(34, 'e') + "," + std::string(33, 'c') +
                                          "\r\n1,2,3,4,5,6\r\n");

    save("first", {"Id", "x"}, 1, "1\r\n2\r\n");
    ASSERT_EQ(convert("first"), 0) << stderr_text();
    EXPECT_EQ(work("data/first.csv"), "Id,x\r\n1,2\r\n");
}

// Names that hold a comma or a double quote, as the header file holds them
// (quoted, a quote doubled), are written quoted, so that the CSV file reads
// back with the same names.
TEST_F(Converter, NamesWithCommasAndQuotesAreQuoted)
{
    save("dose", {"\"dose,mg\"", "\"say \"\"hi\"\"\"", "plain"}, 1, "1\r\n2\r\n3\r\n");
    ASSERT_EQ(convert("dose"), 0) << stderr_text() << trace;
    EXPECT_EQ(work("data/dose.csv"), "\"dose,mg\",\"say \"\"hi\"\"\",plain\r\n1,2,3\r\n");
    EXPECT_FALSE(exists("data/dose.doc"));
}

TEST_F(Converter, FailuresLeaveEveryFileAsItWas)
{
    const std::string header = " 1 \r\nv\r\n 3 \r\n", values = "1\r\n2\r\n3\r\n";
    // A CSV of that name already there.
    save("there", {"v"}, 3, values);
    put("data/there.csv", "old\r\n");
    ASSERT_EQ(convert("there"), 0);
    EXPECT_EQ(work("data/there.csv"), "old\r\n");
    EXPECT_EQ(work("data/there.doc"), header);
    EXPECT_EQ(work("data/there.txt"), values);

    // Too few values.
    save("short", {"v"}, 3, "1\r\n2\r\n");
    ASSERT_EQ(convert("short"), 0);
    EXPECT_FALSE(exists("data/short.csv"));
    EXPECT_EQ(work("data/short.doc"), header);
    EXPECT_EQ(work("data/short.txt"), "1\r\n2\r\n");

    // No header, no values file, no path.
    put("data/lone.txt", values);
    ASSERT_EQ(convert("lone"), 0);
    EXPECT_FALSE(exists("data/lone.csv"));
    EXPECT_EQ(work("data/lone.txt"), values);
    put("data/single.doc", header);
    ASSERT_EQ(convert("single"), 0);
    EXPECT_FALSE(exists("data/single.csv"));
    EXPECT_EQ(work("data/single.doc"), header);
    ASSERT_EQ(run("kovatran", ""), 0);

    // A CSV that cannot be written: a folder in its place.
    save("blocked", {"v"}, 3, values);
    fs::create_directory(home / "data" / "blocked.csv");
    ASSERT_EQ(convert("blocked", "answer OK\n"), 0) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA\" \"CSV ファイルを作成できませんでした\n" + path("blocked.csv") + "\n")) << trace;
    EXPECT_TRUE(fs::is_directory(home / "data" / "blocked.csv"));
    EXPECT_EQ(work("data/blocked.doc"), header);
    EXPECT_EQ(work("data/blocked.txt"), values);
}

TEST_F(Converter, AWriteCutShortLeavesNoCsv)
{
    // 2000 samples make a CSV of about 12 KB; the run may write 1 KB.
    std::string values;
    for (int i = 0; i < 2000; ++i) values += "12345.6\r\n";
    save("large", {"v"}, 2000, values);
    env = "sh -c 'trap \"\" XFSZ; ulimit -f 2; exec \"$0\" \"$@\"'";
    ASSERT_EQ(convert("large", "answer OK\n"), 0) << stderr_text();
    EXPECT_FALSE(exists("data/large.csv"));
    EXPECT_EQ(work("data/large.txt"), values);
    EXPECT_TRUE(exists("data/large.doc"));
    // No temporary file is left beside the data set.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(home / "data")) files += e.is_regular_file();
    EXPECT_EQ(files, 2u);
    // Without the limit the same data set converts.
    env.clear();
    ASSERT_EQ(convert("large"), 0) << stderr_text();
    EXPECT_TRUE(exists("data/large.csv"));
    EXPECT_FALSE(exists("data/large.txt"));
}

TEST_F(Converter, AnAnalysisProgramGetsItsCsv)
{
    program("kova_analysis_stand_in");
    program("kovadore");
    link({"kovavill.so"});
    put("kova.kvb", " 23 \r\n");
    save("adjusted", {"ID", "y"}, 1, "7\r\n8\r\n");
    env = "KOVA_SAVED_DATA_SET='" + path("adjusted.doc") + "'";
    ASSERT_EQ(run("kova_analysis_stand_in", "", "2026-02-03 09:05:07", path("study.doc")), 0) << stderr_text();
    EXPECT_TRUE(has("[kova_analysis_stand_in] caption \"KOVA - ANALYSIS OF COVARIANCE: study.doc\"\n")) << trace;
    EXPECT_TRUE(has("[kova_analysis_stand_in] start-wait kovatran.exe \"" + path("adjusted.doc") + "\" mode 0\n")) << trace;
    EXPECT_TRUE(has("[kova_analysis_stand_in] csv written, data set deleted\n")) << trace;
    EXPECT_EQ(work("data/adjusted.csv"), "\x82\x68\x82\x63,y\r\n7,8\r\n");
}
