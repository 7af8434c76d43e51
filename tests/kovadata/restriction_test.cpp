// Data editor tests: restricting the samples by a range of the current
// variable (kept or dropped) and to a run of sample numbers.
#include "kovadata_fixture.h"

#include <string>
#include <vector>

using kovadata_test::Editor;

class Restriction : public Editor {
protected:
    int open(const std::string& base, const std::string& script)
    {
        return open_file(base, script + "key r\nclose\nanswer OK\n");
    }
    // The values of variable 2 in the working copy of a 2-variable data set.
    std::vector<std::string> second() const
    {
        std::vector<std::string> v = lines("kvtempo.txt");
        return std::vector<std::string>(v.begin() + static_cast<long>(v.size() / 2), v.end());
    }
};

TEST_F(Restriction, ByRangeOfTheCurrentVariable)
{
    // Variable 1: 1, 2, -99, 3, 4, -999, 5; variable 2: 201 to 207.
    const float v1[] = {1, 2, -99, 3, 4, -999, 5};
    struct Case {
        std::string script;
        std::vector<std::string> expected;  // variable 2 afterwards
    };
    const std::vector<std::string> all = {"201", "202", "203", "204", "205", "206", "207"};
    const Case cases[] = {
        // Use 2 to 4: the samples holding -99 or -999 go too.
        {"key 1\nline 2\nline 4\n", {"202", "204", "205"}},
        {"click BUTTON2\nline 2\nline 4\n", {"202", "204", "205"}},
        // Empty answers: the whole range, nothing changes; bounds past the
        // range are cut to it.
        {"key 1\nline \nline \n", all},
        {"key 1\nline -5\nline 3\n", {"201", "202", "204"}},
        // An upper bound below the lower one asks again.
        {"key 1\nline 4\nline 2\nline 4\nline 5\n", {"205", "207"}},
        // A range between the values keeps no sample: nothing changes.
        {"key 1\nline 2.2\nline 2.8\n", all},
        // Exclude 2 to 4: the missing values stay.
        {"key 2\nline 2\nline 4\n", {"201", "203", "206", "207"}},
        {"click BUTTON1\nline 1\nline 5\n", {"203", "206"}},
        // Exclusion past the range, empty answers: nothing changes.
        {"key 2\nline 0\nline 4\n", all},
        {"key 2\nline \n", all},
        {"key 2\nline 1\nline \n", all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        put_data_set("d", 2, 7, [&](int r, int col) { return col == 1 ? v1[r - 1] : 200.0f + r; });
        ASSERT_EQ(open("d", "key x\n" + c.script), 0) << stderr_text();
        EXPECT_EQ(second(), c.expected);
        EXPECT_EQ(lines("kvtempo.doc").back(), " " + std::to_string(c.expected.size()) + " ");
    }
    EXPECT_TRUE(has("(使用可能範囲 1  ～ 5 )")) << trace;

    // Exclusion of all but 2 samples works, of all but 1 does nothing.
    for (auto [upper, kept] : {std::pair{"3", 2u}, std::pair{"4", 5u}}) {
        SCOPED_TRACE(upper);
        put_data_set("d", 2, 5);
        ASSERT_EQ(open("d", "menu MENU501\nkey 2\nline 101\nline 10" + std::string(upper) + "\n"), 0) << stderr_text();
        EXPECT_EQ(second().size(), kept);
    }

    // No usable value: nothing changes.
    put_data_set("d", 2, 5, [](int r, int c) { return c == 1 ? -999.0f : r; });
    ASSERT_EQ(open("d", "key X\nkey 1\n"), 0) << stderr_text();
    EXPECT_EQ(second().size(), 5u);
}

TEST_F(Restriction, SampleRange)
{
    struct Case {
        int samples;
        std::string script;
        int first, last;  // the samples kept (0: unchanged)
    };
    const Case cases[] = {
        {14, "key Y\n", 0, 0},
        {15, "key y\nline 12\nline 15\n", 12, 15},
        {15, "menu MENU502\nline 1\nline 4\n", 1, 4},
        {15, "key Y\nline 2.5\nline 6\n", 2, 6},
        {15, "key Y\nline 13\n", 0, 0},
        {15, "key Y\nline 0\n", 0, 0},
        {15, "key Y\nline 12\nline 14\n", 0, 0},
        {15, "key Y\nline 3\nline 16\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        put_data_set("d", 2, c.samples);
        ASSERT_EQ(open("d", c.script), 0) << stderr_text();
        std::vector<std::string> expected;
        const int first = c.first == 0 ? 1 : c.first, last = c.first == 0 ? c.samples : c.last;
        for (int r = first; r <= last; ++r) expected.push_back(std::to_string(200 + r));
        EXPECT_EQ(second(), expected);
    }
    EXPECT_TRUE(has("(指定可能範囲 1  ～ 12 )")) << trace;
}
