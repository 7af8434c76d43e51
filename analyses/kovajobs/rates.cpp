// Item 9: the significance test of a standardized mortality ratio (the
// exact Poisson judgement from a table up to 50 observed cases on the
// screen, Rothman's intervals for a single study group, a chi-square) and
// the comparison of the incidence rates of two groups (rate ratio with Wald
// intervals and a chi-square).
#include "kovajobs.h"

#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "runtime_error.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovajobs {

namespace {

constexpr const char* kSmrTitle = "★ ＳＭＲの有意性検定 (Poisson分布)";
constexpr const char* kRatesTitle = "★ ２群の比率の検定 (Poisson分布, Rothman 1998)";
constexpr const char* kSmrFraction[] = {"  観察度数", "―――――― ＝ ＳＭＲ (Standardized Mortality Ratio)",
                                        "　期待度数"};
// The Poisson judgement is shown up to this many observed cases, the
// chi-square above it.
constexpr double kShownJudgement = 50;

kova::Form& form() { return frame::main_form(); }

void title_and_fraction(const char* title, int column)
{
    frame::clear_screen();
    print_at(0, 0, title, 5);
    for (int i = 0; i < 3; ++i) print_at(column, 3 + i, kSmrFraction[i], 7);
}

double read_value(int column, int row, const char* prompt)
{
    form().locate(column, row);
    return kova::val(form().line_input(prompt));
}

// The observed count: a number above 0 (the intervals take its logarithm);
// anything else is refused with a line that says so, and asked again.
double read_observed()
{
    for (;;) {
        const double observed = read_value(14, 8, "SMR 算出のための観察度数の値は    ");
        if (observed > 0) {
            print_at(0, 11, std::string(78, ' '), 7);
            return observed;
        }
        print_at(0, 8, std::string(78, ' '), 7);
        print_at(14, 11, "観察度数には0より大きい数値を入力して下さい", 2);
    }
}

[[noreturn]] void smr_test()
{
    kova::Form& f = form();
    title_and_fraction(kSmrTitle, 12);
    const double observed = read_observed();
    const double expected = read_value(14, 9, "SMR 算出のための期待度数の値は    ");
    if (expected <= 0) refuse_table("期待度数が０以下のため、SMR は計算できません");
    print_at(0, 8, std::string(78, ' '), 7);
    print_at(0, 9, std::string(78, ' '), 7);
    const Smr r = compute_smr(observed, expected);
    const SmrTexts texts = smr_texts(observed, expected, r);
    print_at(14, 8, texts.observed, 7);
    print_at(14, 9, texts.expected, 7);
    f.color(3, 2);
    f.locate(16, 13);
    f.print(kova::format_statistic("ＳＭＲ =######.###    ", r.smr));
    int row = 15;
    if (observed > kShownJudgement) {
        f.print_line();
    } else {
        f.print_line(texts.judgement);
        print_at(16, row, texts.reference, 7);
        row += 2;
    }
    print_at(16, row, texts.interval95, 7);
    print_at(16, row + 1, texts.interval99, 7);
    print_at(19, row + 3, "(Single Study Groupにおける区間推定、Rothman）", 5);
    if (observed > kShownJudgement) print_at(38, 13, "χ2値=" + rate_chi_text(r.chi), 5);
    const Lines block = smr_lines(kSmrTitle, observed, expected, r, texts);
    write_result_block(block);
    f.set_menu_enabled("MENU4", true);
    f.set_menu_enabled("MENU3", true);
    ask_repeat();
}

// One count or person-time above 0, typed at row 8 and shown in the table.
double enter_rate_value(const char* prompt, int column, int row)
{
    double value = 0;
    while (value <= 0) {
        form().color(3, 2);
        value = read_value(18, 8, prompt);
        form().color(7, 2);
        print_at(0, 8, std::string(79, ' '), 7);
    }
    print_at(column, row, kova::format_statistic("##########", value), 7);
    return value;
}

[[noreturn]] void compare_two_rates()
{
    frame::clear_screen();
    print_at(0, 0, kRatesTitle, 5);
    const char* groups[] = {"＞Two Study Groups   　 [Exposed]         [Unexposed]",
                            "      Case                  A1                A0",
                            "      Person-time           T1                T0"};
    for (int i = 0; i < 3; ++i) print_at(12, 3 + i, groups[i], 7);
    const double a1 = enter_rate_value("曝露群のCase数は　　         ", 34, 4);
    const double t1 = enter_rate_value("曝露群の人年数は　　         ", 34, 5);
    const double a0 = enter_rate_value("非曝露群のCase数は         ", 54, 4);
    const double t0 = enter_rate_value("非曝露群の人年数は         ", 54, 5);

    const TwoRates r = compare_rates(a1, t1, a0, t0);
    const RateTexts texts = rate_texts(r);
    print_at(15, 7, texts.rate1, 7);
    print_at(15, 8, texts.rate0, 7);
    print_at(15, 10, texts.ratio, 7);
    print_at(18, 11, texts.wald95, 7);
    print_at(18, 12, texts.wald99, 7);
    print_at(19, 14, texts.chi, 7);
    write_result_block(two_rates_lines(kRatesTitle, groups[0], a1, t1, a0, t0, texts));
    form().set_menu_enabled("MENU4", true);
    form().set_menu_enabled("MENU3", true);
    ask_repeat();
}

}  // namespace

void smr_screen()
{
    for (;;) {
        title_and_fraction(kSmrTitle, 5);
        if (st.rate_test_choice == 1) smr_test();
        if (st.rate_test_choice == 2) compare_two_rates();
        const char* groups[] = {"＞Two Study Groups　 [Exposed]      [Unexposed]",
                                "      Case               A1             A0",
                                "      Person-time        T1             T0"};
        for (int i = 0; i < 3; ++i) print_at(5, 8 + i, groups[i], 7);
        print_at(8, 13, "(1) SMRの有意性　(2) ２群の比率の比較  のいずれですか (1 or 2) ", 3);
        std::string key;
        while (key.empty()) key = kova::inkey();
        st.rate_test_choice = static_cast<int16_t>(kova::val(key));
        if (st.rate_test_choice == 2) compare_two_rates();
        if (st.rate_test_choice == 1) smr_test();
    }
}

}  // namespace kovajobs
