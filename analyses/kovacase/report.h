// The result text lines of the case-control study's methods, from the
// method's result structs, and the small routines that several methods
// share for their screen and result text lines.
#pragma once

#include "method.h"

#include <string>
#include <vector>

namespace kovacase {

// A p-value in percent as "P<0.0001", "P=1.0000" or "P=0." and four digits,
// without a leading blank.
std::string format_p_value(float percent);
// Three blanks and the p-value text of a chi-square value.
std::string chi_square_p_text(float chi_square, float df);
// Ten blanks and 50 "-".
std::string separator_line();

// The 2 x 2 table (item 2): a relative risk with its interval.
std::string relative_risk_line(const RelativeRisk& r);

// The paired study (item 3): the McNemar lines and the matched odds ratio.
std::vector<std::string> mcnemar_lines(const McNemar& m);
std::vector<std::string> matched_odds_ratio_lines(const MatchedOddsRatio& m);

// The Mantel-Haenszel analysis (item 5): the pooled chi-square's P text, the
// pooled lines and the crude table's lines.
std::string pooled_p_text(const Pooled& p);
extern const char* const kCannotCompute;
std::vector<std::string> pooled_lines(const Pooled& p);
std::vector<std::string> crude_lines(const CrudeEstimates& e);

// The synergy index (item 4): the table of counts, the odds ratios with the
// index and its intervals, and a bound as the screen and the text show it.
std::vector<std::string> synergy_count_lines(const float (&x)[5], const float (&y)[5]);
std::vector<std::string> synergy_index_lines(const SynergyIndex& s);
std::string synergy_upper_bound_text(double v, const char* end);

// The mean (item 7): the line of the mean and its SD, and the six interval
// lines with an empty line after each three (a value in exponent form with
// at least three significant digits: "1.00E+38", where a value too wide for
// its field drops the mantissa's trailing zeros: "1E+38"); a smallest or
// largest value as analyses::value_print_text writes it (1000146.75, not
// 1.00015E+06; "1.00E+38").
std::string centre_line(const char* name, const Description& d);
std::vector<std::string> interval_lines(const Description& d);
std::string value_text(float v);

}  // namespace kovacase
