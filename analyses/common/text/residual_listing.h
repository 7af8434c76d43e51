// The residual listing of a regression: one line per sample with the
// observed and predicted values, the residual and a character plot of the
// standardised residual (10 columns a standard deviation, -2 to +2 between
// the two "I" of the axis line), then the runs test of the residuals' signs.
#pragma once

#include "p_value_texts.h"

#include <string>
#include <vector>

namespace analyses {

struct ResidualListingTexts {
    const char* heading = "ｻﾝﾌﾟﾙ 　観測値    　予測値      残差 -2        -1         0         1         2";
    int axis_indent = 38;  // blanks before the axis; the zero column is 20 further
    const char* legend = "    上記グラフは残差を基準化した値です（±２ＳＤを越えた場合は「￥￥」で表示)";
    PForm runs_p_form = PForm::Bare;
    const char* runs_p_gap = "";  // between U and the p text
    // Residuals of one sign (no variance of the runs): the runs line is left
    // out, or the division by zero is left to the error exit.
    bool omit_runs_line_without_variance = true;
};

// The plot part after the 37 characters of numbers for the position d (the
// standardised residual in tenths); the zero mark stands `base` columns in.
std::string residual_plot_field(int d, int base);

struct RunsTest {
    float above = 0, below = 0;  // residuals above and below 0
    float runs = 0;              // runs of signs (-1, 0, +1)
    float mu = 0, s2 = 0, u = 0;
};

// The runs test in sample order. No residual or one off zero is a division
// by zero (error 11).
RunsTest runs_test(const std::vector<float>& residuals);

// The listing lines with the runs test line; the residuals' mean and SD as
// the caller computed them (an SD of 0 is error 11). Vectors from sample 1.
std::vector<std::string> residual_listing_lines(const std::vector<float>& observed, const std::vector<float>& predicted,
                                                const std::vector<float>& residuals, float mean, float sd,
                                                const ResidualListingTexts& texts);
// The same of values held in double, printed without a single's rounding
// (a fitted value near 1e6 keeps its thousandths).
std::vector<std::string> residual_listing_lines(const std::vector<double>& observed, const std::vector<double>& predicted,
                                                const std::vector<double>& residuals, float mean, float sd,
                                                const ResidualListingTexts& texts);

}  // namespace analyses
