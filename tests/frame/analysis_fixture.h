// The frame's test program on its main screen, with acting stand-ins for
// the data transform program, the caption writer and the data list program,
// and the task files that the data transform program leaves.
#pragma once

#include "frame_fixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace frame_test {

// One line of a work file as the package writes it: Shift-JIS, CR LF.
std::string sjis_line(const std::string& utf8);
// Lines of a work file, each as sjis_line writes it.
std::string sjis_lines(const std::vector<std::string>& utf8);

// kovatemp.tmp as the data transform program writes it: counts in print
// form, one name a line as held, the path without its extension.
std::string task_header(const std::vector<std::string>& names, int samples, const std::string& path);
// A header file (.doc) of a data set: counts, names, sample count.
std::string doc_header(const std::vector<std::string>& names, int samples);
// kovatemp.dat: the values variable by variable, one a line.
std::string task_values(const std::vector<double>& values);

// The lines of a result text (Shift-JIS bytes, CR LF) that no result text
// may show: a "%" directly before a number (the mark of a value too wide for
// its mask), or a number in exponent form that runs into its neighbour.
std::vector<std::string> lines_with_unreadable_numbers(const std::string& sjis_text);
// The lines of a result text showing a number in exponent form with fewer
// than three significant digits ("-3.2E-07", "1E-05").
std::vector<std::string> lines_with_short_exponents(const std::string& sjis_text);

// The result viewer's width: 80 character cells, a Shift-JIS byte each.
inline constexpr int kViewerColumns = 80;
// The lines of a Shift-JIS text wider than the result viewer, each with its
// width in front ("84: ..."), but those of `program` whose layout is wider
// by design (listed with their reasons in analysis_fixture.cpp).
std::vector<std::string> lines_wider_than_viewer(const std::string& sjis_text, const std::string& program);

// An analysis program of the package in an installation of its own, named
// after the program and the test: the wait pictures, the six routine
// libraries, and stand-ins for the programs it starts. After every test,
// after every run, its result text and summary text must show no "%"
// before a number, no exponent form run into its neighbour and no line
// wider than the result viewer.
class AnalysisProgram : public ::testing::Test, public kova_test::Installation {
protected:
    AnalysisProgram(const std::string& name, std::initializer_list<std::string> stand_ins)
        : Installation(name + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name()), name_(name)
    {
        program(name);
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
              "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
        stand_in(stand_ins);
    }

    // The data transform program's n-th start hands over a data set, its
    // values variable by variable.
    void hand_over(int start, const std::vector<std::string>& names, int samples, const std::string& path,
                   const std::vector<double>& values)
    {
        act("kovadatc", start,
            {{"kovatemp.tmp", task_header(names, samples, path)}, {"kovatemp.dat", task_values(values)}},
            {"kovatemp.tmp"});
    }

    // The same with the data set's files as they stand.
    void hand_over(int start, const std::string& header, const std::string& values)
    {
        act("kovadatc", start, {{"kovatemp.tmp", header}, {"kovatemp.dat", values}}, {"kovatemp.tmp"});
    }

    // The data transform program's n-th start hands over these columns (of
    // one length) under these names ("v1", "v2", ... when none are given),
    // as the data set at `path` (data_path when empty).
    void hand_over_columns(const std::vector<std::string>& names, const std::vector<std::vector<double>>& columns,
                           const std::string& path = {}, int start = 1)
    {
        std::vector<std::string> given = names;
        if (given.empty())
            for (size_t j = 1; j <= columns.size(); ++j) given.push_back("v" + std::to_string(j));
        std::vector<double> values;
        for (const std::vector<double>& c : columns) values.insert(values.end(), c.begin(), c.end());
        hand_over(start, given, static_cast<int>(columns.front().size()), path.empty() ? data_path : path, values);
    }

    // The matrix entry program's n-th start keeps a matrix, column by column.
    void type_matrix(int start, const std::vector<double>& values)
    {
        act("kovarulo", start, {{"kovatemp.dat", task_values(values)}}, {"kovatemp.dat"});
    }

    // Every run's result text is checked, not only the last one's: a test
    // that runs several forms of its data sees each form's text here.
    int run(const std::string& script, const std::string& clock = "2026-02-03 09:05:07")
    {
        const int code = Installation::run(name_, script, clock);
        check_result_numbers();
        return code;
    }

    void TearDown() override { check_result_numbers(); }

    void check_result_numbers()
    {
        for (const char* name : {"kovatemp.tmp", "kovatemp.dax"}) {
            if (!exists(name)) continue;
            const std::string text = work(name);
            for (const std::string& line : lines_with_unreadable_numbers(text))
                ADD_FAILURE() << name << " shows a number marked too wide or run together: " << line;
            for (const std::string& line : lines_with_short_exponents(text))
                ADD_FAILURE() << name << " shows a nonzero number with fewer than three digits: " << line;
            for (const std::string& line : lines_wider_than_viewer(text, name_))
                ADD_FAILURE() << name << " has a line wider than " << kViewerColumns << " columns: " << line;
        }
    }

    // The data set's path that hand_over_columns gives when none is given.
    std::string data_path = "C:\\data\\set";

private:
    std::string name_;
};

class Analysis : public Frame {
protected:
    Analysis()
    {
        link({"kovasexi.so"});
        stand_in({"kovadatc", "kovadore", "kovaspec"});
    }

    // The data transform program's n-th start hands over these files.
    void hand_over(int start, const std::string& header, const std::string& values)
    {
        act("kovadatc", start, {{"kovatemp.tmp", header}, {"kovatemp.dat", values}}, {"kovatemp.tmp"});
    }

    // The transcript from the n-th taking of a script line up to the next
    // line taken.
    std::string at(const std::string& line, int nth = 1) const
    {
        size_t p = std::string::npos;
        for (int i = 0; i < nth; ++i) p = trace.find("< " + line + "\n", p == std::string::npos ? 0 : p + 1);
        if (p == std::string::npos) return "";
        return trace.substr(p, trace.find("\n[kovatfrm] < ", p) + 1 - p);
    }

    int run_main(const std::string& script, const std::string& words = "", const std::string& more_env = "")
    {
        return run(script, "KOVA_FRAME_VARIANT=main" + (words.empty() ? "" : "," + words) + " " + more_env);
    }
};

}  // namespace frame_test
