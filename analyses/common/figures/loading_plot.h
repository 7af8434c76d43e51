// The loading plot: each analysed variable a dot at its loadings on two
// components or factors, inside the unit circle (centre (200, 200), a
// loading of 1 is 150 pixels), with the title, the axis captions and the
// ticks at 0.5. From the screen the user prints it (the figure, then a table
// of the plotted loadings beside the page's lines, the variable numbers
// beside the dots on request) or saves it for the image viewer. The
// programs differ where LoadingPlotSettings says.
#pragma once

#include "arrays.h"

#include <vector>

namespace analyses {

struct LoadingPlotSettings {
    // The title "第X因子と第Y" followed by this; the axis captions this word,
    // a blank and the number.
    const char* title_end = "因子の主成分負荷量";
    const char* caption = "Component";
    const char* numbers_question = "ﾌﾟﾘﾝﾄ出力時に変数番号を記入しますか ?";
    // A page with more counted lines than this is ended before the figure.
    int most_lines = 52;
    // The variable number's mask in the printed table.
    const char* number_mask = " #### ";
    // Above 30 variables the table is left out: this many empty lines
    // instead.
    int lines_without_table = 26;
    // 26 - p empty lines fill the figure's height below a table of p
    // variables, only up to this many variables.
    int filled_up_to = 26;
    // Those empty lines end early when one of them starts a new page.
    bool fillers_stop_at_new_page = false;
    // Hundredths of a second given to the image viewer to open the picture.
    int viewer_pause = 400;
};

struct LoadingPlot {
    std::vector<double> x, y;  // 1-based: each variable's two loadings
    std::vector<int> numbers;  // 1-based: each variable's number in the data set
    int axis_x = 1, axis_y = 2;
};

// A loading's pixel offset from the centre: 150 pixels a unit, rounded half
// up.
int loading_pixels(double loading);

// The plot of columns x and y of the p loadings (p by at least y), each
// variable labelled with its number in the data set (numbers[i - 1]).
LoadingPlot loading_columns(const kova::Mat<double>& loadings, const std::vector<int>& numbers, int x, int y);

// The plot on the form, then the question "この図をプリント出力しますか ?"
// (Paint, No, Yes): No returns; Yes asks for the numbers, prints and
// returns; Paint draws again, saves the picture for the image viewer and
// returns.
void show_loading_plot(const LoadingPlot& plot, const LoadingPlotSettings& settings = {});

}  // namespace analyses
