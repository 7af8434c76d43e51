// kovacase in a test installation folder: stand-ins of the programs it
// starts or hands over to, the script at the method menu.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kovacase_test {

class Kovacase : public frame_test::AnalysisProgram {
protected:
    // The real converter: a new data set is saved as a CSV file.
    Kovacase() : AnalysisProgram("kovacase", {"kova", "kovaprin", "kovajobs", "kovadatc"}) { program("kovatran"); }

    // A menu row as the transcript shows it at some point, in a colour:
    // "ffffff" white (7), "ff0000" red (2).
    bool row_in(int row, const std::string& text, const char* colour) const
    {
        char num[8];
        std::snprintf(num, sizeof num, "%02d|", row);
        const std::string shown = std::string("[kovacase] ") + num + std::string(12, ' ') + text + "\n";
        for (size_t at = trace.find(shown); at != std::string::npos; at = trace.find(shown, at + 1)) {
            size_t next = at + shown.size();
            std::string colours = trace.substr(next, trace.find('\n', next) - next);
            if (colours.find(std::string(":") + colour + "/") != std::string::npos) return true;
        }
        return false;
    }

    // `later` shown after the first `part`.
    bool after(const std::string& part, const std::string& later) const
    {
        size_t at = trace.find(part);
        return at != std::string::npos && trace.find(later, at) != std::string::npos;
    }
};

// How often `part` occurs in `text`.
inline size_t count_of(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace kovacase_test
