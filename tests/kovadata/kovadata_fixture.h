// The test installation folder of the data editor: a copy of kovadata, the
// routine libraries, the installed pictures and help document, and
// stand-ins for the program menu and the data input and edit utility.
#pragma once

#include "installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace kovadata_test {

class Editor : public ::testing::Test, public kova_test::Installation {
protected:
    Editor() : Installation(std::string("data_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovadata");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovahyou.pdf", "kovavill.so",
              "kovasexi.so", "kovaakim.so", "kova_dll.so", "kovatevi.so", "kovapask.so"});
        stand_in({"kova", "kovaedit"});
    }

    // Runs the editor with a script; returns its exit code.
    int run(const std::string& script, const std::string& clock = "2026-02-03 16:05:07")
    {
        return Installation::run("kovadata", script, clock);
    }
    std::string path(const std::string& name) const { return (home / name).string(); }

    // The lines of a work file, without their line ends.
    std::vector<std::string> lines(const std::string& name) const
    {
        std::vector<std::string> out;
        std::string line;
        for (char c : work(name)) {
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
};

}  // namespace kovadata_test
