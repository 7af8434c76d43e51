// The test installation folder of the single-variable mover: a copy of
// kovamove, the libraries it calls, the data-editing help, and stand-ins for
// the program menu and the data editor (kovamove only looks for them). The
// test stands in for the caller: it writes kovastop.tmp and the command
// line and reads kovastop.tmp back.
#pragma once

#include "installation.h"

#include <string>

namespace kovamove_test {

inline void install_mover(kova_test::Installation& i)
{
    i.program("kovamove");
    i.link({"kovasexi.so", "kova_dll.so", "kovaakim.so", "kovahyou.pdf"});
    i.stand_in({"kova", "kovadata"});
}

// The values 1 to n as foup writes them.
inline std::string counting(int n)
{
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + "\r\n";
    return s;
}

// Values as foup writes them, from a list such as "1 5 6 7".
inline std::string values(const std::string& list)
{
    std::string s, v;
    for (char c : list + " ") {
        if (c != ' ') {
            v += c;
        } else if (!v.empty()) {
            s += v + "\r\n";
            v.clear();
        }
    }
    return s;
}

// A script line repeated.
inline std::string times(int n, const std::string& line)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += line + "\n";
    return s;
}

}  // namespace kovamove_test
