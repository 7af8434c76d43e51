// The choice of the exposure and the response: the number entries, the log
// question, the count of complete pairs, the test of their correlation and
// the replacement of zeros in the response.
#include "kovabmdc.h"

#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "number_entry.h"
#include "number_entry_layouts.h"
#include "number_text.h"
#include "runtime_error.h"
#include "statistic_mask.h"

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

// The test of the exposure-response correlation over the complete pairs;
// the smallest response kept for the later checks.
PairTest test_pairs()
{
    kova::data::DataSet& d = frame::state.data;
    const PairTest p = exposure_response_test(d.samples, d.column(st.exposure_var), d.column(st.response_var),
                                              st.response_logged == 1);
    st.response_minimum = p.response_minimum;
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
        // A small P keeps three significant digits (0.00541, 1.75E-05, where
        // "###.###" showed 0.005 and 0.000); the line stays on the screen
        // only for a P above 6 %, which asks for another exposure.
        print_at(18, 16, 0, kova::format_statistic("●　曝露データ                  #####.### ％", st.exposure_test_p));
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
