// The test installation folder of the matrix entry program: a copy of
// kovarulo, the routine libraries, the installed pictures, and a stand-in
// for the program menu (kovarulo only looks for it). The test stands in for
// the calling program: it writes the task and reads the result.
#pragma once

#include "installation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovarulo_test {

class Entry : public ::testing::Test, public kova_test::Installation {
protected:
    Entry() : Installation(std::string("rulo_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovarulo");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawaik.kvb", "kovaview.kmp", "kovavill.so", "kovasexi.so",
              "kovaakim.so", "kova_dll.so", "kovapask.so"});
        stand_in({"kova"});
    }

    // Writes the task as the callers do (the counts in print form, the mode)
    // and runs kovarulo on it with a script; gives the exit code.
    int run_task(int variables, int samples, const std::string& mode, const std::string& script,
                 const std::string& task = "kovatemp.dat")
    {
        put(task, " " + std::to_string(variables) + " \r\n " + std::to_string(samples) + " \r\n" + mode + "\r\n");
        return run("kovarulo", script, "2026-02-03 09:05:07", task);
    }

    // The lines of kovatemp.dat, without their line ends.
    std::vector<std::string> result() const
    {
        std::vector<std::string> out;
        std::string line;
        for (char c : work("kovatemp.dat")) {
            if (c == '\n') {
                out.push_back(line);
                line.clear();
            } else if (c != '\r') {
                line += c;
            }
        }
        return out;
    }
};

}  // namespace kovarulo_test
