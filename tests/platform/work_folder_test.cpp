// A work folder that cannot be made or written: every program (the
// platform's test program, the program menu, an analysis program) says so
// in a message box and on stderr, naming the folder and the reason, and
// ends with a failing exit code before it does anything else. One run of
// programs holds its work folder: another program started on its own there
// is refused before it touches a work file, and a killed holder leaves the
// folder free. A folder that other users may write into is left for the
// per-user folder.
#include "folders.h"
#include "installation.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class WorkFolder : public ::testing::Test, public kova_test::Installation {
protected:
    WorkFolder() : Installation("work_folder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) {}

    // An analysis program that can start, with stand-ins for the programs it
    // starts (the data program hands nothing over).
    void install_analysis()
    {
        program("kovatest");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
              "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
        stand_in({"kova", "kovadatc", "kovadore", "kovaprin"});
        env += " KOVA_TRACE_HOLD=1";
    }
};

TEST_F(WorkFolder, AFolderThatCannotBeMadeIsReportedAndEndsTheProgram)
{
    // A plain file where a folder of the path should be: no user, root
    // included, can make the folder.
    std::ofstream(root / "plain") << "x";
    const std::string folder = (root / "plain" / "kova").string();
    env = "KOVA_HOME='" + folder + "'";
    for (const char* program : {"kovatgui", "kova", "kovatest"}) {
        SCOPED_TRACE(program);
        this->program(program);
        EXPECT_EQ(run(program, "answer OK\n"), 73) << trace;
        EXPECT_NE(stderr_text().find(folder + ": cannot create the folder: Not a directory"), std::string::npos)
            << stderr_text();
        EXPECT_TRUE(has("[" + std::string(program) + "] msgbox \"KOVA\" \"作業フォルダが使えないため、終了します。\n" + folder +
                        ": cannot create the folder: Not a directory"))
            << trace;
        EXPECT_FALSE(has("start-wait")) << trace;
    }
}

// The folder's lock as a program of another run holds it.
int hold(const fs::path& home)
{
    const int fd = ::open((home / "kova.lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

TEST_F(WorkFolder, ASecondRunIsRefusedAndAKilledHoldersFolderIsFree)
{
    const int other_run = hold(home);
    ASSERT_GE(other_run, 0);
    put("kovatemp.tmp", "the other run's result text\r\n");
    put("kova.kvb", " 4 \r\n");
    const std::string folder = home.string();
    for (const char* program : {"kova", "kovatest"}) {
        SCOPED_TRACE(program);
        this->program(program);
        EXPECT_EQ(run(program, "answer OK\n"), kova::kWorkFolderInUseExit) << trace;
        EXPECT_TRUE(has("[" + std::string(program) + "] msgbox \"KOVA\" \"作業フォルダ " + folder +
                        " は、別に起動された KOVA のプログラムが使用中です。\nそちらを終了してから起動するか、"
                        "環境変数 KOVA_HOME で別のフォルダを指定して下さい\""))
            << trace;
        EXPECT_NE(stderr_text().find(folder + " is in use by another run"), std::string::npos) << stderr_text();
        EXPECT_FALSE(has("start-wait")) << trace;
        EXPECT_EQ(work("kovatemp.tmp"), "the other run's result text\r\n");
        EXPECT_EQ(work("kova.kvb"), " 4 \r\n");
    }
    ::close(other_run);
    // A holder that was killed: its lock went with it.
    const pid_t holder = ::fork();
    if (holder == 0) {
        if (hold(home) < 0) ::_exit(1);
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(holder, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    uninstall("kova");
    install_analysis();
    EXPECT_EQ(run("kovatest", "kovatest: key ENTER\nkovatest: answer NO\n"), 0) << trace;
    EXPECT_TRUE(has("[kovatest] start-wait kovadatc.exe")) << trace;
    EXPECT_TRUE(has("[kovadatc] stand-in hold handed-on held")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
}

// A work folder that every user may write into: the program says so and
// works in the per-user folder, which the programs it starts take too.
TEST_F(WorkFolder, AFolderOthersMayWriteIsLeftForThePerUserFolder)
{
    const fs::path shared = root / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms(0777));
    const fs::path own = root / "user" / ".local" / "share" / "kova";
    env = "KOVA_HOME='" + shared.string() + "' HOME='" + (root / "user").string() + "'";
    install_analysis();
    EXPECT_EQ(run("kovatest", "answer OK\nkovatest: key ENTER\nkovatest: answer NO\n"), 0) << trace;
    EXPECT_TRUE(has("[kovatest] msgbox \"KOVA\" \"他のユーザーが書き込めるフォルダは作業フォルダに使いません。\n" +
                    shared.string() + ": every user may write into the folder\n作業フォルダ " + own.string() +
                    " を使います\""))
        << trace;
    EXPECT_NE(stderr_text().find("work folder not used: " + shared.string()), std::string::npos) << stderr_text();
    EXPECT_TRUE(fs::exists(own / "kova.lck"));
    EXPECT_TRUE(fs::exists(own / "kova.kvb"));
    EXPECT_TRUE(fs::is_empty(shared));
    // The data program started from there works in the same folder, told
    // nothing more.
    EXPECT_TRUE(has("[kovadatc] stand-in hold handed-on held")) << trace;
    EXPECT_EQ(count("他のユーザーが書き込めるフォルダ"), 1u) << trace;
}

}  // namespace

namespace {

// Under a umask of 002 (a user's own group), the per-user work folder the
// first start makes is not writable by the group: the second start works
// in it as the first did, without a word about it.
TEST_F(WorkFolder, AFolderMadeUnderAnOpenUmaskIsUsedAgain)
{
    const fs::path own = root / "user" / ".local" / "share" / "kova";
    const fs::path installed = root / "open";
    fs::create_directories(installed);
    fs::permissions(installed, fs::perms(0777));
    env = "KOVA_HOME='" + installed.string() + "' HOME='" + (root / "user").string() + "'";
    install_analysis();
    const mode_t mask = ::umask(002);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        EXPECT_EQ(run("kovatest", "answer OK\nkovatest: key ENTER\nkovatest: answer NO\n"), 0) << trace;
        EXPECT_EQ(stderr_text().find(own.string() + ": the folder's group"), std::string::npos) << stderr_text();
        EXPECT_TRUE(fs::exists(own / "kova.kvb")) << trace;
    }
    ::umask(mask);
    for (fs::path p = own; p != root; p = p.parent_path())
        EXPECT_EQ(fs::status(p).permissions() & (fs::perms::group_write | fs::perms::others_write), fs::perms::none) << p;
}

}  // namespace
