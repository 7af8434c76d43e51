// Two-by-two tables (chi-square with and without Yates's correction, odds
// ratio and relative risk with 95% intervals) and small r x c table helpers.
// A two-by-two table arrives as the four counts a, b (row 1) and c, d (row 2);
// all two-by-two arithmetic is in double precision.
#include "kovasexi.h"
#include "routine_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kovasexi {

namespace {

// Element (i, j) of a matrix stored by columns with column length r.
inline int32_t cell(int32_t r, int32_t i, int32_t j) { return i + (r + 1) * (j - 1); }

}  // namespace

// Chi-square with Yates's correction; den is the product of the four margins.
// When |ad - bc| is below the correction N/2 the corrected statistic is 0.
int32_t mets(float a, float b, float c, float d, double* den, double* chi2)
{
    const double A = a, B = b, C = c, D = d;
    const double n = A + B + C + D;
    *den = (A + C) * (B + D) * (C + D) * (A + B);
    if (*den == 0) {
        *den = 0;
        *chi2 = 0;
        return 1;
    }
    const double v = std::max(0.0, std::fabs(A * D - B * C) - n / 2);
    *chi2 = v * v * n / *den;
    return 1;
}
KOVA_EXPORT(mets)

// Chi-square without correction; the caller passes no empty margin.
int32_t mett(float a, float b, float c, float d, double* chi2)
{
    const double A = a, B = b, C = c, D = d;
    const double diff = A * D - B * C;
    *chi2 = diff * diff * (A + B + C + D) / ((A + C) * (B + D) * (C + D) * (A + B));
    return 1;
}
KOVA_EXPORT(mett)

// Odds ratio ad/bc with its 95% interval on the log scale. With an empty
// cell, 0.5 is added to every cell and zero is set to 1.
int32_t metu(float a, float b, float c, float d, float* zero, float* odds, float* hi, float* lo)
{
    double A = a, B = b, C = c, D = d;
    if (A == 0 || B == 0 || C == 0 || D == 0) {
        *zero = 1;
        A += 0.5;
        B += 0.5;
        C += 0.5;
        D += 0.5;
    }
    const double ratio = A * D / (B * C);
    const double se = std::sqrt(1 / A + 1 / B + 1 / C + 1 / D);
    *odds = static_cast<float>(ratio);
    *lo = static_cast<float>(std::exp(std::log(ratio) - 1.96 * se));
    *hi = static_cast<float>(std::exp(std::log(ratio) + 1.96 * se));
    return 1;
}
KOVA_EXPORT(metu)

// Relative risk: the share of row 2 in column 2 over its share in column 1,
// with its 95% interval; the caller passes c > 0 and d > 0.
int32_t metv(float a, float b, float c, float d, float* rr, float* lo, float* hi)
{
    const double A = a, B = b, C = c, D = d;
    const double risk = (D / (B + D)) / (C / (A + C));
    const double se = std::sqrt(1 / D - 1 / (B + D) + 1 / C - 1 / (A + C));
    *rr = static_cast<float>(risk);
    *lo = static_cast<float>(risk * std::exp(-1.96 * se));
    *hi = static_cast<float>(risk * std::exp(1.96 * se));
    return 1;
}
KOVA_EXPORT(metv)

// The number of cells of the r x c table t below 2.
int32_t mcat(int16_t r, int16_t c, const float* t, float* cnt)
{
    int32_t below = 0;
    for (int32_t j = 1; j <= c; ++j)
        for (int32_t i = 1; i <= r; ++i)
            if (t[cell(r, i, j)] < 2) ++below;
    *cnt = static_cast<float>(below);
    return 1;
}
KOVA_EXPORT(mcat)

// Grand mean of the r x c table t; adds its sum of squared deviations to ss
// and clears the work arrays w1, w2 (r x c), w3 (1..r) and w4 (1..c).
int32_t mcas(int16_t r, int16_t c, double* mean, double* ss, const float* t, double* w1, double* w2,
             double* w3, double* w4)
{
    if (r <= 0 || c <= 0) return 1;
    double sum = 0;
    for (int32_t j = 1; j <= c; ++j)
        for (int32_t i = 1; i <= r; ++i) sum += t[cell(r, i, j)];
    const double m = sum / r / c;
    *mean = m;
    for (int32_t j = 1; j <= c; ++j) {
        for (int32_t i = 1; i <= r; ++i) {
            const double dev = t[cell(r, i, j)] - m;
            *ss += dev * dev;
            w1[cell(r, i, j)] = 0;
            w2[cell(r, i, j)] = 0;
        }
    }
    for (int32_t i = 1; i <= r; ++i) w3[i] = 0;
    for (int32_t j = 1; j <= c; ++j) w4[j] = 0;
    return 1;
}
KOVA_EXPORT(mcas)

// Divides row[i] by the sum of row i of t and col[j] by the sum of column j.
int32_t mcau(int16_t r, int16_t c, const float* t, double* row, double* col)
{
    for (int32_t i = 1; i <= r; ++i) {
        double sum = 0;
        for (int32_t j = 1; j <= c; ++j) sum += t[cell(r, i, j)];
        row[i] /= sum;
    }
    for (int32_t j = 1; j <= c; ++j) {
        double sum = 0;
        for (int32_t i = 1; i <= r; ++i) sum += t[cell(r, i, j)];
        col[j] /= sum;
    }
    return 1;
}
KOVA_EXPORT(mcau)

}  // namespace kovasexi
