// kovafigu: the places of the figure's parts that follow from the fit and
// the scale alone: the ends of the regression line, the rows of the 95 %
// band at a pixel column, and the rows of the legend.
#include "kovafigu.h"

#include "p_values.h"
#include "runtime_error.h"

#include <cmath>

namespace kovafigu {

State st;

LineEnds regression_line_ends()
{
    const analyses::ScatterAxis &x = st.x_axis, &y = st.y_axis;
    const double b = st.fit.b, a = st.fit.a;
    if (b == 0) {
        const int row = analyses::line_y(y, a);
        return {analyses::scatter_x(x, x.minimum), row, analyses::scatter_x(x, x.maximum), row};
    }
    // An end beyond the bottom or the top of the plot moves along the line
    // to where it meets that edge.
    auto end = [&](float at_x, int& px, int& py) {
        py = analyses::line_y(y, b * at_x + a);
        if (py > 270) {
            px = analyses::line_x(x, (y.minimum - a) / b);
            py = 270;
        } else if (py < 30) {
            px = analyses::line_x(x, (y.maximum - a) / b);
            py = 30;
        } else {
            px = analyses::scatter_x(x, at_x);
        }
    };
    LineEnds e;
    end(x.minimum, e.x1, e.y1);
    end(x.maximum, e.x2, e.y2);
    return e;
}

BandRows band_limits_at(int px)
{
    const analyses::ScatterAxis &xa = st.x_axis, &ya = st.y_axis;
    const OverallFit& f = st.fit;
    // F(0.95; 1, N - 2) is the square of the two-sided 95 % t.
    const double c = analyses::f_quantile(0.05f, 1, static_cast<float>(st.n - 2)) * f.s2;
    const double c1 = c / st.n, c2 = kova::checked_div(c, (st.n - 1) * f.sd_x * f.sd_x);
    const double dx = (static_cast<double>(xa.maximum) - xa.minimum) / 400;
    const double x = (px - 90) * dx + xa.minimum;
    const double h = std::sqrt((x - f.mean_x) * (x - f.mean_x) * c2 + c1);
    const double fitted = f.b * x + f.a;
    return {analyses::line_y(ya, fitted + h), analyses::line_y(ya, fitted - h)};
}

std::vector<std::pair<int, int>> legend_rows()
{
    std::vector<std::pair<int, int>> rows;
    int row = 12;
    for (int g = 5; g >= 0; --g) {
        if (!st.groups[g].active) continue;
        if (g == 0 && row < 1) break;
        rows.emplace_back(row, g);
        row -= 3;
    }
    return rows;
}

}  // namespace kovafigu
