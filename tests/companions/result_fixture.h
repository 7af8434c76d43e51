// The test installation folder and the scripted runs of the result viewer
// and the text file printer: a copy of the program under test, the title
// library, the installed help document, picture and sounds, and stand-ins
// (which only write their start to the transcript) for the programs that
// the companions start. The work folder is a folder of its own and the
// user's home folder.
#pragma once

#include "installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace result_test {

// A result text of `lines` numbered lines, every line ended by CR LF.
inline std::string result_text(int lines)
{
    std::string s;
    for (int i = 1; i <= lines; ++i) s += "line " + std::to_string(i) + "\r\n";
    return s;
}

class ResultPrograms : public ::testing::Test, public kova_test::Installation {
protected:
    ResultPrograms()
        : Installation(std::string("result_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        link({"kovahelp.pdf", "kovawait.kmp", "kovaglas.wav", "kovadrum.wav", "kovavill.so"});
        stand_in({"kova"});
        env = "HOME='" + home.string() + "' KOVA_PRINT_TO='" + (home / "printed.pdf").string() + "' KOVA_PDF_VIEWER='" +
              outside("pdfviewer") + "'";
    }

    // Runs the program (kovaprin or kovaword) with a script; returns its exit
    // code. The program is installed at its first run, so that the other one
    // can be left out or stand in.
    int run(const std::string& program, const std::string& script)
    {
        if (!fs::exists(inst / program)) Installation::program(program);
        return Installation::run(program, script);
    }

    static void put_at(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    static std::string read(const fs::path& p) { return kova_test::read_file(p); }
    static std::string fixture(const std::string& name) { return read(fs::path(KOVA_TEST_DATA) / name); }

    // The printed pages of a program's run, each as its lines.
    std::vector<std::vector<std::string>> pages(const std::string& program) const { return printed_pages(program); }
};

}  // namespace result_test
