// A test installation folder for the frame's test program: a copy of
// kovatfrm, the title library, the wait pictures, and stand-ins (which only
// write their start to the transcript) for the program menu and the result
// viewer. The work folder is a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace frame_test {

namespace fs = std::filesystem;

const char* const kInstalledFiles[] = {"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb",
                                       "kovawait.kmp", "kovavill.so"};

class Frame : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("kova_frame_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        inst = root / "inst";
        home = root / "home";
        fs::create_directories(inst);
        fs::create_directories(home);
        fs::copy_file(KOVA_TEST_PROGRAM, inst / "kovatfrm");
        for (const char* f : kInstalledFiles) fs::create_symlink(fs::path(KOVA_INSTALL_DIR) / f, inst / f);
        for (const char* p : {"kova", "kovaprin"}) fs::copy_file(KOVA_STAND_IN, inst / p);
    }
    void TearDown() override { fs::remove_all(root); }

    void uninstall(const std::string& name) { fs::remove(inst / name); }
    void put(const std::string& name, const std::string& bytes) { std::ofstream(home / name, std::ios::binary) << bytes; }
    bool exists(const std::string& name) { return fs::exists(home / name); }

    // Runs the test program with a script; returns its exit code.
    int run(const std::string& script, const std::string& more_env = "", const std::string& clock = "2026-02-03 16:05:07")
    {
        std::ofstream(root / "script.txt") << script;
        fs::remove(root / "script.txt.pos");
        fs::remove(root / "trace.txt");
        std::string cmd = "cd '" + home.string() + "' && env KOVA_HOME='" + home.string() + "' KOVA_INPUT='" +
                          (root / "script.txt").string() + "' KOVA_TRACE='" + (root / "trace.txt").string() +
                          "' KOVA_CLOCK='" + clock + "' QT_QPA_PLATFORM=offscreen " + more_env + " '" +
                          (inst / "kovatfrm").string() + "' 2>'" + (root / "stderr.txt").string() + "'";
        int status = std::system(cmd.c_str());
        std::ifstream in(root / "trace.txt", std::ios::binary);
        trace.assign(std::istreambuf_iterator<char>(in), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool has(const std::string& part) const { return trace.find(part) != std::string::npos; }
    size_t count(const std::string& part) const
    {
        size_t n = 0;
        for (size_t p = trace.find(part); p != std::string::npos; p = trace.find(part, p + 1)) ++n;
        return n;
    }
    // `part` comes before `later` in the transcript.
    bool before(const std::string& part, const std::string& later) const
    {
        size_t a = trace.find(part), b = trace.find(later);
        return a != std::string::npos && b != std::string::npos && a < b;
    }

    fs::path root, inst, home;
    std::string trace;
};

}  // namespace frame_test
