// The score plots of an analysis: the range of each score column, the two
// columns asked for (none asked with two columns), the scatter plot of the
// pair with its line of text, the copy for the image viewer on request, and
// the question for a further pair. The programs differ where
// ScorePlotSettings says.
#pragma once

#include "arrays.h"

#include <functional>

namespace analyses {

struct ScorePlotSettings {
    // Writes the plot's line of text for the pair (x, y) of columns.
    std::function<void(int x, int y)> write_text;
    // The summary is shown before "別の因子得点を二次平面にプロットしますか ?".
    bool summary_before_next = true;
    // Hundredths of a second given to the image viewer to open the picture.
    int viewer_pause = 400;
};

// The plots of the first `count` columns of the n scores until the user
// leaves them: a typed column outside 1..count leaves at once, equal
// columns are asked again.
void plot_score_pairs(kova::Mat<float>& scores, int n, int count, const ScorePlotSettings& settings);

}  // namespace analyses
