// The choice of items: every variable checked as a categorical item (whole
// numbers 0 to 10, not all equal), the result text's header on the first
// analysis, the frame's selection screen with the unusable rows barred, and
// the end of the choice.
#include "kovasuut.h"

#include "frame.h"
#include "kovavill.h"

namespace kovasuut {

namespace {

// An item can only be a variable whose valid values are whole numbers from
// 0 to 10 and not all equal.
int16_t classify_variable(int variable)
{
    kova::data::DataSet& d = frame::state.data;
    float lo = 999999, hi = -999999;
    int16_t fractions = 0;
    kovavill::tccc(d.samples, d.column(variable), fractions, lo, hi);
    if (lo == 999999 || hi == -999999 || lo == hi) return frame::kBarred;
    if (lo < 0 || hi > 10 || fractions > 0) return frame::kBarred;
    return 0;
}

}  // namespace

void classify_variables()
{
    frame::set_error_exit(frame::on_system_error);
    kova::data::DataSet& d = frame::state.data;
    std::vector<int16_t>& marks = frame::state.selection.marks;
    for (int v = 1; v <= d.variables; ++v) marks[static_cast<size_t>(v)] = classify_variable(v);
    frame::clear_screen();
    if (!st.header_written) {
        // The label with the date and time, the title and the data file,
        // with no blank line between the title and the file.
        std::vector<std::string> header = frame::result_heading_lines();
        header.resize(2);
        header.insert(header.end(), {"File - " + d.path, ""});
        frame::append_result(header);
        st.header_written = true;
    }
    for (int v = 1; v <= d.variables; ++v) {
        std::string& name = d.names[static_cast<size_t>(v - 1)];
        if (name.empty()) name = "var " + std::to_string(v);
    }
}

void finish_selection()
{
    frame::clear_screen();
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    st.chosen_variables.clear();
    for (size_t v = 1; v < marks.size(); ++v)
        if (marks[v] == 1) st.chosen_variables.push_back(static_cast<int>(v));
    if (st.chosen_variables.size() < 3) frame::ask_restart();
    prepare_items();
}

}  // namespace kovasuut
