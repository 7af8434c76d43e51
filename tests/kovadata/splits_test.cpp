// Data editor tests: the split menu. The categorisation of the current
// variable into areas (typed limits or quartiles) and the four-way and
// three-way splits by two variables, each appending its grouping variable.
#include "kovadata_fixture.h"
#include "text.h"

#include <string>
#include <vector>

using kovadata_test::Editor;

namespace {

using Lines = std::vector<std::string>;

const float kMissing = -999;

// X, Y and a third variable of 8 samples: the corners of the plane split
// at 5 and 5, a point on both boundaries, and a missing X and Y.
const float kX[] = {1, 9, 1, 9, 5, 4, kMissing, 2};
const float kY[] = {1, 1, 9, 9, 5, 6, 3, -99};

}  // namespace

class Splits : public Editor {
protected:
    // Runs the script on the sheet of base, then keeps the working copy.
    int open(const std::string& base, const std::string& script)
    {
        return open_file(base, script + "key r\nclose\nanswer OK\n");
    }
    // The values of one variable in the working copy.
    Lines variable(int variable) const
    {
        const Lines doc = lines("kvtempo.doc"), v = lines("kvtempo.txt");
        const int samples = std::stoi(doc.back());
        if (v.size() < static_cast<size_t>(variable * samples)) return {};
        return Lines(v.begin() + (variable - 1) * samples, v.begin() + variable * samples);
    }
    // Screen row r showed the text at column 40.
    bool shown(int r, const std::string& text) const
    {
        return has((r < 10 ? "0" : "") + std::to_string(r) + "|" + std::string(40, ' ') + text + "\n");
    }
    // A name of the working copy.
    std::string name(int variable) const { return kova::from_sjis(lines("kvtempo.doc")[static_cast<size_t>(variable)]); }
    void put_plane() { put_data_set("d", 3, 8, [](int r, int c) { return c == 1 ? kX[r - 1] : c == 2 ? kY[r - 1] : r; }); }
};

TEST_F(Splits, QuartileAreas)
{
    struct Case {
        int valid, missing;
        float lower, median, upper;
    };
    // quantile(1:47, c(.25, .5, .75), type = 6) = 12, 24, 36; for 1:45 the
    // lower limit is the mean of places 33 and 34 from the top, 12.5, then
    // median(1:45) = 23, quantile(1:45, .75, type = 6) = 34.5. Missing
    // values take no part.
    const Case cases[] = {{47, 0, 12, 24, 36}, {45, 0, 12.5f, 23, 34.5f}, {45, 3, 12.5f, 23, 34.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valid + c.missing);
        const int n = c.valid + c.missing;
        auto value = [&](int r) { return r > c.valid ? kMissing : static_cast<float>(r); };
        put_data_set("d", 1, n, [&](int r, int) { return value(r); });
        ASSERT_EQ(open("d", "menu MENU203\nkey y\nline 4\nkey y\n"), 0) << stderr_text();
        EXPECT_TRUE(has("00|    当該変数番号：       1              ( 1  ～ " + std::to_string(c.valid) + " )\n")) << trace;
        EXPECT_TRUE(has("text c5: 40,389 \"≫ 四分位（Quartile）法で４分割しますか\""));
        EXPECT_EQ(name(2), "変数 1 のカテゴリー化変数");
        const Lines areas = variable(2);
        ASSERT_EQ(areas.size(), static_cast<size_t>(n));
        for (int r = 1; r <= n; ++r) {
            const float x = value(r);
            const int area = x == kMissing ? -999 : x <= c.lower ? 1 : x <= c.median ? 2 : x <= c.upper ? 3 : 4;
            EXPECT_EQ(areas[static_cast<size_t>(r - 1)], std::to_string(area)) << r;
        }
    }
    EXPECT_TRUE(shown(4, "第 1 域の上限値は    12.5"));
    EXPECT_TRUE(shown(5, "第 2 域の上限値は    23"));
    EXPECT_TRUE(shown(6, "第 3 域の上限値は    34.5"));

    // 1 to 47: the limits and the counts of the areas on the screen.
    put_data_set("d", 1, 47, [](int r, int) { return static_cast<float>(r); });
    ASSERT_EQ(open("d", "menu MENU203\nkey y\nline 4\nkey y\n"), 0) << stderr_text();
    EXPECT_TRUE(shown(4, "第 1 域の上限値は    12")) << trace;
    EXPECT_TRUE(shown(5, "第 2 域の上限値は    24"));
    EXPECT_TRUE(shown(6, "第 3 域の上限値は    36"));
    EXPECT_TRUE(shown(4, "第 1 域に含まれる数　        12"));
    EXPECT_TRUE(shown(5, "第 2 域に含まれる数　        12"));
    EXPECT_TRUE(shown(6, "第 3 域に含まれる数　        12"));
    EXPECT_TRUE(shown(7, "第 4 域に含まれる数　        11"));

    // 44 valid values: no question, the limits are typed.
    put_data_set("d", 1, 47, [](int r, int) { return r > 44 ? kMissing : static_cast<float>(r); });
    ASSERT_EQ(open("d", "menu MENU203\nkey y\nline 4\nline 10\nline 20\nline 30\n"), 0) << stderr_text();
    EXPECT_FALSE(has("四分位")) << trace;
    EXPECT_EQ(variable(2)[10], "2");
}

