// The two-way analysis of variance with replication offered after a cross
// table: a further variable analysed over the class and crossing
// categories, the cell table in both texts and the analysis-of-variance
// table; the offer comes again after each analysis.
#include "kovacate.h"

#include "anova_method.h"
#include "anova_report.h"
#include "dialogs.h"
#include "forms.h"
#include "frame.h"

#include <string>
#include <vector>

namespace kovacate {

namespace {

kova::Form& form() { return frame::main_form(); }

void refuse(const char* text)
{
    kova::message_box(text, kova::Buttons::Ok, kova::Icon::Exclamation, frame::state.program_label);
}

// The analysed variable by number: neither the row nor the column variable.
int16_t choose_analysed_variable()
{
    frame::clear_screen();
    form().print_line();
    const std::string prompt = std::string(6, ' ') + "分析する変数番号は      ";
    const int row = form().row();
    for (;;) {
        form().locate(0, row);
        form().print(prompt);
        const int16_t v = number_entry_screen(row);
        if (v != st.class_variable && v != st.cross_variable) return v;
    }
}

// The samples of the cross table with their analysed values.
std::vector<CellSample> cell_samples(int16_t variable)
{
    std::vector<CellSample> samples;
    for (int i = 1; i <= st.samples; ++i) {
        if (st.category_codes(i, 2) == 0) continue;
        samples.push_back({st.category_codes(i, 1), st.category_codes(i, 2), st.work(i, variable)});
    }
    return samples;
}

// Why the two-way analysis asked for on the main screen cannot be offered
// for this table; empty when it can.
std::string why_no_anova()
{
    if (st.variables < 3) return "分析する変数がありません（変数が２個です）";
    if (st.cross_count > 8) return "列のカテゴリーが" + std::to_string(st.cross_count) + "個で、８個を超えています";
    if (st.sparse_cell_count > 0)
        return "サンプルが２個未満のセルが" + std::to_string(st.sparse_cell_count) + "個あります";
    return "";
}

}  // namespace

void two_way_anova_with_replication()
{
    if (anova_option() != 1) frame::transfer(end_cross_tabulation);
    if (const std::string why = why_no_anova(); !why.empty()) {
        const std::vector<std::string> note{"２元配置分散分析は行えません：" + why, ""};
        frame::append_result(note);
        frame::append_summary(note);
        frame::transfer(end_cross_tabulation);
    }
    frame::show_summary();
    frame::ask_yes_no("このカテゴリーで２元配置分散分析を行ないますか ?");
    frame::clear_summary_view();
    if (frame::state.reply_text != "y") frame::transfer(end_cross_tabulation);
    const int16_t variable = choose_analysed_variable();
    frame::set_error_exit(frame::on_system_error);
    TwoWayAnova r;
    switch (two_way_anova(st.cross_table, st.class_count, st.cross_count, cell_samples(variable), r)) {
    case AnovaOutcome::SparseCell:
        refuse("欠損値があるため、この変数では計算できません");
        frame::transfer(two_way_anova_with_replication);
    case AnovaOutcome::NoResidual:
        refuse("残差が０のため、この変数では計算できません");
        frame::transfer(two_way_anova_with_replication);
    case AnovaOutcome::Singular:
        refuse("セルの大きさが不揃いの平方和の方程式が解けないため、この変数では計算できません");
        frame::transfer(two_way_anova_with_replication);
    case AnovaOutcome::Done: break;
    }
    const AnovaNames names{variable, st.class_variable, st.cross_variable,
                           st.names[static_cast<size_t>(variable - 1)], r.total != st.samples};
    const std::vector<std::string> cells = cell_table_lines(r, names);
    std::vector<std::string> result = cells;
    for (std::string& l : anova_table_lines(r, names, false)) result.push_back(std::move(l));
    result.push_back("");
    result.push_back("");
    frame::append_result(result);
    frame::clear_screen();
    std::vector<std::string> summary = cells;
    summary.push_back(anova_heading(variable, names.analysed_name));
    summary.push_back("");
    for (std::string& l : anova_table_lines(r, names, true)) summary.push_back(std::move(l));
    frame::append_summary(summary);
    frame::transfer(two_way_anova_with_replication);
}

}  // namespace kovacate
