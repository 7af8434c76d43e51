// The slope comparison of kovasimp: the reference groups, the pieces of
// its scripts, and the result lines of the reference groups. Expected
// numbers from R with group 1 x = 1..5, y = 2 4 5 4 5 and group 2 x = 1..5,
// y = 1 3 6 8 10; d <- data.frame(x, y, g = factor(rep(1:2, each = 5))).
#pragma once

#include "kovasimp_fixture.h"

#include <string>
#include <vector>

namespace kovasimp_test {

const std::vector<double> kX = {1, 2, 3, 4, 5};
const std::vector<double> kY1 = {2, 4, 5, 4, 5};
const std::vector<double> kY2 = {1, 3, 6, 8, 10};

// The comparison with one or with two data files on the main screen.
const std::string kOneFile = "key 1\nkey ENTER\n";
const std::string kTwoFiles = "key 1\nkey 2\nkey ENTER\n";
// Of two files of x (1) and y (2): Y = 2 (Down from 1) and X = 1 for
// group 1, Y = 2 and X = 1 (proposed) for group 2.
const std::string kTwoFilesYX = "key DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nkey ENTER\n";
// Not printed, the lines kept, a key after the figure.
const std::string kShown = "key n\nkey n\nkey ENTER\n";

class Slopes : public Kovasimp {
protected:
    // A two-variable data set (x, y) at the data transform program's start.
    void hand_over_pairs(int start, const std::string& path, const std::vector<double>& x, const std::vector<double>& y)
    {
        std::vector<double> values = x;
        values.insert(values.end(), y.begin(), y.end());
        hand_over(start, {"x", "y"}, static_cast<int>(x.size()), path, values);
    }

    // The reference groups as two data files.
    void two_files()
    {
        hand_over_pairs(1, "/d/xy", kX, kY1);
        hand_over_pairs(2, "/d/group2", kX, kY2);
    }
};

// The group block of an analysis: the variables of each group.
inline std::vector<std::string> variable_lines(const char* y1, const char* x1, const char* y2, const char* x2)
{
    const std::string six(6, ' ');
    return {std::string("第１群の従属変数（Ｙ）:  ") + y1 + six, std::string("　　　　独立変数（Ｘ）:  ") + x1 + six, "",
            std::string("第２群の従属変数（Ｙ）:  ") + y2 + six, std::string("　　　　独立変数（Ｘ）:  ") + x2 + six, ""};
}

// The result lines of the reference groups after their group block.
// coef(lm(y ~ x)) per group: 2.2, 0.6 and -1.3, 2.3; cor(): 0.7746, 0.9972;
// cor.test() P 0.1240, 0.00018; mean() and sd() of each column; the sums
// sum((x - mean(x))^2) 10, 10; ...(x, y) 6, 23; ...(y) 6, 53.2;
// deviance(lm()) 2.4, 0.3; anova(lm(y ~ x + g, d), lm(y ~ x * g, d)):
// RSS 17.15 (df 7) and 2.70 (df 6), sum of squares 14.45, F 32.111,
// P 0.001299; coef(lm(y ~ x + g, d))["x"] 1.45; Fisher's z:
// (atanh(r1) - atanh(r2)) / sqrt(1/2 + 1/2) = -2.249, 2 * pnorm(-2.249) 0.0245.
inline std::vector<std::string> reference_result()
{
    const std::string rule3 = "   " + std::string(75, '-');
    const std::string rule1 = " " + std::string(77, '-');
    const std::string rule9 = std::string(9, ' ') + std::string(66, '-');
    return {" ２つの集団の回帰式、相関係数およびその有意性",
            "",
            "      第１群　  Ｙ ＝    2.200 ＋   0.60000 * Ｘ   ｒ=     0.775   P=0.1240",
            "      第２群　  Ｙ ＝   -1.300 ＋   2.30000 * Ｘ   ｒ=     0.997   P=0.0002",
            "",
            "",
            "◎ 両群の回帰係数(勾配)の差の検定",
            "",
            rule3,
            "                   第　　１　　群    　　第　　２　　群　　　  総　　和　　群",
            "              独立変数X 従属変数Y  独立変数X  従属変数Y  独立変数X  従属変数Y",
            rule3,
            "    平　　均      3.000     4.000      3.000      5.600      3.000      4.800",
            "    標準偏差      1.581     1.225      1.581      3.647      1.491      2.700",
            "    （最小）      1.000     2.000      1.000      1.000      1.000      1.000",
            "    （最大）      5.000     5.000      5.000     10.000      5.000     10.000",
            rule3,
            "",
            "                              回　帰　残　差",
            rule1,
            "           自由度   Ｘの総和    XYの総和    Ｙの総和   ｂ値(傾き) 平方和(残差)",
            rule1,
            "  第１の群     4      10.000       6.000       6.000    0.600000        2.400",
            "  第２の群     4      10.000      23.000      53.200    2.300000        0.300",
            "  両群の和     8      20.000      29.000      59.200                    2.700",
            rule1,
            "  Pooled       8      20.000      29.000      59.200    1.450000       17.150",
            rule1,
            "",
            "                            分　散　分　析　表",
            rule9,
            "                              平 方 和  自由度  平均平方    Ｆ 値",
            rule9,
            "          ｂ　　　　　　　     14.4500     1     14.4500   32.111  P=0.0013",
            "          群毎の残差の和　       2.700     6      0.4500",
            "          全体　　　　　　      17.150     7",
            rule9,
            "               両直線の母回帰係数（勾配）は有意に異っています",
            "",
            "◎ 両群の母相関係数の差の検定(正規分布近似)",
            "",
            "         統計量Ｔ=    -2.249          P=0.0245",
            ""};
}

inline std::vector<std::string> joined(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace kovasimp_test
