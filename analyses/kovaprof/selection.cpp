// The copies of the groups as acquired, the pairing rule, the variables of
// an analysis chosen on the frame's selection screen, and the removal of the
// samples with a missing value in a used variable (per pair when paired).
#include "kovaprof.h"

#include "dialogs.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"

#include <algorithm>
#include <string>

namespace kovaprof {

namespace {

void copy_group(const kova::data::DataSet& from, kova::data::DataSet& to)
{
    to = kova::data::DataSet{from.variables, from.samples, {}, {}, from.path};
    to.allocate(0.0f);
    for (int j = 1; j <= from.variables; ++j)
        kovasexi::move(from.samples, const_cast<float*>(from.column(j)), to.column(j));
}

// The flagged samples of every variable of a group left out; the group
// keeps the others, in order.
void keep_unflagged(kova::data::DataSet& g, std::vector<float>& flags)
{
    int16_t m = g.samples;
    for (int j = 1; j <= g.variables; ++j) kova_dll::sak2(g.samples, g.column(j), flags.data(), m);
    g.shrink(g.variables, m);
}

void flag_missing(kova::data::DataSet& g, const std::vector<int16_t>& variables, std::vector<float>& flags)
{
    for (size_t i = 1; i < variables.size(); ++i) kova_dll::sak1(g.samples, g.column(variables[i]), flags.data());
}

}  // namespace

void save_groups()
{
    frame::clear_screen();
    copy_group(st.group1, st.group1_saved);
    copy_group(st.group2, st.group2_saved);
    st.groups_changed = false;
    st.use_all_variables = 0;
    st.standardised = false;
    if (st.file_mode == 2) ask_profile_options();
    // Paired groups of unequal sizes are compared unpaired.
    st.paired_flag = group1_count() == group2_count() && frame::state.option[2] == 2 ? "y" : "n";
    if (st.use_all_variables == 1) {
        st.used_count = st.variable_count;
        delete_incomplete_samples();
    }
    frame::select_variables();
}

void restore_groups()
{
    if (!st.groups_changed) return;
    st.groups_changed = false;
    copy_group(st.group1_saved, st.group1);
    copy_group(st.group2_saved, st.group2);
    st.total_count = static_cast<float>(group1_count() + group2_count());
}

// Each analysis starts from the complete groups with no variable marked;
// the classifying variable is barred and named for the reason.
void prepare_profile_selection()
{
    restore_groups();
    st.used_variables.assign(static_cast<size_t>(st.variable_count) + 1, 0);
    if (st.split_variable <= 0) return;
    frame::state.selection.marks[static_cast<size_t>(st.split_variable)] = frame::kBarred;
    variable_names()[static_cast<size_t>(st.split_variable - 1)] = "２群に分ける変数のため使用禁止";
}

namespace {

void say(const std::string& text) { kova::message_box(text, kova::Buttons::Ok, kova::Icon::None, frame::state.program_label); }

}  // namespace

void finish_profile_selection()
{
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    st.used_variables.assign(1, 0);
    for (size_t v = 1; v < marks.size(); ++v)
        if (marks[v] == 1) st.used_variables.push_back(static_cast<int16_t>(v));
    const int chosen = static_cast<int>(st.used_variables.size()) - 1;
    const int n1 = group1_count(), n2 = group2_count();
    int most = std::min<int>(st.variable_count, n1 + n2 - 2);
    if (paired()) most = std::min(most, n1 - 2);
    st.max_used_count = static_cast<int16_t>(most);
    // Each refusal says why: the profile of 3 variables needs 5 samples in
    // all (5 pairs), and k variables k + 2.
    const std::string counts = paired() ? "ペアー数" + std::to_string(n1) : "第１群" + std::to_string(n1) + "、第２群" + std::to_string(n2);
    if (most < 3) {
        say("サンプル数が少ないため解析できません（" + counts + "：３変数には" + (paired() ? "ペアー数" : "合計") +
            "５以上が必要です）");
        frame::ask_restart();
    }
    if (chosen == 0) frame::end_program();
    if (chosen < 3) {
        say("変数は３個以上選んで下さい");
        frame::select_variables();
    }
    if (chosen > most) {
        say("選べる変数は" + std::to_string(most) + "個までです（" + counts + "）");
        frame::select_variables();
    }
    st.used_count = static_cast<int16_t>(chosen);
    delete_incomplete_samples();
}

void remove_incomplete_samples(const std::vector<int16_t>& variables, bool pairs)
{
    st.groups_changed = true;
    std::vector<float> flags1(static_cast<size_t>(group1_count()) + 1, 0.0f);
    std::vector<float> flags2(static_cast<size_t>(group2_count()) + 1, 0.0f);
    std::vector<float>& second = pairs ? flags1 : flags2;
    flag_missing(st.group1, variables, flags1);
    flag_missing(st.group2, variables, second);
    keep_unflagged(st.group1, flags1);
    keep_unflagged(st.group2, second);
}

void delete_incomplete_samples()
{
    if (st.used_count > group1_count() + group2_count() - 2) frame::select_variables();
    if (st.used_count == st.variable_count && st.split_variable == 0) {
        st.used_variables.assign(1, 0);
        for (int v = 1; v <= st.variable_count; ++v) st.used_variables.push_back(static_cast<int16_t>(v));
    }
    remove_incomplete_samples(st.used_variables, paired());
    // Too few complete samples left for the chosen variables (or none in a
    // group, whose means would be the missing code): chosen again.
    const int n1 = group1_count(), n2 = group2_count(), k = st.used_count;
    if (n1 < 1 || n2 < 1 || k > n1 + n2 - 2 || (paired() && k > n1 - 2)) frame::select_variables();
    compute_group_statistics();
}

}  // namespace kovaprof
