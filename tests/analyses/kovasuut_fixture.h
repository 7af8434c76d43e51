// kovasuut in a test installation folder: the stand-ins hand over a data
// set; the response items of the scripted tests.
#pragma once

#include "kovacomp_fixture.h"
#include "kovasuut_items_data.h"

#include <string>
#include <vector>

namespace kovasuut_test {

class Kovasuut : public frame_test::AnalysisProgram {
protected:
    Kovasuut() : AnalysisProgram("kovasuut", {"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec", "kovatran"}) {}

    std::vector<std::string> result_lines() const
    {
        std::vector<std::string> out;
        for (const std::string& l : work_lines("kovatemp.tmp")) out.push_back(kova::from_sjis(l));
        return out;
    }

    // The line of the result text that starts with `label`; "" when none.
    std::string line_starting(const std::string& label) const
    {
        for (const std::string& l : result_lines())
            if (l.starts_with(label)) return l;
        return "";
    }

    // The lines of the result text that start with `label`, one a block of
    // solutions, joined into one: the first whole, the others without their
    // label ("固有値" and the roots of every solution in their order).
    std::string row_through_blocks(const std::string& label) const
    {
        std::string row;
        for (const std::string& l : result_lines())
            if (l.starts_with(label)) row += row.empty() ? l : l.substr(label.size());
        return row;
    }
};

inline std::vector<std::string> names(int n)
{
    std::vector<std::string> out;
    for (int j = 1; j <= n; ++j) out.push_back("q" + std::to_string(j));
    return out;
}

}  // namespace kovasuut_test
