// The test installation folder of the data editor: a copy of kovadata, the
// routine libraries, the installed pictures and help document, and
// stand-ins for the program menu and the data input and edit utility.
#pragma once

#include "installation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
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

    // A data set pair base.doc / base.txt of `variables` x `samples`, named
    // "var 1", "var 2", ...; sample r of variable c holds 100c + r unless
    // `value` says otherwise.
    void put_data_set(const std::string& base, int variables, int samples,
                      const std::function<float(int, int)>& value = {})
    {
        std::string header = " " + std::to_string(variables) + " \r\n";
        for (int c = 1; c <= variables; ++c) header += "var " + std::to_string(c) + "\r\n";
        header += " " + std::to_string(samples) + " \r\n";
        std::string values;
        for (int c = 1; c <= variables; ++c)
            for (int r = 1; r <= samples; ++r) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.9g\r\n", value ? value(r, c) : 100.0 * c + r);
                values += buf;
            }
        put(base + ".doc", header);
        put(base + ".txt", values);
    }

    // Opens base.doc in the open dialog (program code 2) and runs the script
    // on the sheet.
    int open_file(const std::string& base, const std::string& script)
    {
        put("kova.kvb", " 2 \r\n");
        return run("file " + path(base + ".doc") + "\n" + script);
    }
    // The lines of a work file, without their line ends.
    std::vector<std::string> lines(const std::string& name) const { return work_lines(name); }
    // The variable names of the working copy, in order.
    std::vector<std::string> working_names() const
    {
        std::vector<std::string> l = lines("kvtempo.doc");
        if (l.size() < 2) return {};
        return std::vector<std::string>(l.begin() + 1, l.end() - 1);
    }

};

}  // namespace kovadata_test
