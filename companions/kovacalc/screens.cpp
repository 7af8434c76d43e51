// The calculator's screens: each asks its inputs by line input, shows the
// probability (or the critical value) and asks whether to repeat. A screen
// returns when the user goes back to the menu: an empty first input, a first
// input outside its bounds, or "No" to the repeat question. Degrees of
// freedom outside 1 to kMaxDegrees clear the screen and ask again.
#include "kovacalc.h"

#include "dialogs.h"
#include "forms.h"
#include "kova_dll.h"
#include "number_text.h"
#include "runtime_error.h"
#include "statistic_mask.h"

#include <cfloat>
#include <cmath>

namespace kovacalc {

namespace {

const char* const kPromptT = "ｔ  値   =  ";
const char* const kPromptF = "Ｆ  値   =  ";
const char* const kPromptZ = "正規分布値 = ";
const char* const kPromptR = "相関係数 =  ";
const char* const kPromptChi = "χ2値    =  ";
const char* const kPromptP = "Ｐ　値   =  ";
const char* const kPromptDf = "自由度   =  ";
const char* const kPromptDf1 = "自由度１ =  ";
const char* const kPromptDf2 = "自由度２ =  ";
const char* const kPromptDfR = "自由度df =  ";

// The width of the calculator's text screen in columns.
constexpr int kColumns = 24;

kova::Form& calc_form() { return kova::form("MAINFORM"); }

// Line input with the prompt at column 3 of the row, in colour 0.
std::string ask(int row, const char* prompt)
{
    kova::Form& f = calc_form();
    print_at(3, row, "");
    return f.line_input(prompt);
}

// A typed number as a single: a value beyond the single range is the run
// time's overflow, which takes the screen back to the menu.
float single_of(const std::string& text)
{
    double v = kova::val(text);
    if (!(std::fabs(v) <= FLT_MAX)) kova::raise_error(kova::kOverflow, text);
    return static_cast<float>(v);
}

// The first input of a screen: false when it is empty.
bool ask_first(int row, const char* prompt, float& value)
{
    state.typed = ask(row, prompt);
    if (state.typed.empty()) return false;
    value = single_of(state.typed);
    return true;
}

// Degrees of freedom: the whole part of the number typed; false when it is
// below 1 or above kMaxDegrees.
bool ask_degrees(int row, const char* prompt, float& df)
{
    df = std::floor(single_of(ask(row, prompt)));
    return df >= 1 && df <= kMaxDegrees;
}

// A whole row blanked, so that text typed again leaves nothing behind.
void blank_row(int row) { print_at(0, row, std::string(kColumns, ' ')); }

// The first prompt again with the text typed, in colour 5, and the result.
bool show_result(const char* prompt, int row)
{
    clear_input_row();
    print_at(3, 1, prompt + state.typed, 5);
    return print_probability(row);
}

// A probability from a library routine, in percent; negative is 0.
double percent(double p) { return p < 0 ? 0 : kova::checked(p); }

}  // namespace

double t_probability(float t, float df)
{
    double p = 0;
    kova_dll::tval(t, df, p);
    return percent(p);
}

double f_probability(float f, float df1, float df2)
{
    double p = 0;
    kova_dll::fval(f, df1, df2, p);
    return percent(p);
}

double chi_square_probability(float chi, float df)
{
    double p = 0;
    kova_dll::cval(chi, df, p);
    return percent(p);
}

void clear_input_row() { print_at(0, 1, std::string(18, ' ')); }

bool print_probability(int row)
{
    print_at(3, row, "確率Ｐ   = ");
    // Three significant digits at least: a probability below 0.001 takes
    // the exponent form ("1.18E-05"), one place wider than the mask, in
    // place of 0.00001 or 0.00000.
    const bool small = state.result > 0 && state.result < 0.001;
    const std::string shown = kova::format_statistic(small ? "###.#####" : "##.#####", state.result);
    // The colour follows the value as shown: 0.05000 is not below 0.05.
    kova::Form& f = calc_form();
    f.color(kova::val(shown) < 0.05 ? 3 : 0, 14);
    f.print(shown);
    f.color(0, 14);
    return ask_repeat();
}

bool ask_repeat()
{
    kova::Form& f = calc_form();
    show_answer_buttons();
    state.event_code = 0;
    f.draw_text(0, 137, "繰返しますか?", 0);
    bool yes = false;
    for (;;) {
        state.event_code = 0;
        std::string k = kova::inkey();
        if (state.event_code == button::kYes || k == "Y" || k == "y") {
            yes = true;
            break;
        }
        if (state.event_code == button::kNo || k == "N" || k == "n") break;
    }
    f.control("BUTTON1").set_visible(false);
    f.control("BUTTON2").set_visible(false);
    return yes;
}

void t_screen()
{
    for (;;) {
        float t, df;
        if (!ask_first(1, kPromptT, t)) return;
        if (ask_degrees(2, kPromptDf, df)) {
            state.result = t_probability(t, df) / 100;
            if (!show_result(kPromptT, 4)) return;
        }
        clear_calc_screen();
    }
}

void f_screen()
{
    for (;;) {
        float f, df1, df2;
        if (!ask_first(1, kPromptF, f) || f < 1e-6f) return;
        if (ask_degrees(2, kPromptDf1, df1) && ask_degrees(3, kPromptDf2, df2)) {
            state.result = f_probability(f, df1, df2) / 100;
            if (!show_result(kPromptF, 5)) return;
        }
        clear_calc_screen();
    }
}

void normal_screen()
{
    for (;;) {
        float z;
        if (!ask_first(1, kPromptZ, z)) return;
        state.result = t_probability(std::fabs(z), 99999) / 100;
        if (!show_result(kPromptZ, 4)) return;
        clear_calc_screen();
    }
}

void correlation_screen()
{
    for (;;) {
        float r, df;
        for (;;) {
            if (!ask_first(1, kPromptR, r)) return;
            if (std::fabs(r) < 1) break;
            kova::message_box("±１以上は算出不能", kova::Buttons::Ok, kova::Icon::Stop, state.label);
            blank_row(1);
        }
        print_at(3, 3, "(df＝ｻﾝﾌﾟﾙ数－2)", 7);
        bool ok = ask_degrees(2, kPromptDfR, df);
        print_at(3, 3, std::string(20, ' '));
        if (ok) {
            float t = static_cast<float>(r * std::sqrt(df / (1.0 - static_cast<double>(r) * r)));
            state.result = t_probability(t, df) / 100;
            if (!show_result(kPromptR, 5)) return;
        }
        clear_calc_screen();
    }
}

void chi_square_screen()
{
    for (;;) {
        float chi;
        if (!ask_first(1, kPromptChi, chi) || chi < 1e-5f) return;
        float df = std::floor(single_of(ask(2, kPromptDf)));
        if (df <= kMaxDegrees) {
            if (df < 1) {
                // Fewer than one degree of freedom counts as one.
                df = 1;
                blank_row(2);
                print_at(3, 2, "自由度   = " + kova::print_form(1));
            }
            state.result = chi_square_probability(chi, df) / 100;
            if (!show_result(kPromptChi, 4)) return;
        }
        clear_calc_screen();
    }
}

void inverse_screen(bool t_kind)
{
    for (;;) {
        float p, df1 = 1, df2;
        if (!ask_first(t_kind ? 2 : 1, kPromptP, p) || p < 0.001f || p > 0.9999f) return;
        bool ok = t_kind ? ask_degrees(3, kPromptDf, df2) : ask_degrees(2, kPromptDf1, df1) && ask_degrees(3, kPromptDf2, df2);
        if (ok) {
            double x = 0;
            kova_dll::pval(p, df1, df2, x);
            x = kova::checked(x);
            if (t_kind)
                print_at(3, 5, kova::format_statistic("ｔ　値   = #####.###", kova::checked_sqrt(x)));
            else
                print_at(3, 5, kova::format_statistic("Ｆ　値   = #####.###", x));
            if (!ask_repeat()) return;
        }
        clear_calc_screen();
    }
}

}  // namespace kovacalc
