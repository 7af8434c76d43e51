// The value file reader and writer (`finp`, `foup`): one number a line,
// CR LF, the values of a matrix column after column.
#include "kovasexi.h"
#include "files.h"
#include "number_text.h"
#include "routine_table.h"
#include "runtime_error.h"
#include "values_reader.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kovasexi {

namespace {

// The errno that stands for a run-time error number of the file layer;
// kova::errno_error turns it back into the same number.
int errno_for(int number)
{
    switch (number) {
    case 0: return 0;
    case kova::kFileNotFound: return ENOENT;
    case kova::kPathNotFound: return ENOTDIR;
    case kova::kPermissionDenied: return EACCES;
    case kova::kDiskFull: return ENOSPC;
    case kova::kFileAlreadyExists: return EEXIST;
    case kova::kBadFileName: return EINVAL;
    case kova::kPathFileAccessError: return EISDIR;
    case 67: return EMFILE;
    default: return EIO;
    }
}

}  // namespace

// finp: reads R x C numbers of the file into x, element (r, c) at index
// r + (R + 1)(c - 1), column after column. err = 1 when the file cannot be
// opened, when it ends before R x C numbers have been read, or where a value
// that is not wholly a number, or a number too large for a single, stands;
// the elements not read keep what they held. Numbers after the R x C-th are
// not read.
int32_t finp(int16_t c, int16_t r, float* x, int16_t* err, const char* file)
{
    *err = kova::read_values(file, c, r, x, false).ok() ? 0 : 1;
    return 1;
}

// foup: writes the R x C values of x, column after column, one a line, to
// the file (emptied or created). The new text goes to a temporary file that
// replaces the old one only when it is complete, so a failed write leaves
// an existing file as it was. On return errno is 0 when the file was
// written, otherwise the error (ENOSPC, EACCES, ENOTDIR for a missing
// folder, ...): see foup_checked in kovasexi.h.
int32_t foup(int16_t c, int16_t r, const float* x, const char* file)
{
    int error = 0;
    try {
        if (!file) kova::raise_error(kova::kBadFileName);
        kova::TextFile out(file, kova::FileMode::Output, true);
        // Lines gather in a large block; a value that is not finite (never
        // a data value) is written as the missing value -999, so the file
        // stays readable.
        std::vector<char> block(1 << 20);
        char* p = block.data();
        const int32_t stride = static_cast<int32_t>(r) + 1;
        for (int32_t col = 1; col <= c; ++col) {
            const float* column = x + stride * (col - 1);
            for (int32_t row = 1; row <= r; ++row) {
                const float v = column[row];
                if (std::isfinite(v)) {
                    p = kova::data_value_chars(v, p);
                } else {
                    std::memcpy(p, "-999", 4);
                    p += 4;
                }
                *p++ = '\r';
                *p++ = '\n';
                if (block.data() + block.size() - p < 64) {
                    out.write_bytes({block.data(), static_cast<size_t>(p - block.data())});
                    p = block.data();
                }
            }
        }
        out.write_bytes({block.data(), static_cast<size_t>(p - block.data())});
        out.close();
    } catch (const kova::RunTimeError& e) {
        error = e.number();
    } catch (...) {
        error = kova::kDeviceIoError;
    }
    errno = errno_for(error);
    return 1;
}

KOVA_EXPORT(finp)
KOVA_EXPORT(foup)

}  // namespace kovasexi
