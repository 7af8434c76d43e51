// The block header of the data set and the choice of the comparison, the
// variables of an analysis and the complete rows of the groups, and the end
// of an analysis with its question of another combination of variables.
#include "kovamlth.h"

#include "dialogs.h"
#include "files.h"
#include "frame.h"
#include "kova_dll.h"
#include "number_text.h"
#include "work_files.h"

#include <string>

namespace kovamlth {

namespace {

const char* const kTooFewRows = "サンプル数が５個未満のため解析を続けることができません";

// Rows of `g` whose chosen variables are all valid, by their flags, into
// the complete matrix.
int16_t copy_complete_rows(kova::data::DataSet& g, const std::vector<float>& flags, kova::Mat<float>& to)
{
    int16_t rows = 0;
    for (int i = 1; i <= g.samples; ++i) {
        if (flags[static_cast<size_t>(i)] != 0) continue;
        ++rows;
        for (int j = 1; j <= st.k; ++j) to(rows, j) = g.at(i, st.chosen_variables[static_cast<size_t>(j)]);
    }
    return rows;
}

void mark_missing(kova::data::DataSet& g, std::vector<float>& flags)
{
    for (int j = 1; j <= st.k; ++j)
        kova_dll::sak1(g.samples, g.column(st.chosen_variables[static_cast<size_t>(j)]), flags.data());
}

[[noreturn]] void refuse_too_few_rows()
{
    kova::message_box(kTooFewRows, kova::Buttons::Ok, kova::Icon::Question, frame::state.program_label);
    frame::ask_restart();
}

[[noreturn]] void prepare_unpaired_groups()
{
    std::vector<float> flags1(static_cast<size_t>(st.group_size1) + 1, 0.0f);
    std::vector<float> flags2(static_cast<size_t>(st.group_size2) + 1, 0.0f);
    mark_missing(st.group_matrix1, flags1);
    mark_missing(st.group_matrix2, flags2);
    st.group_size1 = copy_complete_rows(st.group_matrix1, flags1, st.complete1);
    st.group_size2 = copy_complete_rows(st.group_matrix2, flags2, st.complete2);
    if (st.group_size1 < 5 || st.group_size2 < 5) refuse_too_few_rows();
    frame::append_result({"＊＊ ２群間の対応のない有意差検定（多重比較）＊＊", ""});
    unpaired_comparison();
}

[[noreturn]] void prepare_paired_groups()
{
    std::vector<float> flags(static_cast<size_t>(st.group_size1) + 1, 0.0f);
    mark_missing(st.group_matrix1, flags);
    mark_missing(st.group_matrix2, flags);
    st.group_size1 = copy_complete_rows(st.group_matrix1, flags, st.complete1);
    st.group_size2 = copy_complete_rows(st.group_matrix2, flags, st.complete2);
    if (st.group_size1 < 5) refuse_too_few_rows();
    frame::append_result({"＊＊ ２群間の対応のある有意差検定（多重比較）＊＊", ""});
    paired_comparison();
}

}  // namespace

void write_two_group_header()
{
    frame::set_error_exit(frame::on_system_error);
    frame::main_form().color(0, 14);
    const std::vector<std::string> heading = frame::result_heading_lines();
    std::vector<std::string> lines{heading[0], heading[1]};
    if (!st.data_path2.empty()) {
        lines.insert(lines.end(), {"", "File1 - " + st.data_path1, "File2 - " + st.data_path2});
    } else {
        lines.push_back("File - " + st.data_path1);
    }
    lines.emplace_back();
    frame::append_result(lines);
    st.comparison_method = 2;
    if (st.acquired_size1 == st.acquired_size2) {
        frame::ask_one_or_two("比較の方法は (1:対応あり 2:対応なし) ?");
        st.comparison_method = static_cast<float>(kova::val(frame::state.choice_reply));
    }
    frame::select_variables();
}

// The classifying variable cannot be chosen: its row is barred and named
// for the reason.
void bar_class_variable()
{
    if (st.class_variable <= 0) return;
    frame::state.selection.marks[static_cast<size_t>(st.class_variable)] = frame::kBarred;
    frame::state.data.names[static_cast<size_t>(st.class_variable - 1)] = "２群に分ける変数のため使用禁止";
}

void accept_chosen_variables()
{
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    st.chosen_variables.assign(1, 0);
    for (size_t v = 1; v < marks.size(); ++v)
        if (marks[v] == 1) st.chosen_variables.push_back(static_cast<int16_t>(v));
    st.k = static_cast<int>(st.chosen_variables.size()) - 1;
    if (st.k == 0) frame::ask_restart();
    if (st.k == 1) frame::select_variables();
    st.group_size1 = st.acquired_size1;
    st.group_size2 = st.acquired_size2;
    st.complete1 = kova::Mat<float>(st.group_size1, st.k, 0.0f);
    st.complete2 = kova::Mat<float>(st.group_size2, st.k, 0.0f);
    if (st.comparison_method == 1) prepare_paired_groups();
    prepare_unpaired_groups();
}

void end_two_group_analysis()
{
    st.complete1 = {};
    st.complete2 = {};
    if (kova::file_exists(kova::work::kSummaryText)) frame::show_summary();
    else frame::main_form().cls(0);
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::ask_yes_no("別の変数の組合せで解析を行ないますか ?");
    frame::clear_summary_view();
    if (frame::state.reply_text != "y") frame::end_program();
    frame::append_result({""});
    frame::select_variables();
}

}  // namespace kovamlth
