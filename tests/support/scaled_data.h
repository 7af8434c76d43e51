// One made-up data set in the forms that test statistics at any scale: as
// it stands, far from 0 (offsets 1e5 and 1e6) and in small units (scaled by
// 1e-6 and 1e-7), each value rounded once to a single, as R's
//   f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", size = 4, n = length(x))
//   f32(x * scale + offset)
// gives it; the missing value code stays as it is.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace kova_test {

struct ScaledForm {
    const char* name;
    double scale;
    double offset;
};

inline constexpr ScaledForm kPlain{"plain", 1, 0};
inline constexpr ScaledForm kOffset1e5{"offset 1e5", 1, 1e5};
inline constexpr ScaledForm kOffset1e6{"offset 1e6", 1, 1e6};
inline constexpr ScaledForm kScaled1e6{"scaled 1e-6", 1e-6, 0};
inline constexpr ScaledForm kScaled1e7{"scaled 1e-7", 1e-7, 0};

// Forms that keep every value of exact_columns() exact as a single: shifts by
// 2^17 and 2^20 (the values are multiples of 1/8 below 2^10) and scales by
// 2^-20 and 2^-23. Statistics that do not change with a shift or a unit
// (t, F, r, P, alpha, AUC, df, counts) must print identically in all of
// them, a check that needs no outside reference.
inline constexpr ScaledForm kShift2p17{"shift 2^17", 1, 131072};
inline constexpr ScaledForm kShift2p20{"shift 2^20", 1, 1048576};
inline constexpr ScaledForm kScale2m20{"scale 2^-20", 1.0 / 1048576, 0};
inline constexpr ScaledForm kScale2m23{"scale 2^-23", 1.0 / 8388608, 0};
inline constexpr ScaledForm kExactForms[] = {kPlain, kShift2p17, kShift2p20, kScale2m20, kScale2m23};

// The five forms whose printed numbers are compared with R.
inline constexpr ScaledForm kScaledForms[] = {kPlain, kOffset1e5, kOffset1e6, kScaled1e6, kScaled1e7};

inline constexpr double kMissingCode = -999;

// Thirty samples of x, y, z and w made in R (7 significant digits, ties x3 = x7, y5 = y12
// and w4 = w20, y11 missing):
//   set.seed(86); n <- 30
//   x0 <- round(runif(n, 100, 600), 4); x0[7] <- x0[3]
//   y0 <- round(50 + 0.75 * x0 + rnorm(n, 0, 30), 4); y0[12] <- y0[5]
//   z0 <- round(200 - 0.3 * x0 + rnorm(n, 0, 25), 4)
//   w0 <- round(0.2 * y0 + 0.1 * z0 + rnorm(n, 0, 20), 4); w0[20] <- w0[4]
//   y0[11] <- NA
inline const std::vector<std::vector<double>> kScaleColumns = {
    {480.3872, 345.3348, 551.1752, 209.5958, 332.2639, 540.147,  551.1752, 208.0808, 468.5356, 304.868,
     210.3651, 241.8843, 386.3295, 471.0146, 267.6992, 457.7868, 405.0356, 345.2784, 517.7301, 199.2347,
     376.8436, 323.6077, 210.1364, 358.4608, 189.3124, 173.5581, 535.2668, 229.3343, 146.7747, 153.7775},
    {410.2633, 344.7865, 476.474,  188.6272, 319.3575, 427.8446, 470.9523, 254.9689, 411.2472, 296.496,
     -999,     319.3575, 360.94,   390.1198, 226.5691, 400.9002, 329.5545, 333.3997, 469.0403, 162.7684,
     349.0089, 331.0958, 266.0083, 353.7295, 215.7371, 214.5136, 447.2193, 261.1656, 173.8211, 126.9958},
    {93.0867,  128.806,  4.1104,   150.469,  98.9686,  41.928,   38.5343,  187.4283, -5.9122,  100.5111,
     109.3201, 144.8847, 62.1492,  44.8719,  136.0762, 46.2189,  70.9158,  98.4738,  60.2982,  135.8018,
     126.6559, 87.6357,  141.7072, 112.8841, 131.2062, 166.6508, 48.039,   94.4044,  164.5203, 184.7406},
    {59.5811,  65.7516,  130.6908, 34.2352,  103.2175, 75.0638,  102.8466, 51.7117,  76.7244,  104.4127,
     45.9054,  98.7074,  82.711,   94.754,   79.2745,  72.1996,  63.5545,  98.8392,  100.3279, 34.2352,
     71.4852,  92.2245,  80.4532,  64.6284,  49.1808,  55.8816,  73.5974,  64.3967,  28.6115,  16.6356}};

