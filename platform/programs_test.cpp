#include "files.h"
#include "programs.h"
#include "runtime_error.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

using namespace kova;
namespace fs = std::filesystem;

namespace {

class Programs : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("kova_programs_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        out = (dir / "out.txt").string();
        trace = (dir / "trace.txt").string();
        setenv("KOVA_TRACE", trace.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("KOVA_TRACE");
        fs::remove_all(dir);
    }
    std::string contents(const std::string& p) { return file_exists(p) ? read_file_bytes(p) : std::string(); }
    fs::path dir;
    std::string out, trace;
};

}  // namespace

TEST_F(Programs, WaitingStartReturnsWhenTheProgramHasEnded)
{
    // The caller's wait blocks on the descriptor it is given (as the form
    // layer's event loop does) and is woken by the program's end, not by a
    // ticking clock.
    int polls = 0;
    set_wait_poll([&](int fd) {
        ++polls;
        pollfd end{fd, POLLIN, 0};
        ::poll(&end, 1, 5000);
    });
    auto t0 = std::chrono::steady_clock::now();
    start_program("kovatprg.exe", out + "=slow", 0, true);
    const auto took = std::chrono::steady_clock::now() - t0;
    set_wait_poll(nullptr);
    EXPECT_EQ(contents(out), "slow 0\n");
    EXPECT_GE(polls, 1);
    EXPECT_LE(polls, 2);
    EXPECT_LT(took, std::chrono::milliseconds(3000));
    EXPECT_NE(contents(trace).find("[platform_core_test] start-wait kovatprg.exe \"" + out + "=slow\" mode 0"),
              std::string::npos);
}

TEST_F(Programs, StartWithoutWaitingReturnsAtOnce)
{
    auto t0 = std::chrono::steady_clock::now();
    start_program("KOVATPRG.EXE", out + "=slow", 1, false);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(250));
    EXPECT_EQ(contents(out), "");
    for (int i = 0; i < 200 && contents(out).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(contents(out), "slow 1\n");
}

TEST_F(Programs, ChainingReplacesTheProgram)
{
    // The started program chains to itself; the waiting caller sees both ends.
    start_program("kovatprg.exe", out + "=chain", 1, true);
    EXPECT_EQ(contents(out), "chain 1\nchained 1\n");
    std::string t = contents(trace);
    EXPECT_NE(t.find("[kovatprg] chain kovatprg.exe \"" + out + "=chained\""), std::string::npos);
}

TEST_F(Programs, ArgumentTextIsOneArgumentNeverAShellLine)
{
    std::string odd = (dir / "a b;$(touch x)").string();
    start_program("kovatprg.exe", odd + "=w", 1, true);
    EXPECT_EQ(contents(odd), "w 1\n");
    EXPECT_FALSE(fs::exists(dir / "x"));
}

TEST_F(Programs, MissingProgramsFailTheStart)
{
    for (const char* name : {"kovanorm.exe", "calc.exe"}) {
        setenv("KOVA_CALCULATOR", (dir / "no-calculator").c_str(), 1);
        try {
            start_program(name, "", 1, false);
            ADD_FAILURE() << name;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), 53);
        }
    }
    EXPECT_THROW(chain_program("kovanorm.exe"), RunTimeError);
    unsetenv("KOVA_CALCULATOR");
}

TEST_F(Programs, OutsideProgramsMapToTheDesktopsOwn)
{
    std::string prg = program_path("kovatprg.exe");
    ASSERT_FALSE(prg.empty());
    struct Case {
        const char* env;
        const char* name;
    } cases[] = {{"KOVA_TEXT_VIEWER", "Write.exe"},
                 {"KOVA_IMAGE_VIEWER", "pbrush.exe"},
                 {"KOVA_PDF_VIEWER", "AcroRd32.exe"},
                 {"KOVA_PDF_VIEWER", "Acrobat.exe"},
                 {"KOVA_CALCULATOR", "calc.exe"},
                 {"KOVA_SOUND_PLAYER", "wavplay"}};
    for (const auto& c : cases) {
        setenv(c.env, prg.c_str(), 1);
        EXPECT_EQ(program_path(c.name), prg) << c.name;
        unsetenv(c.env);
    }
    setenv("KOVA_IMAGE_VIEWER", prg.c_str(), 1);
    start_program("pbrush.exe", out + "=kovatemp.bmp", 1, true);
    unsetenv("KOVA_IMAGE_VIEWER");
    EXPECT_EQ(contents(out), "kovatemp.bmp 1\n");
}
