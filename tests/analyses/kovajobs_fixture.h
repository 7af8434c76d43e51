// kovajobs in a test installation folder: the stand-ins of the programs it
// starts or hands over to (the matrix entry program keeps a typed table), a
// PDF viewer outside, the script at the menu.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kovajobs_test {

class Kovajobs : public frame_test::AnalysisProgram {
protected:
    Kovajobs() : AnalysisProgram("kovajobs", {"kova", "kovaprin", "kovacalc", "kovacate", "kovacase", "kovarulo"})
    {
        env = "KOVA_PDF_VIEWER='" + outside("pdf-viewer") + "'";
    }

    // A menu row as the transcript shows it at some point, with its colour:
    // 7 white, 2 red, 4 green in the text colour table.
    bool row_in(int row, const std::string& text, const char* colour) const
    {
        char num[8];
        std::snprintf(num, sizeof num, "%02d|", row);
        const std::string shown = std::string("[kovajobs] ") + num + std::string(21, ' ') + text + "\n";
        for (size_t at = trace.find(shown); at != std::string::npos; at = trace.find(shown, at + 1)) {
            size_t next = at + shown.size();
            std::string colours = trace.substr(next, trace.find('\n', next) - next);
            if (colours.find(std::string(":") + colour + "/") != std::string::npos) return true;
        }
        return false;
    }

    // The result text as UTF-8.
    std::string result_text() const { return kova::from_sjis(work("kovatemp.tmp")); }
};

// Lines as the result text holds them.
inline std::string lines(const std::vector<std::string>& utf8)
{
    std::string out;
    for (const std::string& l : utf8) out += l + "\r\n";
    return out;
}

}  // namespace kovajobs_test


