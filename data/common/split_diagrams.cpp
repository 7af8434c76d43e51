// The title and diagram of each kind of split: axes solid, boundary lines
// broken, the areas and boundaries named.
#include "splits.h"

#include "forms.h"
#include "sheet.h"

namespace kova::data {

namespace {

// One label of a diagram: the position it is drawn at, the text and its colour number.
struct Text {
    int x, y;
    const char* text;
    int color;
};

void draw_texts(kova::Form& f, std::initializer_list<Text> texts)
{
    for (const Text& t : texts) f.draw_text(t.x, t.y, t.text, t.color);
}

// Sets the dash only for this one line and puts the solid pen back, so callers can go straight on
// with axes and ticks without setting the pen themselves.
void boundary(kova::Form& f, int x1, int y1, int x2, int y2, int color)
{
    f.set_pen(kova::PenStyle::Dash);
    f.line(x1, y1, x2, y2, color);
    f.set_pen(kova::PenStyle::Solid);
}

// The axes of the two-variable splits and their names.
void draw_axes(kova::Form& f)
{
    f.set_pen(kova::PenStyle::Solid);
    f.line(100, 165, 100, 365, 2);
    f.line(100, 365, 320, 365, 2);
    draw_texts(f, {{330, 355, "変量Ｘ", 4}, {70, 145, "変量Ｙ", 4}});
}

}  // namespace

void draw_split_diagram(SplitKind kind)
{
    kova::Form& f = kova::form("MAINFORM");
    f.color(3, 14);
    // This chain falls back to the areas title while the drawing below falls back to the three-way
    // diagram, so a kind added to SplitKind needs a branch in both.
    const char* title = kind == SplitKind::four_way ? "２変数による４分割データ（1、2、3、4）の作成【新変数の追加】"
                        : kind == SplitKind::three_way
                            ? "２変数による３分割データ（１，２，３）の作成【新変数の追加】"
                            : "１変数によるＮ分割データ（1、2、…、N）の作成【新変数の追加】";
    print_at(10, 0, title);
    if (kind == SplitKind::areas) {
        f.set_pen(kova::PenStyle::Solid);
        f.line(100, 100, 100, 180, 2);
        // The axis is broken from 185 to 215, between the ticks of Ｂ (235) and Ｍ (165), because
        // the number of areas in between is open.
        boundary(f, 100, 185, 100, 215, 2);
        f.line(100, 220, 100, 365, 2);
        // Each limit has a dashed line and a tick on the axis; its letter is placed 8 higher, so
        // 300 gives Ａ at 292.
        for (int y : {165, 235, 300}) {
            boundary(f, 140, y, 260, y, 7);
            f.line(100, y, 110, y, 2);
        }
        draw_texts(f, {{184, 320, "１域", 3}, {184, 255, "２域", 3}, {184, 120, "Ｎ域", 3}, {80, 292, "Ａ", 4},
                       {80, 227, "Ｂ", 4}, {80, 157, "Ｍ", 4}});
    } else if (kind == SplitKind::four_way) {
        draw_axes(f);
        // The two lines cross at (210, 265). Y values grow upwards from the axis at 365, so 1域
        // below the crossing is low X with low Y.
        boundary(f, 210, 175, 210, 365, 2);
        boundary(f, 100, 265, 310, 265, 2);
        draw_texts(f, {{202, 370, "Ａ", 0}, {80, 257, "Ｂ", 0}, {145, 307, "１域", 3}, {255, 307, "２域", 3},
                       {145, 207, "３域", 3}, {255, 207, "４域", 3}});
    } else {
        draw_axes(f);
        // Two nested corners: the outer one at (250, 215) belongs to Ｂ and Ｄ, the inner one at
        // (200, 265) to Ａ and Ｃ. Normal lies inside the inner corner, borderline between the two,
        // abnormal beyond the outer.
        boundary(f, 100, 215, 250, 215, 2);
        boundary(f, 250, 215, 250, 365, 2);
        boundary(f, 100, 265, 200, 265, 2);
        boundary(f, 200, 265, 200, 365, 2);
        draw_texts(f, {{192, 370, "Ａ", 0}, {242, 370, "Ｂ", 0}, {80, 257, "Ｃ", 0}, {80, 207, "Ｄ", 0},
                       {120, 307, "正常域", 3}, {170, 232, "境界域", 3}, {220, 175, "異常域", 3}});
    }
    f.color(0, 14);
}

}  // namespace kova::data
