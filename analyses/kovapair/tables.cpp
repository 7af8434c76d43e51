#include "tables.h"

#include "frame.h"
#include "kovaakim.h"
#include "mask.h"
#include "statistic_mask.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kovapair {

const char* t_cell_mask(float t)
{
    const float a = std::fabs(t);
    if (a > 1000) return "#######";
    if (a > 100) return "#####.#";
    if (a > 10) return "####.##";
    return "###.###";
}

namespace {

// The lower triangle with the diagonal: a heading of the group numbers, then
// row r with its cells, each cell a blank and `width` characters, so that
// every entry stands in its own column under its group number. Columns go
// in blocks as many as the viewer's 80 columns hold, the rows of a block from
// its first column down, an empty line between blocks.
template <typename T>
Lines triangle_lines(const kova::Mat<T>& pair, int k, size_t width, const std::function<std::string(T)>& cell)
{
    const std::string number_mask = std::string(width - 4, ' ') + "###  ";
    const int per_block = std::max(1, static_cast<int>((80 - 3) / (width + 1)));
    Lines lines;
    for (int first = 1; first <= k; first += per_block) {
        const int last = std::min(k, first + per_block - 1);
        if (first > 1) lines.push_back("");
        std::string heading = "   ";
        for (int j = first; j <= last; ++j) heading += kova::format_using(number_mask, j);
        lines.push_back(heading);
        for (int r = first; r <= k; ++r) {
            std::string line = kova::format_using("## ", r);
            for (int c = first; c <= std::min(r, last); ++c) {
                const T v = pair(r, c);
                line += " " + (std::isnan(v) ? std::string(width, ' ') : cell(v));
            }
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace

std::string t_matrix_mask(const TMatrix& pair, int k)
{
    double largest = 0;
    bool small = false;
    for (int r = 1; r <= k; ++r)
        for (int c = 1; c <= r; ++c) {
            const double t = std::fabs(pair(r, c));
            if (std::isnan(t)) continue;
            largest = std::max(largest, t);
            small = small || (t > 0 && t < 0.1);
        }
    size_t digits = 1;
    for (double bound = 10; largest + 0.0005 >= bound && digits < 9; bound *= 10) ++digits;
    // A t below 0.1 takes two places more, so that it keeps three significant
    // digits ("-0.00849", "-8.49E-04") with a blank before it.
    if (small) digits = std::max<size_t>(digits, 3);
    return std::string(digits + 2, '#') + ".###";
}

Lines t_matrix_lines(const TMatrix& pair, int k)
{
    const std::string mask = t_matrix_mask(pair, k);
    return triangle_lines<double>(pair, k, mask.size(), [&mask](double t) { return kova::format_statistic(mask, t); });
}

std::string p_cell(float p)
{
    if (std::isnan(p)) return std::string(7, ' ');
    std::string digits = frame::p_value_digits(p);
    if (digits[0] == '=') digits[0] = ' ';
    return digits;
}

Lines p_matrix_lines(const PairMatrix& pair, int k) { return triangle_lines<float>(pair, k, 7, p_cell); }

std::string min_max_mask(float x)
{
    char mask[9] = {};
    kovaakim::aki4(x, 8, mask);
    return " #" + std::string(mask, 8);
}

Lines typed_data_listing(const kova::Mat<float>& matrix, int n, int k, const std::vector<std::string>& masks)
{
    Lines lines;
    for (int first = 1; first <= k; first += 11) {
        const int last = std::min(first + 10, k);
        std::string heading = " No.";
        size_t width = 5;
        for (int j = first; j <= last; ++j) {
            // Each column number over the right end of its column.
            const size_t column = masks[static_cast<size_t>(j - 1)].size();
            heading += kova::format_using(std::string(column - 6, ' ') + "######", j);
            width += column;
        }
        lines.push_back(heading);
        lines.push_back(std::string(width, '-'));
        for (int i = 1; i <= n; ++i) {
            std::string line = kova::format_using("####", i);
            for (int j = first; j <= last; ++j)
                line += kova::format_statistic(masks[static_cast<size_t>(j - 1)], matrix(i, j));
            lines.push_back(line);
        }
        lines.push_back("");
    }
    return lines;
}

}  // namespace kovapair
