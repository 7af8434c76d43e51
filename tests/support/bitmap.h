// Pixels of the bitmaps that programs save for the image viewer.
#pragma once

#include <cstdint>
#include <string>

namespace kova_test {

// The colour (0xRRGGBB) of a pixel of an uncompressed 24- or 32-bit bitmap;
// its size through `width` and `height` when given.
inline uint32_t bmp_pixel(const std::string& bmp, int x, int y, int* width = nullptr, int* height = nullptr)
{
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bmp[at]) | static_cast<uint8_t>(bmp[at + 1]) << 8 |
                                     static_cast<uint8_t>(bmp[at + 2]) << 16 | static_cast<uint8_t>(bmp[at + 3]) << 24);
    };
    const int w = static_cast<int>(u32(18));
    const int h = static_cast<int>(static_cast<int32_t>(u32(22)));
    const int bytes = static_cast<uint8_t>(bmp[28]) / 8;
    if (width) *width = w;
    if (height) *height = h < 0 ? -h : h;
    const size_t stride = (static_cast<size_t>(w) * bytes + 3) / 4 * 4;
    const size_t row = static_cast<size_t>(h > 0 ? h - 1 - y : y);
    const size_t at = u32(10) + row * stride + static_cast<size_t>(x) * bytes;
    return static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 2]) << 16 | static_cast<uint8_t>(bmp[at + 1]) << 8 |
                                 static_cast<uint8_t>(bmp[at]));
}

}  // namespace kova_test
