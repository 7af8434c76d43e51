// The smallest and largest of the values met, starting from the first of
// them, so that values of any size (all above 999999, all below -999999)
// give their own range. `none_lo` and `none_hi` are what a caller reports
// when no value was met.
#pragma once

namespace kova {

struct ValueRange {
    float lo = 0, hi = 0;
    bool any = false;

    void add(float v)
    {
        if (!any || v < lo) lo = v;
        if (!any || v > hi) hi = v;
        any = true;
    }
    float low_or(float none) const { return any ? lo : none; }
    float high_or(float none) const { return any ? hi : none; }
};

}  // namespace kova
