// Item 8: the interval estimate of a proportion, exact limits below 1000
// cases and the Wilson score interval with continuity correction from 1000
// on; proportions of 0.001 and below are shown per 10,000.
#include "kovajobs.h"

#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovajobs {

namespace {

constexpr const char* kTitle = "■ 割合の区間推定（信頼区間）";

kova::Form& form() { return frame::main_form(); }

void put_text(int column, int row, const std::string& text)
{
    form().locate(column, row);
    form().print(text);
}

double read_whole(int row, const char* prompt)
{
    form().locate(14, row);
    return std::floor(kova::val(form().line_input(prompt)));
}

}  // namespace

void proportion_interval()
{
    double x = 0, n = 0;
    bool refused = false;
    for (;;) {
        frame::clear_screen();
        form().color(5, 2);
        put_text(0, 0, kTitle);
        form().color(7, 2);
        put_text(12, 3, "　　Ａ    ");
        put_text(12, 4, "―――――　　　　（Ａは分子、Ａ＋Ｂは分母）");
        put_text(12, 5, "　Ａ＋Ｂ  ");
        form().color(4, 2);
        if (refused) {
            // The values typed before were refused: say what is taken.
            form().color(2, 2);
            put_text(14, 11, "分子は0以上、分母は1以上で分子以上の数値を入力して下さい");
            form().color(4, 2);
        }
        x = read_whole(8, "割合算出のための分子の値は    ");
        n = read_whole(9, "割合算出のための分母の値は    ");
        if (x >= 0 && n >= 1 && n >= x) break;
        refused = true;
    }
    put_text(0, 11, std::string(78, ' '));
    put_text(0, 8, std::string(78, ' '));
    put_text(0, 9, std::string(78, ' '));
    const ProportionTexts texts = proportion_texts(x, n, estimate_proportion(x, n));
    put_text(14, 8, texts.numerator);
    put_text(14, 9, texts.denominator);
    form().color(3, 2);
    put_text(20, 15, texts.estimate);
    put_text(20, 16, texts.error);
    form().color(7, 2);
    put_text(20, 18, "  " + texts.limits[0]);
    put_text(20, 19, "  " + texts.limits[1]);
    const Lines block = proportion_lines(kTitle, texts);
    write_result_block(block);
    form().set_menu_enabled("MENU4", true);
    form().set_menu_enabled("MENU3", true);
    ask_repeat();
}

}  // namespace kovajobs
