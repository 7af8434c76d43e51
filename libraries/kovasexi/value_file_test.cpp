// finp and foup, called through the binder as the programs call
// them.
#include "kovasexi.h"

#include "files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <random>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ValueFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "kovasexi_test.XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (fs::path(dir_) / name).string(); }

    void put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string get(const std::string& name) const { return kova::read_file_bytes(path(name)); }

    // The files of the folder, to see that no temporary file stays behind.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }

    std::string dir_;
};


// The line foup writes for one value.
TEST_F(ValueFile, WritesEachValueWithTheDigitsThatKeepItInPercentLgForm)
{
    struct Case {
        float v;
        const char* line;
    } cases[] = {
        {12.0f, "12"},
        {0.5f, "0.5"},
        {-999.0f, "-999"},
        // More than six digits: the fewest that keep the single, as
        // sprintf("%.*g", n, x) shows them (R, with the smallest n that
        // rounds back to the single).
        {123456.7f, "123456.7"},         // sprintf("%.7g", 123456.703125)
        {1234567.0f, "1234567"},         // sprintf("%.7g", 1234567)
        {1000001.0f, "1000001"},         // sprintf("%.7g", 1000001)
        {0.0001f, "0.0001"},
        {0.00001f, "1e-005"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        // Singles widened to double; R: sprintf("%g", <the widened value>).
        {3.14159265f, "3.1415927"},       // sprintf("%.8g", 3.1415927410125732) "3.1415927"
        {0.1f, "0.1"},                    // sprintf("%g", 0.100000001490116) "0.1"
        {99999.95f, "99999.95"},          // sprintf("%.7g", 99999.953125) "99999.95"
        {999999.5f, "999999.5"},          // sprintf("%.7g", 999999.5) "999999.5"
        {1e6f, "1e+006"},                 // sprintf("%g", 1e6) "1e+06"
        {0.000123456f, "0.000123456"},    // sprintf("%g", 0.000123456004075706) "0.000123456"
        {-0.0001f, "-0.0001"},            // sprintf("%g", -9.999999747378752e-05) "-0.0001"
        {2.5e-7f, "2.5e-007"},            // sprintf("%g", 2.499999993688107e-07) "2.5e-07"
        {1e10f, "1e+010"},                // sprintf("%g", 1e10) "1e+10"
        {1234565.0f, "1234565"},          // sprintf("%.7g", 1234565) "1234565"
        {-16777216.0f, "-16777216"},      // sprintf("%.8g", -16777216) "-16777216"
        {123456789.0f, "1.2345679e+008"}, // sprintf("%.8g", 123456792) "1.2345679e+08"
        {-9.876543e-7f, "-9.876543e-007"},  // sprintf("%.7g", -9.8765428901970154e-07)
        {0x1p-149f, "1.4013e-045"},       // sprintf("%g", 2^-149) "1.4013e-45"
        {-3.0e38f, "-3e+038"},            // sprintf("%g", -3.0000000054977558e38) "-3e+38"
        // Not a data value: written as the missing value, so the file reads.
        {std::numeric_limits<float>::infinity(), "-999"},
        {-std::numeric_limits<float>::infinity(), "-999"},
        {std::numeric_limits<float>::quiet_NaN(), "-999"},
    };
    for (const auto& c : cases) {
        float x[2] = {7.0f, c.v};
        ASSERT_EQ(kovasexi::foup_checked(1, 1, x, path("one.txt").c_str()), 0);
        EXPECT_EQ(get("one.txt"), std::string(c.line) + "\r\n") << c.v;
    }
}

TEST_F(ValueFile, WritesColumnAfterColumnAndReadsBackTheSameElements)
{
    // C = 2, R = 3: column stride 4, element 0 of each column unused.
    const float nothing = -12345.0f;
    float x[8] = {nothing, 1, 2, 3, nothing, 4, 5, 6};
    kovasexi::foup(2, 3, x, path("m.txt").c_str());
    EXPECT_EQ(get("m.txt"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");

    float y[8];
    std::fill(std::begin(y), std::end(y), nothing);
    int16_t err = 7;
    kovasexi::finp(2, 3, y, err, path("m.txt").c_str());
    EXPECT_EQ(err, 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(y[i], x[i]) << i;
}

TEST_F(ValueFile, ReadsAnyWhiteSpaceBetweenNumbers)
{
    struct Case {
        const char* name;
        std::string text;
        int16_t err;
        float values[4];  // elements 1 to 4 after the read (element 0 unused)
    } cases[] = {
        {"as written", "1\r\n2\r\n3\r\n4\r\n", 0, {1, 2, 3, 4}},
        {"no end after the last", "1\r\n2\r\n3\r\n4", 0, {1, 2, 3, 4}},
        {"LF alone", "1\n2\n3\n4\n", 0, {1, 2, 3, 4}},
        {"empty lines and blanks", "\r\n  1\r\n\r\n\r\n\t2\r\n   3   \r\n\r\n4\r\n\r\n", 0, {1, 2, 3, 4}},
        {"several on a line", "1 2\t3  4\r\n", 0, {1, 2, 3, 4}},
        {"more than needed", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n", 0, {1, 2, 3, 4}},
        {"exponents and signs", "1e-005\r\n+1.5E+3\r\n-.25\r\n7.\r\n", 0, {1e-5f, 1500, -0.25f, 7}},
        {"written exponent", "1.23457e+006\r\n-1.5e-030\r\n3e+038\r\n-0\r\n", 0, {1234570, -1.5e-30f, 3e38f, -0.0f}},
        {"one short", "1\r\n2\r\n3\r\n", 1, {1, 2, 3, -5}},
        {"empty file", "", 1, {-5, -5, -5, -5}},
        {"Ctrl-Z ends the file", "1\r\n2\r\n\x1a" "3\r\n4\r\n", 1, {1, 2, -5, -5}},
        {"a text that is not a number", "1\r\n2\r\nabc\r\n4\r\n", 1, {1, 2, -5, -5}},
        {"a number followed by text", "1\r\n2x\r\n3\r\n4\r\n", 1, {1, -5, -5, -5}},
        {"an exponent without digits", "1\r\n2e\r\n3\r\n4\r\n", 1, {1, -5, -5, -5}},
        {"a sign alone", "1\r\n-\r\n3\r\n4\r\n", 1, {1, -5, -5, -5}},
        // A number too large for a single is refused like a text that is no
        // number; one too small reads as zero or the nearest subnormal.
        // A value is a number only when all of it spells one.
        {"two points", "1\r\n1.5.3\r\n3\r\n4\r\n", 1, {1, -5, -5, -5}},
        {"a sign inside", "1\r\n2\r\n1-2\r\n4\r\n", 1, {1, 2, -5, -5}},
        {"text after an exponent", "1\r\n1e5x\r\n3\r\n4\r\n", 1, {1, -5, -5, -5}},
        {"an unfinished exponent at the end", "1\r\n2\r\n3\r\n4e", 1, {1, 2, 3, -5}},
        {"inf and nan", "1\r\ninf\r\nnan\r\n4\r\n", 1, {1, -5, -5, -5}},
        {"a number, then a Ctrl-Z", "1\r\n2\r\n3\r\n4\x1a", 0, {1, 2, 3, 4}},
        {"too large for a single", "1\r\n1e39\r\n3\r\n4\r\n", 1, {1, -5, -5, -5}},
        {"too large, negative", "1\r\n2\r\n-1e999\r\n4\r\n", 1, {1, 2, -5, -5}},
        {"a 66-digit field", "1\r\n" + std::string(66, '9') + "\r\n3\r\n4\r\n", 1, {1, -5, -5, -5}},
        {"the largest single", "3.4028234e38\r\n-3.4028234e+38\r\n1\r\n2\r\n", 0, {FLT_MAX, -FLT_MAX, 1, 2}},
        {"too small for a single", "1e-999\r\n-1e-999\r\n1e-45\r\n-1.4e-45\r\n", 0,
         {0.0f, -0.0f, 0x1p-149f, -0x1p-149f}},
    };
    for (const auto& c : cases) {
        put("in.txt", c.text);
        // C = 2 columns of R = 2: elements 1, 2, 4, 5.
        float x[6] = {-7, -5, -5, -7, -5, -5};
        int16_t err = 9;
        kovasexi::finp(2, 2, x, err, path("in.txt").c_str());
        EXPECT_EQ(err, c.err) << c.name;
        const float got[4] = {x[1], x[2], x[4], x[5]};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(got[i], c.values[i]) << c.name << " value " << i + 1;
            EXPECT_EQ(std::signbit(got[i]), std::signbit(c.values[i])) << c.name << " value " << i + 1;
        }
        EXPECT_EQ(x[0], -7) << c.name;
        EXPECT_EQ(x[3], -7) << c.name;
    }
}

// Every single comes back as it was written: values of seven to nine
// significant digits (IDs past a million, offsets of 1e5 and 1e6 with
// decimals, the limits of a single's 24 bits, small units) with those of six
// or fewer, whose lines stay as they were.
TEST_F(ValueFile, RoundTripKeepsEverySingle)
{
    const float kept[] = {1234567.0f,  123456.7f,    1000001.0f,   1000000.0f,  16777215.0f,   16777216.0f,
                          -16777215.0f, 8388607.5f,  1.234567e-7f, -9.876543e-7f, 1.0000001e-6f, 0.1234567f,
                          65031.3f,    1000000.25f,  100000.12f,   -123456.78f, 123456789.0f,  3.4028235e38f,
                          -999.0f,     0.1f,         12.5f,        1e-5f};
    const int16_t n = static_cast<int16_t>(std::size(kept));
    std::vector<float> x(kept, kept + n);
    x.insert(x.begin(), 0.0f);
    ASSERT_EQ(kovasexi::foup_checked(1, n, x.data(), path("r.txt").c_str()), 0);
    std::vector<float> y(x.size(), -5.0f);
    int16_t err = 1;
    kovasexi::finp(1, n, y.data(), err, path("r.txt").c_str());
    EXPECT_EQ(err, 0);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(y[i], x[i]) << i << ": " << x[i];
    // The values of six digits or fewer keep their lines.
    const std::string text = get("r.txt");
    EXPECT_NE(text.find("\r\n1e+006\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n65031.3\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n-999\r\n0.1\r\n12.5\r\n1e-005\r\n"), std::string::npos);
}

TEST_F(ValueFile, ALargeMatrixCrossesTheBuffersIntact)
{
    // 7 variables of 9000 samples: about 60000 lines.
    const int16_t c = 7, r = 9000;
    std::vector<float> x(static_cast<size_t>(r + 1) * c), y(x.size(), -1.0f);
    for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(i % (r + 1) == 0 ? -1.0 : i * 0.37 - 5000);
    ASSERT_EQ(kovasexi::foup_checked(c, r, x.data(), path("big.txt").c_str()), 0);
    int16_t err = 1;
    kovasexi::finp(c, r, y.data(), err, path("big.txt").c_str());
    EXPECT_EQ(err, 0);
    for (size_t i = 0; i < x.size(); ++i) ASSERT_EQ(y[i], x[i]) << i;
}

TEST_F(ValueFile, NoColumnsOrNoRowsWriteAnEmptyFileAndReadNothing)
{
    float x[4] = {1, 2, 3, 4};
    put("z.txt", "old\r\n");
    EXPECT_EQ(kovasexi::foup_checked(0, 3, x, path("z.txt").c_str()), 0);
    EXPECT_EQ(get("z.txt"), "");
    put("z.txt", "old\r\n");
    EXPECT_EQ(kovasexi::foup_checked(3, 0, x, path("z.txt").c_str()), 0);
    EXPECT_EQ(get("z.txt"), "");

    put("n.txt", "5\r\n6\r\n");
    for (auto [c, r] : {std::pair<int16_t, int16_t>{0, 3}, {3, 0}, {-1, 2}}) {
        int16_t err = 1;
        kovasexi::finp(c, r, x, err, path("n.txt").c_str());
        EXPECT_EQ(err, 0);
    }
    EXPECT_EQ(x[1], 2);
}

TEST_F(ValueFile, AFileThatCannotBeOpenedGivesErr1)
{
    float x[3] = {0, 8, 9};
    int16_t err = 0;
    kovasexi::finp(1, 2, x, err, path("missing.txt").c_str());
    EXPECT_EQ(err, 1);
    EXPECT_EQ(x[1], 8);
    EXPECT_EQ(x[2], 9);
    err = 0;
    kovasexi::finp(1, 2, x, err, dir_.c_str());  // a folder
    EXPECT_EQ(err, 1);
    EXPECT_EQ(x[1], 8);
}

TEST_F(ValueFile, ASuccessfulWriteClearsErrno)
{
    float x[2] = {0, 1};
    errno = ENOSPC;
    kovasexi::foup(1, 1, x, path("e.txt").c_str());
    EXPECT_EQ(errno, 0);
    // It replaces an existing file whole.
    put("e.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n");
    EXPECT_EQ(kovasexi::foup_checked(1, 1, x, path("e.txt").c_str()), 0);
    EXPECT_EQ(get("e.txt"), "1\r\n");
    EXPECT_EQ(files(), std::vector<std::string>{"e.txt"});
}

TEST_F(ValueFile, AFailedCreateIsReportedAndCreatesNothing)
{
    float x[2] = {0, 1};
    EXPECT_EQ(kovasexi::foup_checked(1, 1, x, path("no/such/folder/v.txt").c_str()), 76);
    fs::create_directory(path("sub"));
    EXPECT_NE(kovasexi::foup_checked(1, 1, x, path("sub").c_str()), 0);  // a folder of that name
    EXPECT_TRUE(fs::is_directory(path("sub")));
    EXPECT_EQ(files(), std::vector<std::string>{"sub"});
}

TEST_F(ValueFile, AWriteThatFailsHalfwayKeepsTheOldFile)
{
    const std::string old = "1\r\n2\r\n3\r\n";
    put("keep.txt", old);
    std::vector<float> x(20001, 3.25f);
    const std::string target = path("keep.txt");
    // In a child process whose files may not grow beyond 1000 bytes, the
    // write fails after its first bytes (EFBIG).
    auto child = [&] {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lim;
        lim.rlim_cur = lim.rlim_max = 1000;
        ::setrlimit(RLIMIT_FSIZE, &lim);
        int e = kovasexi::foup_checked(1, 20000, x.data(), target.c_str());
        std::exit(e == 0 ? 1 : 0);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(get("keep.txt"), old);
    EXPECT_EQ(files(), std::vector<std::string>{"keep.txt"});
}

TEST_F(ValueFile, NumbersDoNotFollowTheProgramsLocale)
{
    // Qt sets the locale from the environment; a decimal comma must not
    // reach the values file.
    const char* german = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            german = name;
            break;
        }
    if (!german) GTEST_SKIP() << "no locale with a decimal comma installed";
    float x[3] = {0, 0.5f, 1234567.0f};
    kovasexi::foup(1, 2, x, path("l.txt").c_str());
    std::string text = get("l.txt");
    float y[3] = {};
    int16_t err = 1;
    kovasexi::finp(1, 2, y, err, path("l.txt").c_str());
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, "0.5\r\n1234567\r\n");
    EXPECT_EQ(err, 0);
    EXPECT_EQ(y[1], 0.5f);
    EXPECT_EQ(y[2], 1234567.0f);
}

// Files larger than the blocks that finp reads and foup writes, with numbers
// across the blocks' edges, against the conversions of C's formatted input
// and output (the first forms of the two routines).
TEST_F(ValueFile, LargeFilesReadAndWriteAsFormattedInputAndOutputDo)
{
    std::mt19937 gen(1102);
    std::string text;
    std::vector<float> expected{0.0f};
    const char* const ends[] = {"\r\n", "\n", " ", "\t\r\n\r\n  "};
    for (int i = 0; i < 299999; ++i) {
        char buf[80];
        const float v = std::ldexp(static_cast<float>(gen() % 2000001) - 1000000.0f, static_cast<int>(gen() % 40) - 20);
        switch (gen() % 6) {
        case 0: std::snprintf(buf, sizeof buf, "%g", v); break;
        // Short decimals as data sets hold them, with up to nine digits on
        // either side of the point, leading zeros and a point at an end.
        case 4: {
            const int before = static_cast<int>(gen() % 10), after = static_cast<int>(gen() % 10);
            std::string digits;
            for (int d = 0; d < before + after; ++d) digits += static_cast<char>('0' + gen() % 10);
            std::snprintf(buf, sizeof buf, "%s%s.%s", gen() % 2 ? "-" : "", digits.substr(0, before).c_str(),
                          digits.substr(before).c_str());
            if (before + after == 0) std::snprintf(buf, sizeof buf, "0");
            break;
        }
        case 5: std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(gen() % 4), v / 65536.0f); break;
        case 1: std::snprintf(buf, sizeof buf, "%.12e", v); break;
        case 2: std::snprintf(buf, sizeof buf, "%.3f", v); break;
        default: std::snprintf(buf, sizeof buf, "%+.40g", static_cast<double>(v) * 1.0000001); break;
        }
        text += buf;
        text += ends[gen() % 4];
        expected.push_back(std::strtof(buf, nullptr));
    }
    // One number longer than a block.
    const std::string long_number = "0." + std::string(3000000, '0') + "5e3000001";
    text += long_number + "\r\n";
    expected.push_back(std::strtof(long_number.c_str(), nullptr));
    put("large.txt", text);
    // The 300000 numbers as C = 10 columns of R = 30000 (stride 30001).
    const int16_t r = 30000, c = 10;
    std::vector<float> m(static_cast<size_t>(r + 1) * c, -5.0f);
    int16_t err = 9;
    kovasexi::finp(c, r, m.data(), err, path("large.txt").c_str());
    EXPECT_EQ(err, 0);
    std::vector<float> all;
    for (int col = 0; col < c; ++col)
        for (int row = 1; row <= r; ++row) all.push_back(m[static_cast<size_t>(r + 1) * col + row]);
    for (size_t i = 0; i < all.size(); ++i)
        if (std::memcmp(&all[i], &expected[i + 1], sizeof(float)) != 0) {
            ADD_FAILURE() << "value " << i + 1 << ": " << all[i] << " vs " << expected[i + 1];
            break;
        }

    // foup of 300000 singles of every kind against "%lg" with three
    // exponent digits, line by line; "%.<n>lg" with the smallest n that
    // reads back as the single where "%lg" does not.
    std::vector<float> values(10 * 30001, 0.0f);
    std::string reference;
    for (size_t i = 1; i < values.size(); ++i) {
        uint32_t bits = gen();
        std::memcpy(&values[i], &bits, sizeof(float));
        if (i % 3 == 0) values[i] = static_cast<float>(static_cast<int>(gen() % 2000000) - 1000000) / 100.0f;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%lg", static_cast<double>(values[i]));
        for (int n = 7; n <= 9 && std::isfinite(values[i]) && std::strtof(buf, nullptr) != values[i]; ++n)
            std::snprintf(buf, sizeof buf, "%.*lg", n, static_cast<double>(values[i]));
        std::string line = buf;
        const size_t e = line.find('e');
        if (!std::isfinite(values[i])) line = "-999";
        else if (e != std::string::npos && line.size() - e - 2 < 3)
            line.insert(e + 2, 3 - (line.size() - e - 2), '0');
        reference += line + "\r\n";
    }
    ASSERT_EQ(kovasexi::foup_checked(10, 30000, values.data(), path("out.txt").c_str()), 0);
    // The column layout has stride 30001: elements 30001, 60002, ... are
    // element 0 of a column and not written.
    std::string expected_bytes;
    size_t at = 0;
    for (size_t i = 1; i < values.size(); ++i) {
        const size_t next = reference.find('\n', at) + 1;
        if (i % 30001 != 0) expected_bytes += reference.substr(at, next - at);
        at = next;
    }
    EXPECT_TRUE(get("out.txt") == expected_bytes);
}

}  // namespace
