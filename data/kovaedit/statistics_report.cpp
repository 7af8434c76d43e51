// The basic statistics of each variable and the table's text and printout.
#include "statistics.h"

#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "printer.h"
#include "text.h"

namespace kovaedit {

namespace {

// Computes the statistics of the variables and lays them out as lines of text. compute_statistics
// fills one record per variable, and table_lines builds both forms of the table from the selected
// records: statistics_table_text joins the narrow lines for the result box, and
// statistics_print_lines returns the wide ones that print_statistics_lines breaks into pages. The
// computation and the layout both test kMedianLimit and must keep the same limit, or the median
// column would show values that were never computed.
constexpr int kMedianLimit = 5000;

std::string header_line(bool median)
{
    return std::string("V-No.      Mean        S.D.        Min.        Max.   ") + (median ? "    Median  " : "") +
           "Defect  Variable name";
}

// One variable's line: the values (or `blanks` for an unusable variable),
// the missing count and the name cut to `name_width`.
std::string variable_line(int i, const VariableStatistics& s, bool median, int blanks, bool median_always,
                          int name_width)
{
    // A blank before each value: one that fills its field (a mean of
    // 12345678.125) never runs into the value before it.
    const std::string mask = " #######.###";
    std::string line = kova::format_using("#####", i);
    // The mask is 12 wide, so 48 blanks stand for mean, S.D., minimum and maximum, and 60 for the
    // median as well. With median_always the blanks cover the first four only and the median
    // follows as a value, which keeps the missing count in its column.
    if (!s.usable) {
        line += std::string(static_cast<size_t>(blanks), ' ');
        if (median && median_always) line += kova::format_statistic(mask, s.median);
    } else {
        line += kova::format_statistic(mask, s.mean) + kova::format_statistic(mask, s.sd) +
                kova::format_statistic(mask, s.min) + kova::format_statistic(mask, s.max);
        if (median) line += kova::format_statistic(mask, s.median);
    }
    line += kova::format_using("#####  ", s.missing);
    return line + kova::sjis_left(s.name, name_width);
}

std::vector<std::string> table_lines(const std::string& path, int samples, const std::vector<VariableStatistics>& stats,
                                     const std::vector<int>& selected, bool printed)
{
    const bool median = samples <= kMedianLimit;
    const std::string rule(printed ? 106 : 90, '-');
    std::vector<std::string> lines{
        "Used Data" + std::string(20, ' ') + "(" + path + ")",
        "",
        "Basal Statistics" + std::string(20, ' ') + "sample number=" + kova::print_form(samples),
        rule,
        header_line(median),
        rule,
    };
    // The name gets what the rule leaves. In the box, the number takes 5 columns, five values 60
    // and the missing count 7, so a name of 16 ends at column 88 under a rule of 90. Without the
    // median, 60 columns are taken and 30 remain.
    const int width = printed ? (median ? 32 : 46) : (median ? 16 : 30);
    for (int i : selected)
        lines.push_back(variable_line(i, stats[static_cast<size_t>(i - 1)], median, printed ? 48 : 60, printed, width));
    lines.push_back(rule);
    lines.push_back(std::string(printed ? "  Default" : "  Defect ") + "は欠損値の数。Mean、SD、Min、Max" +
                    (median ? "、Median" : "") + "は欠損値を除外した値");
    return lines;
}

}  // namespace

bool compute_statistics(const kova::data::DataSet& d, std::vector<VariableStatistics>& stats,
                        const std::function<void(int)>& progress)
{
    const int n = d.samples;
    stats.assign(static_cast<size_t>(d.variables), {});
    std::vector<float> work(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= d.variables; ++i) {
        VariableStatistics& s = stats[static_cast<size_t>(i - 1)];
        float* x = const_cast<float*>(d.column(i));
        float count = 0;
        kova_dll::mean(d.samples, x, s.mean, s.sd, s.min, s.max, count);
        s.missing = static_cast<float>(n) - count;
        // With no valid value medi is not called, and the median keeps its initial 0.
        if (n <= kMedianLimit && count != 0) {
            float median_count = 0;
            kova_dll::medi(d.samples, x, work.data(), s.median, median_count);
            // Stops at the first mismatch. The records after it are still empty, so the caller
            // must not use stats after false.
            if (median_count != count) return false;
        }
        // This is the same as a count of at least 2: with 10 samples and 1 valid value, missing is
        // 9, which is above 8, and the variable is unusable.
        s.usable = s.missing <= static_cast<float>(n - 2);
        s.name = d.names[static_cast<size_t>(i - 1)];
        // Reported once the variable is finished, so the last call passes the full variable count.
        if (progress) progress(i);
    }
    return true;
}

std::string statistics_table_text(const std::string& path, int samples, const std::vector<VariableStatistics>& stats,
                                  const std::vector<int>& selected)
{
    std::string text;
    for (const std::string& line : table_lines(path, samples, stats, selected, false)) text += line + "\r\n";
    return text + "\r\n";
}

std::vector<std::string> statistics_print_lines(const std::string& path, int samples,
                                                const std::vector<VariableStatistics>& stats,
                                                const std::vector<int>& selected)
{
    return table_lines(path, samples, stats, selected, true);
}

void print_statistics_lines(const std::string& document, const std::vector<std::string>& lines)
{
    kova::PrintJob job("", document, true);
    job.set_font("ＭＳ ゴシック", 10);
    int counter = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Six header lines, then 77 lines a page; no header on later pages.
        if (i == 6) counter = 6;
        if (i >= 6 && counter == 77) {
            counter = 0;
            job.new_page();
            job.set_font("ＭＳ ゴシック", 10);
        }
        job.print_line(lines[i]);
        if (i >= 6) ++counter;
    }
    job.end_document();
}

}  // namespace kovaedit
