// The value file reader and writer (`finp`, `foup`): one number a line,
// CR LF, the values of a matrix column after column.
#include "kovasexi.h"
#include "files.h"
#include "number_text.h"
#include "routine_table.h"
#include "runtime_error.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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
// an optional decimal point, and an optional exponent. The file is read in
// large blocks and each number converted where it stands, rounded as strtof
// rounds it.
class NumberReader {
public:
    enum class Got { Number, End, NotANumber };

    explicit NumberReader(int fd) : fd_(fd), buf_(1 << 20) {}
    NumberReader(const NumberReader&) = delete;
    NumberReader& operator=(const NumberReader&) = delete;

    // The next number; End at the end of the file (or a read error);
    // NotANumber where a text that is not a number stands, or a number too
    // large for a single.
    Got next(float& v)
    {
        for (;;) {
            while (pos_ < end_ && is_space(buf_[pos_])) ++pos_;
            if (pos_ == end_) {
                if (done_) return Got::End;
                refill();
                continue;
            }
            size_t stop;
            const bool digits = scan(stop);
            // A number must stand whole in the buffer: one that reaches its
            // end may go on in the next block.
            if (stop >= end_ && !done_) {
                refill();
                continue;
            }
            if (!digits) return Got::NotANumber;
            const size_t from = pos_ + (buf_[pos_] == '+' ? 1 : 0);
            const size_t to = std::min(stop, end_);
            pos_ = to;
            return convert(buf_.data() + from, buf_.data() + to, v) ? Got::Number : Got::NotANumber;
        }
    }

private:
    static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    // Finds where the number at pos_ ends (stop); false when it has no
    // digit. stop reaches end_ when the buffer ended before the number did.
    bool scan(size_t& stop) const
    {
        size_t p = pos_;
        auto at = [&](size_t i) { return i < end_ ? buf_[i] : '\0'; };
        if (at(p) == '+' || at(p) == '-') ++p;
        bool digits = false;
        while (is_digit(at(p))) ++p, digits = true;
        if (at(p) == '.') {
            ++p;
            while (is_digit(at(p))) ++p, digits = true;
        }
        stop = p;
        if (p >= end_) return digits;
        // An exponent counts only with at least one digit.
        if (digits && (at(p) == 'e' || at(p) == 'E')) {
            size_t q = p + 1;
            if (at(q) == '+' || at(q) == '-') ++q;
            if (q >= end_) {
                stop = end_;
            } else if (is_digit(at(q))) {
                while (is_digit(at(q))) ++q;
                stop = q;
            }
        }
        return digits;
    }

    // The single nearest to the text; false when it overflows a single.
    static bool convert(const char* from, const char* to, float& v)
    {
        const auto [ptr, ec] = std::from_chars(from, to, v);
        if (ec == std::errc() && ptr == to) return true;
        // Out of range: strtof tells an underflow (to zero or the smallest
        // single, kept) from an overflow (infinity, refused).
        const float w = std::strtof(std::string(from, to).c_str(), nullptr);
        if (std::isinf(w)) return false;
        v = w;
        return true;
    }

    // Moves the unread bytes to the front (growing the buffer when one
    // number fills it) and reads the next block. A Ctrl-Z ends the file, as
    // it did for text files on the package's original platform.
    void refill()
    {
        if (pos_ > 0) {
            std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
            end_ -= pos_;
            pos_ = 0;
        }
        if (end_ == buf_.size()) buf_.resize(buf_.size() * 2);
        ssize_t got;
        do got = ::read(fd_, buf_.data() + end_, buf_.size() - end_);
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            done_ = true;
            return;
        }
        const void* eof = std::memchr(buf_.data() + end_, 0x1A, static_cast<size_t>(got));
        if (eof) {
            got = static_cast<const char*>(eof) - (buf_.data() + end_);
            done_ = true;
        }
        end_ += static_cast<size_t>(got);
    }

    int fd_;
    std::vector<char> buf_;
    size_t pos_ = 0, end_ = 0;
    bool done_ = false;
};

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
// that is not a number, or a number too large for a single, stands; the
// elements not read keep what they held.
int32_t finp(int16_t c, int16_t r, float* x, int16_t* err, const char* file)
{
    *err = 0;
    const int fd = file ? ::open(file, O_RDONLY | O_CLOEXEC) : -1;
    if (fd < 0) {
        *err = 1;
        return 1;
    }
    {
        CLocaleScope c_locale;
        NumberReader in(fd);
        const int32_t stride = static_cast<int32_t>(r) + 1;
        for (int32_t col = 1; col <= c && *err == 0; ++col) {
            float* column = x + stride * (col - 1);
            for (int32_t row = 1; row <= r; ++row) {
                float v;
                if (in.next(v) != NumberReader::Got::Number) {
                    *err = 1;
                    break;
                }
                column[row] = v;
            }
        }
    }
    ::close(fd);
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
