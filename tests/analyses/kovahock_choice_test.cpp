// kovahock's choice of exposure and effect, and the data it refuses: the
// prompts' proposals and skips, the refusal of a negative exposure, a
// second analysis of the same data, too few variables or samples, and the
// faults of the computation that end in the system error.
#include "kovahock_fixture.h"

using namespace kovahock_test;

namespace {

// A name of 40 bytes.
const char* const kLongName = "effect_measured_in_units_of_the_lab_0123";

// v1 with a negative value, v2 with the missing codes -99 and -999, v3
// constant (barred), v4 the effect (with the long name); 12 samples, 10
// complete in v2 and v4.
void hand_over_four(kova_test::Installation& inst)
{
    std::vector<double> values;
    for (int i = 1; i <= 12; ++i) values.push_back(i == 3 ? -1 : i);
    for (int i = 1; i <= 12; ++i) values.push_back(i == 5 ? -99 : i == 6 ? -999 : i);
    for (int i = 1; i <= 12; ++i) values.push_back(7);
    for (int i = 1; i <= 12; ++i) values.push_back(3 + (i > 6 ? i - 6 : 0) + (i % 3) * 0.1);
    inst.act("kovadatc", 1,
             {{"kovatemp.tmp", frame_test::task_header({"v1", "v2", "v3", kLongName}, 12, "C:\\data\\four")},
              {"kovatemp.dat", frame_test::task_values(values)}},
             {"kovatemp.tmp"});
}

TEST_F(Kovahock, ExposureAndEffectPrompts)
{
    hand_over_four(*this);
    // v1 refused; v2 proposed next; the effect from v1 steps over v2 and v3
    // to v4. A second analysis proposes v3 and v1 (after v4, wrapping).
    const std::string first = "key ENTER\nkey ENTER\nkey ENTER\nkey DOWN\nkey ENTER\nkey n\nkey ESC\nkey n\nkey y\n";
    const std::string second = "key UP\nkey ENTER\nkey DOWN\nkey ENTER\nkey n\nkey ESC\nkey n\nkey n\n";
    ASSERT_EQ(run(first + second), 0) << trace;
    EXPECT_TRUE(has("11|" + std::string(23, ' ') + "曝露量に負の数値が含まれています！")) << trace;
    EXPECT_EQ(count("beep"), 2u) << trace;
    EXPECT_TRUE(has("04|   ● 曝露量の変数番号は      2    v2")) << trace;
    EXPECT_TRUE(has("06|   ● 影響量の変数番号は      1    v1")) << trace;
    EXPECT_TRUE(has("06|   ● 影響量の変数番号は      4    effect_measured_in_units_of")) << trace;
    EXPECT_FALSE(has("06|   ● 影響量の変数番号は      2")) << trace;
    EXPECT_FALSE(has("06|   ● 影響量の変数番号は      3")) << trace;
    EXPECT_TRUE(has("04|   ● 曝露量の変数番号は      3    v3")) << trace;
    // The role list with the fixed roles; no confounder chosen.
    EXPECT_TRUE(has("03| ﾍﾝｽｳ    2 曝露変数  v2")) << trace;
    EXPECT_TRUE(has("04| ﾍﾝｽｳ    3 使用禁止  v3")) << trace;
    EXPECT_TRUE(has("05| ﾍﾝｽｳ    4 影響変数  effect_measured_in_units_of_the_la")) << trace;
    // One header; the second analysis after the separator of "="; ten
    // complete samples each time.
    const std::vector<std::string> text = result_text();
    EXPECT_EQ(std::count(text.begin(), text.end(), "Hockey stick regression analysis"), 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), std::string(20, ' ') + std::string(40, '=')), 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), "Basal Statistics                    sample number= 10 "), 2);
    // The statistics rows carry the names cut to 30 bytes, under rules of 92.
    EXPECT_EQ(std::count(text.begin(), text.end(), std::string(92, '-')), 6);
    const auto effect_row = std::find_if(text.begin(), text.end(), [](const std::string& l) {
        return l.size() > 32 && l.compare(l.size() - 32, 32, "  effect_measured_in_units_of_th") == 0;
    });
    EXPECT_NE(effect_row, text.end());
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Refused data: one variable (the restart question without a message); nine
// samples (the small-data question: Yes gives the main screen and a new
// hand-over, No the restart question); 12 samples of which 3 miss the
// effect; an effect of 0 with the logarithms (the box says why); a single
// exposure value (the box names it); no effect to choose beside the
// exposure (the other variable is constant): the box says so.
TEST_F(Kovahock, RefusedData)
{
    struct Case {
        std::vector<std::string> names;
        int samples;
        std::vector<double> values;
        std::string script;
        std::vector<std::string> messages;
    };
    const std::string restart = "\"このプログラムを最初から実行しますか\" YES/NO question -> NO";
    std::vector<double> nine, twelve, zero, single, barred;
    for (int i = 1; i <= 9; ++i) nine.push_back(i);
    for (int i = 1; i <= 9; ++i) nine.push_back(2 * i);
    for (int i = 1; i <= 12; ++i) twelve.push_back(i);
    for (int i = 1; i <= 12; ++i) twelve.push_back(i % 4 == 0 ? -999 : i);
    for (int i = 1; i <= 12; ++i) zero.push_back(i);
    for (int i = 1; i <= 12; ++i) zero.push_back(i == 7 ? 0 : i);
    for (int i = 1; i <= 12; ++i) single.push_back(5);
    for (int i = 1; i <= 12; ++i) single.push_back(i);
    for (int i = 1; i <= 12; ++i) barred.push_back(i);
    for (int i = 1; i <= 12; ++i) barred.push_back(3);
    const std::vector<Case> cases = {
        {{"a"}, 12, std::vector<double>(twelve.begin(), twelve.begin() + 12), "key ENTER\nanswer NO\n", {restart}},
        {{"a", "b"}, 9, nine, "key ENTER\nanswer NO\nanswer NO\n",
         {"\"データが小さいため計算できません。別のファイルでおこないますか\" YES/NO none -> NO", restart}},
        {{"a", "b"}, 12, twelve, "key ENTER\nkey ENTER\nkey ENTER\nkey n\nanswer OK\nanswer NO\n",
         {"\"サンプル数が10個未満のため解析を続けることができません\" OK exclamation -> OK", restart}},
        {{"a", "b"}, 12, zero, "key ENTER\nkey ENTER\nkey ENTER\nkey y\nanswer OK\nanswer NO\n",
         {"\"b に 0 以下の値があるため対数変換できません\" OK exclamation -> OK", restart}},
        {{"a", "b"}, 12, single, "key ENTER\nkey ENTER\nkey ENTER\nkey n\nanswer OK\nanswer NO\n",
         {"\"a の値が一定のため解析を続けることができません\" OK exclamation -> OK", restart}},
        {{"a", "b"}, 12, barred, "key ENTER\nkey ENTER\nanswer OK\nanswer NO\n",
         {"\"影響変数に使える変数がありません（曝露変数のほかは値5個未満か一定です）\" OK exclamation -> OK", restart}},
    };
    int start = 0;
    for (const Case& c : cases) {
        hand_over(++start, c.names, c.samples, "C:\\data\\small", c.values);
        ASSERT_EQ(run(c.script), 0) << c.script << trace;
        std::string previous = "< key ENTER";
        for (const std::string& m : c.messages) {
            EXPECT_TRUE(before(previous, "msgbox \"KOVA V9.6\" " + m)) << m << trace;
            previous = "msgbox \"KOVA V9.6\" " + m;
        }
        EXPECT_EQ(count("msgbox"), c.messages.size()) << c.script << trace;
        EXPECT_FALSE(has("Basal Statistics")) << trace;
    }
}

