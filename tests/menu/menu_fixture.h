// The test installation folder and the scripted runs of the program menu
// that its tests share: a copy of kova, the routine libraries it calls, the
// installed pictures and sounds, and stand-ins (which only write their start
// to the transcript) for the programs that the menu starts. The work folder
// is a folder of its own.
#pragma once

#include "installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace menu_test {

// A result text of six lines, as an analysis program leaves it.
const char* const kResultText = "KOVA V9.6\r\n26/02/03 09:05:07\r\nresult\r\n1\r\n2\r\n3\r\n";

class Menu : public ::testing::Test, public kova_test::Installation {
protected:
    Menu() : Installation(std::string("menu_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kova");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kovawelc.wav",
              "kovaglas.wav", "kovadrum.wav", "kovagotm.wav", "kovagood.wav", "kovahelp.pdf", "kovahyou.pdf",
              "kovachis.pdf", "kovavill.so", "kovasexi.so", "kovaakim.so"});
        stand_in({"kovastat", "kovachek"});
    }

    // Runs the menu with a script at a given time; returns its exit code.
    int run(const std::string& script, const std::string& clock = "2026-02-03 09:05:07")
    {
        return Installation::run("kova", script, clock);
    }
    static std::string read(const fs::path& p) { return kova_test::read_file(p); }

    // `n` passes of the main loop with nothing to do.
    static std::string idle(int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i) s += "idle\n";
        return s;
    }
};

}  // namespace menu_test
