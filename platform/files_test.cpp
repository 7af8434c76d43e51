#include "files.h"
#include "folders.h"
#include "replacement_file.h"
#include "runtime_error.h"
#include "test_fixtures/error_of.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kova;
namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("kova_files_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        old = fs::current_path();
        fs::current_path(dir);
    }
    void TearDown() override
    {
        fs::current_path(old);
        fs::remove_all(dir);
    }
    static void put(const std::string& name, const std::string& bytes)
    {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    fs::path dir, old;
};

}  // namespace

TEST_F(Files, WritesShiftJisWithCrLf)
{
    TextFile f("out.txt", FileMode::Output);
    f.write_line("KOVA V9.6  26/02/03  09:05:07");
    f.write("○●◇ ");
    f.write_line(std::string(3, '-'));
    f.write_line();
    f.close();
    EXPECT_EQ(read_file_bytes("out.txt"),
              "KOVA V9.6  26/02/03  09:05:07\r\n\x81\x9b\x81\x9c\x81\x9e ---\r\n\r\n");

    TextFile a("out.txt", FileMode::Append);
    a.write_line("変数");
    a.close();
    EXPECT_EQ(read_file_bytes("out.txt").substr(45), "\x95\xcf\x90\x94\r\n");

    // Output starts the file anew.
    TextFile g("out.txt", FileMode::Output);
    g.write_line("x");
    g.close();
    EXPECT_EQ(read_file_bytes("out.txt"), "x\r\n");
}

TEST_F(Files, ReadsLinesWithEitherLineEnd)
{
    put("in.txt", "one\r\ntwo\n\x95\xcf\x90\x94\r\nlast");
    TextFile f("in.txt", FileMode::Input);
    EXPECT_EQ(f.read_line(), "one");
    EXPECT_EQ(f.read_line(), "two");
    EXPECT_EQ(f.read_line(), "変数");
    EXPECT_FALSE(f.eof());
    EXPECT_EQ(f.read_line(), "last");
    EXPECT_TRUE(f.eof());
    EXPECT_EQ(error_of([&] { f.read_line(); }), 62);
}

TEST_F(Files, ReadsFieldsAndNumbers)
{
    // A printer settings file: the location line whole, then one field a line.
    put("kova.prn", "LPT1\r\n\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e\r\n10\r\n75\r\n\r\n");
    TextFile p("kova.prn", FileMode::Input);
    EXPECT_EQ(p.read_line(), "LPT1");
    EXPECT_EQ(p.read_field(), "ＭＳ ゴシック");
    EXPECT_EQ(p.read_number(), 10);
    EXPECT_EQ(p.read_number(), 75);
    EXPECT_EQ(p.read_field(), "");
    EXPECT_TRUE(p.eof());
    p.close();

    put("fields.txt", "  abc  , \"d,e:f\" , 12 -3.5,x:y\n1e3\n");
    TextFile f("fields.txt", FileMode::Input);
    EXPECT_EQ(f.read_field(), "abc");
    EXPECT_EQ(f.read_field(), "d,e:f");
    EXPECT_EQ(f.read_number(), 12);
    EXPECT_EQ(f.read_number(), -3.5);
    EXPECT_EQ(f.read_field(), "x");
    EXPECT_EQ(f.read_field(), "y");
    EXPECT_EQ(f.read_number(), 1000);
    EXPECT_EQ(error_of([&] { f.read_field(); }), 62);
}

TEST_F(Files, FailuresRaiseTheirErrorNumbers)
{
    EXPECT_EQ(error_of([] { TextFile f("missing.txt", FileMode::Input); }), 53);
    EXPECT_EQ(error_of([] { TextFile f("no/such/folder/x.txt", FileMode::Output); }), 76);
    EXPECT_EQ(error_of([] { delete_file("missing.txt"); }), 53);
    EXPECT_EQ(error_of([] { file_size("missing.txt"); }), 53);
    put("a.txt", "a");
    put("b.txt", "b");
    EXPECT_EQ(error_of([] { rename_file("a.txt", "b.txt"); }), 58);
    EXPECT_EQ(error_of([] { rename_file("missing.txt", "c.txt"); }), 53);
    // A full disk shows when the written text reaches it.
    EXPECT_EQ(error_of([] {
                  TextFile f("/dev/full", FileMode::Append);
                  f.write_line(std::string(100000, 'x'));
                  f.close();
              }),
              61);
    if (::geteuid() != 0) {
        fs::permissions("b.txt", fs::perms::owner_read);
        EXPECT_EQ(error_of([] { TextFile f("b.txt", FileMode::Output); }), 70);
    }
}

