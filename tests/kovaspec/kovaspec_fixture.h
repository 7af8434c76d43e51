// The test installation folder of the data list program: a copy of
// kovaspec, the routine libraries it calls, the wait pictures and a
// stand-in for the program menu (kovaspec only looks for it). The tests
// write the data sets, CSV files and task files that the callers hand over.
#pragma once

#include "installation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kovaspec_test {

class List : public ::testing::Test, public kova_test::Installation {
protected:
    List() : Installation(std::string("spec_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovaspec");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawaik.kvb", "kovawait.kvb", "kovavill.so", "kovasexi.so",
              "kova_dll.so"});
        stand_in({"kova"});
        env = "KOVA_PRINT_TO='" + (home / "printed.pdf").string() + "'";
    }

    // Values one a line, variable after variable (columns[v][s]).
    static std::string values_text(const std::vector<std::vector<double>>& columns)
    {
        std::string s;
        char buf[32];
        for (const auto& column : columns)
            for (double x : column) {
                std::snprintf(buf, sizeof buf, " %g \r\n", x);
                s += buf;
            }
        return s;
    }

    static std::string header_text(const std::vector<std::string>& names, size_t samples)
    {
        std::string s = " " + std::to_string(names.size()) + " \r\n";
        for (const std::string& name : names) s += name + "\r\n";
        return s + " " + std::to_string(samples) + " \r\n";
    }

    // A data set pair base.doc / base.txt in the work folder.
    void put_data_set(const std::string& base, const std::vector<std::string>& names,
                      const std::vector<std::vector<double>>& columns)
    {
        put(base + ".doc", header_text(names, columns.empty() ? 0 : columns[0].size()));
        put(base + ".txt", values_text(columns));
    }

    // The task files of the data transform program.
    void put_task(const std::vector<std::string>& names, const std::vector<std::vector<double>>& columns,
                  const std::string& data_path = "/data/study")
    {
        put("kovatemp.tmp", header_text(names, columns[0].size()) + data_path + "\r\n");
        put("kovatemp.dat", values_text(columns));
    }

    static std::vector<double> repeated(size_t n, double x) { return std::vector<double>(n, x); }

    // The lines of the text last put into EDIT1 (none when nothing was).
    std::vector<std::string> diagnosis() const
    {
        std::vector<std::string> out;
        size_t at = trace.rfind("edit EDIT1 text");
        if (at == std::string::npos) return out;
        const std::string mark = "[kovaspec]   |";
        for (size_t start = trace.find('\n', at) + 1; trace.compare(start, mark.size(), mark) == 0;) {
            size_t end = trace.find('\n', start);
            out.push_back(trace.substr(start + mark.size(), end - start - mark.size()));
            start = end + 1;
        }
        return out;
    }
};

}  // namespace kovaspec_test
