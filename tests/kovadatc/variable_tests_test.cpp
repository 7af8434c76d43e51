// Scripted runs of the tests of the current variable in the data transform
// program: the normality comparison in the statistics window (keys U and
// MENU083) and the outlier test (key O and MENU084).
#include "kovadatc_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using kovadatc_test::kDataControl;
using kovadatc_test::Transform;

class VariableTests : public Transform {
protected:
    // Puts one variable x with the values given (empty fields missing) on
    // the sheet and runs the script, then "N".
    int open(const std::string& values, const std::string& script)
    {
        std::string csv = "x,y\r\n";
        for (size_t p = 0, end; p <= values.size(); p = end + 1) {
            end = values.find(' ', p);
            if (end == std::string::npos) end = values.size();
            csv += values.substr(p, end - p) + ",1\r\n";
        }
        put("d.csv", csv);
        put("kova.kvb", " 4 \r\n");
        put("kova.prn", kDataControl);
        return run("file " + path("d.csv") + "\nkey y\n" + script + "key N\n");
    }
    // The transcript's lines holding `part`, each past the row number.
    std::vector<std::string> lines_with(const std::string& part) const
    {
        std::vector<std::string> found;
        std::istringstream in(trace);
        for (std::string line; std::getline(in, line);)
            if (line.find(part) != std::string::npos) found.push_back(line.substr(line.find('|') + 1));
        return found;
    }
    bool follows(const std::string& part, const std::string& later) const
    {
        const size_t p = trace.find(part);
        return p != std::string::npos && trace.find(later, p) != std::string::npos;
    }
};

TEST_F(VariableTests, NormalityComparison)
{
    // x = 1, 2, 4, 8, 16, 32; q(v) = 1 - cor(sort(v), qnorm((1:6) / 7))^2:
    // q(x) = 0.170375, q(log(x)) = 0.003213123 (best and below 0.05), shown
    // with three significant digits.
    ASSERT_EQ(open("1 2 4 8 16 32", "key U\n"), 0) << stderr_text();
    EXPECT_TRUE(has("form FORM2 \"KOVA V9.6 - BASIC STATISTICS\"")) << trace;
    EXPECT_TRUE(has("draw FORM2 text c2: 0,0 \"ズレ尺度による正規性検討\""));
    EXPECT_TRUE(has("01|      変数番号   1\n"));
    EXPECT_TRUE(has("02| 無 変 換     0.1704\n"));
    EXPECT_TRUE(has("03| 対数変換    0.00321 ◎\n")) << trace;
    EXPECT_TRUE(has("04| 値が小さい程正規性ｱｯﾌﾟ\n"));
    EXPECT_TRUE(has("05| 変数名: x\n"));

    // A negative value: the first row alone between empty lines, best:
    // q(c(-1, 2, 4, 8, 16, 32)) = 0.134194.
    ASSERT_EQ(open("-1 2 4 8 16 32", "menu MENU083\n"), 0) << stderr_text();
    EXPECT_TRUE(has("03| 無 変 換     0.1342 △\n")) << trace;
    EXPECT_TRUE(has("05| 値が小さい程正規性ｱｯﾌﾟ\n"));

    // Smallest value 0: no logarithm (1.0000, no mark), and the square roots
    // are best, q(sqrt(c(0, 2, 4, 8, 16, 32))) = 0.012711 below
    // q(c(0, 2, 4, 8, 16, 32)) = 0.151319: no mark on either row shown.
    ASSERT_EQ(open("0 2 4 8 16 32", "key u\n"), 0) << stderr_text();
    EXPECT_TRUE(has("02| 無 変 換     0.1513\n")) << trace;
    EXPECT_TRUE(has("03| 対数変換     1.0000\n"));

    // One valid value: nothing; the menu back.
    ASSERT_EQ(open("5  ", "key U\n"), 0) << stderr_text();
    EXPECT_FALSE(has("FORM2")) << trace;
    EXPECT_TRUE(follows("< key U", "menu-item MENU08 enabled"));
}

