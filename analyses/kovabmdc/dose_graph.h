// The dose-response graph of a benchmark dose pass: the data pairs as dots,
// the fitted curve of each exposure form with its legend (later forms of the
// sequence overlaying the earlier ones), the slope and its P, the axes with
// ticks and labels and the axis titles; the question whether to hand the
// graph to the image viewer, and for a single significant model the "S"
// answer that redraws it with the band of abnormal responses and the normal
// distributions of the response at exposure 0 and at the benchmark dose.
#pragma once

#include "value_axis.h"

#include <string>
#include <vector>

namespace kovabmdc {

// What a pass hands to its graph.
struct GraphInput {
    // The pairs: the exposure untransformed, the response as analysed
    // (log10 when the response is logged).
    std::vector<float> exposures, responses;
    double intercept = 0, exposure_slope = 0;
    double exposure_p = 0;  // two-sided P of the slope, percent
    int exposure_form = 0;  // 0 X, 1 log10(X + 1), 2 X^0.5, 3 X^k
    double exposure_power = 1;
    std::string power_text;  // k as the reports write it ("1.235")
    bool try_transforms = false, try_sqrt = false, response_logged = false;
    // For the distribution view.
    double cutoff_point = 0, bmd_05 = 0, adjusted_sd = 0;
};

struct Fit {
    double intercept = 0, slope = 0;
};

// One axis: its widened ends and the value axis's scale of them.
struct GraphAxis {
    float low = 0, high = 0;
    analyses::AxisScale scale;
};

// The graph's state: the axes of the graph drawn last, the view, and the
// fits recorded in the sequence for the overlays of the later forms (kept
// for the run).
struct GraphState {
    GraphAxis x, y;
    float exposure_data_min = 0, exposure_data_max = 0;
    bool distribution_view = false;
    bool s_button_shown = false;
    Fit linear_fit, log_fit;
};

// Draws the graph of a pass, puts the question where the sequence asks it,
// saves the picture for the image viewer on "p" or "y", redraws with the
// distribution view on "S", and returns with the form cleared. Equal
// exposure extremes draw nothing and ask nothing. A run-time fault (a
// response range of 0, a pixel beyond 16 bits, a curve point outside its
// domain) is raised to the caller's error exit.
void draw_dose_response_graph(GraphInput input, GraphState& graph);

// Steps of the graph, open for tests.
// The axes of the pairs: each range widened (x by a thirtieth, y by a
// fiftieth), x from 0 in the distribution view when its low end is above 0.
// False when the exposure extremes are equal.
bool set_graph_axes(const GraphInput& input, GraphState& graph);
// The whole picture: background, distribution view, frame, ticks, labels,
// texts, titles, curves and dots. `try_transforms` may be cleared by the
// curves of form 3.
void draw_graph_picture(GraphInput& input, GraphState& graph);
// The pixel of a value on the current axes: x 90 to 390, y 270 up to 30,
// rounded half away from zero to a 16-bit whole number (error 6 beyond,
// error 11 for an axis without range).
int to_plot_x(const GraphState& graph, double v);
int to_plot_y(const GraphState& graph, double v);
// A tick value's label: its text padded to the axis's decimals; on a
// logged response axis the untransformed value 10^tick to `decimals`
// decimals (logged_label_decimals).
std::string tick_label(float tick, int decimals, bool logged_response);
// The decimals of a logged response axis's labels (the untransformed
// values): one, as long as the two lowest ticks, the closest pair once
// untransformed, print apart with it and the lowest is 1 or more; else as
// many as they need to print apart and the lowest to keep three
// significant digits (responses in millionths).
int logged_label_decimals(const analyses::AxisScale& scale);
// The dot radius for a number of pairs: 3 below 100, 2 below 400, else 1.
int dot_radius(size_t pairs);
// The P line: "確率Ｐ =  #.####" of P / 100 above 0.01 %, else "確率Ｐ <  0.0001".
std::string p_line(double exposure_p);

// The curves and the distribution view (dose_curves.cpp).
void draw_model_curves(GraphInput& input, GraphState& graph);
void draw_distribution_view(const GraphInput& input, const GraphState& graph);

}  // namespace kovabmdc
