// The test installation folder of the data input and edit utility: a copy
// of kovaedit, the routine libraries, the installed pictures, and
// stand-ins for the programs it starts (the program menu, the data editor,
// the data transform program, the data list program, the case-control
// program). The converter kovatran is the real one.
#pragma once

#include "installation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kovaedit_test {

using Lines = std::vector<std::string>;

// The task files of the data transform program: names one a line.
inline std::string task_header(const Lines& names, int samples, const std::string& base)
{
    std::string t = " " + std::to_string(names.size()) + " \r\n";
    for (const std::string& n : names) t += n + "\r\n";
    return t + " " + std::to_string(samples) + " \r\n" + base + "\r\n";
}
inline std::string values_text(const std::vector<float>& values)
{
    std::string t;
    for (float v : values) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.9g\r\n", v);  // every digit of the single
        t += buf;
    }
    return t;
}

// The lines of a text put into EDIT1 as the transcript shows them.
inline std::string edit_text(const Lines& lines)
{
    std::string t;
    for (const std::string& l : lines) t += "[kovaedit]   |" + l + "\n";
    return t;
}

class Utility : public ::testing::Test, public kova_test::Installation {
public:
    Utility() : Installation(std::string("edit_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovaedit");
        program("kovatran");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovaview.kmp", "kovavill.so",
              "kovasexi.so", "kova_dll.so", "kovaakim.so", "kovatevi.so"});
        stand_in({"kova", "kovadata", "kovadatc", "kovaspec", "kovacase"});
    }

    int run(const std::string& script, const std::string& clock = "2026-02-03 16:05:07")
    {
        return Installation::run("kovaedit", script, clock);
    }
    std::string path(const std::string& name) const { return (home / name).string(); }

    // The stand-in kovadatc hands over on its next start.
    void hand_over(const Lines& names, int samples, const std::vector<float>& values, const std::string& base = "/x/y")
    {
        act("kovadatc", ++transform_starts,
            {{"kovatemp.tmp", task_header(names, samples, base)}, {"kovatemp.dat", values_text(values)}});
    }
    int transform_starts = 0;
    // A data set pair base.doc / base.txt, values given by variable.
    void put_data_set(const std::string& base, const Lines& names, int samples, const std::vector<float>& values)
    {
        std::string header = " " + std::to_string(names.size()) + " \r\n";
        for (const std::string& n : names) header += n + "\r\n";
        put(base + ".doc", header + " " + std::to_string(samples) + " \r\n");
        put(base + ".txt", values_text(values));
    }
};

// Choices 2 and 4 from the choice screen (the first step down reaches line 1).
inline const char* const kChoice2 = "key DOWN\nkey DOWN\nkey ENTER\n";
inline const char* const kChoice4 = "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\n";

}  // namespace kovaedit_test
