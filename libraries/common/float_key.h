// Singles as keys of hash tables, equal as the comparison of floats has
// them: -0 and +0 are one key, and a NaN equals no key, itself included.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>

namespace kova {

struct FloatKeyHash {
    size_t operator()(float v) const
    {
        uint32_t bits = 0;
        if (v != 0.0f) std::memcpy(&bits, &v, sizeof bits);
        return std::hash<uint32_t>()(bits);
    }
};

}  // namespace kova
