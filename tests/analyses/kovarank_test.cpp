// kovarank: the main screen, the pair count typed, the matrix entry task and
// the result text's header of keyboard and file data.
#include "analysis_fixture.h"
#include "text.h"

#include <gtest/gtest.h>

namespace {

class Kovarank : public frame_test::AnalysisProgram {
protected:
    Kovarank() : AnalysisProgram("kovarank", {"kova", "kovaprin", "kovadatc", "kovadore", "kovarulo", "kovaspec"})
    {
        link({"kovabrek.kmp"});
    }

    std::vector<std::string> result_lines() const
    {
        std::vector<std::string> out;
        for (const std::string& l : work_lines("kovatemp.tmp")) out.push_back(kova::from_sjis(l));
        return out;
    }
};

const std::string kKeyboard = "key 1\nkey ENTER\n";
const char* const kRefused = "≫ サンプル数は６以上必要。入力し直して下さい";

struct Count {
    const char* reply;
    const char* task;  // what the matrix entry program is given; "" none
    bool message;
};

void PrintTo(const Count& c, std::ostream* os) { *os << '"' << c.reply << '"'; }

class PairCounts : public Kovarank, public ::testing::WithParamInterface<Count> {};

// A refused count brings the main screen back (the end button then ends the
// program); an accepted one, rounded down, goes to the matrix entry program.
TEST_P(PairCounts, RoundedDownAndBounded)
{
    const Count c = GetParam();
    type_matrix(1, {1, 2, 3, 4, 5, 6, 7, 2, 1, 4, 3, 6, 5, 7});
    std::string script = kKeyboard + "line " + c.reply + "\n";
    script += c.task[0] != '\0' ? "" : c.message ? "key ENTER\nclick BUTTON1\n" : "click BUTTON1\n";
    ASSERT_EQ(run(script), 0) << trace;
    EXPECT_EQ(has(kRefused), c.message) << trace;
    if (c.task[0] == '\0') {
        EXPECT_FALSE(has("kovarulo")) << trace;
        EXPECT_EQ(count("control RADIO1 radio \"Datafile\" on\n"), 2u) << trace;
    } else {
        EXPECT_EQ(got("kovarulo", 1), c.task);
    }
}

INSTANTIATE_TEST_SUITE_P(Kovarank, PairCounts,
                         ::testing::Values(Count{"0", "", false}, Count{"", "", false}, Count{"x", "", false},
                                           Count{"5", "", true}, Count{"6", " 2 \r\n 6 \r\n \r\n", false},
                                           Count{"7.9", " 2 \r\n 7 \r\n \r\n", false}),
                         [](const ::testing::TestParamInfo<Count>& info) { return "Case" + std::to_string(info.index); });

// Keyboard pairs with the partial option chosen still take the pair path:
// the header has no data file line.
TEST_F(Kovarank, KeyboardHeader)
{
    type_matrix(1, {1, 2, 3, 4, 5, 6, 2, 1, 4, 3, 6, 5});
    ASSERT_EQ(run("key 1\nkey 2\nkey ENTER\nline 6\n"), 0) << trace;
    EXPECT_TRUE(has("control RADIO3 radio \"算出可\" on\n")) << trace;
    EXPECT_EQ(result_lines(),
              (std::vector<std::string>{"KOVA V9.6  26/02/03  09:05:07", "Spearman rank correlation coefficient", ""}));
    EXPECT_TRUE(has("draw kovabrek.kmp at 228 90")) << trace;
}

TEST_F(Kovarank, FileHeader)
{
    hand_over(1, {"a", "b"}, 6, "C:\\DATA\\PAIRS.CSV", {1, 2, 3, 4, 5, 6, 2, 1, 4, 3, 6, 5});
    ASSERT_EQ(run("key ENTER\n"), 0) << trace;
    EXPECT_EQ(result_lines(), (std::vector<std::string>{"KOVA V9.6  26/02/03  09:05:07",
                                                        "Spearman rank correlation coefficient",
                                                        "File - C:\\DATA\\PAIRS.CSV", ""}));
}

// Pressing "1" twice brings the input method back to the data file.
TEST_F(Kovarank, InputMethodWraps)
{
    ASSERT_EQ(run("key 1\nkey 1\nclick BUTTON1\n"), 0) << trace;
    EXPECT_EQ(count("control RADIO1 radio \"Datafile\" on\n"), 2u) << trace;
    EXPECT_EQ(count("control RADIO2 radio \"Keyboard\" on\n"), 1u) << trace;
}

}  // namespace
