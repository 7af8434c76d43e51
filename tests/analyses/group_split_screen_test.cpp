// The shared two-group split screen on the real main form, offscreen: the
// user's keys are typed into the form's canvas with QTest before the screen
// runs, and the screen takes them as a person's replies.
#include "forms.h"
#include "frame.h"
#include "group_split.h"
#include "gui_internal.h"
#include "offscreen_program.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path home()
{
    static fs::path h = kova_test::offscreen_home("group_split");
    return h;
}

kova::Form& main_form() { return kova::form("MAINFORM"); }

class GroupSplitScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kova_test::start_offscreen(home(), "group_split_screen_test"); }
    static void TearDownTestSuite() { fs::remove_all(home()); }

    void SetUp() override
    {
        while (!kova::inkey(0).empty()) {
        }
        main_form().cls(0);
        main_form().locate(0, 3);
    }

    // What the user types: texts each ended by Enter, or Esc for "\x1b".
    static void type(const std::vector<std::string>& replies)
    {
        QWidget* canvas = main_form().impl()->canvas;
        for (const std::string& r : replies) {
            if (r == "\x1b") {
                QTest::keyClick(canvas, Qt::Key_Escape);
                continue;
            }
            QTest::keyClicks(canvas, QString::fromStdString(r));
            QTest::keyClick(canvas, Qt::Key_Return);
        }
    }

    // A row of the text screen without its trailing blanks.
    static std::string row_text(int row)
    {
        std::string text = main_form().screen_row(row);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // Every row of the text screen, one text.
    static std::string screen()
    {
        std::string all;
        for (int row = 0; row < 25; ++row) all += main_form().screen_row(row) + "\n";
        return all;
    }
};

// A column of `count` samples at each value (1-based, as the routines take it).
std::vector<float> column(std::initializer_list<std::pair<float, int>> values)
{
    std::vector<float> c{0.0f};
    for (auto [value, count] : values) c.insert(c.end(), static_cast<size_t>(count), value);
    return c;
}

// The split, or nothing when the screen left for the restart question.
std::optional<analyses::GroupSplit> split(const analyses::GroupSplitSettings& settings, std::vector<float>& c)
{
    const auto n = static_cast<int16_t>(c.size() - 1);
    const analyses::SplitRange range = analyses::split_range(n, c.data());
    try {
        return analyses::split_at_boundary(settings, n, c.data(), range);
    } catch (...) {  // the frame's transfer to its restart question
        return std::nullopt;
    }
}

int program_refusals = 0;
// A program's own rule that refuses the first split offered, so that a
// two-valued variable goes on to the typed boundary without a question.
const char* refuse_first(int16_t, int16_t) { return program_refusals++ == 0 ? "最初の分割は不可" : nullptr; }

TEST_F(GroupSplitScreen, TheRangeIsShownBesideTheVariableAndAConstantOneIsRefused)
{
    const analyses::GroupSplitSettings settings{};
    std::vector<float> c = column({{2.5f, 3}, {-99.0f, 2}, {-1.0f, 2}, {7.0f, 1}});
    analyses::SplitRange range;
    ASSERT_TRUE(analyses::split_range_shown(settings, 3, 8, c.data(), range));
    EXPECT_EQ(range.minimum, -1.0f);  // the missing code is no value
    EXPECT_EQ(range.maximum, 7.0f);
    EXPECT_EQ(row_text(3).substr(35), "(最小値-1   ～ 最大値 7 )");

    // A range in small units that its row cannot hold with every digit
    // ends within the 80 columns, each value to four significant digits.
    const analyses::GroupSplitSettings at_40{.range_column = 40, .range_middle = "～ 最大値"};
    std::vector<float> small = column({{1.234567e-6f, 3}, {1.306908e-6f, 2}});
    ASSERT_TRUE(analyses::split_range_shown(at_40, 4, 5, small.data(), range));
    EXPECT_EQ(row_text(4).substr(40), "(最小値 1.235E-06 ～ 最大値 1.307E-06 )");
    std::vector<float> whole = column({{1.5f, 3}, {1000001.5f, 2}});
    ASSERT_TRUE(analyses::split_range_shown(at_40, 5, 5, whole.data(), range));
    EXPECT_EQ(row_text(5).substr(40), "(最小値 1.5 ～ 最大値 1000001.5 )");

    std::vector<float> constant = column({{4.0f, 5}, {-999.0f, 2}});
    EXPECT_FALSE(analyses::split_range_shown(settings, 3, 7, constant.data(), range));
    EXPECT_EQ(row_text(3), "");
    EXPECT_EQ(main_form().column(), 0);
    EXPECT_EQ(main_form().row(), 3);
}

