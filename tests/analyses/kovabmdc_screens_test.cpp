// kovabmdc's screens: the option screen and its keys, the data checks of the
// hand-over, the choice of the exposure and the response, the confounder
// screen and the end of an analysis.
#include "kovabmdc_fixture.h"

using namespace kovabmdc_test;

namespace {

// The transcript from the n-th taking of a script line up to the next.
std::string after(const std::string& trace, const std::string& line, int nth = 1)
{
    size_t p = std::string::npos;
    for (int i = 0; i < nth; ++i) p = trace.find("< " + line + "\n", p == std::string::npos ? 0 : p + 1);
    if (p == std::string::npos) return "";
    const size_t next = trace.find("] < ", p + 2);
    return trace.substr(p, next == std::string::npos ? std::string::npos : next - p);
}

bool shows(const std::string& part, const std::string& control) { return part.find("control " + control) != std::string::npos; }

// "A" and "W" switch their labels; CHECK2 comes with CHECK1 and goes with it,
// coming back clear; BUTTON1 ends the program without a data hand-over.
TEST_F(Kovabmdc, OptionKeysAndCheckBoxes)
{
    ASSERT_EQ(run("key A\nkey w\nkey a\nclick CHECK1\nclick CHECK2\nclick CHECK1\nclick CHECK1\nclick BUTTON1\n"), 0)
        << trace;
    EXPECT_TRUE(shows(trace.substr(0, trace.find("< key A")), "TEXT3 label \"自動解析\"")) << trace;
    EXPECT_FALSE(shows(after(trace, "key A"), "TEXT3"));
    EXPECT_TRUE(shows(after(trace, "key w"), "TEXT2 label \"Weibull Function の解析結果の表示\""));
    EXPECT_TRUE(shows(after(trace, "key a"), "TEXT3 label \"自動解析\""));
    EXPECT_TRUE(shows(after(trace, "click CHECK1"), "CHECK2 check \"√X変換値\" off"));
    EXPECT_TRUE(shows(after(trace, "click CHECK2"), "CHECK2 check \"√X変換値\" on"));
    EXPECT_FALSE(shows(after(trace, "click CHECK1", 2), "CHECK2"));
    EXPECT_TRUE(shows(after(trace, "click CHECK1", 3), "CHECK2 check \"√X変換値\" off"));
    EXPECT_FALSE(has("start-wait kovadatc"));
    EXPECT_TRUE(has("chain kova.exe"));
}

// RADIO2 sets the unexposed group's abnormal rate to 0.10. From R, the
// fixture's fit of the first test with Po = 0.10: z0 = 1.281552 (the
// quantile polynomial at 0.10), zr at 0.12, 0.15, 0.20; BMD 1.600, 3.679,
// 6.604, BMDL 1.161, 2.671, 4.794; cut-off 11.07845 + 2.374011 z0 = 14.121.
TEST_F(Kovabmdc, RateOfTheUnexposedGroup)
{
    hand_over_columns({"dose", "response", "conf"}, {kDose, kResponse, kConfounder});
    ASSERT_EQ(run("click RADIO2\nclick BUTTON2\nkey ENTER\nkey ENTER\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\n"
                  "key n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(result_has({std::string(15, ' ') + "Cutoff point =     14.121", "", "○ Benchmark Dose Calculation", "",
                            "        Po=0.10   BMR=0.02     BMD=      1.600       (BMDL=      1.161)",
                            "        Po=0.10   BMR=0.05     BMD=      3.679       (BMDL=      2.671)",
                            "        Po=0.10   BMR=0.10     BMD=      6.604       (BMDL=      4.794)"}))
        << trace;
}

// The hand-over's check: 2 variables and 10 samples pass; 1 variable or 9
// samples give the question, whose Yes brings back the option screen (Esc
// ends there) and whose No the restart question.
TEST_F(Kovabmdc, TooLittleData)
{
    struct Case {
        std::vector<std::string> names;
        std::vector<std::vector<double>> columns;
        std::string script;
        bool asked;
    };
    const std::vector<double> ten(kDose.begin() + 5, kDose.begin() + 15);
    const std::vector<double> ten_responses(kResponse.begin() + 5, kResponse.begin() + 15);
    const Case cases[] = {
        {{"dose", "response"}, {ten, ten_responses}, "key ENTER\nkey ENTER\nkey ENTER\nkey n\nanswer NO\nkey n\nkey n\n",
         false},
        {{"dose"}, {kDose}, "key ENTER\nanswer YES\nkey ESC\n", true},
        {{"dose", "response"}, {{ten.begin(), ten.end() - 1}, {ten_responses.begin(), ten_responses.end() - 1}},
         "key ENTER\nanswer NO\nanswer NO\n", true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.script);
        hand_over_columns(c.names, c.columns, "/d/dose", static_cast<int>(i) + 1);
        ASSERT_EQ(run(c.script), 0) << trace;
        const std::string question = "データ数が少ないため計算できません。別のファイルで行いますか";
        EXPECT_EQ(has(question), c.asked) << trace;
    }
    EXPECT_TRUE(has("\"このプログラムを最初から実行しますか\" YES/NO question -> NO")) << trace;
}

}  // namespace
