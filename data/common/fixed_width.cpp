#include "fixed_width.h"

#include "data_set_files.h"
#include "files.h"
#include "kova_dll.h"
#include "mask.h"
#include "runtime_error.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace kova::data {

int fewest_decimals(float v)
{
    // The shortest fixed form that reads back as the same single: its
    // decimals are the fewest that do, and the mask's rounding of the exact
    // value to that many decimals is at least as close.
    char buf[80];
    const char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed).ptr;
    const char* point = static_cast<const char*>(std::memchr(buf, '.', static_cast<size_t>(end - buf)));
    return point == nullptr ? 0 : static_cast<int>(end - point - 1);
}

std::vector<std::string> fixed_width_masks(const DataSet& d)
{
    std::vector<std::string> masks;
    for (int c = 1; c <= d.variables; ++c) {
        int16_t w = 0, dec = 0;
        // ket1 only reads the column; its width is kept, its decimals (at
        // most 3, and too few for 0.01 or 2.05) are not: the column takes
        // the decimals that write every value back to the same single.
        const float* x = d.column(c);
        kova_dll::ket1(d.samples, const_cast<float*>(x), w, dec);
        int decimals = 0;
        for (int r = 1; r <= d.samples; ++r) decimals = std::max(decimals, fewest_decimals(x[r]));
        int hashes = std::min(std::max(w + 1, 0), 20);
        std::string mask(static_cast<size_t>(hashes), '#');
        if (decimals > 0) mask += "." + std::string(static_cast<size_t>(decimals), '#');
        masks.push_back(std::move(mask));
    }
    return masks;
}

DataFileResult write_fixed_width_file(const std::string& path, const DataSet& d)
{
    std::vector<std::string> masks = fixed_width_masks(d);
    size_t width = 0;
    for (const std::string& m : masks) width += m.size();
    if (width > kMaxFixedWidthLine) return failure(DataFileError::line_too_wide, path);
    return write_fixed_width_lines(path, d, masks);
}

DataFileResult write_fixed_width_lines(const std::string& path, const DataSet& d, const std::vector<std::string>& masks)
{
    if (cannot_replace(path)) return failure(DataFileError::cannot_replace, path, kPermissionDenied);
    return write_sample_lines(path, std::nullopt, d.samples, [&d, &masks](int r, std::string& line) {
        for (int c = 1; c <= d.variables; ++c) {
            const std::string& mask = masks[static_cast<size_t>(c - 1)];
            const std::string field = format_using(mask, static_cast<double>(d.at(r, c)));
            if (field.size() != mask.size()) raise_error(kOverflow);
            line += field;
        }
    });
}

}  // namespace kova::data
