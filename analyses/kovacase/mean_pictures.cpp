// The small pictures of the mean's interval method: the legend and the
// frame, then a symmetric bell curve for the arithmetic mean or one with a
// long right tail for the geometric mean, labelled with the mean.
#include "kovacase.h"

#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "mean_rules.h"

#include <cmath>
#include <string>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }

constexpr int kBaseline = 360;
constexpr double kHeightScale = 200;
// One step of k is one pixel column of the symmetric curve, so its 80 steps reach z = 80 / 32 =
// 2.5 on either side.
constexpr double kZStep = 1.0 / 32;

double density(double z)
{
    double d = 0;
    kova_dll::nor1(static_cast<float>(z), d);
    return d;
}

// Screen rows grow downwards, so the height is taken off the baseline: a density of 0.25 gives 50
// pixels and row 310.
int curve_y(int k) { return kBaseline - static_cast<int>(kHeightScale * density(k * kZStep)); }

// Horizontal offset of the skewed curve's branch at 80 + step from its peak.
int skewed_offset(int step)
{
    // The step must stay above -80, where the logarithm has no finite value to turn into a whole
    // number. Equal steps shrink on the positive side and stretch on the negative: +79 gives 21,
    // -79 gives -139.
    const double ln160 = std::log(160.0), ln80 = std::log(80.0);
    return static_cast<int>(std::floor(160 * (std::log(80.0 + step) / ln160 - ln80 / ln160)));
}

void label_at(int x, int y, float value, int centre_shift)
{
    // Half of an eight-pixel character is taken off for each byte, which centres the text on x: a
    // label of four characters starts 16 pixels to the left.
    const std::string label = format_curve_label(value);
    form().draw_text(x - 4 * static_cast<int>(label.size()) - centre_shift, y, label, 0);
}

}  // namespace

void draw_picture_frame()
{
    kova::Form& f = form();
    f.print_line();
    f.print(std::string(12, ' ') + " * 95% confidence interval (");
    f.color(6, 14);
    f.print("■");
    f.color(0, 14);
    f.print_line(")");
    f.print(std::string(12, ' ') + "** 95% reference range (");
    f.color(5, 14);
    f.print("■");
    f.color(0, 14);
    f.print_line(")");
    // Blanking row 2 moves the cursor, so the row reached after the legend is kept and restored
    // for the text that follows.
    const int row = f.row();
    f.locate(0, 2);
    f.print(std::string(79, ' '));
    f.locate(0, row);
    f.fill_box(432, 252, 608, 368, 15);
    f.line(436, 256, 436, 364, 0);
    f.line(436, 364, 604, 364, 0);
}

void draw_mean_picture(bool geometric, float centre)
{
    kova::Form& f = form();
    const int y0 = kBaseline - static_cast<int>(kHeightScale * density(0));
    if (geometric) {
        // The peak stands at 600 - 138 = 462, left of the middle, which leaves room for the long
        // tail.
        const int x0 = 600 - static_cast<int>(std::floor(160 * std::log(80.0) / std::log(160.0)));
        f.draw_text(441, 258, "幾何平均値", 0);
        f.fill_box(x0 - 2, y0 + 10, x0 + 4, 350, 13);
        f.fill_box(446, 360, 512, 351, 11);
        f.line(x0, y0 + 10, x0, kBaseline, 2);
        label_at(x0, 370, centre, 2);
        int xa = x0, xb = x0, last_y = y0;
        for (int k = 1; k <= 79; ++k) {
            const int y = curve_y(k);
            // Subtracting the negative offset puts na on the right, out to 462 + 139 = 601, while
            // nb ends at 462 - 21 = 441. Both branches share the height y, and the loop stops at
            // 79 because skewed_offset(-80) has no value.
            const int na = x0 - skewed_offset(-k), nb = x0 - skewed_offset(k);
            f.line(xa, last_y, na, y, 8);
            f.line(xb, last_y, nb, y, 8);
            xa = na;
            xb = nb;
            last_y = y;
        }
        return;
    }
    const int x0 = 520;
    f.draw_text(480, 258, "算術平均値", 0);
    f.fill_box(515, y0 + 12, 525, 352, 13);
    // The bar runs 63 columns to each side of 520, about 1.97 in z, close to the 1.96 of a 95%
    // range. It is filled before the curve so that the lines stay on top.
    f.fill_box(457, 360, 583, 350, 11);
    f.line(x0, y0 + 10, x0, kBaseline, 2);
    label_at(518, 370, centre, 0);
    int last_y = y0;
    for (int k = 1; k <= 80; ++k) {
        const int y = curve_y(k);
        f.line(x0 + k - 1, last_y, x0 + k, y, 8);
        f.line(x0 - k + 1, last_y, x0 - k, y, 8);
        last_y = y;
    }
}

}  // namespace kovacase
