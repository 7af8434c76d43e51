// The test installation folder and the scripted runs of the result viewer
// and the text file printer: a copy of the program under test, the title
// library, the installed help document, picture and sounds, and stand-ins
// (which only write their start to the transcript) for the programs that
// the companions start. The work folder is a folder of its own.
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

namespace companion_test {

const char* const kInstalledFiles[] = {"kovahelp.pdf", "kovawait.kmp", "kovaglas.wav", "kovadrum.wav", "kovavill.so"};

// A result text of `lines` numbered lines, every line ended by CR LF.
inline std::string result_text(int lines)
{
    std::string s;
    for (int i = 1; i <= lines; ++i) s += "line " + std::to_string(i) + "\r\n";
    return s;
}

class Companion : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("kova_companion_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        inst = root / "inst";
        home = root / "home";
        fs::create_directories(inst);
        fs::create_directories(home);
        for (const char* f : kInstalledFiles) fs::create_symlink(fs::path(KOVA_INSTALL_DIR) / f, inst / f);
        stand_in({"kova"});
        env = "KOVA_PRINT_TO='" + (home / "printed.pdf").string() + "' KOVA_PDF_VIEWER='" + outside("pdfviewer") + "'";
    }
    void TearDown() override { fs::remove_all(root); }

    void stand_in(std::initializer_list<const char*> programs)
    {
        for (const char* p : programs) fs::copy_file(KOVA_STAND_IN, inst / p, fs::copy_options::overwrite_existing);
    }
    void uninstall(const std::string& name) { fs::remove(inst / name); }
    void put(const std::string& name, const std::string& bytes) { put_at(home / name, bytes); }
    static void put_at(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    bool exists(const std::string& name) { return fs::exists(home / name); }
    static std::string read(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string work(const std::string& name) { return read(home / name); }
    static std::string fixture(const std::string& name) { return read(fs::path(KOVA_TEST_DATA) / name); }

    // Runs the program (kovaprin or kovaword) with a script; returns its exit
    // code. The program is copied into the test installation at its first
    // run: it finds its installation folder from its own executable.
    int run(const std::string& program, const std::string& script)
    {
        if (!fs::exists(inst / program)) fs::copy_file(fs::path(KOVA_INSTALL_DIR) / program, inst / program);
        std::ofstream(root / "script.txt") << script;
        fs::remove(root / "script.txt.pos");
        fs::remove(root / "trace.txt");
        std::string cmd = "cd '" + home.string() + "' && env HOME='" + home.string() + "' KOVA_HOME='" + home.string() +
                          "' KOVA_INPUT='" + (root / "script.txt").string() + "' KOVA_TRACE='" +
                          (root / "trace.txt").string() + "' QT_QPA_PLATFORM=offscreen " + env + " '" +
                          (inst / program).string() + "' 2>'" + (root / "stderr.txt").string() + "'";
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
    bool before(const std::string& part, const std::string& later) const
    {
        size_t a = trace.find(part), b = trace.find(later);
        return a != std::string::npos && b != std::string::npos && a < b;
    }
    std::string stderr_text() { return read(root / "stderr.txt"); }

    // The printed pages of a program's run, each as its lines.
    std::vector<std::vector<std::string>> pages(const std::string& program) const
    {
        std::vector<std::vector<std::string>> out;
        const std::string page_mark = "[" + program + "] printed page ", line_mark = "[" + program + "]   |";
        size_t start = 0;
        while (start < trace.size()) {
            size_t end = trace.find('\n', start);
            if (end == std::string::npos) end = trace.size();
            std::string line = trace.substr(start, end - start);
            if (line.rfind(page_mark, 0) == 0) out.emplace_back();
            else if (line.rfind(line_mark, 0) == 0 && !out.empty()) out.back().push_back(line.substr(line_mark.size()));
            start = end + 1;
        }
        return out;
    }

    // A stand-in program outside the installation folder, for an outside
    // program such as the PDF viewer.
    std::string outside(const std::string& name)
    {
        fs::copy_file(KOVA_STAND_IN, root / name, fs::copy_options::overwrite_existing);
        return (root / name).string();
    }

    fs::path root, inst, home;
    std::string trace;
    std::string env;  // more environment for the runs: "NAME=value ..."
};

}  // namespace companion_test
