// The test installation folder of the data editor: a copy of kovadata, the
// routine libraries, the installed pictures and help document, and
// stand-ins for the program menu and the data input and edit utility (they
// only write their start to the transcript). The work folder is a folder
// of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace kovadata_test {

const char* const kInstalledFiles[] = {"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovahyou.pdf",
                                       "kovavill.so",  "kovasexi.so",  "kovaakim.so",  "kova_dll.so",  "kovatevi.so",
                                       "kovapask.so"};

class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("kova_data_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        inst = root / "inst";
        home = root / "home";
        fs::create_directories(inst);
        fs::create_directories(home);
        fs::copy_file(fs::path(KOVA_INSTALL_DIR) / "kovadata", inst / "kovadata");
        for (const char* f : kInstalledFiles) fs::create_symlink(fs::path(KOVA_INSTALL_DIR) / f, inst / f);
        for (const char* p : {"kova", "kovaedit"}) fs::copy_file(KOVA_STAND_IN, inst / p);
    }
    void TearDown() override
    {
        if (!HasFailure()) fs::remove_all(root);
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
    std::string path(const std::string& name) { return (home / name).string(); }

    // The lines of a work file, without their line ends.
    std::vector<std::string> lines(const std::string& name)
    {
        std::vector<std::string> out;
        std::string text = work(name), line;
        for (char c : text) {
            if (c == '\n') {
                out.push_back(line);
                line.clear();
            } else if (c != '\r') {
                line += c;
            }
        }
        if (!line.empty()) out.push_back(line);
        return out;
    }

    // Runs the editor with a script; returns its exit code.
    int run(const std::string& script, const std::string& clock = "2026-02-03 16:05:07")
    {
        std::ofstream(root / "script.txt") << script;
        fs::remove(root / "script.txt.pos");
        fs::remove(root / "trace.txt");
        std::string cmd = "cd '" + home.string() + "' && env KOVA_HOME='" + home.string() + "' KOVA_INPUT='" +
                          (root / "script.txt").string() + "' KOVA_TRACE='" + (root / "trace.txt").string() +
                          "' KOVA_CLOCK='" + clock + "' QT_QPA_PLATFORM=offscreen '" + (inst / "kovadata").string() +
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
    std::string stderr_text() { return read(root / "stderr.txt"); }

    fs::path root, inst, home;
    std::string trace;
};

}  // namespace kovadata_test
