// Values kept whole through the data set pair and the CSV file, values files
// that are refused with their reason, and saves that are killed halfway.
#include "csv_file.h"
#include "data_file.h"
#include "data_set_files.h"
#include "files.h"
#include "read_failure.h"
#include "runtime_error.h"
#include "test_folder.h"
#include "write_failure.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace {

using namespace kova::data;
using kova_test::TestFolder;

class ValuesFile : public TestFolder {};

// Seven to nine significant digits: IDs past a million, offsets of 1e5 and
// 1e6 with decimals, the ends of a single's 24 bits, small units, negative
// values; then values of six digits or fewer.
const std::vector<float> kValues = {
    1234567.0f, 123456.7f, 1000001.0f,   1000000.0f,   16777215.0f, 16777216.0f, -16777215.0f,  8388607.5f,
    1.234567e-7f, -9.876543e-7f, 0.1234567f, 65031.3f, 1000000.25f, 100000.12f,  -123456.78f,   123456789.0f,
    0.123457f,  12.5f,     -999.0f,      1e-5f,
};

TEST_F(ValuesFile, SinglesComeBackWholeThroughThePairAndTheCsvFile)
{
    DataSet d = data_set({"ID", "x"}, 10, kValues);
    ASSERT_TRUE(write_data_set(path("p"), d).ok());
    DataSet pair;
    ASSERT_TRUE(read_data_set(path("p.doc"), pair).ok());
    EXPECT_EQ(pair.values, d.values);
    // The lines of six digits or fewer as "%lg" wrote them.
    const std::string txt = get("p.txt");
    EXPECT_EQ(txt.substr(0, 36), "1234567\r\n123456.7\r\n1000001\r\n1e+006\r\n");
    EXPECT_NE(txt.find("\r\n0.123457\r\n12.5\r\n-999\r\n1e-005\r\n"), std::string::npos);

    ASSERT_TRUE(write_csv_file(path("c.csv"), d).ok());
    const std::string csv = get("c.csv");
    for (const char* row : {"\r\n1234567,.1234567\r\n", "\r\n-16777215,.123457\r\n", "\r\n1.234567E-07,-999\r\n",
                            "\r\n-9.876543E-07,.00001\r\n"})
        EXPECT_NE(csv.find(row), std::string::npos) << row;
    DataSet back;
    ASSERT_TRUE(read_csv_file(path("c.csv"), back).ok());
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 10; ++r) EXPECT_EQ(back.at(r, c), d.at(r, c)) << r << " " << c;
}

// A value that is not wholly a number, or too large for a single, is
// reported with its line and its text; more numbers than the header counts
// are reported with both counts. Nothing is read as data.
TEST_F(ValuesFile, RefusedValuesTellTheirLineAndText)
{
    struct Case {
        std::string values;
        DataFileError error;
        const char* reason;
    } cases[] = {
        {"1\r\n2\r\nabc\r\n4\r\n5\r\n6\r\n", DataFileError::values_not_a_number,
         "数値ファイルの3行目が数値ではありません (abc)"},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n2x\r\n", DataFileError::values_not_a_number,
         "数値ファイルの6行目が数値ではありません (2x)"},
        {"1 2\r\n\r\n3 inf 5\r\n6\r\n", DataFileError::values_not_a_number,
         "数値ファイルの3行目が数値ではありません (inf)"},
        {"nan\n2\n3\n4\n5\n6\n", DataFileError::values_not_a_number, "数値ファイルの1行目が数値ではありません (nan)"},
        {"1\r\n2\r\n3\r\n1.5.3\r\n5\r\n6\r\n", DataFileError::values_not_a_number,
         "数値ファイルの4行目が数値ではありません (1.5.3)"},
        {"1\r\n2\r\n3\r\n" "\x91\xcc\x8f\x64" "\r\n5\r\n6\r\n", DataFileError::values_not_a_number,
         "数値ファイルの4行目が数値ではありません (体重)"},
        {"1\r\n1e39\r\n3\r\n4\r\n5\r\n6\r\n", DataFileError::values_too_large,
         "数値ファイルの2行目に扱えない大きさの数値があります (1e39)"},
        // A 2 x 5 file under a 2 x 3 header.
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n", DataFileError::values_too_many,
         "数値ファイルの数値が多すぎます (変数の数×サンプル数 6 個に対して 10 個)"},
        // Text after the last number counts as a value that is no number.
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nend\r\n", DataFileError::values_not_a_number,
         "数値ファイルの7行目が数値ではありません (end)"},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n", DataFileError::values_short, "数値ファイルの数値が不足しています"},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n\r\n \x1a", DataFileError::none, ""},
    };
    put("h.doc", " 2 \r\nx\r\ny\r\n 3 \r\n");
    for (const Case& c : cases) {
        put("h.txt", c.values);
        DataSet d;
        const DataFileResult r = read_data_set(path("h.doc"), d);
        EXPECT_EQ(r.error, c.error) << c.reason;
        if (!r.ok()) {
            EXPECT_EQ(read_failure_reason(r), c.reason);
        }
        EXPECT_EQ(get("h.txt"), c.values);
    }
}

