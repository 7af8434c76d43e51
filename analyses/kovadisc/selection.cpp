// The choice of the variables, with the classifying variable barred and the
// number bounded by the smaller group, and the removal of the samples that
// lack a value of a chosen variable.
#include "kovadisc.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "number_text.h"

#include <algorithm>
#include <string>

namespace kovadisc {

namespace {

// The flags (1 = a missing value in a chosen variable) of a group's samples.
std::vector<float> deletion_mask(kova::data::DataSet& g)
{
    std::vector<float> flags(static_cast<size_t>(g.samples) + 1, 0.0f);
    // One flag array serves all chosen variables, so a sample lacking any one of them ends up
    // flagged.
    for (size_t j = 1; j < st.chosen.size(); ++j) kova_dll::sak1(g.samples, g.column(st.chosen[j]), flags.data());
    return flags;
}

float removed_count(kova::data::DataSet& g, std::vector<float>& flags)
{
    float removed = 0;
    kova_dll::sak0(g.samples, flags.data(), removed);
    return removed;
}

// The rows without a flag moved up in order, all variables together.
void compact(kova::data::DataSet& g, const std::vector<float>& flags)
{
    kova::data::DataSet kept = g;
    int16_t rows = 0;
    for (int i = 1; i <= g.samples; ++i) {
        // With rows 2 and 4 of 5 flagged, rows 1, 3 and 5 land in 1, 2 and 3 and the copy is cut
        // to 3 rows. Every variable moves, chosen or not, so variable numbers stay valid as column
        // numbers.
        if (flags[static_cast<size_t>(i)] == 1.0f) continue;
        ++rows;
        for (int v = 1; v <= g.variables; ++v) kept.at(rows, v) = g.at(i, v);
    }
    kept.shrink(g.variables, rows);
    g = std::move(kept);
}

[[noreturn]] void remove_incomplete_samples()
{
    std::vector<float> flags1 = deletion_mask(st.group1);
    removed_count(st.group1, flags1);
    compact(st.group1, flags1);
    st.n1 = st.group1.samples;
    std::vector<float> flags2 = deletion_mask(st.group2);
    const float removed2 = removed_count(st.group2, flags2);
    // st.n1 is already the reduced count while st.n2 is still the full one, hence the subtraction
    // on one side only. With n1 = 9 and n2 = 10, losing 4 leaves 15 and goes on; losing 5 leaves
    // 14 and is refused.
    if (st.n1 + (st.n2 - removed2) < 15) {
        kova::message_box("サンプル数が15未満のため、解析不能です", kova::Buttons::Ok, kova::Icon::Question,
                          frame::state.program_label);
        // The next choice starts from the groups as split.
        restore_split_data();
        frame::select_variables();
    }
    compact(st.group2, flags2);
    st.n2 = st.group2.samples;
    kova::Form& f = frame::main_form();
    f.cls(0);
    f.locate(29, 11);
    f.color(5, 14);
    f.print("基礎統計量を算出中です");
    f.color(0, 14);
    st.n = st.n1 + st.n2;
    // The statistics read st.n1, st.n2 and st.n, so all three must hold the reduced counts by now.
    compute_basic_statistics();
}

}  // namespace

void prepare_variable_selection()
{
    frame::main_form().cls(0);
    st.step_number = 0;
    // Status 0 is a variable not chosen, 10 a chosen one outside the model, 11 one in the model;
    // the increase-decrease method uses 21 for one just removed, which sits out the next trials.
    st.step_status.redim(st.k, 0.0f);
    st.chosen.assign(1, 0);
    st.smaller_group = static_cast<int16_t>(std::min(st.n1, st.n2));
    std::vector<std::string>& names = frame::state.data.names;
    names.resize(static_cast<size_t>(st.k));
    for (int v = 1; v <= st.k; ++v)
        if (names[static_cast<size_t>(v - 1)].empty()) names[static_cast<size_t>(v - 1)] = "var" + kova::text_form(v);
    if (st.barred_variable > 0) {
        // Names count from 0 but marks from 1, hence the different subscripts for the same
        // variable.
        names[static_cast<size_t>(st.barred_variable - 1)] = "２群に分ける基準変数のため使用禁止";
        frame::state.selection.marks[static_cast<size_t>(st.barred_variable)] = frame::kBarred;
    }
    // The limit is shown only where it can be exceeded: 12 variables with a smaller group of 10
    // show 9, while 9 variables show nothing.
    frame::state.selection.subheading =
        st.k >= st.smaller_group ? "最大使用変数" + kova::print_form(st.smaller_group - 1) : std::string();
}

void finish_variable_selection()
{
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    st.chosen.assign(1, 0);
    for (int v = 1; v <= st.k; ++v) {
        if (marks[static_cast<size_t>(v)] != 1 || v == st.barred_variable) continue;
        st.chosen.push_back(static_cast<int16_t>(v));
        st.step_status(v) = 10;
    }
    const int c = static_cast<int>(st.chosen.size()) - 1;
    // chosen[0] is a placeholder, so c is the true number of variables; a smaller group of 10
    // allows at most 9.
    if (c > st.smaller_group - 1) {
        const kova::Answer a = kova::message_box("サンプル数が少ないため解析できません", kova::Buttons::RetryCancel,
                                                 kova::Icon::Exclamation, frame::state.program_label);
        if (a == kova::Answer::Retry) frame::select_variables();
        frame::ask_restart();
    }
    if (c == 0) frame::ask_restart();
    remove_incomplete_samples();
}

}  // namespace kovadisc
