// What a transcript shows while a program handles one line of its script:
// from the n-th taking of that line (from 1) to the next line taken.
#pragma once

#include <string>

namespace kova_test {

inline std::string after_step(const std::string& trace, const std::string& line, int nth = 1)
{
    size_t p = 0;
    for (int i = 0; i < nth; ++i) {
        p = trace.find("] < " + line + "\n", i == 0 ? 0 : p + 1);
        if (p == std::string::npos) return {};
    }
    const size_t end = trace.find("] < ", p + 1);
    return trace.substr(p, end == std::string::npos ? std::string::npos : end - p);
}

}  // namespace kova_test
