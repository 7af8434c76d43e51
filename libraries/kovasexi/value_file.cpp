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
            Number number;
            const size_t stop = scan(number);
            // A number must stand whole in the buffer: one that reaches its
            // end may go on in the next block.
            if (stop >= end_ && !done_) {
                refill();
                continue;
            }
            if (!number.digits) return Got::NotANumber;
            const size_t from = pos_ + (buf_[pos_] == '+' ? 1 : 0);
            pos_ = std::min(stop, end_);
            if (number.fits_single()) {
                v = number.value();
                return Got::Number;
            }
            return convert(buf_.data() + from, buf_.data() + pos_, v) ? Got::Number : Got::NotANumber;
        }
    }

private:
    static bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    // A number as its digits w (at most 19 of them, leading zeros left
    // out) times 10^exp10.
    struct Number {
        bool digits = false, negative = false, exact = true;
        uint64_t w = 0;
        int count = 0;
        long exp10 = 0;

        // One more digit; after the point the exponent goes down with it.
        void add(char c, bool after_point)
        {
            digits = true;
            if (w == 0 && c == '0') {
                exp10 -= after_point;
                return;
            }
            if (count == 19) {
                exact = false;
                return;
            }
            w = w * 10 + static_cast<unsigned>(c - '0');
            ++count;
            exp10 -= after_point;
        }
        // When w < 2^24 and |exp10| <= 10, w and 10^|exp10| are singles
        // exactly, and one multiplication or division rounds their exact
        // product or quotient as strtof rounds the text.
        bool fits_single() const { return exact && w < (1u << 24) && exp10 >= -10 && exp10 <= 10; }
        float value() const
        {
            static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
            float f = static_cast<float>(w);
            f = exp10 < 0 ? f / kPowers[-exp10] : f * kPowers[exp10];
            return negative ? -f : f;
        }
    };

    // Reads the number at pos_ into `number` and gives where it ends; that
    // is end_ when the buffer ended before the number did.
    size_t scan(Number& number) const
    {
        const char* b = buf_.data();
        size_t p = pos_;
        if (b[p] == '+' || b[p] == '-') number.negative = b[p++] == '-';
        for (; p < end_ && is_digit(b[p]); ++p) number.add(b[p], false);
        if (p < end_ && b[p] == '.')
            for (++p; p < end_ && is_digit(b[p]); ++p) number.add(b[p], true);
        if (p >= end_ || !number.digits) return p;
        // An exponent counts only with at least one digit.
        if (b[p] == 'e' || b[p] == 'E') {
            size_t q = p + 1;
            bool minus = false;
            if (q < end_ && (b[q] == '+' || b[q] == '-')) minus = b[q++] == '-';
            if (q >= end_) return end_;
            if (is_digit(b[q])) {
                long e = 0;
                for (; q < end_ && is_digit(b[q]); ++q)
                    if (e < 100000) e = e * 10 + (b[q] - '0');
                number.exp10 += minus ? -e : e;
                p = q;
            }
        }
        return p;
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