TEST_F(GroupSplitScreen, ATypedBoundaryIsTakenWithinTheRange)
{
    struct Case {
        std::vector<std::string> typed;
        std::optional<float> boundary;  // nothing: the restart question
        int16_t size1, size2;
    };
    // Values 1 (4 samples) and 3 (6 samples); the offered midpoint 2 is
    // refused by the program's rule, then the boundary is typed.
    const Case cases[] = {
        {{"1.5"}, 1.5f, 4, 6},
        {{"1"}, 1.0f, 4, 6},          // the minimum is a boundary
        {{"3", "0.5", "1.25"}, 1.25f, 4, 6},  // the maximum and below the minimum asked again
        {{""}, 2.0f, 4, 6},           // an empty reply: the midpoint
        {{"\x1b"}, std::nullopt, 0, 0},
    };
    const analyses::GroupSplitSettings settings{.two_value_minimum = 4, .group_minimum = 0, .refusal = refuse_first};
    for (const Case& k : cases) {
        program_refusals = 0;
        SetUp();
        std::vector<float> c = column({{1.0f, 4}, {3.0f, 6}});
        type(k.typed);
        const std::optional<analyses::GroupSplit> got = split(settings, c);
        SCOPED_TRACE(k.typed.front());
        ASSERT_EQ(got.has_value(), k.boundary.has_value());
        EXPECT_EQ(kova::inkey(0), "");  // every reply taken, none left over
        if (!got) continue;
        EXPECT_EQ(got->boundary, *k.boundary);
        EXPECT_EQ(got->size1, k.size1);
        EXPECT_EQ(got->size2, k.size2);
    }
}

TEST_F(GroupSplitScreen, AGroupBelowTheMinimumIsRefusedWithItsMessage)
{
    // Values 1 (3 samples) and 5 (7 samples): the two-valued variable passes
    // its own minimum of 3, but a group of 3 is below the minimum of 4.
    std::vector<float> c = column({{1.0f, 3}, {5.0f, 7}});
    const analyses::GroupSplitSettings settings{.two_value_minimum = 3, .group_minimum = 4};
    type({"\x1b"});
    EXPECT_FALSE(split(settings, c).has_value());
    EXPECT_NE(screen().find("            いずれか一方のサンプル数が少なすぎます!!"), std::string::npos) << screen();
    EXPECT_NE(screen().find("２群の境界値(上限値)は"), std::string::npos);

    // A program that gives up after two refusals: the restart question
    // after the second, whatever follows.
    SetUp();
    const analyses::GroupSplitSettings twice{.two_value_minimum = 3, .group_minimum = 4, .refusals_to_restart = 2};
    type({"2", "9"});
    EXPECT_FALSE(split(twice, c).has_value());
    EXPECT_EQ(kova::inkey(0), "9");
}

TEST_F(GroupSplitScreen, ATwoValuedVariableBelowItsMinimumGoesToTheRestartQuestion)
{
    std::vector<float> few = column({{0.0f, 2}, {1.0f, 8}});
    EXPECT_FALSE(split(analyses::GroupSplitSettings{.two_value_minimum = 3}, few).has_value());
    // With enough at each value the midpoint is taken without a key.
    std::vector<float> enough = column({{0.0f, 3}, {-999.0f, 1}, {1.0f, 8}});
    const std::optional<analyses::GroupSplit> got =
        split(analyses::GroupSplitSettings{.two_value_minimum = 3, .group_minimum = 3}, enough);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->boundary, 0.5f);
    EXPECT_EQ(got->size1, 3);
    EXPECT_EQ(got->size2, 8);
}

}  // namespace