// "Yes" to the small-data question: the main screen again, and the next run
// takes a new data set from the data transform program.
TEST_F(Kovahock, SmallDataAndAnotherFile)
{
    std::vector<double> nine;
    for (int i = 1; i <= 18; ++i) nine.push_back(i);
    hand_over(1, {"a", "b"}, 9, "C:\\data\\small", nine);
    ASSERT_EQ(run("key 1\nkey 2\nkey 3\nkey ENTER\nanswer YES\nkey ENTER\nanswer NO\n"), 0) << trace;
    EXPECT_EQ(count("start-wait kovadatc.exe"), 2u) << trace;
    EXPECT_EQ(count("control BUTTON3 button \"File確認\""), 2u) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

// A typed effect number that the prompt passes over is told with its
// reason on the help line: with the exposure v2, the digits 1 and 3 (the
// first replacing the proposal) make 13, a constant variable, and the entry
// moves on to 1; the next digit restores the help line and 12 is taken.
TEST_F(Kovahock, PassedOverEffectIsTold)
{
    std::vector<double> values;
    std::vector<std::string> names;
    for (int v = 1; v <= 13; ++v) {
        names.push_back("v" + std::to_string(v));
        for (int i = 1; i <= 12; ++i) values.push_back(v == 13 ? 7 : i * v % 11 + i);
    }
    hand_over(1, names, 12, "C:\\data\\thirteen", values);
    ASSERT_EQ(run("key ENTER\nkey DOWN\nkey ENTER\nkey 1\nkey 3\nkey 2\nkey ENTER\nkey n\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    const std::string help = "07|" + std::string(35, ' ');
    const size_t three = trace.find("< key 3\n"), two = trace.find("< key 2\n");
    ASSERT_NE(two, std::string::npos) << trace;
    const std::string after_three = trace.substr(three, two - three), after_two = trace.substr(two);
    EXPECT_NE(after_three.find(help + "13番は使用禁止(値5個未満か一定)→1番\n"), std::string::npos) << after_three;
    EXPECT_NE(after_three.find("06|   ● 影響量の変数番号は      1    v1\n"), std::string::npos) << after_three;
    EXPECT_NE(after_two.find(help + "≫　矢印で変更　≫実行\n"), std::string::npos) << after_two;
    EXPECT_NE(after_two.find("06|   ● 影響量の変数番号は      12   v12\n"), std::string::npos) << after_two;
}

}  // namespace
