/*
 * Runs nor2 on a copy of the current variable and reports the outliers in message boxes. The order
 * is fixed: the test first, then a box when there are none, or else a question with their share
 * and, on Yes, one box for each outlier. The sheet's data are not changed.
 */
#include "outlier_test.h"

#include "dialogs.h"
#include "kovapask.h"
#include "number_text.h"
#include "statistics_window.h"
#include "value_text.h"

#include <cmath>
#include <vector>

namespace kova::data {

namespace {

// A number in its text form without the blank before it.
std::string without_blank(int n) { return kova::text_form(n).substr(1); }

}  // namespace

std::string outlier_percentage_text(float share)
{
    // Rounds to tenths of a percent: 2 of 30 gives 66.7, then 67, shown as "6.7". The text form of
    // a value below 1 starts with the point, so a 0 is put before it.
    const float tenths = std::floor(1000.0f * share + 0.5f);
    std::string text = kova::text_form(tenths / 10.0f).substr(1);
    if (!text.empty() && text[0] == '.') text = "0" + text;
    return text;
}

void test_outliers(const DataSet& d, int16_t current, const std::string& label, OutlierWording wording)
{
    const int16_t n = d.samples;
    // Two columns from row 1: the valid values, then the outliers ascending.
    std::vector<float> table(2 * (static_cast<size_t>(n) + 1), 0.0f);
    int16_t k = 0;
    float share = 0, critical = 0;
    unload_statistics_window();
    std::vector<float> x(d.column(current), d.column(current) + n + 1);
    kovapask::nor2(n, x.data(), table.data(), k, share, critical);
    // A critical value of 0 or a share of 1 counts as no result, and the command ends without a
    // box.
    if (critical == 0 || share == 1) return;

    const bool editor = wording == OutlierWording::editor;
    const kova::Icon icon = editor ? kova::Icon::Stop : kova::Icon::Information;
    // The number form brings its own blank before k, while n must follow the slash directly: "
    // 2/30".
    const std::string caption = label + " Grubbs-Smirnov棄却検定  " + kova::text_form(static_cast<int>(k)) + "/" + without_blank(n);
    if (k == 0) {
        kova::message_box(editor ? "有意水準２α=0.05で有意な外れ値はありません" : "有意水準２α=0.05では有意な外れ値がありません",
                          kova::Buttons::Ok, icon, caption);
        return;
    }
    const std::string question =
        "有意水準２α=0.05で有意な外れ値が " + outlier_percentage_text(share) + "％存在します。それらを表示しますか ?";
    if (kova::message_box(question, kova::Buttons::YesNo, kova::Icon::Question, caption) != kova::Answer::Yes) return;
    // Skips the first column, elements 0 to n, so that outliers[1] is the smallest outlier.
    const float* outliers = table.data() + n + 1;
    for (int i = 1; i <= k; ++i) {
        const std::string title = label + " Grubbs-Smirnov棄却検定 " + kova::text_form(i) + "/" + without_blank(k);
        const std::string text = "外れ値は     " + value_text(outliers[i]);
        // Cancel ends the list early; OK goes on to the next outlier.
        if (kova::message_box(text, kova::Buttons::OkCancel, icon, title) == kova::Answer::Cancel) break;
    }
}

}  // namespace kova::data
