// The value file reader and writer (`finp`, `foup`): one number a line,
// CR LF, the values of a matrix column after column.
#include "kovasexi.h"
#include "files.h"
#include "number_text.h"
#include "routine_table.h"
#include "runtime_error.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace kovasexi {

namespace {

// The C locale for the calling thread while the object lives: the numbers
// of a values file have a decimal point whatever locale the program was
// started in (the window system sets the user's).
class CLocaleScope {
public:
    CLocaleScope() : c_(newlocale(LC_ALL_MASK, "C", nullptr)), old_(c_ ? uselocale(c_) : nullptr) {}
    ~CLocaleScope()
    {
        if (!c_) return;
        uselocale(old_);
        freelocale(c_);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t c_;
    locale_t old_;
};

// The numbers of a values file, read as the "%f" conversion of formatted
// input reads them: white space skipped, then an optional sign, digits with
// an optional decimal point, and an optional exponent.
class NumberReader {
public:
    explicit NumberReader(FILE* f) : f_(f) {}
    NumberReader(const NumberReader&) = delete;
    NumberReader& operator=(const NumberReader&) = delete;

    // The next number; false at the end of the file, on a read error, and
    // where a text that is not a number stands.
    bool next(float& v)
    {
        while (available(1) && is_space(buf_[pos_])) ++pos_;
        if (!available(1)) return false;
        token_.clear();
        if (buf_[pos_] == '+' || buf_[pos_] == '-') take();
        bool digits = false;
        while (available(1) && is_digit(buf_[pos_])) take(), digits = true;
        if (available(1) && buf_[pos_] == '.') {
            take();
            while (available(1) && is_digit(buf_[pos_])) take(), digits = true;
        }
        if (!digits) return false;
        // An exponent counts only with at least one digit.
        if (available(1) && (buf_[pos_] == 'e' || buf_[pos_] == 'E')) {
            size_t sign = available(2) && (buf_[pos_ + 1] == '+' || buf_[pos_ + 1] == '-') ? 1 : 0;
            if (available(2 + sign) && is_digit(buf_[pos_ + 1 + sign])) {
                for (size_t i = 0; i < 1 + sign; ++i) take();
                while (available(1) && is_digit(buf_[pos_])) take();
            }
        }
        // strtof gives scanf's rounding, overflow (inf) and underflow (0).
        v = std::strtof(token_.c_str(), nullptr);
        return true;
    }

private:
    static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
    void take() { token_ += buf_[pos_++]; }

    // True when at least n unread bytes are in the buffer (reading more when
    // needed). A Ctrl-Z ends the file, as it did for text files on the
    // package's original platform.
    bool available(size_t n)
    {
        if (end_ - pos_ < n && !done_) {
            std::memmove(buf_, buf_ + pos_, end_ - pos_);
            end_ -= pos_;
            pos_ = 0;
            while (end_ < n && !done_) {
                size_t got = std::fread(buf_ + end_, 1, sizeof buf_ - end_, f_);
                if (got == 0) done_ = true;
                void* eof = std::memchr(buf_ + end_, 0x1A, got);
                if (eof) {
                    got = static_cast<char*>(eof) - (buf_ + end_);
                    done_ = true;
                }
                end_ += got;
            }
        }
        return end_ - pos_ >= n;
    }

    FILE* f_;
    char buf_[65536];
    size_t pos_ = 0, end_ = 0;
    bool done_ = false;
    std::string token_;
};

// The line of one value: C's "%lg" of the single widened to double with a
// three-digit exponent ("1.23457e+006"). A value that is not finite (never a data value)
// is written as the missing value -999, so the file stays readable.
std::string value_line(float v)
{
    return (std::isfinite(v) ? kova::data_value_form(v) : std::string("-999")) + "\r\n";
}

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
// opened, when it ends before R x C numbers have been read, or where a text
// that is not a number stands; the elements not read keep what they held.
int32_t finp(int16_t c, int16_t r, float* x, int16_t* err, const char* file)
{
    *err = 0;
    FILE* f = file ? std::fopen(file, "rb") : nullptr;
    if (!f) {
        *err = 1;
        return 1;
    }
    {
        CLocaleScope c_locale;
        NumberReader in(f);
        const int32_t stride = static_cast<int32_t>(r) + 1;
        for (int32_t col = 1; col <= c && *err == 0; ++col) {
            for (int32_t row = 1; row <= r; ++row) {
                float v;
                if (!in.next(v)) {
                    *err = 1;
                    break;
                }
                x[row + stride * (col - 1)] = v;
            }
        }
    }
    std::fclose(f);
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
        CLocaleScope c_locale;
        kova::TextFile out(file, kova::FileMode::Output, true);
        std::string chunk;
        chunk.reserve(70000);
        const int32_t stride = static_cast<int32_t>(r) + 1;
        for (int32_t col = 1; col <= c; ++col) {
            for (int32_t row = 1; row <= r; ++row) {
                chunk += value_line(x[row + stride * (col - 1)]);
                if (chunk.size() >= 65536) {
                    out.write_bytes(chunk);
                    chunk.clear();
                }
            }
        }
        out.write_bytes(chunk);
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
