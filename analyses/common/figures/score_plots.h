// The score plots of an analysis: the range of each score column, the two
// columns asked for (none asked with two columns), the scatter plot of the
// pair with its line of text, the copy for the image viewer on request, and
// the question for a further pair. The programs differ where
// ScorePlotSettings says.
#pragma once

#include "arrays.h"

#include <functional>
#include <string>

namespace analyses {

// The two columns of one plot, and their numbers as the captions show them
// ("" shows the column's printed number).
struct ScoreAxes {
    int x = 1, y = 2;
    std::string x_caption, y_caption;
};

struct ScorePlotSettings {
    // Writes the plot's line of text for the pair (x, y) of columns.
    std::function<void(int x, int y)> write_text;
    // The summary is shown before "別の因子得点を二次平面にプロットしますか ?".
    bool summary_before_next = true;
    // Hundredths of a second given to the image viewer to open the picture.
    int viewer_pause = 400;
    // The program's own question for the two columns of each plot (false
    // leaves the plots); without it, the columns are asked by number when
    // there are more than two.
    std::function<bool(ScoreAxes&)> ask_axes;
    const char* paint_question = "因子得点をペイント上に描きますか ?";
    const char* next_question = "別の因子得点を二次平面にプロットしますか ?";
    // Tick pixels rounded half to even.
    bool ticks_half_even = false;
    // The white plot area ends at y 394 on a black line, above the message
    // strip (else it covers the whole form).
    bool strip_kept = false;
};

// The plots of the first `count` columns of the n scores until the user
// leaves them: a typed column outside 1..count leaves at once, equal
// columns are asked again; the further pair is asked only above two
// columns.
void plot_score_pairs(kova::Mat<float>& scores, int n, int count, const ScorePlotSettings& settings);

}  // namespace analyses
