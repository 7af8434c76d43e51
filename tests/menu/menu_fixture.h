// The test installation folder and the scripted runs of the program menu
// that its tests share: a copy of kova, the routine libraries it calls, the
// installed pictures and sounds, and stand-ins (which only write their start
// to the transcript) for the programs that the menu starts. The work folder
// is a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace menu_test {

const char* const kInstalledFiles[] = {
    "kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp",
    "kovawelc.wav", "kovaglas.wav", "kovadrum.wav", "kovagotm.wav", "kovagood.wav", "kovahelp.pdf", "kovahyou.pdf",
    "kovachis.pdf", "kovavill.so",
    "kovasexi.so", "kovaakim.so"};

// A result text of six lines, as an analysis program leaves it.
const char* const kResultText = "KOVA V9.6\r\n26/02/03 09:05:07\r\nresult\r\n1\r\n2\r\n3\r\n";

class Menu : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("kova_menu_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        inst = root / "inst";
        home = root / "home";
        fs::create_directories(inst);
        fs::create_directories(home);
        // A copy: the menu finds its installation folder from its own executable.
        fs::copy_file(fs::path(KOVA_INSTALL_DIR) / "kova", inst / "kova");
        for (const char* f : kInstalledFiles) fs::create_symlink(fs::path(KOVA_INSTALL_DIR) / f, inst / f);
        stand_in({"kovastat", "kovachek"});
    }
    void TearDown() override { fs::remove_all(root); }

    void stand_in(std::initializer_list<const char*> programs)
    {
        for (const char* p : programs) fs::copy_file(KOVA_STAND_IN, inst / p, fs::copy_options::overwrite_existing);
    }
    void uninstall(const std::string& name) { fs::remove(inst / name); }
    void put(const std::string& name, const std::string& bytes) { std::ofstream(home / name, std::ios::binary) << bytes; }
    bool exists(const std::string& name) { return fs::exists(home / name); }
    std::string read(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string work(const std::string& name) { return read(home / name); }

    // Runs the menu with a script at a given time; returns its exit code.
    int run(const std::string& script, const std::string& clock = "2026-02-03 09:05:07")
    {
        std::ofstream(root / "script.txt") << script;
        fs::remove(root / "script.txt.pos");
        fs::remove(root / "trace.txt");
        std::string cmd = "cd '" + home.string() + "' && env KOVA_HOME='" + home.string() + "' KOVA_INPUT='" +
                          (root / "script.txt").string() + "' KOVA_TRACE='" + (root / "trace.txt").string() +
                          "' KOVA_CLOCK='" + clock + "' QT_QPA_PLATFORM=offscreen " + env + " '" + (inst / "kova").string() +
                          "' 2>'" + (root / "stderr.txt").string() + "'";
        int status = std::system(cmd.c_str());
        trace = read(root / "trace.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool has(const std::string& part) const { return trace.find(part) != std::string::npos; }
    size_t count(const std::string& part) const
    {
        size_t n = 0;
        for (size_t p = trace.find(part); p != std::string::npos; p = trace.find(part, p + 1)) ++n;
        return n;
    }
    // The line that holds `part` comes before the line that holds `later`.
    bool before(const std::string& part, const std::string& later) const
    {
        size_t a = trace.find(part), b = trace.find(later);
        return a != std::string::npos && b != std::string::npos && a < b;
    }
    std::string stderr_text() { return read(root / "stderr.txt"); }

    // `n` passes of the main loop with nothing to do.
    static std::string idle(int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i) s += "idle\n";
        return s;
    }

    // A stand-in program outside the installation folder, for an outside
    // program such as the text viewer ("KOVA_TEXT_VIEWER=" + outside("viewer")).
    std::string outside(const std::string& name)
    {
        fs::copy_file(KOVA_STAND_IN, root / name, fs::copy_options::overwrite_existing);
        return (root / name).string();
    }

    fs::path root, inst, home;
    std::string trace;
    std::string env;  // more environment for the runs: "NAME=value ..."
};

}  // namespace menu_test