// The statistics after the normality comparison are of the variable under
// the cursor, not of the one after what the window showed last.
TEST_F(VariableTests, StatisticsAfterTheComparisonShowTheCurrentVariable)
{
    put("d.csv", "x,y\r\n1,3\r\n2,1\r\n4,4\r\n8,1\r\n16,5\r\n32,9\r\n");
    put("kova.kvb", " 4 \r\n");
    put("kova.prn", kDataControl);
    ASSERT_EQ(run("file " + path("d.csv") + "\nkey y\nkey RIGHT\nkey U\nkey B\nkey N\n"), 0) << stderr_text();
    EXPECT_TRUE(follows("< key U", "01|      変数番号   2\n")) << trace;
    EXPECT_TRUE(follows("< key B", "00|      変数番号   2\n")) << trace;
    EXPECT_FALSE(follows("< key B", "00|      変数番号   1\n")) << trace;
}

// The normality comparison of x of kScaleColumns at every scale: 1 - r^2 of
// the sorted values and their normal scores is the same at every shift and
// unit; those of the square roots and logarithms change with the offset. R:
//   q <- function(v) 1 - cor(sort(v), qnorm((1:30) / 31))^2; c(q(z), q(sqrt(z)), q(log(z)))
// plain and small units 0.0495597 0.0419934 0.0446557 (the roots best),
// 1e5 0.0495615 0.0495308 0.0495001 and 1e6 0.0495575 0.0495544 0.0495513
// (the logarithms best); all below 0.05.
TEST_F(VariableTests, NormalityComparisonAtEveryScale)
{
    struct Case {
        kova_test::ScaledForm form;
        double q1, q3;
        const char* log_mark;
    } cases[] = {
        {kova_test::kPlain, 0.0495597, 0.0446557, "○"},     {kova_test::kOffset1e5, 0.0495615, 0.0495001, "◎"},
        {kova_test::kOffset1e6, 0.0495575, 0.0495513, "◎"}, {kova_test::kScaled1e6, 0.0495597, 0.0446557, "○"},
        {kova_test::kScaled1e7, 0.0495597, 0.0446557, "○"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        std::string values;
        for (double v : kova_test::form_values({kova_test::kScaleColumns[0]}, c.form)) {
            char text[32];
            std::snprintf(text, sizeof text, "%.9g ", v);
            values += text;
        }
        values.pop_back();
        ASSERT_EQ(open(values, "key U\n"), 0) << stderr_text();
        const std::vector<std::string> plain = lines_with("| 無 変 換"), logs = lines_with("| 対数変換");
        ASSERT_EQ(plain.size(), 1u) << trace;
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_TRUE(analyses_test::printed_near(plain[0], {c.q1}));
        EXPECT_TRUE(analyses_test::printed_near(logs[0], {c.q3}));
        EXPECT_NE(plain[0].find("○"), std::string::npos) << plain[0];
        EXPECT_NE(logs[0].find(c.log_mark), std::string::npos) << logs[0];
    }
}

TEST_F(VariableTests, Outliers)
{
    // Nine 0s and one 10: G = 9 / sd(c(rep(0, 9), 10)) = 2.846 above the
    // critical 2.29 = 9 / sqrt(10) * sqrt(t^2 / (8 + t^2)), t = qt(1 - 0.05 / 20, 8).
    ASSERT_EQ(open("0 0 0 0 0 0 0 0 0 10", "key O\nanswer YES\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 Grubbs-Smirnov棄却検定   1/10\" "
                    "\"有意水準２α=0.05で有意な外れ値が 10％存在します。それらを表示しますか ?\" YES/NO question -> YES"))
        << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 Grubbs-Smirnov棄却検定  1/1\" \"外れ値は      10\" OK/CANCEL information -> OK"));

    // Two outliers among 20 valid values of 25 samples: the caption counts
    // the samples, the share the valid values. 10 / sd(c(10, rep(0, 18), -10))
    // = 3.082 above the critical 2.708 for 20; listed smallest first, Cancel
    // ends the list.
    ASSERT_EQ(open("10 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -10     ", "menu MENU084\nanswer YES\nanswer CANCEL\n"), 0)
        << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 Grubbs-Smirnov棄却検定   2/25\" \"有意水準２α=0.05で有意な外れ値が 10％存在します。"))
        << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 Grubbs-Smirnov棄却検定  1/2\" \"外れ値は     -10\" OK/CANCEL information -> CANCEL"));
    EXPECT_FALSE(has("2/2\""));

    // 1 to 10: none, in this program's words.
    ASSERT_EQ(open("1 2 3 4 5 6 7 8 9 10", "key O\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 Grubbs-Smirnov棄却検定   0/10\" \"有意水準２α=0.05では有意な外れ値がありません\" "
                    "OK information"))
        << trace;
}
