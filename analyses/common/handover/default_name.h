// The name a variable has when the user gave it none: "var" and its number
// ("var 1", "var12").
#pragma once

#include <cctype>
#include <string_view>

namespace analyses {

inline bool is_default_variable_name(std::string_view name)
{
    if (name.substr(0, 3) != "var") return false;
    name.remove_prefix(3);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace analyses