TEST_F(Files, ExistsSizeDeleteRename)
{
    put("a.txt", "12345");
    EXPECT_TRUE(file_exists("a.txt"));
    EXPECT_EQ(file_size("a.txt"), 5);
    rename_file("a.txt", "b.txt");
    EXPECT_FALSE(file_exists("a.txt"));
    EXPECT_TRUE(file_exists("b.txt"));
    delete_file("b.txt");
    EXPECT_FALSE(file_exists("b.txt"));
    delete_if_exists("b.txt");
    EXPECT_FALSE(file_exists("."));  // a folder is not a file
}

TEST_F(Files, ReplacingWriteKeepsTheOldFileUntilComplete)
{
    put("data.txt", "old\r\n");
    {
        TextFile f("data.txt", FileMode::Output, true);
        f.write_line("new");
        EXPECT_EQ(read_file_bytes("data.txt"), "old\r\n");
        // Left without close (as when an error interrupts the writer).
    }
    EXPECT_EQ(read_file_bytes("data.txt"), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);

    // Flushed, the new text is complete, still without a name (so that a
    // program killed now leaves nothing behind), and the old file there.
    TextFile f("data.txt", FileMode::Output, true);
    f.write_line("new");
    f.flush();
    EXPECT_EQ(read_file_bytes("data.txt"), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
    f.close();
    EXPECT_EQ(read_file_bytes("data.txt"), "new\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);

    write_file_bytes_replacing("data.txt", "1\r\n2\r\n");
    EXPECT_EQ(read_file_bytes("data.txt"), "1\r\n2\r\n");
}

// A replacing write keeps the replaced file's mode (a file readable only by
// its owner stays so) and writes through a symbolic link to its target; a
// new file gets the mode that any new file gets.
TEST_F(Files, ReplacingWriteKeepsModeAndLinks)
{
    auto mode = [](const char* name) { return fs::status(name).permissions() & fs::perms::all; };
    for (auto perms : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
        put("own.txt", "old\r\n");
        fs::permissions("own.txt", perms);
        write_file_bytes_replacing("own.txt", "new\r\n");
        EXPECT_EQ(read_file_bytes("own.txt"), "new\r\n");
        EXPECT_EQ(mode("own.txt"), perms) << std::oct << static_cast<int>(perms);
    }

    fs::create_directories("real");
    put("real/data.txt", "old\r\n");
    fs::permissions("real/data.txt", fs::perms(0600));
    fs::create_symlink("real/data.txt", "link.txt");
    fs::create_symlink("link.txt", "link2.txt");
    // A file the user chose comes with its folder: it is written through
    // its links.
    write_file_bytes_replacing("./link2.txt", "through\r\n");
    EXPECT_TRUE(fs::is_symlink("link.txt"));
    EXPECT_TRUE(fs::is_symlink("link2.txt"));
    EXPECT_EQ(read_file_bytes("real/data.txt"), "through\r\n");
    EXPECT_EQ(mode("real/data.txt"), fs::perms(0600));
    EXPECT_EQ(std::distance(fs::directory_iterator("real"), fs::directory_iterator()), 1);

    const mode_t mask = ::umask(022);
    write_file_bytes_replacing("fresh.txt", "1\r\n");
    ::umask(mask);
    EXPECT_EQ(mode("fresh.txt"), fs::perms(0644));
}

// A work file (named plainly, in the work folder) that another user replaced
// by a link between two writes: appending and writing refuse the link, and a
// replacing write replaces the link itself; the file it points to is never
// touched.
TEST_F(Files, WorkFilesAreNeverWrittenThroughALink)
{
    fs::create_directories("other");
    put("other/victim.txt", "victim\r\n");
    const std::string victim = (dir / "other" / "victim.txt").string();
    for (FileMode mode : {FileMode::Append, FileMode::Output}) {
        fs::remove("kovatemp.tmp");
        fs::create_symlink(victim, "kovatemp.tmp");
        EXPECT_EQ(error_of([&] {
                      TextFile f("kovatemp.tmp", mode);
                      f.write_line("result text");
                      f.close();
                  }),
                  kPermissionDenied);
        EXPECT_TRUE(fs::is_symlink("kovatemp.tmp"));
    }
    write_file_bytes_replacing("kovatemp.tmp", "handed over\r\n");
    EXPECT_FALSE(fs::is_symlink("kovatemp.tmp"));
    EXPECT_EQ(read_file_bytes("kovatemp.tmp"), "handed over\r\n");
    // A plain file is appended to as before.
    {
        TextFile f("kovatemp.tmp", FileMode::Append);
        f.write_line("more");
        f.close();
    }
    EXPECT_EQ(read_file_bytes("kovatemp.tmp"), "handed over\r\nmore\r\n");
    EXPECT_EQ(read_file_bytes(victim), "victim\r\n");
}

// A save in several steps names its files after a temporary base beside the
// file it replaces: the base tells that file, and its files go once their
// writer has gone, as a replacing write's own do.
TEST_F(Files, FilesOfATemporaryBaseTellTheirFileAndGoWithTheirWriter)
{
    fs::create_directories("data");
    const std::string base = temporary_base("data/scores.csv");
    EXPECT_EQ(replaced_by(base + ".doc"), "data/scores.csv");
    EXPECT_EQ(replaced_by(base + ".csv"), "data/scores.csv");
    EXPECT_EQ(replaced_by("data/scores.csv"), "data/scores.csv");
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = "data/.scores.csv~" + std::to_string(gone) + "~abcdef.kovatmp";
    for (const char* ext : {".doc", ".txt", ".csv"}) put(dead + ext, "x");
    put(base + ".doc", "mine");
    put("data/scores.csv", "old");
    remove_abandoned_files("data");
    for (const char* ext : {".doc", ".txt", ".csv"}) EXPECT_FALSE(fs::exists(dead + ext)) << ext;
    EXPECT_TRUE(fs::exists(base + ".doc"));
    EXPECT_TRUE(fs::exists("data/scores.csv"));
}

TEST_F(Files, PlatformNamesMapToTheInstallationFolder)
{
    EXPECT_EQ(native_path("kovatprg.exe"), install_folder() + "/kovatprg");
    EXPECT_EQ(native_path("KOVASEXI.DLL"), install_folder() + "/KOVASEXI.so");
    EXPECT_TRUE(file_exists("kovatprg.exe"));
    EXPECT_FALSE(file_exists("kovanorm.exe"));
    // An installed file not in the work folder is read from the installation folder.
    EXPECT_TRUE(file_exists("kovatlib.so"));
    EXPECT_GT(file_size("kovatlib.so"), 0);
    put("kovatlib.so", "");
    EXPECT_EQ(file_size("kovatlib.so"), 0);  // the work folder's own file comes first
}

// The runtime folder of the window system: the usual name when it is this
// user's own folder (made private), a new private folder when the usual
// name is a link or belongs to someone else.
TEST_F(Files, RuntimeFolderIsPrivateToTheUser)
{
    const std::string parent = dir.string(), usual = parent + "/runtime-" + std::to_string(::getuid());
    auto private_folder = [](const std::string& p) {
        struct stat st;
        return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
               (st.st_mode & 0777) == 0700;
    };
    EXPECT_EQ(private_runtime_folder(parent), usual);  // made anew
    EXPECT_TRUE(private_folder(usual));
    fs::permissions(usual, fs::perms(0755));
    EXPECT_EQ(private_runtime_folder(parent), usual);  // this user's own, made private again
    EXPECT_TRUE(private_folder(usual));

    fs::remove(usual);
    fs::create_directories(parent + "/elsewhere");
    fs::create_symlink(parent + "/elsewhere", usual);
    std::string got = private_runtime_folder(parent);
    EXPECT_NE(got, usual);
    EXPECT_EQ(got.rfind(usual + "-", 0), 0u) << got;
    EXPECT_TRUE(private_folder(got)) << got;

    if (::getuid() == 0) {  // only the superuser can give a folder to someone else
        fs::remove(usual);
        fs::create_directories(usual);
        ASSERT_EQ(::chown(usual.c_str(), 65534, 65534), 0);
        got = private_runtime_folder(parent);
        EXPECT_NE(got, usual);
        EXPECT_TRUE(private_folder(got)) << got;
    }
}
