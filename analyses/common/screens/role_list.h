// The role list: one row per variable of the data set (number, role, name),
// 15 variables to a page with 18 rows shown, where the user gives each
// variable a role. Roles 0 .. choosable-1 are changed by the arrow keys, the
// digit keys and the mouse; any other role is fixed while the screen runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace analyses {

struct RoleListSettings {
    const char* role_names[6] = {};  // by role value
    int choosable = 3;               // roles 0 .. choosable-1
    const char* prompt = "";         // row 0, after 6 blanks
    const char* key_help = "矢印・数字キーで変更≫ 実行 (Esc)";
    int right_button_role = 2;  // what a right click sets
    // Digit keys from the first unchoosable role's digit up to this one set
    // the last choosable role (0: those digits do nothing).
    char last_digit = 0;
    int minimum = 3;            // fewer chosen: the restart question
};

// Runs the screen over roles[1..k] (roles[0] unused) with the variables'
// names (names[i-1]; an empty name is shown and kept as "var" and the
// number). On Esc or the execute button every fixed role becomes 0 and the
// variables with a role above 0 are returned in ascending number; fewer
// than the minimum go to the restart question.
std::vector<int16_t> choose_roles(std::vector<int16_t>& roles, std::vector<std::string>& names,
                                  const RoleListSettings& settings);

}  // namespace analyses
