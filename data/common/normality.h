// The normality commands of the sheet's current variable. The data editor
// hands the variable to the basic statistics program kovanorm, when it is
// installed; the data transform program compares the variable unchanged
// with its logarithm by how straight their normal probability plots are
// (kovatevi's nor1) and shows the result in the statistics window FORM2.
#pragma once

#include "data_set.h"

#include <cstdint>
#include <string>

namespace kova::data {

// The hand-over: with kovanorm installed and at least 5 samples, kovatemp.tmp
// gets the sample count, the values (missing codes as they are) and the
// name, and kovanorm runs to its end. Nothing is read back. A file that
// cannot be written or a program that cannot start is reported in a box
// captioned `label`.
// Without kovanorm, or with fewer than 5 samples, a box says so (and, for
// the missing program, what the data transform program offers instead).
void check_normality(const DataSet& d, int16_t current, const std::string& label);

// The box of the missing program, in the installation check's words.
inline constexpr const char* kNormalityNotInstalled =
    "kovanorm.exe (正規性の検討のプログラム): not be installed in the holder\n"
    "このプログラムはKOVAに含まれていません。データ変換プログラム(kovadatc)の「正規性の検討」で、"
    "変数とその対数の正規確率プロットの直線性を比較できます";

// The comparison in FORM2, captioned `label` + " - BASIC STATISTICS";
// nothing is shown for fewer than two valid values or no variation.
void compare_normality(const DataSet& d, int16_t current, const std::string& label);

// 1, 2 or 3 for the measure strictly below the other two, else 0.
int16_t best_normality_measure(float q1, float q2, float q3);
// The mark after measure q of mark number k: "◎" below 0.05 and best, "○"
// below 0.05, "△" best, else nothing.
std::string normality_mark(float q, int16_t k, int16_t best);

}  // namespace kova::data
