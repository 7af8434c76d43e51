// The choice of the exposure and the response: the number entries, the log
// question, the count of complete pairs, the test of their correlation and
// the replacement of zeros in the response.
#include "kovabmdc.h"

#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "mask.h"
#include "number_entry.h"
#include "number_entry_layouts.h"
#include "number_text.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>

namespace kovabmdc {

namespace {

kova::Form& form() { return frame::main_form(); }

constexpr const char* kNameMask = "&                         &";

const analyses::NumberEntrySettings& kEntry = analyses::kEntryWithNameAtColumn40;

int16_t enter_variable_number(int row)
{
    analyses::NumberEntry entry{st.entry_number};
    const kova::data::DataSet& d = frame::state.data;
    const int16_t v = analyses::enter_variable_number(entry, kEntry, row, d.variables, d.names);
    st.entry_number = entry.current;
    return v;
}

void print_at(int column, int row, int color, const std::string& text)
{
    form().locate(column, row);
    form().color(color, 14);
    form().print(text);
}

void blank_row(int row) { print_at(0, row, 0, std::string(78, ' ')); }

// The mask of response values shown back on their own scale: as many digits
// as the listing of the response needs, at least as many as the sample
// count has plus one, and at least 4 characters.
std::string response_mask_for(float* column, int16_t samples)
{
    const int g = static_cast<int>(std::floor(std::log10(static_cast<double>(samples)))) + 2;
    int16_t w = 0, dec = 0, count = 0;
    double mean = 0;
    float low = 0, high = 0;
    kova_dll::spec(samples, column, w, dec, mean, low, high, count);
    std::string mask = "#####";
    if (count != 0) {
        const std::string signs(20, '#');
        int run = w;
        if (dec == 0 && g > w) run = g;
        else if (dec > 0 && w + dec + 1 < g) run = g - dec - 1;
        run = std::clamp(run, 0, 20);
        mask = signs.substr(0, static_cast<size_t>(run)) + (dec > 0 ? "." + std::string(static_cast<size_t>(dec), '#') : "");
    }
    if (mask.size() == 3) mask = "#" + mask;
    if (mask.size() == 2) mask = "##" + mask;
    return mask;
}

// The t of the correlation of m compacted pairs, as the pair routine gives it
// for a response without negative values: 0 for a constant column.
float pair_t(const kova::Mat<float>& xy, int m)
{
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int i = 1; i <= m; ++i) {
        const double x = xy(i, 1), y = xy(i, 2);
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
    }
    const double mx = sx / m, my = sy / m;
    const double vx = sxx - m * mx * mx, vy = syy - m * my * my;
    if (vx < 1e-13 || vy < 1e-13) return 0;
    const double r = std::fmin(1.0, std::fmax(-1.0, (sxy - m * mx * my) / std::sqrt(vx * vy)));
    return static_cast<float>(r * std::sqrt(m - 2.0) / std::sqrt(1.0 - r * r));
}

// The test of the exposure-response correlation over the complete pairs:
// their count, the t and the smallest response.
struct PairTest {
    int16_t m = 0;
    float t = 0;
};

PairTest test_pairs()
{
    kova::data::DataSet& d = frame::state.data;
    kova::Mat<float> xy(d.samples, 2);
    kovasexi::move(d.samples, d.column(st.exposure_var), xy.column(1));
    kovasexi::move(d.samples, d.column(st.response_var), xy.column(2));
    if (st.response_logged == 1) kova_dll::henk(d.samples, xy.column(2), 1);
    PairTest p;
    float sign = 0;
    int16_t err = 0;
    kovasexi::ben6(d.samples, xy.column(1), p.m, p.t, sign, err, st.response_minimum);
    // Logarithms of values below 1 are negative, which the pair routine
    // refuses: the logged pairs are tested whatever their sign.
    if (st.response_logged == 1 && err == 1 && p.m >= 3) p.t = pair_t(xy, p.m);
    return p;
}

// Zeros in the response replaced, on request, by a value one digit below the
// exposure's listing.
void offer_zero_replacement()
{
    kova::data::DataSet& d = frame::state.data;
    int16_t w = 0, dec = 0, count = 0;
    double mean = 0;
    float low = 0, high = 0;
    kova_dll::spec(d.samples, d.column(st.exposure_var), w, dec, mean, low, high, count);
    const std::string zeros = "0000";
    const std::string value = "0.00" + zeros.substr(zeros.size() - static_cast<size_t>(std::clamp<int>(dec, 0, 3))) + "1";
    const kova::Answer a =
        kova::message_box("影響データに０が含まれています。０を" + value + "に置換しますか ?", kova::Buttons::YesNo,
                          kova::Icon::Question, frame::state.program_label);
    if (a == kova::Answer::Yes)
        kova_dll::yosh(d.samples, static_cast<float>(kova::val(value)), d.column(st.response_var));
}

// The response prompt with its checks; returns when the pair is accepted.
void choose_response()
{
    kova::data::DataSet& d = frame::state.data;
    for (;;) {
        blank_row(11);
        print_at(6, 11, 1, "上述の変数番号は　　　");
        st.response_var = enter_variable_number(11);
        st.response_logged = 0;
        if (st.response_var == st.exposure_var) continue;
        if (st.try_transforms == 0) {
            float low = 0, high = 0, skipped = 0;
            kova_dll::defo(d.samples, d.column(st.response_var), low, high, skipped, 0);
            if (low > 0) {
                frame::ask_yes_no("Response(影響)データを対数変換しますか ?");
                if (frame::state.reply_text == "y") {
                    st.response_logged = 1;
                    st.response_mask = response_mask_for(d.column(st.response_var), d.samples);
                }
            }
        }
        const PairTest p = test_pairs();
        if (p.m < 10) {
            const kova::Answer a = kova::message_box("サンプル数が少ないためBMDは算出できません", kova::Buttons::RetryCancel,
                                                     kova::Icon::Stop, frame::state.program_label);
            if (a == kova::Answer::Retry) continue;
            frame::ask_restart();
        }
        st.exposure_test_p = t_p_value(p.t, p.m - 2);
        print_at(18, 14, 0, "量－影響関係（相関係数）の検定（有意水準Ｐ）");
        print_at(18, 16, 0, kova::format_using("●　曝露データ                    ###.### ％", st.exposure_test_p));
        if (st.exposure_test_p <= 6) return;
        const kova::Answer a = kova::message_box("別の曝露変数に変更しますか ?", kova::Buttons::YesNo,
                                                 kova::Icon::Question, frame::state.program_label);
        for (int row = 14; row <= 18; ++row) blank_row(row);
        if (a != kova::Answer::Yes) return;
    }
}

}  // namespace

void choose_variables()
{
    frame::set_error_exit(frame::on_system_error);
    kova::Form& f = form();
    f.color(0, 14);
    f.cls(0);
    f.fill_box(0, 0, 647, 54, 3);
    print_at(2, 1, 7, "Benchmark Dose Analysis     " + st.data_path);
    print_at(4, 4, 0, "●　Dose（曝露量）を表す変数を指定して下さい");
    print_at(6, 6, 1, "上述の変数番号は　　　");
    if (st.keep_exposure == 1) {
        print_at(34, 6, 0, kova::text_form(static_cast<int>(st.exposure_var)));
        print_at(40, 6, 5,
                 kova::format_using(kNameMask, frame::state.data.names[static_cast<size_t>(st.exposure_var - 1)]));
    } else {
        st.exposure_var = enter_variable_number(6);
    }
    print_at(4, 9, 0, "●　Response（影響）を表す変数を指定して下さい");
    choose_response();
    if (st.response_logged == 0 && st.response_minimum == 0) offer_zero_replacement();
    select_confounders();
}

}  // namespace kovabmdc
