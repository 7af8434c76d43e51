// Data editor tests at every scale: the statistics window, the table of all
// variables, the outlier test and the mean put in for missing values, on data far from 0 and in small units, against R on
// the same single-rounded data (f32 as in scaled_data.h).
#include "kovadata_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"
#include "scaled_statistics.h"
#include "number_text.h"
#include "value_lines.h"

#include <sstream>
#include <string>
#include <vector>

using analyses_test::numbers_in;
using analyses_test::printed_near;
using kova_test::ScaledForm;
using kovadata_test::Editor;

namespace {

// The transcript's lines holding `part`, in order, each from its text on
// (past the program's tag and the row number of a window or box).
std::vector<std::string> lines_with(const std::string& trace, const std::string& part)
{
    std::vector<std::string> found;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) found.push_back(line.substr(line.find('|') + 1));
    return found;
}

// The line of the table of all variables that ends in `name`.
std::string table_row(const std::string& trace, const std::string& name)
{
    for (const std::string& line : lines_with(trace, "[kovadata]   |    "))
        if (line.size() > name.size() && line.compare(line.size() - name.size(), name.size(), name) == 0) return line;
    return "";
}

// Whether the n-th number of a line (from 0) reads back as the single v, so
// that no digit it holds was rounded away.
bool holds_single(const std::string& line, size_t n, double v)
{
    const std::vector<double> got = numbers_in(line);
    return got.size() > n && static_cast<float>(got[n]) == static_cast<float>(v);
}

}  // namespace

class EditorScale : public Editor {
protected:
    // A data set of `columns` in `form` (each value written whole), its
    // variables named x, y, ..., opened with the script run on the sheet.
    int open(const std::vector<std::vector<double>>& columns, const ScaledForm& form, const std::string& script)
    {
        std::string header = " " + std::to_string(columns.size()) + " \r\n";
        for (size_t c = 0; c < columns.size(); ++c) header += std::string(1, static_cast<char>('x' + c)) + "\r\n";
        header += " " + std::to_string(columns[0].size()) + " \r\n";
        put("d.doc", header);
        put("d.txt", kova_test::scaled_values(columns, form));
        return open_file("d", script + "close\nanswer OK\n");
    }
};

// x and y of kScaleColumns (y with a missing value) in the statistics window
// (B, then B again for y) and the table of all variables (Z), against R's
// kScaleColumnStatistics.
TEST_F(EditorScale, WindowAndTableOfBothVariables)
{
    const std::vector<std::vector<double>> data{kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]};
    for (const kova_test::ScaledStatistics& c : kova_test::kScaleColumnStatistics) {
        SCOPED_TRACE(c.form.name);
        ASSERT_EQ(open(data, c.form, "key b\nkey b\nkey z\nkey ENTER\n"), 0) << stderr_text();
        const bool fixed = c.form.scale == 1;
        const std::vector<std::string> means = lines_with(trace, "| 平 均 値"), sds = lines_with(trace, "| 標準偏差"),
                                       mins = lines_with(trace, "| 最 小 値"), maxs = lines_with(trace, "| 最 大 値");
        ASSERT_EQ(means.size(), 2u) << trace;
        ASSERT_EQ(sds.size(), 2u);
        ASSERT_EQ(mins.size(), 2u);
        ASSERT_EQ(maxs.size(), 2u);
        const std::vector<std::string> rows{table_row(trace, "  x"), table_row(trace, "  y")};
        for (int v = 0; v < 2; ++v) {
            const kova_test::BasicStatistics& s = v == 0 ? c.x : c.y;
            EXPECT_TRUE(printed_near(means[v], {s.mean}));
            EXPECT_TRUE(printed_near(sds[v], {s.sd}));
            EXPECT_TRUE(printed_near(mins[v], {s.min}));
            EXPECT_TRUE(printed_near(maxs[v], {s.max}));
            // V-No., mean, S.D., min, max, median, MV
            EXPECT_TRUE(printed_near(rows[v], {v + 1.0, s.mean, s.sd, s.min, s.max, s.median, v == 0 ? 0.0 : 1.0}));
            if (!fixed) continue;
            // Far from 0 the smallest and largest value and the median keep
            // every digit of their single (1000146.75, not 1000147).
            EXPECT_TRUE(holds_single(mins[v], 0, s.min)) << mins[v];
            EXPECT_TRUE(holds_single(maxs[v], 0, s.max)) << maxs[v];
            for (size_t k : {3u, 4u}) EXPECT_TRUE(holds_single(rows[v], k, k == 3 ? s.min : s.max)) << rows[v];
            EXPECT_TRUE(holds_single(rows[v], 5, s.median)) << rows[v];
        }
    }
}

