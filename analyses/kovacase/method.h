// The statistics of the case-control study as plain functions over counts
// and columns: the M x 2 and 2 x 2 tables with their chi-squares, odds
// ratio and relative risks; the paired table's McNemar test with its exact
// binomial P and the matched odds ratio's exact interval; the
// Mantel-Haenszel pooling of stratum tables; the synergy index of two
// factors; the interval and reference range of the arithmetic and the
// geometric mean. No forms and no files here: the methods' screens and
// report.cpp write the lines.
//
// Sources: the Mantel-Haenszel chi-square and common odds ratio, Mantel, N.
// and Haenszel, W. (1959) J. Natl Cancer Inst. 22, 719-748, the odds
// ratio's variance of Robins, Breslow and Greenland (1986) Biometrics 42,
// 311-323; the matched odds ratio's exact interval from the binomial limits
// of the discordant pairs (Breslow, N. E. and Day, N. E. (1980) Statistical
// Methods in Cancer Research I, chapter 5); the synergy index and its
// interval, Rothman, K. J. (1976) Am. J. Epidemiol. 103, 506-511, with the
// variance of Hosmer, D. W. and Lemeshow, S. (1992) Epidemiology 3, 452-456.
#pragma once

#include "two_by_two.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kovacase {

struct ColumnRange {
    float minimum = 0, maximum = 0;
};
// The smallest and largest value of a column ([0] unused), the missing
// codes -99 and -999 skipped.
ColumnRange column_range(std::vector<float> column);

struct OddsRatio {
    float odds = 0, lower = 0, upper = 0;
    bool zero_cell = false;  // 0.5 was added to every cell
};
// The odds ratio ad/bc of a 2 x 2 table with its 95% limits.
OddsRatio odds_ratio_interval(float a, float b, float c, float d);

// The M x 2 table of categories (rows low..top, column 1 the controls,
// column 2 the cases): its margins and its chi-square.
using CategoryTable = int16_t[9][3];
struct CategoryMargins {
    float row_total[9] = {}, column_total[3] = {}, n = 0;
    bool empty_row = false;
};
CategoryMargins category_margins(const CategoryTable& t, int low, int top);
double category_chi_square(const CategoryTable& t, int low, int top, const CategoryMargins& m);

// The 2 x 2 table a b / c d: the Yates chi-square (`product` the margins'
// product, 0 when a margin is empty), and without the correction.
double yates_chi_square(float a, float b, float c, float d, double& product);
double plain_chi_square(float a, float b, float c, float d);

// The risk of the second column's group among the row (+) against the row
// (-), with its 95% limits.
using analyses::RelativeRisk;
using analyses::relative_risk;

// The McNemar test of the discordant pairs b and c, with continuity
// correction; the exact binomial P where the program shows it.
struct McNemar {
    bool computable = false;  // b + c > 0
    double chi = 0;
    bool exact_shown = false;
    double exact = 0;
};
McNemar mcnemar_test(int b, int c);

// The matched odds ratio c / b with its 95% interval from the exact
// binomial limits of c among the b + c discordant pairs.
struct MatchedOddsRatio {
    enum class Kind { None, Finite, Zero, Infinite } kind = Kind::None;
    double odds = 0;   // Finite: c / b (in single precision)
    double lower = 0;  // Finite, Infinite
    double upper = 0;  // Finite, Zero
};
MatchedOddsRatio matched_odds_ratio(int b, int c);

// One stratum's 2 x 2 table: X1 controls (-), X2 cases (-), X3 controls
// (+), X4 cases (+); [0] unused.
using StratumCells = std::array<float, 5>;

// The pooled estimates over the strata whose table holds at least two
// samples; without any variance the chi-square, without a stratum holding
// both an unexposed control and an exposed case (or both an unexposed case
// and an exposed control) the odds ratio cannot be computed.
struct Pooled {
    bool chi_known = false, odds_known = false;
    float chi = 0, odds = 0, lower = 0, upper = 0;
};
Pooled pool_strata(const std::vector<StratumCells>& strata);

// The crude table (the strata summed, cells a b / c d in [1..4]): its Yates
// chi-square and odds ratio; nothing when all four cells are equal.
struct CrudeEstimates {
    bool shown = false;
    double chi = 0;
    bool zero_odds = false;  // a d = 0: the odds ratio is 0, no interval
    OddsRatio odds;
};
CrudeEstimates crude_estimates(const StratumCells& t);

// The synergy index of factors A and B from the cases' (x) and the
// controls' (y) counts of the cells (-)(-), (+)(-), (-)(+), (+)(+) ([0]
// unused); 0.5 is added to every cell when one is empty.
struct SynergyIndex {
    bool approximate = false;
    double or10 = 0, or01 = 0, or11 = 0;  // against the cell without either factor
    bool computable = false;              // or10 + or01 != 2
    double index = 0;
    bool interval = false;  // or11 > 1 and the index > 0
    double lower90 = 0, upper90 = 0, lower95 = 0, upper95 = 0;
};
SynergyIndex synergy_index(const float (&x)[5], const float (&y)[5]);

// Bounds of one level: the interval of the mean and the range of the data.
struct Bounds {
    double mean_lower = 0, mean_upper = 0, range_lower = 0, range_upper = 0;
};
struct Description {
    double centre = 0, spread = 0;  // the mean and the SD (geometric: G and GS)
    Bounds level[3];                // 90, 95, 99 %
};

// The two-sided Student quantiles of 90, 95 and 99% for n - 1 degrees of
// freedom, as square roots of F(1, n - 1).
void t_quantiles(float n, double t[3]);
// The arithmetic mean's description from the mean, the SD and the count.
Description arithmetic_description(double mean, double sd, float n, const double t[3]);
// The geometric description of a column ([0] unused) whose known values
// are all of one sign (negative: of the absolute values, turned back and
// ordered); false when a power of 10 leaves the range of a double.
bool geometric_description(int16_t n16, const float* column, bool negative, const double t[3], Description& g);
// Whether the logarithms of the column's values are clearly closer to
// normal than the values themselves.
bool logarithms_more_normal(int16_t n, const float* column);

}  // namespace kovacase
