// kovacase's case and control groups: one file split by a variable, two
// columns of one file, two files, and the refusals.
#include "kovacase_fixture.h"

namespace {

using kovacase_test::Kovacase;

// Column `v` of n samples from the counts of its codes, in order.
std::vector<double> codes(const std::vector<std::pair<double, int>>& runs)
{
    std::vector<double> out;
    for (auto [code, n] : runs) out.insert(out.end(), n, code);
    return out;
}

template <class... C>
std::vector<double> columns(const C&... c)
{
    std::vector<double> out;
    (out.insert(out.end(), c.begin(), c.end()), ...);
    return out;
}

// 30 controls (10 unexposed, 20 exposed), then 30 cases (20 and 10): the
// exposure, a second variable, the group code.
std::vector<double> split_file()
{
    return columns(codes({{0, 10}, {1, 20}, {0, 20}, {1, 10}}), codes({{2, 60}}), codes({{0, 30}, {1, 30}}));
}

// Item 2, one file split by a variable holding 0 and 1 only (30 times each):
// no boundary question, the header with the split line, the pair lines.
TEST_F(Kovacase, SplitByTwoCodes)
{
    hand_over(1, {"exposure", "other", "group"}, 60, "/d/cc", split_file());
    ASSERT_EQ(run("key DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey y\nkey DOWN\nkey DOWN\nkey ENTER\nkey ENTER\n"
                  "key ENTER\nkey ENTER\nkey ENTER\n"),
              0)
        << trace;
    EXPECT_FALSE(has("で良いですか")) << trace;
    EXPECT_TRUE(has("境界値以下のデータは第１群(対照群)に割振られました  (   30 個)")) << trace;
    EXPECT_TRUE(has("境界値以上のデータは第２群(患者群)に割振られました  (   30 個)")) << trace;
    EXPECT_EQ(work("kovatemp.tmp"), frame_test::sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Case-Control Study", "File - /d/cc",
                                                   "", std::string(50, ' ') + "２群に分割した変数は 3 番です", "",
                                                   "     第１の変数番号（対照群) :    1  exposure",
                                                   "     第２の変数番号（患者群) :    1  exposure", ""}));
    // With a result text the end goes to the viewer.
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

}  // namespace