// A mean that would fill its twelve places stands apart from the
// variable's number: mean(c(-1234567.125, -1234567.375)) = -1234567.25.
TEST_F(EditorScale, TableMeanFillingItsPlaces)
{
    ASSERT_EQ(open({{-1234567.125, -1234567.375}, {1, 2}}, kova_test::kPlain, "key z\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("|    1 -1234567.25       0.177 ")) << trace;  // sd(c(-1234567.125, -1234567.375)) = 0.1767767
}

// Eight values with one far above the rest, and a missing value: the
// outlier shown with every digit of its single, in every form. R:
//   z <- f32(c(101.2345, 102.3456, 101.8765, 102.0001, 101.5432, 102.2222,
//              101.9999, 130.5678) * scale + offset)
//   max(abs(z - mean(z)) / sd(z))  2.4733 (2.4734 at 1e5), above the critical 2.127 for 8
TEST_F(EditorScale, OutlierShownWhole)
{
    const std::vector<double> values{101.2345, 102.3456, 101.8765, 102.0001, 101.5432,
                                     102.2222, 101.9999, 130.5678, kova_test::kMissingCode};
    for (const ScaledForm& form : kova_test::kScaledForms) {
        SCOPED_TRACE(form.name);
        ASSERT_EQ(open({values}, form, "key o\nanswer YES\nanswer OK\n"), 0) << stderr_text();
        EXPECT_TRUE(has("\"有意水準２α=0.05で有意な外れ値が 12.5％存在します。それらを表示しますか ?\"")) << trace;
        const std::vector<std::string> shown = lines_with(trace, "\"外れ値は");
        ASSERT_EQ(shown.size(), 1u) << trace;
        // Past the dialog's caption "... 1/1".
        const std::string text = shown[0].substr(shown[0].find("外れ値は"));
        EXPECT_TRUE(holds_single(text, 0, kova_test::scaled_single(130.5678, form))) << text;
    }
}

// The mean put in for the missing value of y: three decimals, or three
// significant digits in small units, offered with every digit of its single
// and written so. R: m <- mean(f32(y * scale + offset), na.rm = TRUE);
// s <- if (abs(m) < 0.1) 10^(2 - floor(log10(abs(m)))) else 1000; f32(floor(m * s + 0.5) / s)
TEST_F(EditorScale, MeanForTheMissingValue)
{
    struct Case {
        ScaledForm form;
        const char* offered;  // the number text of the question
        double mean;          // the single put in
    } cases[] = {
        {kova_test::kPlain, " 321.826", 321.8259888},
        {kova_test::kOffset1e5, " 100321.83", 100321.8281},
        {kova_test::kOffset1e6, " 1000321.8", 1000321.812},
        {kova_test::kScaled1e6, " .000322", 0.0003220000071},
        {kova_test::kScaled1e7, " 3.22E-05", 3.220000144e-05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        ASSERT_EQ(open({kova_test::kScaleColumns[1]}, c.form, "key w\nanswer YES\nkey r\n"), 0) << stderr_text();
        EXPECT_TRUE(has(std::string("\"欠損値に、集団平均値") + c.offered + "を挿入しますか ?\"")) << trace;
        const std::vector<double> saved = kova_test::numbers_of(lines("kvtempo.txt"));
        ASSERT_EQ(saved.size(), 30u);
        EXPECT_EQ(static_cast<float>(saved[10]), static_cast<float>(c.mean));
    }
}

// The recoding of a variable with few values: a row left as it is keeps
// its value whole (1000102.3 stays, never 1.00010E+06 read back as 1000100),
// the row typed takes its number, and the value search names the value
// whole. The values are f32(c(101.2345, 102.3456, 101.2345) * scale + offset).
TEST_F(EditorScale, RecodingAndSearchKeepEveryDigit)
{
    for (const ScaledForm& form : kova_test::kScaledForms) {
        SCOPED_TRACE(form.name);
        const float kept = kova_test::scaled_single(102.3456, form);
        const std::string typed = kova::value_digits(kept);
        ASSERT_EQ(open({{101.2345, 102.3456, 101.2345, kova_test::kMissingCode}}, form,
                       "key k\ninput " + typed + "\nanswer OK\nmenu MENU07\ntype 7\nkey ESC\nkey r\n"),
                  0)
            << stderr_text();
        EXPECT_TRUE(has("サンプル番号 2に<" + typed + ">が見つかりました")) << trace;
        EXPECT_TRUE(holds_single(typed, 0, kept)) << typed;
        // The original values on the recoding screen, each whole where its
        // nine places hold it (in small units an exponent form of three
        // digits is all they hold).
        const std::vector<std::string> rows = lines_with(trace, "元の数値");
        ASSERT_GE(rows.size(), 2u) << trace;
        if (form.scale == 1) {
            EXPECT_TRUE(holds_single(rows[1], 0, kept)) << rows[1];
        }
        EXPECT_TRUE(printed_near(rows[1], {kept})) << rows[1];
        const std::vector<double> saved = kova_test::numbers_of(lines("kvtempo.txt"));
        ASSERT_EQ(saved.size(), 4u);
        EXPECT_EQ(saved[0], 7);
        EXPECT_EQ(static_cast<float>(saved[1]), kept);
        EXPECT_EQ(saved[2], 7);
        EXPECT_EQ(saved[3], -999);
    }
}

// Standardisation and ranks of y (its missing value kept) depend neither
// on a shift nor on a unit: on the values of exact_columns they are the
// same single in every exact form. R on the plain form, y8 <- round(y * 8) / 8:
//   f32(((y8 - mean(y8, na.rm = TRUE)) / sd(y8, na.rm = TRUE))[1:4])
//   rank(y8[!is.na(y8)])[1:6]  23 17 29 4 12.5 25 (y5 and y12 tie)
TEST_F(EditorScale, StandardisedAndRankedAlikeInEveryExactForm)
{
    const std::vector<double> y = kova_test::exact_columns({kova_test::kScaleColumns[1]})[0];
    struct Case {
        const char* script;
        std::vector<double> first;  // R's first values on the plain form
    } cases[] = {
        {"menu MENU177\n", {0.896613419, 0.232403532, 1.56842875, -1.35079908}},
        {"menu MENU1775\n", {23, 17, 29, 4, 12.5, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<double> plain;
        for (const ScaledForm& form : kova_test::kExactForms) {
            SCOPED_TRACE(form.name);
            ASSERT_EQ(open({y}, form, std::string(c.script) + "key r\n"), 0) << stderr_text();
            const std::vector<double> saved = kova_test::numbers_of(lines("kvtempo.txt"));
            ASSERT_EQ(saved.size(), 30u) << trace;
            EXPECT_EQ(saved[10], -999);
            if (plain.empty()) {
                plain = saved;
                for (size_t i = 0; i < c.first.size(); ++i)
                    EXPECT_EQ(static_cast<float>(saved[i]), static_cast<float>(c.first[i])) << i;
            }
            EXPECT_EQ(saved, plain);
        }
    }
}

// The quartile areas of 47 values 100 + 1.234567 r in every form: the
// range and the three limits on the screen with every digit of their
// single, the areas 12, 12, 12 and 11 values. R, z <- f32((100 + (1:47) * 1.234567) * scale + offset):
//   quantile(z, c(.25, .5, .75), type = 6); range(z)
TEST_F(EditorScale, QuartileAreasShowTheirLimitsWhole)
{
    struct Case {
        ScaledForm form;
        double limits[3], low, high;
    } cases[] = {
        {kova_test::kPlain, {114.814804, 129.629608, 144.444412}, 101.234566, 158.024643},
        {kova_test::kOffset1e5, {100114.812, 100129.633, 100144.445}, 100101.234, 100158.023},
        {kova_test::kOffset1e6, {1000114.81, 1000129.62, 1000144.44}, 1000101.25, 1000158},
        {kova_test::kScaled1e6, {0.000114814808, 0.00012962961, 0.000144444406}, 0.000101234567, 0.000158024646},
        {kova_test::kScaled1e7, {1.14814802e-05, 1.29629607e-05, 1.44444411e-05}, 1.01234564e-05, 1.5802465e-05},
    };
    std::vector<double> values;
    for (int r = 1; r <= 47; ++r) values.push_back(100 + r * 1.234567);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        ASSERT_EQ(open({values}, c.form, "menu MENU203\nkey y\nline 4\nkey y\n"), 0) << stderr_text();
        const std::vector<std::string> range = lines_with(trace, "当該変数番号");
        ASSERT_FALSE(range.empty()) << trace;
        EXPECT_TRUE(holds_single(range[0], 1, c.low)) << range[0];
        EXPECT_TRUE(holds_single(range[0], 2, c.high)) << range[0];
        for (int i = 0; i < 3; ++i) {
            const std::vector<std::string> shown = lines_with(trace, "第 " + std::to_string(i + 1) + " 域の上限値は");
            ASSERT_FALSE(shown.empty()) << trace;
            EXPECT_TRUE(holds_single(shown[0].substr(shown[0].find("は")), 0, c.limits[i])) << shown[0];
        }
        for (const char* count : {"第 1 域に含まれる数　        12", "第 3 域に含まれる数　        12",
                                  "第 4 域に含まれる数　        11"})
            EXPECT_TRUE(has(count)) << trace;
    }
}

// The replacement of one value among 20 distinct ones (100 + 1.234567 r)
// in every form: the value typed is echoed with every digit of its single
// and only its sample takes the new value.
TEST_F(EditorScale, ReplacementEchoesTheValueWhole)
{
    std::vector<double> values;
    for (int r = 1; r <= 20; ++r) values.push_back(100 + r * 1.234567);
    for (const ScaledForm& form : kova_test::kScaledForms) {
        SCOPED_TRACE(form.name);
        const float fifth = kova_test::scaled_single(values[4], form);
        ASSERT_EQ(open({values}, form, "key c\nline " + kova::value_digits(fifth) + "\nline 0\nkey r\n"), 0)
            << stderr_text();
        const std::vector<std::string> echo = lines_with(trace, "置換後の値＝");
        ASSERT_FALSE(echo.empty()) << trace;
        EXPECT_TRUE(holds_single(echo.back().substr(echo.back().find('(')), 0, fifth)) << echo.back();
        const std::vector<double> saved = kova_test::numbers_of(lines("kvtempo.txt"));
        ASSERT_EQ(saved.size(), 20u);
        EXPECT_EQ(saved[4], 0);
        EXPECT_EQ(static_cast<float>(saved[5]), kova_test::scaled_single(values[5], form));
    }
}

// The restriction to a range of x with both bounds left empty keeps every
// sample in every form (six digits of the smallest value, 146.775 for
// 146.7747, dropped its sample), and the usable range is shown whole, R:
// range(f32(x * scale + offset)) as in kScaleColumnStatistics.
TEST_F(EditorScale, RestrictionToTheWholeRangeKeepsEverySample)
{
    for (const kova_test::ScaledStatistics& c : kova_test::kScaleColumnStatistics) {
        SCOPED_TRACE(c.form.name);
        ASSERT_EQ(open({kova_test::kScaleColumns[0]}, c.form, "key x\nkey 1\nline \nline \nkey r\n"), 0) << stderr_text();
        EXPECT_EQ(kova_test::numbers_of(lines("kvtempo.txt")).size(), 30u) << trace;
        const std::vector<std::string> range = lines_with(trace, "(使用可能範囲");
        ASSERT_FALSE(range.empty()) << trace;
        const std::string shown = range[0].substr(range[0].find("(使用可能範囲"));
        EXPECT_TRUE(holds_single(shown, 0, c.x.min)) << shown;
        EXPECT_TRUE(holds_single(shown, 1, c.x.max)) << shown;
    }
}
