// The product label, the program titles and the program table.
#include "kovavill.h"
#include "routine_table.h"
#include "text_result.h"

#include <cstdint>

namespace kovavill {

namespace {

using kova::FixedText;

constexpr int32_t kLabelWidth = 9;
constexpr int32_t kTitleWidth = 48;
constexpr int32_t kNameWidth = 8;
// `shoo` serves requests of up to 50 bytes: bytes 49 and 50 are zero bytes.
constexpr int32_t kTitleRequest = 50;

constexpr FixedText<kLabelWidth> kLabel = "KOVA V9.6";

// The `ProgramTable`, codes 0 to 42: the base name (code 0 has none) and the
// English title, blank-padded to 48 characters.
struct Program {
    FixedText<kNameWidth> name;
    FixedText<kTitleWidth> title;
};

constexpr Program kPrograms[] = {
    {"", "KOVA - PROGRAM MENU"},
    {"kovaedit", "KOVA - DATA INPUT/EDIT"},
    {"kovadata", "KOVA - DATA TRANSFORM"},
    {"kovanorm", "KOVA - BASIC STATISTICS"},
    {"kovatest", "KOVA - COMPARISON BETWEEN TWO GROUPS"},
    {"kovasimp", "KOVA - LINEAR REGRESSION"},
    {"kovajobs", "KOVA - COMPARISON OF PROPORTION"},
    {"kovacorr", "KOVA - CORRELATION ANALYSIS"},
    {"kovarank", "KOVA - RANK CORRELATION COEFFICIENT"},
    {"kovacate", "KOVA - CROSS TABULATION"},
    {"kovacase", "KOVA - CASE-CONTROL STUDY"},
    {"kovastrg", "KOVA - MULTIPLE REGRESSION ANALYSIS"},
    {"kovacomp", "KOVA - PRINCIPAL COMPONENT ANALYSIS"},
    {"kovafact", "KOVA - FACTOR ANALYSIS"},
    {"kovadisc", "KOVA - DISCRIMINANT FUNCTION"},
    {"kovaprof", "KOVA - PROFILE ANALYSIS"},
    {"kovanonp", "KOVA - ONE WAY ANALYSIS OF VARIANCE"},
    {"kovapair", "KOVA - TWO WAY ANALYSIS OF VARIANCE"},
    {"kovamltc", "KOVA - MULTPLE COMPARISON AMONG MANY VARIABLES"},  // "MULTPLE" as the package spells it
    {"kovacano", "KOVA - CANONICAL CORRELATION ANALYSIS"},
    {"kovanmlf", "KOVA - LOGISTIC REGRESSION ANALYSIS"},
    {"kovatako", "KOVA - POLYNOMIAL MODEL"},
    {"kovapart", "KOVA - PARTIAL CORRELATION COEFFICIENT"},
    {"kovaancv", "KOVA - ANALYSIS OF COVARIANCE"},
    {"kovalife", "KOVA - SURVIVAL FUNCTION"},
    {"kovamlth", "KOVA - MULTIPLE COMPARISON OF TWO GROUPS"},
    {"kovatcro", "KOVA - CRONBACH'S ALPHA COEFFICIENT"},
    {"kovahint", "KOVA - SUGGESTIONS FOR DATA ANALYSIS"},
    {"kovarocc", "KOVA - ROC CURVE"},
    {"kovacalc", "KOVA - PROBABILITY"},
    {"kovadatc", "KOVA - DATA CONTROL"},
    {"kovarulo", "KOVA - DATA INPUT/OUTPUT"},
    {"kovaspec", "KOVA - DIAGNOSIS OF DATAFILE"},
    {"kovasuut", "KOVA - THEORY OF QUANTIFICATION (III)"},
    {"kovaweib", "KOVA - WEIBULL SURVIVAL ANALYSIS"},
    {"kovastat", "KOVA - STARTING KOVA PROGRAM"},
    {"kovachek", "KOVA - CHECKING KOVA PROGRAM"},
    {"kovabmdc", "KOVA - BENCHMARK DOSE CALCULATION"},
    {"kovamove", "KOVA - DATA MOVING"},
    {"kovafigu", "KOVA - SCATTER PLOT"},
    {"kovahock", "KOVA - HOCKEY STICK REGRESSION"},
    {"kovaprin", "KOVA - KOVA PRINTER"},
    {"kovaword", "KOVA - TEXTFILE<.txt> PRINTER"},
};
constexpr int kLastCode = 42;
static_assert(sizeof kPrograms / sizeof kPrograms[0] == kLastCode + 1);

// Every title ends in at least two blanks, and every base name but code 0's
// fills its 8 characters: callers cut titles at the first pair of blanks.
consteval bool table_is_well_formed()
{
    for (int code = 0; code <= kLastCode; ++code) {
        if (kPrograms[code].title.length > kTitleWidth - 2) return false;
        if (code > 0 && kPrograms[code].name.length != kNameWidth) return false;
    }
    return kLabel.length == kLabelWidth;
}
static_assert(table_is_well_formed());

}  // namespace

// labl: the first `len` bytes of the product label "KOVA V9.6".
int32_t labl(int32_t len, char* dst)
{
    kova::copy_text_result(kLabel.bytes, kLabelWidth, len, dst);
    return 1;
}

// shoo: the first `len` bytes of the 48-character title of `code` (0 to 42),
// then the two zero bytes of a 50-byte request; blanks beyond 50. Any other
// code writes nothing.
int32_t shoo(int16_t code, int32_t len, char* dst)
{
    if (code < 0 || code > kLastCode || !dst) return 1;
    kova::copy_text_result(kPrograms[code].title.bytes, kTitleWidth, len < kTitleWidth ? len : kTitleWidth, dst);
    for (int32_t i = kTitleWidth; i < len; ++i) dst[i] = i < kTitleRequest ? '\0' : ' ';
    return 1;
}

// varj: the first `len` bytes of the 8-character base name of `code` (1 to
// 42); any other code (0 included) writes nothing.
int32_t varj(int16_t code, int32_t len, char* dst)
{
    if (code < 1 || code > kLastCode) return 1;
    kova::copy_text_result(kPrograms[code].name.bytes, kNameWidth, len, dst);
    return 1;
}

KOVA_EXPORT(labl)
KOVA_EXPORT(shoo)
KOVA_EXPORT(varj)

}  // namespace kovavill