// The working copy of a pair just read holds the value writer's text of
// the values whatever the text of the pair's values file (whose file is an
// hour old, as a chosen file usually is).
TEST_F(ValuesFile, TheWorkingCopyOfAReadPairHoldsTheWritersText)
{
    const std::string written = "12.5\r\n-999\r\n1.5e+007\r\n1234567\r\n0.0001\r\n";
    const std::string cases[] = {
        written,
        "12.50\r\n-999\r\n15000000\r\n1234567.0\r\n1e-4\r\n",
        "12.5\n-999\n1.5e+007\n1234567\n0.0001\n",
        written + "\x1a",
        written + "\r\n",
        " 12.5 -999\r\n1.5e+007 1234567 0.0001",
    };
    put("p.doc", " 1 \r\nx\r\n 5 \r\n");
    for (const std::string& values : cases) {
        put("p.txt", values);
        std::filesystem::last_write_time(path("p.txt"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        DataSet d;
        ASSERT_TRUE(read_data_set(path("p.doc"), d).ok()) << values;
        ASSERT_TRUE(write_working_copy(d).ok());
        EXPECT_EQ(get("kvtempo.txt"), written) << values;
        EXPECT_EQ(get("p.txt"), values);
    }
}

// A pair's values file in the writer's form is not copied into the working
// copy once the values or the file have changed since it was read.
TEST_F(ValuesFile, TheWorkingCopyFollowsChangedValuesAndFiles)
{
    const std::string values = "12.5\r\n-999\r\n0.25\r\n3\r\n";
    const auto read = [&](DataSet& d) {
        put("p.doc", " 1 \r\nx\r\n 4 \r\n");
        put("p.txt", values);
        std::filesystem::last_write_time(path("p.txt"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        ASSERT_TRUE(read_data_set(path("p.doc"), d).ok());
    };
    struct Case {
        const char* change;
        std::function<void(DataSet&)> apply;
        std::string working_copy;
    } cases[] = {
        {"nothing", [](DataSet&) {}, values},
        {"a value", [](DataSet& d) { d.at(2, 1) = 7; }, "12.5\r\n7\r\n0.25\r\n3\r\n"},
        {"two values swapped", [](DataSet& d) { std::swap(d.at(1, 1), d.at(4, 1)); }, "3\r\n-999\r\n0.25\r\n12.5\r\n"},
        {"the sign of 0", [](DataSet& d) { d.at(1, 1) = 0; d.at(3, 1) = -0.0f; }, "0\r\n-999\r\n-0\r\n3\r\n"},
        {"the file rewritten in place",
         [&](DataSet&) { std::fstream(path("p.txt"), std::ios::in | std::ios::out | std::ios::binary) << "12.6"; }, values},
        {"the file replaced", [&](DataSet&) { put("p.txt", "99.5\r\n-999\r\n0.25\r\n3\r\n"); }, values},
        {"the file removed", [&](DataSet&) { std::filesystem::remove(path("p.txt")); }, values},
    };
    for (const Case& c : cases) {
        DataSet d;
        read(d);
        c.apply(d);
        ASSERT_TRUE(write_working_copy(d).ok()) << c.change;
        EXPECT_EQ(get("kvtempo.txt"), c.working_copy) << c.change;
    }
    // A copy that cannot be written fails as the writer does, and leaves the
    // old working copy and no temporary file.
    DataSet d;
    read(d);
    put("kvtempo.doc", "old doc");
    put("kvtempo.txt", "old txt");
    EXPECT_TRUE(fails_when_files_are_limited([&] { return write_working_copy(d); }, 20));
    EXPECT_EQ(get("kvtempo.txt"), "old txt");
    EXPECT_EQ(files(), (std::vector<std::string>{"kvtempo.doc", "kvtempo.txt", "p.doc", "p.txt"}));
}

// The reason of a failed write names what stood in the way.
TEST_F(ValuesFile, WriteFailuresNameTheirReason)
{
    DataSet d = data_set({"a"}, 3, {1, 2, 3});
    std::filesystem::create_directories(path("dir.csv"));
    const DataFileResult folder = write_csv_file(path("dir.csv"), d);
    EXPECT_EQ(write_failure_reason(folder), "同じ名前のフォルダがあります");
    const DataFileResult missing = write_data_set(path("no/such/p"), d);
    EXPECT_EQ(write_failure_reason(missing), "保存先のフォルダがありません");
    EXPECT_EQ(write_failure_reason(failure(DataFileError::write_failed, path("x.txt"), kova::kDiskFull)),
              "ディスクの空き容量が不足しています");
    if (::geteuid() != 0) {
        put("ro/a.csv", "a\r\n1\r\n");
        std::filesystem::permissions(path("ro"), std::filesystem::perms(0555));
        const DataFileResult r = write_csv_file(path("ro/a.csv"), d);
        std::filesystem::permissions(path("ro"), std::filesystem::perms(0755));
        EXPECT_EQ(write_failure_reason(r), "フォルダに書き込む権限がありません");
        EXPECT_FALSE(held_by_another_program(path("ro/a.csv")));
    }
}

// A file is held by another program when one locks it, or when a
// spreadsheet program's lock file stands beside it.
TEST_F(ValuesFile, AFileThatAnotherProgramHolds)
{
    put("a.csv", "a\r\n1\r\n");
    EXPECT_FALSE(held_by_another_program(path("a.csv")));
    EXPECT_FALSE(held_by_another_program(path("missing.csv")));
    put(".~lock.a.csv#", ",user,host,01.01.2026 10:00,user;");
    EXPECT_TRUE(held_by_another_program(path("a.csv")));
    std::filesystem::remove(path(".~lock.a.csv#"));
    // A lock that another process holds.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(path("a.csv").c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ::fcntl(fd, F_SETLK, &lock);
        (void)!::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_TRUE(held_by_another_program(path("a.csv")));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_FALSE(held_by_another_program(path("a.csv")));
    ::close(ready[0]);
    ::close(ready[1]);
}

// Temporary files that a killed save left (named by the process that wrote
// them) are removed by the next open of a data file in that folder and by
// the next save there; those of a running process and other hidden files
// stay.
TEST_F(ValuesFile, LeftoversOfKilledSavesAreRemoved)
{
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = ".p.txt~" + std::to_string(gone) + "~aB3dE9.kovatmp";
    const std::string alive = ".p.txt~" + std::to_string(::getpid()) + "~Xy7pQ2.kovatmp";
    put(dead, "1\r\n");
    put(alive, "1\r\n");
    put(".p.txt.aB3dE9", "a user's file");
    put("p.doc", " 1 \r\nx\r\n 1 \r\n");
    put("p.txt", "1\r\n");
    DataSet d;
    ASSERT_TRUE(read_data_file(path("p.doc"), d).result.ok());
    EXPECT_EQ(files(), (std::vector<std::string>{".p.txt.aB3dE9", alive, "p.doc", "p.txt"}));
    put("sub/" + dead, "1\r\n");
    ASSERT_TRUE(write_data_set(path("sub/q"), d).ok());
    EXPECT_FALSE(std::filesystem::exists(path("sub/" + dead)));
}

// Saves of a large data set killed at random moments leave each file of the
// pair old or new whole, with its mode, and no temporary file after the
// next open.
TEST_F(ValuesFile, AKilledSaveLeavesTheOldOrTheNewFilesAndNoTemporaryFile)
{
    const int samples = 32000, variables = 4;
    std::vector<float> a(static_cast<size_t>(samples) * variables), b(a.size());
    for (size_t k = 0; k < a.size(); ++k) {
        a[k] = static_cast<float>(k % 9973) * 1.25f + 1e5f;
        b[k] = static_cast<float>(k % 7919) * 0.5f - 1234567.0f;
    }
    const DataSet sets[] = {data_set(std::vector<std::string>(variables, "old"), samples, a),
                            data_set(std::vector<std::string>(variables, "new"), samples, b)};
    std::string doc[2], txt[2];
    const auto start = std::chrono::steady_clock::now();
    for (int i : {1, 0}) {
        ASSERT_TRUE(write_data_set(path("big"), sets[i]).ok());
        doc[i] = get("big.doc");
        txt[i] = get("big.txt");
    }
    const auto save = (std::chrono::steady_clock::now() - start) / 2;
    std::filesystem::permissions(path("big.doc"), std::filesystem::perms(0640));
    std::filesystem::permissions(path("big.txt"), std::filesystem::perms(0604));
    std::mt19937 gen(42);
    int replaced = 0;
    for (int kill = 0; kill < 42; ++kill) {
        const int next = (get("big.txt") == txt[0]) ? 1 : 0;
        const pid_t pid = ::fork();
        if (pid == 0) ::_exit(write_data_set(path("big"), sets[next]).ok() ? 0 : 1);
        std::this_thread::sleep_for(save * std::uniform_real_distribution<double>(0.0, 1.2)(gen));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const std::string d = get("big.doc"), t = get("big.txt");
        ASSERT_TRUE(d == doc[0] || d == doc[1]) << kill;
        ASSERT_TRUE(t == txt[0] || t == txt[1]) << kill;
        replaced += t == txt[next];
        DataSet back;
        ASSERT_TRUE(read_data_file(path("big.doc"), back).result.ok()) << kill;
        ASSERT_EQ(files(), (std::vector<std::string>{"big.doc", "big.txt"})) << kill;
        EXPECT_EQ(std::filesystem::status(path("big.doc")).permissions(), std::filesystem::perms(0640));
        EXPECT_EQ(std::filesystem::status(path("big.txt")).permissions(), std::filesystem::perms(0604));
    }
    // Some kills came before the values were replaced, some after.
    EXPECT_GT(replaced, 0);
    EXPECT_LT(replaced, 42);
}

}  // namespace
