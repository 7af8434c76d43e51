#include "regression_masks.h"

#include "kovaakim.h"
#include "kovatevi.h"
#include "mask.h"
#include "range_mask.h"
#include "statistic_mask.h"

namespace analyses {

namespace {

std::string mask_of(void (*routine)(double, int32_t, char*), double x, int len)
{
    std::string buf(static_cast<size_t>(len), ' ');
    routine(x, len, buf.data());
    return buf;
}

}  // namespace

std::string sums_of_squares_mask(double x)
{
    return mask_of([](double v, int32_t l, char* d) { kovatevi::lud5(v, l, d); }, x, 18);
}

std::string mean_squares_mask(double x)
{
    return mask_of([](double v, int32_t l, char* d) { kovatevi::lud6(v, l, d); }, x, 15);
}

std::string coefficient_mask(double x)
{
    return mask_of([](double v, int32_t l, char* d) { kovatevi::izu8(v, l, d); }, x, 12);
}

std::string interval_mask(double x)
{
    return mask_of([](double v, int32_t l, char* d) { kovatevi::izu0(v, l, d); }, x, 12);
}

std::string min_max_text(float value)
{
    char mask[9] = {};
    kovaakim::aki4(value, 8, mask);
    return digits_kept(kova::format_statistic(" #####" + std::string(mask, 8), value), value);
}

}  // namespace analyses
