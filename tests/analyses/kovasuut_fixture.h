// kovasuut in a test installation folder: the stand-ins hand over a data
// set; the response items of the scripted tests.
#pragma once

#include "kovacomp_fixture.h"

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
};

inline std::vector<std::string> names(int n)
{
    std::vector<std::string> out;
    for (int j = 1; j <= n; ++j) out.push_back("q" + std::to_string(j));
    return out;
}

// Four items of 60 samples with codes 0 to 3; item 2 misses sample 7 and
// item 4 sample 31:
// X <- sapply(1:4, function(j) { i <- 1:60; ((i*i*(j+3) + 7*i*j + j^3) %% 97) %% 4 })
// X[7,2] <- -999; X[31,4] <- -999
inline std::vector<double> sixty_samples()
{
    std::vector<double> values;
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 60; ++i)
            values.push_back((j == 2 && i == 7) || (j == 4 && i == 31) ? -999 : ((i * i * (j + 3) + 7 * i * j + j * j * j) % 97) % 4);
    return values;
}

// Eight complete samples of 11 columns (the sample side is decomposed):
// X <- sapply(1:4, function(j) { i <- 1:10; ((i*i*(j+1) + 5*i*j + j) %% 13) %% 3 })
// X[2,1] <- -99; X[9,3] <- -999
inline std::vector<double> eight_samples()
{
    std::vector<double> values;
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 10; ++i)
            values.push_back(j == 1 && i == 2 ? -99 : j == 3 && i == 9 ? -999 : ((i * i * (j + 1) + 5 * i * j + j) % 13) % 3);
    return values;
}

}  // namespace kovasuut_test