TEST_F(Splits, TypedLimits)
{
    // 1 to 10 and a missing value in 3 areas: 10 (the maximum) and 3 (below
    // 4) are asked again; 4 twice leaves the second area empty; 4 itself
    // lies in the first area.
    put_data_set("d", 2, 11, [](int r, int c) { return c == 2 && r == 11 ? kMissing : static_cast<float>(r); });
    ASSERT_EQ(open("d", "key RIGHT\nmenu MENU203\nkey Y\nline 3\nline 10\nline 4\nline 3\nline 4\n"), 0)
        << stderr_text();
    EXPECT_TRUE(has("02|          分割する境界値（各域の上限値）を入力して下さい\n")) << trace;
    EXPECT_TRUE(shown(4, "第 1 域に含まれる数　         4"));
    EXPECT_TRUE(shown(5, "第 2 域に含まれる数　         0"));
    EXPECT_TRUE(shown(6, "第 3 域に含まれる数　         6"));
    EXPECT_EQ(name(3), "変数 2 のカテゴリー化変数");
    EXPECT_EQ(variable(3), (Lines{"1", "1", "1", "1", "3", "3", "3", "3", "3", "3", "-999"}));

    // Data below -999999 take a first limit below it too.
    const float far[] = {-3e6f, -2.5e6f, -2e6f, -1.5e6f};
    put_data_set("far", 1, 4, [&](int r, int) { return far[r - 1]; });
    ASSERT_EQ(open("far", "menu MENU203\nkey Y\nline 2\nline -2500000\n"), 0) << stderr_text();
    EXPECT_EQ(variable(2), (Lines{"1", "1", "2", "2"})) << trace;

    // A count of 1, 10 or none, or "n" at the confirmation: nothing changes.
    for (const char* script : {"key y\nline 1\n", "key y\nline 10\n", "key y\nline \n", "key n\n", "click BUTTON1\n"}) {
        SCOPED_TRACE(script);
        ASSERT_EQ(open("d", "menu MENU203\n" + std::string(script)), 0) << stderr_text();
        EXPECT_EQ(lines("kvtempo.doc")[0], " 2 ");
        EXPECT_TRUE(has("ｻﾝﾌﾟﾙ")) << trace;
    }

    // No valid value: no limit could lie below the maximum, so the command
    // ends after the count instead of asking for ever.
    put_data_set("d", 1, 3, [](int, int) { return kMissing; });
    ASSERT_EQ(open("d", "menu MENU203\nkey y\nline 3\n"), 0) << stderr_text();
    EXPECT_TRUE(has("00|    当該変数番号：       1              ( 999999  ～-999999 )\n")) << trace;
    EXPECT_EQ(lines("kvtempo.doc")[0], " 1 ");
}

TEST_F(Splits, FourWays)
{
    // X: variable 1 with A = 5; an A of 12 is out of range and Retry goes
    // back to X. Y: variable 1 again is asked again, then variable 2 with B = 5.
    put_plane();
    ASSERT_EQ(open("d", "menu MENU201\nclick BUTTON2\nkey 1\nkey ENTER\nline 12\nanswer RETRY\nkey 1\nkey ENTER\nline 5\n"
                        "key 1\nkey ENTER\nkey 2\nkey ENTER\nline 5\n"),
              0)
        << stderr_text();
    EXPECT_TRUE(has("22|    ≫ 上記のようにデータを４分割しますか ?\n")) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"この変量の範囲外の数値です\" RETRY/CANCEL information -> RETRY"));
    EXPECT_TRUE(has("02|          Ａの値(下限値)は   12         ( 1  ～ 9 )\n"));
    EXPECT_TRUE(has("05|          Ｂの値(下限値)は              ( 1  ～ 9 )\n"));
    EXPECT_EQ(name(4), "変数( 1 2)による分割(1 2 3 4)");
    EXPECT_EQ(variable(4), (Lines{"1", "2", "3", "4", "4", "3", "-999", "-999"}));
    const std::string counts[] = {"１域の数      1", "２域の数      1", "３域の数      2", "４域の数      2"};
    for (int area = 1; area <= 4; ++area)
        EXPECT_TRUE(has("0" + std::to_string(area + 5) + "|" + std::string(60, ' ') + counts[area - 1] + "\n"));

    // "n": nothing changes; 999 variables: nothing is shown.
    ASSERT_EQ(open("d", "menu MENU201\nkey n\n"), 0) << stderr_text();
    EXPECT_EQ(lines("kvtempo.doc")[0], " 3 ");
    put_data_set("d", 999, 2);
    ASSERT_EQ(open("d", "menu MENU201\n"), 0) << stderr_text();
    EXPECT_FALSE(has("分割")) << trace;
    EXPECT_EQ(lines("kvtempo.doc")[0], " 999 ");
}

TEST_F(Splits, ThreeWays)
{
    // A = 3, then B = 3 (not above A) asked again, B = 6; C = 3, D = 9 (the
    // maximum) out of range, kept with Cancel.
    put_plane();
    ASSERT_EQ(open("d", "menu MENU202\nkey y\nkey 1\nkey ENTER\nline 3\nline 3\nline 6\nkey 2\nkey ENTER\nline 3\n"
                        "line 9\nanswer CANCEL\n"),
              0)
        << stderr_text();
    EXPECT_TRUE(has("22|    ≫ 上記のようにデータを３分割しますか ?\n")) << trace;
    EXPECT_EQ(count("msgbox"), 2u);  // the range and the closing question
    EXPECT_EQ(name(4), "状態(1=正常 2=境界 3=異常)");
    // x < 3 and y < 3: 1; x >= 6 or y >= 9: 3; else 2.
    EXPECT_EQ(variable(4), (Lines{"1", "3", "3", "3", "2", "2", "-999", "-999"}));
    EXPECT_TRUE(has(std::string(58, ' ') + "正常群の数      1\n"));
    EXPECT_TRUE(has(std::string(58, ' ') + "境界群の数      2\n"));
    EXPECT_TRUE(has(std::string(58, ' ') + "異常群の数      3\n"));
}
