// The role screen: the frame's variable list with four roles (not used, row,
// column, confounder), and the role choice it leaves.
#include "kovapart.h"

#include "frame.h"

#include <algorithm>

namespace kovapart {

void draw_role_screen()
{
    frame::state.data.variables = st.v;
    frame::state.data.names = st.names;
    frame::select_variables();
}

// "V" and the variable number in three digits with leading zeros.
std::string role_label(int variable)
{
    std::string digits = std::to_string(variable);
    return "V" + std::string(3 - std::min<size_t>(3, digits.size()), '0') + digits;
}

void finish_role_choice()
{
    frame::clear_screen();
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    // The names the list showed ("var 3" for an empty one).
    st.names = frame::state.data.names;
    RoleSelection r;
    for (int i = 1; i <= st.v; ++i) {
        const std::string& name = st.names[static_cast<size_t>(i - 1)];
        switch (marks[static_cast<size_t>(i)]) {
        case kRow:
            r.rows.push_back(i);
            r.row_labels.push_back(role_label(i));
            r.row_names.push_back(name);
            break;
        case kColumn:
            r.columns.push_back(i);
            r.column_labels.push_back(role_label(i));
            r.column_names.push_back(name);
            break;
        case kConfounder:
            r.confounders.push_back(i);
            r.confounder_names.push_back(name);
            break;
        default: break;
        }
    }
    st.roles = r;
    if (r.rows.size() > 9) {
        frame::wait_for_end_key("横列は最大９個を越えてはなりません");
        draw_role_screen();
    }
    if (r.rows.empty() || r.columns.empty()) ask_new_combination();
    if (st.method == 1) extract_complete_samples();
    report_simple_correlations();
}

}  // namespace kovapart
