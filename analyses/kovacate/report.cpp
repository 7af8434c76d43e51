#include "report.h"

#include "kova_dll.h"
#include "kovaakim.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"

#include <algorithm>
#include <cmath>

namespace kovacate {

namespace {

const char* const kCountMasks[4] = {"#######  ", "######.# ", "#####.## ", "####.### "};
const char* const kSmallUnitsMask = "#########";

std::string rule(int width) { return std::string(static_cast<size_t>(width), '-'); }

struct Table {
    const State& s;
    int k, k2;
    std::string row_format, column_format;

    explicit Table(const State& state)
        : s(state), k(state.class_count), k2(state.cross_count),
          row_format(std::string("区分　(") + limit_mask(state.class_limits, state.class_count) + ")  "),
          column_format(std::string(" (") + limit_mask(state.cross_limits, state.cross_count) + ")")
    {
    }

    float count(int i, int j) const { return s.cross_table(i, j); }

    float column_total(int j) const
    {
        float sum = 0;
        kova::Mat<float>& t = const_cast<kova::Mat<float>&>(s.cross_table);
        kovaakim::aki5(static_cast<int16_t>(k), t.column(j), sum);
        return sum;
    }

    std::string numbers(int first, int last, const char* mask) const
    {
        std::string line;
        for (int j = first; j <= last; ++j) line += kova::format_using(mask, j);
        return line;
    }

    std::string headings(int first, int last) const
    {
        std::string line;
        for (int j = first; j <= last; ++j) line += kova::format_statistic(column_format, s.cross_limits(j));
        return line;
    }

    // Block 1's two header lines over columns 1 to w.
    void header(std::vector<std::string>& out, int w) const
    {
        out.push_back(kova::format_using("            変数番号### ", s.cross_variable) + numbers(1, w, "  #####     "));
        out.push_back(kova::format_using(" 変数番号###            ", s.class_variable) + headings(1, w));
    }

    // Block 1's rows with their labels.
    void labelled_rows(std::vector<std::string>& out, int w) const
    {
        for (int i = 1; i <= k; ++i) {
            std::string line = " 第" + kova::format_using("##", i) + kova::format_statistic(row_format, s.class_limits(i));
            for (int j = 1; j <= w; ++j) line += kova::format_using(i < k ? "    ####    " : "  ######    ", count(i, j));
            out.push_back(line);
        }
    }

    void plain_rows(std::vector<std::string>& out, int first, int last, const char* mask) const
    {
        for (int i = 1; i <= k; ++i) {
            std::string line;
            for (int j = first; j <= last; ++j) line += kova::format_using(mask, count(i, j));
            out.push_back(line);
        }
    }

    std::string totals(int first, int last, const char* mask) const
    {
        std::string line;
        for (int j = first; j <= last; ++j) line += kova::format_using(mask, column_total(j));
        return line;
    }

    // A block of the summary text after the first: columns first to last.
    void summary_block(std::vector<std::string>& out, int first, int last, const char* mask) const
    {
        const int width = 12 * (last - first + 1);
        out.push_back("");
        out.push_back(numbers(first, last, "  #####     "));
        out.push_back(headings(first, last));
        out.push_back(rule(width));
        plain_rows(out, first, last, mask);
        out.push_back(rule(width));
    }

    void notes(std::vector<std::string>& out) const
    {
        out.push_back("  [注]  (  )内は各区間の上限値を示す");
        out.push_back(kova::format_using("  [注]  変数番号### ", s.cross_variable) + "= " +
                      s.names[static_cast<size_t>(s.cross_variable - 1)]);
        out.push_back(kova::format_using("  [注]  変数番号### ", s.class_variable) + "= " +
                      s.names[static_cast<size_t>(s.class_variable - 1)]);
    }
};

}  // namespace

const char* limit_mask(const kova::Vec<float>& limits, int count)
{
    for (int j = 0; j <= count; ++j)
        if (limits(j) != 0 && std::fabs(limits(j)) < 0.001f) return kSmallUnitsMask;
    kova::Vec<float> copy(count);
    for (int j = 1; j <= count; ++j) copy(j) = limits(j);
    float decimals = 0;
    kova_dll::keta(static_cast<int16_t>(count), copy.base(), decimals);
    return kCountMasks[std::clamp(static_cast<int>(decimals), 0, 3)];
}

std::vector<std::string> class_table_lines(const State& s, bool with_total)
{
    std::vector<std::string> out;
    out.push_back("  変数番号" + kova::print_form(static_cast<int>(s.class_variable)) + "による分類    -----  " +
                  s.names[static_cast<size_t>(s.class_variable - 1)]);
    out.push_back("");
    for (int j = 1; j <= s.class_count; ++j)
        out.push_back(std::string(13, ' ') + "区分" + kova::format_using("####", j) +
                      kova::format_using("   ######", s.class_counts(j) - s.class_counts(j - 1)) +
                      (s.class_by_values ? "       区分値   " : "       上限値   ") +
                      kova::format_statistic("#####.###", s.class_limits(j)));
    if (with_total) {
        out.push_back(std::string(17, ' ') + kova::format_using("総計   ######", s.class_counts(s.class_count)));
        out.push_back("");
    }
    return out;
}

std::vector<std::string> cross_heading_lines(bool missing_excluded)
{
    return {std::string(" * *   ク ロ ス 集 計 表    * *") + (missing_excluded ? std::string(10, ' ') + "<<欠損値は除外>>" : ""),
            ""};
}

std::vector<std::string> summary_table_lines(const State& s)
{
    const Table t(s);
    const int w = std::min(t.k2, 4);
    std::vector<std::string> out;
    t.header(out, w);
    out.push_back(rule(12 * w + 24));
    t.labelled_rows(out, w);
    out.push_back(rule(12 * w + 24));
    if (t.k2 >= 5) t.summary_block(out, 5, std::min(t.k2, 10), " #######    ");
    if (t.k2 >= 11) t.summary_block(out, 11, t.k2, "  ######    ");
    t.notes(out);
    return out;
}

std::vector<std::string> result_table_lines(const State& s)
{
    const Table t(s);
    const int w = std::min(t.k2, 6);
    std::vector<std::string> out;
    out.push_back(rule(12 * w + 24));
    t.header(out, w);
    out.push_back(rule(12 * w + 24));
    t.labelled_rows(out, w);
    out.push_back(rule(12 * w + 24));
    out.push_back(" 縦列の総計　           " + t.totals(1, w, "  ######    "));
    out.push_back(rule(12 * w + 24));
    if (t.k2 >= 7) {
        const int width = 12 * (t.k2 - 6);
        out.push_back("");
        out.push_back(rule(width));
        out.push_back(t.numbers(7, t.k2, "     ##     "));
        out.push_back(t.headings(7, t.k2));
        out.push_back(rule(width));
        t.plain_rows(out, 7, t.k2, " #######    ");
        out.push_back(rule(width));
        out.push_back(t.totals(7, t.k2, " #######    "));
        out.push_back(rule(width));
    }
    t.notes(out);
    return out;
}

std::string chi_square_line(double chi_square, float df)
{
    if (chi_square < 0) return "  χ2値  = 計算できません (度数０の行または列があります)";
    return "  χ2値  =" + kova::format_statistic("#######.###", chi_square) + " (自由度 " + kova::print_form(df) + ")     危険率 " +
           format_p_value(chi_square_p_value(chi_square, df));
}

std::string format_p_value(double percent) { return analyses::p_value_form(percent, analyses::PForm::Bare); }
std::string format_p_value_spaced(double percent) { return analyses::p_value_form(percent, analyses::PForm::Text); }

}  // namespace kovacate
