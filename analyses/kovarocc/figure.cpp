// The direction of each test (a test whose low values go with disease may
// have its curve mirrored), and the figure: sensitivity against the
// false-positive rate, one or two curves with their legends, and below it
// the cut-off of the largest discrimination of each curve. The figure can
// be saved for the image viewer.
#include "kovarocc.h"

#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "number_text.h"
#include "value_print_text.h"

#include <cmath>
#include <string>

namespace kovarocc {

namespace {

kova::Form& form() { return frame::main_form(); }

// Pearson r of a test with the disease flags (1 = disease present), so a
// negative r always means low test values go with disease.
double correlation_with_disease(int16_t test)
{
    kova::data::DataSet& d = frame::state.data;
    double r = 0;
    int16_t incomplete = 0;
    kova_dll::corr(d.samples, st.disease_flag.data(), d.column(test), r, incomplete);
    return r;
}

int roc_x_pixel(float v) { return 100 + static_cast<int>(std::floor(200 * v + 0.5f)); }
int roc_y_pixel(float v) { return 250 - static_cast<int>(std::floor(200 * v + 0.5f)); }

void draw_frame_of_figure(kova::Form& f)
{
    f.set_draw_font("ＭＳ ゴシック", 12);
    f.fill_box(0, 0, 647, 457, 15, 15);
    f.set_pen(kova::PenStyle::Solid);
    f.line(93, 45, 93, 255, 0);
    f.line(95, 257, 305, 257, 0);
    if (st.curve_mode == 1) {
        f.set_pen(kova::PenStyle::DashDotDot);
        f.line(100, 250, 300, 50, 0);
        f.set_pen(kova::PenStyle::Solid);
    }
    for (int i = 1; i <= 6; ++i) {
        f.line(93, 10 + 40 * i, 97, 10 + 40 * i, 0);
        f.line(60 + 40 * i, 252, 60 + 40 * i, 257, 0);
    }
    const char* labels[] = {"1.0", "0.8", "0.6", "0.4", "0.2", "0.0"};
    for (int i = 0; i < 6; ++i) f.draw_text(63, 43 + 40 * i, labels[i], 0);
    for (int i = 0; i < 6; ++i) f.draw_text(83 + 40 * i, 260, labels[5 - i], 0);
    const char* vertical[] = {"真", "陽", "性", "率"};
    for (int i = 0; i < 4; ++i) f.draw_text(35, 80 + 30 * i, vertical[i], 3);
    f.draw_text(35, 190, "Se", 3);
    const char* horizontal[] = {"偽", "陽", "性", "率"};
    for (int i = 0; i < 4; ++i) f.draw_text(120 + 30 * i, 292, horizontal[i], 3);
    f.draw_text(250, 292, "1-Sp", 3);
    f.draw_text(150, 10, "ＲＯＣ curve", 0);
}

// A point mark: curve 1 a filled circle in black, curve 2 a filled box in grey.
void mark(kova::Form& f, int curve, int x, int y)
{
    if (curve == 1) f.circle(x, y, 2, 0, true);
    else f.fill_box(x - 1, y - 1, x + 1, y + 1, 7);
}

// One curve from its table.
void draw_curve(kova::Form& f, int curve)
{
    const int color = curve == 1 ? 0 : 7;
    f.set_pen(curve == 1 ? kova::PenStyle::Solid : kova::PenStyle::DashDotDot);
    const int m = st.cutoff_count[curve];
    int px = roc_x_pixel(roc_cell(curve, 1, kFalsePositive)), py = roc_y_pixel(roc_cell(curve, 1, kSensitivity));
    const bool marks = m <= 50;
    for (int i = 2; i <= m; ++i) {
        const int x = roc_x_pixel(roc_cell(curve, i, kFalsePositive)), y = roc_y_pixel(roc_cell(curve, i, kSensitivity));
        if (x != px || y != py) {
            f.line(px, py, x, y, color);
            if (marks) mark(f, curve, x, y);
        }
        px = x;
        py = y;
    }
    const int y = curve == 1 ? 100 : 160;
    f.line(420, y, 480, y, color);
    mark(f, curve, 430, y);
    mark(f, curve, 470, y);
    f.set_pen(kova::PenStyle::Solid);
    const int16_t variable = curve == 1 ? st.test1_variable : st.test2_variable;
    std::string label = "変数" + kova::text_form(static_cast<int>(variable));
    if (st.curve_mode == 2) label = curve == 1 ? "補正後データ" : "補正前データ";
    f.draw_text(500, y - 9, label, color);
}

// The best cut-off of a curve on a row of the text screen; false when its
// cut-off is not reported and nothing is written.
bool write_best_value(kova::Form& f, int curve, int row)
{
    const int b = st.best_row[curve];
    const float sensitivity = roc_cell(curve, b, kSensitivity), fpr = roc_cell(curve, b, kFalsePositive);
    if (!best_cut_off_reported(sensitivity, fpr)) return false;
    f.color(0, 15);
    f.locate(5, row);
    f.print("判別率が最大となる値(" + std::to_string(curve) + ")" + (st.flip_flag[curve] == 1 ? " ≦" : " ≧") +
            analyses::value_print_text(roc_cell(curve, b, kCutOff)));
    f.color(1, 15);
    f.locate(45, row);
    f.print(best_sensitivity_text(sensitivity, fpr));
    f.color(0, 15);
    return true;
}

void draw_figure_once(kova::Form& f)
{
    f.cls(0);
    draw_frame_of_figure(f);
    draw_curve(f, 1);
    const bool two_curves = st.curve_mode == 2 || st.curve_mode == 3;
    if (two_curves) draw_curve(f, 2);
    const bool first = write_best_value(f, 1, 19);
    if (two_curves) write_best_value(f, 2, first ? 20 : 19);
}

}  // namespace

void check_test_direction()
{
    st.flip_flag[2] = 0;
    st.correlation_r = correlation_with_disease(st.test1_variable);
    if (st.correlation_r < 0) {
        frame::ask_yes_no("逆相関につき、解析結果１を修正しますか ?");
        if (frame::state.reply_text == "y") flip_roc_table(1);
    }
    // The unadjusted curve points the same way as the adjusted one, so that
    // the two curves and their areas are comparable.
    if (st.curve_mode == 2) {
        if (st.flip_flag[1] == 1) flip_roc_table(2);
        return;
    }
    if (st.curve_mode != 3) return;
    st.correlation_r = correlation_with_disease(st.test2_variable);
    if (st.correlation_r < 0) {
        frame::clear_screen();
        form().color(0, 14);
        frame::ask_yes_no("逆相関につき、解析結果２を修正しますか ?");
        if (frame::state.reply_text == "y") flip_roc_table(2);
    }
}

void draw_roc_figure()
{
    kova::Form& f = form();
    st.paint_answer = "n";
    draw_figure_once(f);
    frame::ask_yes_no("解析結果をペイント上に表しますか ?");
    st.paint_answer = frame::state.reply_text;
    if (st.paint_answer == "y") {
        draw_figure_once(f);
        frame::save_graph_picture();
        return;
    }
    frame::clear_screen();
    f.color(0, 14);
}

}  // namespace kovarocc