// Four groups of the same 30 samples: x of kScaleColumns plus 40, 80, 120
// and 160, each with a little of w, so that their profiles are nearly
// parallel; as R's
//   sapply(1:4, function(j) x0 + 40 * j + w0[(1:30 + 7 * j) %% 30 + 1] / divisor)
inline std::vector<std::vector<double>> parallel_columns(double divisor)
{
    std::vector<std::vector<double>> columns(4);
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 30; ++i)
            columns[static_cast<size_t>(j - 1)].push_back(kScaleColumns[0][static_cast<size_t>(i - 1)] + 40 * j +
                                                          kScaleColumns[3][static_cast<size_t>((i + 7 * j) % 30)] / divisor);
    return columns;
}

// The four columns of kScaleColumns divided by `divisor`, the samples from
// 16 on raised by `step`, 2 step, 3 step and 4 step: two groups far apart
// for their spread, each column by another shift; as R's
//   sapply(1:4, function(j) list(x0, y0, z0, w0)[[j]] / divisor + step * j * (1:30 > 15))
inline std::vector<std::vector<double>> far_groups(double divisor, double step)
{
    std::vector<std::vector<double>> columns = kScaleColumns;
    for (size_t j = 0; j < 4; ++j)
        for (size_t i = 0; i < 30; ++i)
            if (columns[j][i] != kMissingCode)
                columns[j][i] = columns[j][i] / divisor + (i >= 15 ? step * static_cast<double>(j + 1) : 0.0);
    return columns;
}

// kScaleColumns rounded to multiples of 1/8 (R: round(X * 8) / 8), so that
// every form of kExactForms holds each value exactly; the missing value stays.
inline std::vector<std::vector<double>> exact_columns(const std::vector<std::vector<double>>& columns)
{
    std::vector<std::vector<double>> out = columns;
    for (std::vector<double>& column : out)
        for (double& v : column)
            if (v != kMissingCode) v = std::nearbyint(v * 8) / 8;
    return out;
}

// The single that f32(v * scale + offset) gives.
inline float scaled_single(double v, const ScaledForm& form)
{
    return static_cast<float>(v * form.scale + form.offset);
}

// A values file's text of these values in the printf `format` ("%lg" for
// six significant digits, "%.9g" for nine, so that a single reads back as
// itself).
inline std::string values_text(const std::vector<double>& values, const char* format = "%.9g")
{
    std::string out;
    char buf[40];
    for (double v : values) {
        std::snprintf(buf, sizeof buf, format, v);
        out += buf;
        out += "\r\n";
    }
    return out;
}

// The values of `columns`, one column after another, each in `form` as a
// single; the missing value code stays as it is.
inline std::vector<double> form_values(const std::vector<std::vector<double>>& columns, const ScaledForm& form)
{
    std::vector<double> values;
    for (const std::vector<double>& column : columns)
        for (double v : column) values.push_back(v == kMissingCode ? v : static_cast<double>(scaled_single(v, form)));
    return values;
}

// kovatemp.dat of the columns in `form`, variable by variable, each single
// written whole; the missing value code stays as it is.
inline std::string scaled_values(const std::vector<std::vector<double>>& columns, const ScaledForm& form)
{
    return values_text(form_values(columns, form));
}

// Each expected text stands in some line of the result text (a whole line,
// or the part of it that prints at least three significant digits).
inline void expect_texts(const std::vector<std::string>& text, const std::vector<std::string>& expected)
{
    for (const std::string& e : expected)
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [&](const std::string& l) { return l.find(e) != std::string::npos; }))
            << e << "\nin the text:\n" << [&] {
                   std::string all;
                   for (const std::string& l : text) all += l + "\n";
                   return all;
               }();
}

}  // namespace kova_test
