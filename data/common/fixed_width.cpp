#include "fixed_width.h"

#include "data_set_files.h"
#include "files.h"
#include "kova_dll.h"
#include "mask.h"
#include "runtime_error.h"

#include <algorithm>

namespace kova::data {

std::vector<std::string> fixed_width_masks(const DataSet& d)
{
    static const char* const decimals[] = {"", ".#", ".##", ".###"};
    std::vector<std::string> masks;
    for (int c = 1; c <= d.variables; ++c) {
        int16_t w = 0, dec = 0;
        // ket1 only reads the column.
        kova_dll::ket1(d.samples, const_cast<float*>(d.column(c)), w, dec);
        int hashes = std::min(std::max(w + 1, 0), 20);
        masks.push_back(std::string(static_cast<size_t>(hashes), '#') + decimals[std::min(std::max<int>(dec, 0), 3)]);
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
