// Print masks chosen by the magnitude of the number about to be printed, so
// that a column of results keeps its width while its values range from
// thousands to thousandths. Each routine walks its own list of thresholds in
// double precision: the first comparison that holds picks the mask beside
// it, the routine's last mask is taken when none holds, and a value equal to
// a threshold fails that comparison.
#include "kovatevi.h"
#include "routine_table.h"
#include "text_result.h"

#include <cmath>
#include <cstdint>

namespace kovatevi {

namespace {

// How a routine compares the tested value with its thresholds.
enum class Test { Above, Below };

// Copies the mask for v: masks[i] for the first limits[i] that v passes
// (strictly), the last mask when it passes none.
template <size_t W, size_t N>
void copy_mask(double v, Test test, const double (&limits)[N], const kova::FixedText<W> (&masks)[N + 1], int32_t len,
               char* dst)
{
    size_t i = 0;
    while (i < N && !(test == Test::Above ? v > limits[i] : v < limits[i])) ++i;
    kova::copy_text_result(masks[i].bytes, static_cast<int32_t>(W), len, dst);
}

// The thresholds of lud1, lud2 and izu8.
constexpr double kThousandths[] = {999.0, 99.9, 9.99, 0.999, 0.0999, 0.00999, 0.000999};

constexpr kova::FixedText<14> kLud1[] = {"###########.##", "##########.###", "#########.####",
                                         "########.#####", "#######.######", "######.#######",
                                         "#####.########", "####.#########"};

constexpr kova::FixedText<12> kLud2[] = {"##########.#", "#########.##", "########.###", "#######.####",
                                         "######.#####", "#####.######", "####.#######", "###.########"};

constexpr kova::FixedText<12> kIzu8[] = {"+########.##", "+#######.###", "+######.####", "+#####.#####",
                                         "+####.######", "+###.#######", "+##.########", "+#.#########"};

constexpr double kIzu0Limits[] = {999.999,    99.9999,     9.99999,      0.999999,     0.0999999,
                                  0.00999999, 0.000999999, 0.0000999999, 0.00000999999};
constexpr kova::FixedText<12> kIzu0[] = {"############", "##########.#", "#########.##", "########.###",
                                         "#######.####", "######.#####", "#####.######", "####.#######",
                                         "###.########", "##.#########"};

// The thresholds of lud5 and lud6.
constexpr double kWholeLimits[] = {999999.0, 99999.0, 9999.0, 999.0, 99.9};

constexpr kova::FixedText<18> kLud5[] = {"##################", "################.#", "###############.##",
                                         "##############.###", "#############.####", "############.#####"};

constexpr kova::FixedText<15> kLud6[] = {"###############", "#############.#", "############.##",
                                         "###########.###", "##########.####", "#########.#####"};

constexpr double kLud9Limits[] = {9999999.9, 999999.99, 99999.999, 9999.9999, 999.99999};
constexpr kova::FixedText<14> kLud9[] = {"##############", "############.#", "###########.##",
                                         "##########.###", "#########.####", "########.#####"};

constexpr double kBe13Limits[] = {0.001, 0.1, 10.0, 1000.0};
constexpr kova::FixedText<13> kBe13[] = {"###.#########", "#####.#######", "#######.#####", "#########.###",
                                         "###########.#"};

// izu6: one mask for a line of three fields; the highest threshold exceeded
// wins, so the list runs from the top down.
constexpr double kIzu6Limits[] = {100000.0, 1000.0, 10.0};
constexpr kova::FixedText<42> kIzu6[] = {
    "##################.# ####### ##########.##",
    "################.### ####### #########.###",
    "##############.##### ####### ########.####",
    "############.####### ####### #######.#####",
};

}  // namespace

// lud1: 14-character mask by |x|.
int32_t lud1(double x, int32_t len, char* dst)
{
    copy_mask(std::fabs(x), Test::Above, kThousandths, kLud1, len, dst);
    return 1;
}

// lud2: 12-character mask by |x|.
int32_t lud2(double x, int32_t len, char* dst)
{
    copy_mask(std::fabs(x), Test::Above, kThousandths, kLud2, len, dst);
    return 1;
}

// izu8: 12-character mask with a sign place, by |x|.
int32_t izu8(double x, int32_t len, char* dst)
{
    copy_mask(std::fabs(x), Test::Above, kThousandths, kIzu8, len, dst);
    return 1;
}

// izu0: 12-character mask by |x|, down to millionths.
int32_t izu0(double x, int32_t len, char* dst)
{
    copy_mask(std::fabs(x), Test::Above, kIzu0Limits, kIzu0, len, dst);
    return 1;
}

// lud5: 18-character mask by x itself (every negative x gets the last mask).
int32_t lud5(double x, int32_t len, char* dst)
{
    copy_mask(x, Test::Above, kWholeLimits, kLud5, len, dst);
    return 1;
}

// lud6: 15-character mask by x itself.
int32_t lud6(double x, int32_t len, char* dst)
{
    copy_mask(x, Test::Above, kWholeLimits, kLud6, len, dst);
    return 1;
}

// lud9: 14-character mask by x itself.
int32_t lud9(double x, int32_t len, char* dst)
{
    copy_mask(x, Test::Above, kLud9Limits, kLud9, len, dst);
    return 1;
}

// izu6: 42-character mask of a three-field line by x itself.
int32_t izu6(double x, int32_t len, char* dst)
{
    copy_mask(x, Test::Above, kIzu6Limits, kIzu6, len, dst);
    return 1;
}

// be13: 13-character mask by |x|, chosen by the first threshold that |x| lies
// below.
int32_t be13(double x, int32_t len, char* dst)
{
    copy_mask(std::fabs(x), Test::Below, kBe13Limits, kBe13, len, dst);
    return 1;
}

KOVA_EXPORT(lud1)
KOVA_EXPORT(lud2)
KOVA_EXPORT(izu8)
KOVA_EXPORT(izu0)
KOVA_EXPORT(lud5)
KOVA_EXPORT(lud6)
KOVA_EXPORT(lud9)
KOVA_EXPORT(izu6)
KOVA_EXPORT(be13)

}  // namespace kovatevi
