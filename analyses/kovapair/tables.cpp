#include "tables.h"

#include "frame.h"
#include "kova_dll.h"
#include "kovaakim.h"
#include "mask.h"
#include "statistic_mask.h"
#include "p_values.h"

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
// row r with its cells 1..r, each cell a blank and `width` characters, so
// that every entry stands in its own column under its group number.
Lines triangle_lines(const PairMatrix& pair, int k, size_t width, const std::function<std::string(float)>& cell)
{
    const std::string number_mask = std::string(width - 4, ' ') + "###  ";
    std::string heading = "   ";
    for (int j = 1; j <= k; ++j) heading += kova::format_using(number_mask, j);
    Lines lines{heading};
    for (int r = 1; r <= k; ++r) {
        std::string line = kova::format_using("## ", r);
        for (int c = 1; c <= r; ++c) {
            const float v = pair(r, c);
            line += " " + (std::isnan(v) ? std::string(width, ' ') : cell(v));
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string t_matrix_mask(const PairMatrix& pair, int k)
{
    float largest = 0;
    for (int r = 1; r <= k; ++r)
        for (int c = 1; c <= r; ++c)
            if (!std::isnan(pair(r, c))) largest = std::max(largest, std::fabs(pair(r, c)));
    size_t digits = 1;
    for (float bound = 10; largest + 0.0005f >= bound && digits < 9; bound *= 10) ++digits;
    return std::string(digits + 2, '#') + ".###";
}

Lines t_matrix_lines(const PairMatrix& pair, int k)
{
    const std::string mask = t_matrix_mask(pair, k);
    return triangle_lines(pair, k, mask.size(), [&mask](float t) { return kova::format_nonzero(mask, t); });
}

std::string p_cell(float p)
{
    if (std::isnan(p)) return std::string(7, ' ');
    std::string digits = frame::p_value_digits(p);
    if (digits[0] == '=') digits[0] = ' ';
    return digits;
}

Lines p_matrix_lines(const PairMatrix& pair, int k) { return triangle_lines(pair, k, 7, p_cell); }

bool dunnett_criteria(const kova::Mat<float>& table5, const kova::Mat<float>& table1, int k, int n, float& c5,
                      float& c1)
{
    if (k < 3 || k > 10 || n < 6 || n >= 6122 || table5(1, 1) == 0 || table1(1, 1) == 0) return false;
    const int c = k - 2;
    auto criterion = [&](const kova::Mat<float>& v) -> float {
        if (n <= 21) return v(n - 5, c);
        // Rows 16 to 22 stand for n = 21, 25, 31, 41, 61, 121 and 6121.
        static constexpr int kRowN[] = {21, 25, 31, 41, 61, 121, 6121};
        int r = 16;
        while (n > kRowN[r - 15]) ++r;
        const float width = static_cast<float>(kRowN[r - 15] - kRowN[r - 16]);
        return v(r, c) - static_cast<float>(n - kRowN[r - 16]) * (v(r, c) - v(r + 1, c)) / width;
    };
    c5 = criterion(table5);
    c1 = criterion(table1);
    return true;
}

float chi_square_p(float chi, float df) { return static_cast<float>(analyses::chi_square_p(chi, df)); }
float f_test_p(float f, float df1, float df2) { return static_cast<float>(analyses::f_test_p(f, df1, df2)); }
float t_test_p(float t, float df) { return static_cast<float>(analyses::t_test_p(t, df)); }
double f_quantile(float probability, float df1, float df2) { return analyses::f_quantile(probability, df1, df2); }

std::string min_max_mask(float x)
{
    char mask[9] = {};
    kovaakim::aki4(x, 8, mask);
    return "#" + std::string(mask, 8) + " ";
}

std::string typed_column_mask(int16_t n, float* column)
{
    float decimals = 0;
    kova_dll::keta(n, column, decimals);
    if (decimals == 0) return "#########";
    if (decimals == 1) return "#######.#";
    if (decimals == 2) return "######.##";
    return "#####.###";
}

Lines typed_data_listing(const kova::Mat<float>& matrix, int n, int k, const std::vector<std::string>& masks)
{
    Lines lines;
    for (int first = 1; first <= k; first += 11) {
        const int last = std::min(first + 10, k);
        std::string heading = " No.";
        for (int j = first; j <= last; ++j) heading += kova::format_using("   ######", j);
        lines.push_back(heading);
        lines.push_back(std::string(static_cast<size_t>((last - first + 1) * 9 + 5), '-'));
        for (int i = 1; i <= n; ++i) {
            std::string line = kova::format_using("####", i);
            for (int j = first; j <= last; ++j)
                line += kova::format_nonzero(masks[static_cast<size_t>(j - 1)], matrix(i, j));
            lines.push_back(line);
        }
        lines.push_back("");
    }
    return lines;
}

}  // namespace kovapair
