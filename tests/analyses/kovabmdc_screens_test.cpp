// kovabmdc's screens: the option screen and its keys, the data checks of the
// hand-over, the choice of the exposure and the response, the confounder
// screen and the end of an analysis.
#include "kovabmdc_fixture.h"

using namespace kovabmdc_test;

namespace {

bool shows(const std::string& part, const std::string& control) { return part.find("control " + control) != std::string::npos; }

// "A" and "W" switch their labels; CHECK2 comes with CHECK1 and goes with it,
// coming back clear; BUTTON1 ends the program without a data hand-over.
TEST_F(Kovabmdc, OptionKeysAndCheckBoxes)
{
    ASSERT_EQ(run("key A\nkey w\nkey a\nclick CHECK1\nclick CHECK2\nclick CHECK1\nclick CHECK1\nclick BUTTON1\n"), 0)
        << trace;
    EXPECT_TRUE(shows(trace.substr(0, trace.find("< key A")), "TEXT3 label \"自動解析\"")) << trace;
    EXPECT_FALSE(shows(after_line("key A"), "TEXT3"));
    EXPECT_TRUE(shows(after_line("key w"), "TEXT2 label \"Weibull Function の解析結果の表示\""));
    EXPECT_TRUE(shows(after_line("key a"), "TEXT3 label \"自動解析\""));
    EXPECT_TRUE(shows(after_line("click CHECK1"), "CHECK2 check \"√X変換値\" off"));
    EXPECT_TRUE(shows(after_line("click CHECK2"), "CHECK2 check \"√X変換値\" on"));
    EXPECT_FALSE(shows(after_line("click CHECK1", 2), "CHECK2"));
    EXPECT_TRUE(shows(after_line("click CHECK1", 3), "CHECK2 check \"√X変換値\" off"));
    EXPECT_FALSE(has("start-wait kovadatc"));
    EXPECT_TRUE(has("chain kova.exe"));
}

// The File check lists a chosen file in the data list program and comes back
// to the option screen with its options as they were; Esc ends there.
TEST_F(Kovabmdc, FileCheck)
{
    ASSERT_EQ(run("click CHECK1\nclick BUTTON3\nfile /d/dose.csv\nkey ESC\n"), 0) << trace;
    EXPECT_TRUE(has("open-dialog \"データ確認するファイルの指定\"")) << trace;
    EXPECT_TRUE(has("start-wait kovaspec.exe \"/d/dose.csv\""));
    const std::string back = after_line("file /d/dose.csv");
    EXPECT_TRUE(shows(back, "BUTTON3 button \"File確認\"")) << back;
    EXPECT_TRUE(shows(back, "CHECK1 check \"曝露量のlog(X+1)変換値\" on"));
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
                  "key n\nkey n\nkey n\n"),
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
        {{"dose", "response"}, {ten, ten_responses}, "key ENTER\nkey ENTER\nkey ENTER\nkey n\nanswer NO\nkey n\nkey n\nkey n\n",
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

// The number entry: typed digits replace the proposal; a fourth digit makes
// the text "1"; Enter on 0 beeps and proposes the last variable; the
// response prompt proposes the number after the exposure, and the
// exposure's number is asked again.
TEST_F(Kovabmdc, NumberEntries)
{
    hand_over_columns({"dose", "response", "conf"}, {kDose, kResponse, kConfounder});
    ASSERT_EQ(run("key ENTER\nkey 1\nkey 0\nkey 0\nkey 5\nkey BS\nkey 0\nkey ENTER\nkey UP\nkey UP\nkey ENTER\n"
                  "key UP\nkey ENTER\nkey ENTER\nkey n\nkey ESC\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    const std::string prompt = "06|      上述の変数番号は　　　       ";
    EXPECT_NE(after_line("key 5").find(prompt + "1    dose\n"), std::string::npos) << trace;
    EXPECT_NE(after_line("key ENTER", 2).find("beep"), std::string::npos);
    EXPECT_NE(after_line("key ENTER", 2).find(prompt + "3    conf\n"), std::string::npos);
    const std::string response = "11|      上述の変数番号は　　　       ";
    EXPECT_NE(after_line("key ENTER", 3).find(response + "2    response\n"), std::string::npos);
    EXPECT_NE(after_line("key ENTER", 4).find(response + "2    response\n"), std::string::npos);
    EXPECT_TRUE(result_has({"   1       17.500      14.979       0.000      40.000    dose"}));
}

// The correlation check: P printed as cor.test(x, y)$p.value * 100 = 34.97637
// (R, set.seed(7); y3 <- round(10 + rnorm(40, 0, 2), 2)) asks for another
// exposure; Yes asks the response again, No goes on, and the benchmark dose
// block carries the warning of an exposure coefficient above P 5 %.
TEST_F(Kovabmdc, WeakCorrelation)
{
    const std::vector<double> y3 = {14.57, 7.61,  8.61,  9.18,  8.06, 8.11, 11.5,  9.77,  10.31, 14.38,
                                    10.71, 15.43, 14.56, 10.65, 13.79, 10.94, 8.21, 9.39,  9.99,  11.98,
                                    11.68, 11.41, 12.61, 7.22,  12.55, 10.37, 11.5,  11.18, 8.03,  9.45,
                                    8.26,  11.44, 10.22, 9.84,  9.16,  8.88,  12,    7.79,  9.72,  10.63};
    hand_over_columns({"dose", "response"}, {kDose, y3});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nanswer YES\nkey DOWN\nkey ENTER\nkey n\nanswer NO\n"
                  "key n\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(has("16|                  ●　曝露データ                     34.976 ％")) << trace;
    EXPECT_EQ(count("\"別の曝露変数に変更しますか ?\" YES/NO question"), 2u);
    EXPECT_TRUE(result_has({"", "        回帰係数が有意でない（P>0.05）のでＢＭＤは意味のある算出とは言えません", "", ""}))
        << trace;
}

// A logged response with values below 1 (R, set.seed(11);
// y4 <- round(10^(-0.4 + 0.01 * dose + rnorm(40, 0, 0.3)), 3), smallest 0.14)
// has negative logarithms: their correlation is still tested,
// cor.test(dose, log10(y4))$p.value * 100 = 0.02784847, so nothing is asked
// (the summary's line: r = 0.5447803, P 0.0002784847).
// The cut-off of lm(log10(y4) ~ dose), a + sd(log10(y4) - b1 dose) 1.64485 =
// -0.115, is shown back as 10^-0.115 = 0.767 with the response's mask.
TEST_F(Kovabmdc, LoggedResponseBelowOne)
{
    const std::vector<double> y4 = {0.265, 0.405, 0.14,  0.155, 0.899, 0.209, 0.993, 0.613, 0.386, 0.199,
                                    0.283, 0.394, 0.173, 0.42,  0.226, 0.505, 0.43,  0.925, 0.333, 0.319,
                                    0.394, 0.624, 0.465, 0.805, 0.664, 0.634, 0.554, 0.372, 0.542, 0.32,
                                    0.466, 0.523, 1.598, 0.336, 0.548, 1.398, 0.879, 2.908, 0.656, 0.786};
    hand_over_columns({"dose", "response"}, {kDose, y4});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("別の曝露変数に変更しますか ?")) << trace;
    EXPECT_TRUE(has("   量－影響の関係      ( r =     0.545   P=.0003 )"));
    EXPECT_TRUE(result_has({"   2       -0.321       0.277      -0.854       0.464    response", std::string(90, '-'),
                            "  注）影響データはlog(X)変換値"}));
    EXPECT_TRUE(result_has({std::string(15, ' ') + "Cutoff point =     -0.115  (変換前値    0.767) "})) << trace;
}

// Zeros in a response beside an exposure listed with 2 decimals are offered
// the value 0.00001; Yes replaces them (R, the fixture's response with its
// first two values 0.00001: mean 13.313, sd 4.581, min 1e-05, never shown
// as 0).
TEST_F(Kovabmdc, ZerosOfTheResponse)
{
    std::vector<double> dose = kDose, response = kResponse;
    for (double& d : dose) d /= 40;  // 0, 0.25, 0.5, 1
    response[0] = response[1] = 0;
    hand_over_columns({"dose", "response"}, {dose, response});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nanswer YES\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("\"影響データに０が含まれています。０を0.00001に置換しますか ?\" YES/NO question -> YES")) << trace;
    EXPECT_FALSE(has("対数変換しますか"));
    EXPECT_TRUE(result_has({"   2       13.313       4.581 1.00000E-05      20.970    response"})) << trace;
}

// 9 complete pairs: Retry asks the response again (the exposure's number
// proposed first is refused), Cancel the restart question.
TEST_F(Kovabmdc, TooFewCompletePairs)
{
    std::vector<double> dose(kDose.begin() + 5, kDose.begin() + 15), response(kResponse.begin() + 5, kResponse.begin() + 15);
    response[3] = -999;
    hand_over_columns({"dose", "response"}, {dose, response});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nanswer RETRY\nkey ENTER\nkey ENTER\nkey n\nanswer CANCEL\n"
                  "answer NO\n"),
              0)
        << trace;
    EXPECT_EQ(count("\"サンプル数が少ないためBMDは算出できません\" RETRY/CANCEL stop"), 2u) << trace;
    EXPECT_TRUE(has("chain kova.exe"));
}

}  // namespace
