// What the user reads of an analysis: the items and category columns used,
// the roots with their contributions, the category quantities and the
// sample scores in the result text, and the two summaries of the result box.
#include "kovasuut.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "work_files.h"

#include <algorithm>

namespace kovasuut {

namespace {

// Seven solutions a block: a block of quantities (ten places each after the
// row number's six, a rule one wider) keeps within the result viewer's 80
// columns.
constexpr int kBlockSolutions = 7;
constexpr int kLabelsPerLine = 7;

// A root in nine places: one below 0.001 keeps three significant digits in
// exponent form with a blank before it (" 6.74E-04"); its contribution and
// solution number in fields as wide.
constexpr const char* kRootCell = "#####.###";
constexpr const char* kShareCell = "#####.##%";
// A quantity or score in a blank and nine places: a small one keeps three
// significant digits in exponent form, its sign included (" -6.90E-04"),
// and a quantity of a rare category among many samples (-357.123) never
// runs into the value before it.
constexpr const char* kQuantityCell = " #####.###";
constexpr int kRootWidth = 9, kQuantityWidth = 10;

std::string dashes(int count) { return std::string(static_cast<size_t>(count), '-'); }

double contribution(int k) { return 100 * st.solution.eigenvalues[k] / st.solution.root_total; }

void clear_row(int row)
{
    kova::Form& f = frame::main_form();
    f.locate(0, row);
    f.print(std::string(78, ' '));
}

// The blocks of solutions 1 to n: first and last solution of each.
std::vector<std::pair<int, int>> solution_blocks(int n)
{
    std::vector<std::pair<int, int>> blocks;
    for (int first = 1; first <= n; first += kBlockSolutions)
        blocks.emplace_back(first, std::min(n, first + kBlockSolutions - 1));
    return blocks;
}

// One line of a label and a value of each solution from `first` to `last`.
template <typename Value>
std::string solution_line(std::string line, int first, int last, const char* mask, Value value)
{
    for (int k = first; k <= last; ++k) line += kova::format_statistic(mask, value(k));
    return line;
}

// One block of the root table: the solution numbers, the roots, their
// contributions and the cumulative contributions (carried on from the
// blocks before), between rules; `indent` before the rules and the labels.
void write_root_block(std::vector<std::string>& lines, int first, int last, const std::string& indent,
                      const std::string& head, const char* number_mask, double& cumulative)
{
    const std::string dash = indent + dashes(kRootWidth * (last - first + 1) + 7);
    lines.insert(lines.end(),
                 {dash, solution_line(head, first, last, number_mask, [](int k) { return k; }), dash,
                  solution_line(indent + "固有値", first, last, kRootCell, [](int k) { return st.solution.eigenvalues[k]; }),
                  solution_line(indent + "寄与率", first, last, kShareCell, contribution),
                  solution_line(indent + "累積値", first, last, kShareCell, [&](int k) { return cumulative += contribution(k); }),
                  dash});
}

void write_root_table(std::vector<std::string>& lines)
{
    double cumulative = 0;
    for (const auto& [first, last] : solution_blocks(st.solution.solution_count)) {
        write_root_block(lines, first, last, "", "Factor", "    ###  ", cumulative);
        lines.push_back("");
    }
}

// One block of a matrix of `rows` rows: the solution numbers, a rule and
// the rows.
void write_matrix_block(std::vector<std::string>& lines, const kova::Mat<double>& m, int rows, int first, int last,
                        const char* number_mask)
{
    lines.push_back(solution_line("   No.", first, last, number_mask, [](int k) { return k; }));
    lines.push_back(dashes(kQuantityWidth * (last - first + 1) + 7));
    for (int i = 1; i <= rows; ++i)
        lines.push_back(solution_line(kova::format_using(" #### ", i), first, last, kQuantityCell,
                                      [&](int k) { return static_cast<float>(m(i, k)); }));
}

// A matrix of `rows` rows by the reported solutions, in blocks.
void write_score_matrix(std::vector<std::string>& lines, const kova::Mat<double>& m, int rows)
{
    const auto blocks = solution_blocks(st.solution.solution_count);
    for (size_t b = 0; b < blocks.size(); ++b) {
        const auto [first, last] = blocks[b];
        write_matrix_block(lines, m, rows, first, last, "    ####  ");
        if (b + 1 == blocks.size()) lines.push_back(dashes(kQuantityWidth * (last - first + 1) + 7));
        lines.push_back("");
    }
}

}  // namespace

void write_category_numbers()
{
    const kova::data::DataSet& d = frame::state.data;
    auto name = [&](int v) { return d.names[static_cast<size_t>(v - 1)]; };
    const bool all_default = std::all_of(st.chosen_variables.begin(), st.chosen_variables.end(),
                                         [&](int v) { return name(v).find("var") != std::string::npos; });
    std::vector<std::string> lines;
    if (all_default) {
        lines.push_back(" [ 使用したカテゴリー番号 ]");
    } else {
        lines.push_back(" [ 使用した変数およびカテゴリー番号 ]");
        lines.push_back("");
        for (int v : st.chosen_variables) lines.push_back(kova::format_using("  ##### : ", v) + name(v));
        lines.push_back("");
    }
    for (int first = 1; first <= st.column_count; first += kLabelsPerLine) {
        std::string line;
        for (int j = first; j <= std::min<int>(st.column_count, first + kLabelsPerLine - 1); ++j)
            line += kova::format_using("###: ", j) +
                    kova::format_using("&     & ", st.column_labels[static_cast<size_t>(j - 1)]);
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back("    << 使用サンプル数" + kova::print_form(st.kept_sample_count) + ">>");
    lines.push_back("");
    frame::append_result(lines);
    if (st.removed_samples > 0) {
        kova::pause(250);
        clear_row(21);
    }
}

void write_quantification_results()
{
    clear_row(10);
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    std::vector<std::string> lines{" [ カテゴリーに付与された数量 ]"};
    write_root_table(lines);
    lines.push_back("  Categories / Factors");
    write_score_matrix(lines, st.solution.category_quantities, st.column_count);
    if (st.show_sample_scores == 1) {
        lines.insert(lines.end(), {" [ サンプルに付与された得点 ]", "", "  Samples / Factors"});
        write_score_matrix(lines, st.solution.sample_scores, st.kept_sample_count);
    }
    frame::append_result(lines);
    f.set_pointer(kova::Pointer::Normal);
}

void show_eigenvalue_summary()
{
    double cumulative = 0;
    std::vector<std::string> lines{"", "", "  数量化理論 Ⅲ類"};
    const auto blocks = solution_blocks(std::min(st.solution.solution_count, 9));
    for (const auto& [first, last] : blocks) {
        lines.push_back("");
        write_root_block(lines, first, last, "  ", std::string(8, ' '), "     ### ", cumulative);
    }
    // Eight empty lines after the table; a second block takes its eight
    // lines from them, so that the summary keeps its height and the box,
    // which shows its end, keeps the heading in view.
    lines.insert(lines.end(), blocks.size() > 1 ? 0 : 8, "");
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::append_summary(lines);
    frame::show_summary();
    kova::delete_if_exists(kova::work::kSummaryText);
}

void show_category_summary()
{
    std::vector<std::string> lines{" [ カテゴリーに付与された数量 ]", ""};
    for (const auto& [first, last] : solution_blocks(std::min(st.solution.solution_count, 10))) {
        write_matrix_block(lines, st.solution.category_quantities, st.column_count, first, last, "     ###  ");
        lines.push_back("");
    }
    if (st.solution.solution_count > 10) lines.insert(lines.end(), {" 数量11以上は表示されません", ""});
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::append_summary(lines);
    frame::show_summary();
}

}  // namespace kovasuut
