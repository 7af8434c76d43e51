#include "values_reader.h"

#include "number_text.h"
#include "run_together.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kova {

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

// The numbers of a values file: white space skipped, then an optional sign,
// digits with an optional decimal point, and an optional exponent, followed
// by white space or the end of the file. The file is read in large blocks
// and each number converted where it stands, rounded as strtof rounds it.
// A `Checking` reader also tells whether the file is, byte for byte, the
// value writer's text of the numbers read (each number in the form that
// data_value_chars gives its single, then CR LF, nothing else): such a
// file can be copied in place of writing the values anew.
template <bool Checking>
class NumberReader {
public:
    enum class Got { Number, End, NotANumber, TooLarge };

    explicit NumberReader(int fd) : fd_(fd), buf_((1 << 20) + kRoom, '\0') {}
    // A part of the file: the numbers that begin at byte `from` or later
    // and before byte `to` (a number may go on past `to`). A number that
    // begins before `from` belongs to the part before and is passed over;
    // so is the white space before the first number, which the part
    // before looks at.
    NumberReader(int fd, int64_t from, int64_t to)
        : fd_(fd), buf_((1 << 20) + kRoom, '\0'), positional_(true), part_(from > 0), limit_(to), limit_here_(to)
    {
        if (from == 0) return;
        consumed_ = from - 1;
        limit_here_ = limit_ - consumed_;
        for (;;) {
            refill();
            while (pos_ < end_ && !is_space(buf_[pos_])) ++pos_;
            if (pos_ < end_ || done_) return;
        }
    }
    NumberReader(const NumberReader&) = delete;
    NumberReader& operator=(const NumberReader&) = delete;

    // Reads up to n numbers into out; gives how many it read (fewer at the
    // end of the file or where a value that is not a number stands: see
    // stop()).
    size_t read(float* out, size_t n)
    {
        size_t i = 0;
        while (i < n) {
            const char* p = buf_.data() + pos_;
            while (is_space(*p)) ++p;
            if constexpr (Checking) note_space(buf_.data() + pos_, p);
            pos_ = static_cast<size_t>(p - buf_.data());
            if (static_cast<int64_t>(pos_) < limit_here_ && short_number(p, out[i])) {
                ++i;
                continue;
            }
            if (next(out[i]) != Got::Number) break;
            ++i;
        }
        return i;
    }

    // Why the last read or next stopped, and where in the file the value it
    // refused begins.
    Got stop() const { return stop_; }
    int64_t stop_offset() const { return stop_offset_; }

    // The next number; End at the end of the file (or a read error);
    // NotANumber where a value that is not wholly a number stands; TooLarge
    // for a number too large for a single.
    Got next(float& v) { return stop_ = next_value(v); }

    // After the last number (the file read to its end): true when every
    // number stood in its written form with CR LF after it and nothing else.
    bool as_written() const { return Checking && numbers_as_written() && clean_end_ && stop_ == Got::End && spaced_as_written(); }

    // The findings of a part: its numbers stood in written form (each
    // with CR LF before it but its first); the white space after its last
    // number is CR LF; it stopped at the end of its part (End at a number
    // that begins after it), not at the end of the file; the file ended at
    // its true end.
    bool numbers_as_written() const { return as_written_; }
    bool spaced_as_written() const { return space_length_ == 2 && space_tail_ == kCrLf; }
    bool at_limit() const { return at_limit_; }
    bool clean_end() const { return clean_end_; }

private:
    Got next_value(float& v)
    {
        for (;;) {
            // The byte after the last one read is always 0, which ends
            // every run of blanks or digits without a test of the length.
            const char* const b = buf_.data();
            const char* p = b + pos_;
            while (is_space(*p)) ++p;
            if constexpr (Checking) note_space(b + pos_, p);
            pos_ = static_cast<size_t>(p - b);
            if (pos_ == end_) {
                if (done_) return Got::End;
                refill();
                continue;
            }
            if (static_cast<int64_t>(pos_) >= limit_here_) {
                at_limit_ = true;
                return Got::End;
            }
            if (short_number(p, v)) return Got::Number;
            Number number;
            const char* const stop = scan(p, b + end_, number);
            // A number must stand whole in the buffer: one that reaches its
            // end may go on in the next block.
            if (stop >= b + end_ && !done_) {
                refill();
                continue;
            }
            stop_offset_ = consumed_ + static_cast<int64_t>(pos_);
            // The number is the whole value only when white space or the
            // end of the file follows it, and an exponent has its digits.
            if (number.digits == 0 || (stop < b + end_ && !is_space(*stop))) return Got::NotANumber;
            if (stop >= b + end_ && std::strchr("eE+-", b[end_ - 1])) return Got::NotANumber;
            pos_ = static_cast<size_t>(std::min(stop, b + end_) - b);
            if (number.fits_single()) {
                v = number.value();
            } else if (!convert(p + (*p == '+' ? 1 : 0), b + pos_, v)) {
                return Got::TooLarge;
            }
            if constexpr (Checking) note_number(p, b + pos_, v, exponent_form(p, b + pos_));
            return Got::Number;
        }
    }

    // Bytes after the last one read: the 0 that ends runs, and room for
    // reading eight bytes at once from any place up to it.
    static constexpr size_t kRoom = 17;

    // Eight bytes at p, the first in the lowest byte.
    static uint64_t eight_bytes(const char* p)
    {
        uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }
    // The value of the n (0 to 7) digits in the low bytes of x, which holds
    // each byte less '0'.
    static uint64_t digits_value(uint64_t x, int n)
    {
        if (n == 0) return 0;
        x <<= 64 - 8 * n;  // the digits to the top, zeros before them
        x = x * 10 + (x >> 8);
        constexpr uint64_t mask = 0x000000FF000000FF, mul1 = 100 + (1000000ULL << 32), mul2 = 1 + (10000ULL << 32);
        return (((x & mask) * mul1) + (((x >> 16) & mask) * mul2)) >> 32;
    }
    // How many digits begin x (a byte less '0' each); 8 when all do.
    static int leading_digits(uint64_t x)
    {
        const uint64_t other = (x | (x + 0x7676767676767676)) & 0x8080808080808080;
        return other ? std::countr_zero(other) >> 3 : 8;
    }
    // The common number of a values file, an optional minus and at most
    // seven digits before and after an optional point, read eight bytes at
    // a time without a test per byte; false for any other text, which the
    // general reader takes.
    [[gnu::always_inline]] bool short_number(const char* p, float& v)
    {
        static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
        static constexpr uint32_t kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
        constexpr uint64_t kZeros = 0x3030303030303030;
        const bool negative = *p == '-';
        const char* t = p + negative;
        const uint64_t whole = eight_bytes(t) - kZeros;
        const int before = leading_digits(whole);
        if (before == 8) return false;
        uint64_t w = digits_value(whole, before);
        t += before;
        int after = 0;
        const bool point = *t == '.';
        if (point) {
            const uint64_t part = eight_bytes(t + 1) - kZeros;
            after = leading_digits(part);
            if (after == 8) return false;
            w = w * kTens[after] + digits_value(part, after);
            t += 1 + after;
        }
        const char* const end = buf_.data() + end_;
        if (before + after == 0 || t >= end || !is_space(*t) || w >= (1u << 24)) return false;
        const float f = static_cast<float>(w) / kPowers[after];
        v = negative ? -f : f;
        pos_ = static_cast<size_t>(t - buf_.data());
        if constexpr (Checking) {
            // The written form of a value of at most six significant digits
            // from 1e-4 to below 1e6 is those digits laid out plainly: no
            // zero before the first digit but the one before a point, no
            // zero at the end of the decimals, no 0.00001 or smaller. (Such
            // a text reads back as the single nearest it, whose six digits,
            // rounded, are the text's own: the single's half step is below
            // a tenth of the step of the sixth digit.)
            // Without branches: the forms come in any order.
            const unsigned other_first = p[negative] != '0';
            const unsigned decimals = static_cast<unsigned>(after >= 1) & (t[-1] != '0') &
                                      (other_first | (w * 10000 >= kTens[after]));
            const unsigned plain = static_cast<unsigned>(before >= 1) & (w < 1000000) &
                                   (other_first | (before == 1)) & (static_cast<unsigned>(!point) | decimals);
            note_number(p, t, v, plain != 0);
        }
        return true;
    }

    static bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    // The white space in [from, to), which lies between two numbers: its
    // length and last two bytes are kept (it may reach over two blocks).
    void note_space(const char* from, const char* to)
    {
        const size_t n = static_cast<size_t>(to - from);
        if (n == 0) return;
        space_length_ += n;
        const unsigned last = static_cast<unsigned char>(to[-1]);
        space_tail_ = n >= 2 ? static_cast<unsigned char>(to[-2]) | last << 8 : (space_tail_ >> 8) | last << 8;
    }
    // The written form of a value of at most six significant digits whose
    // first digit stands at 10^x, x from -37 to -5 or from 6 to 38 (a
    // normal single, for which the reasoning at short_number holds):
    // d[.ddddd]e+xxx, no zero at the end of the decimals.
    static bool exponent_form(const char* from, const char* to)
    {
        const char* q = from + (*from == '-');
        if (digit(*q) - 1 > 8) return false;
        ++q;
        if (*q == '.') {
            const char* const point = q++;
            while (q < to && digit(*q) <= 9) ++q;
            if (q - point < 2 || q - point > 6 || q[-1] == '0') return false;
        }
        if (to - q != 5 || q[0] != 'e' || (q[1] != '+' && q[1] != '-') || digit(q[2]) > 9 || digit(q[3]) > 9 ||
            digit(q[4]) > 9)
            return false;
        const unsigned x = digit(q[2]) * 100 + digit(q[3]) * 10 + digit(q[4]);
        return q[1] == '+' ? x >= 6 && x <= 38 : x >= 5 && x <= 37;
    }
    // A number read from the text [from, to) as v: the white space before
    // it must be CR LF (none before the first), and the text the written
    // form of v, which `plain` already tells for the common forms.
    void note_number(const char* from, const char* to, float v, bool plain)
    {
        const bool spaced = first_ ? (space_length_ == 0) | part_ : (space_length_ == 2) & (space_tail_ == kCrLf);
        first_ = false;
        space_length_ = 0;
        if (!plain && as_written_) [[unlikely]] {
            char form[32];
            const char* const end = data_value_chars(v, form);
            plain = end - form == to - from && std::memcmp(form, from, static_cast<size_t>(to - from)) == 0;
        }
        as_written_ = as_written_ & spaced & plain;
    }
    static unsigned digit(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

    // A number as its digits w times 10^exp10; w is exact while there are
    // at most 19 digits.
    struct Number {
        bool negative = false;
        long digits = 0;
        uint64_t w = 0;
        long exp10 = 0;

        // When w < 2^24 and |exp10| <= 10, w and 10^|exp10| are singles
        // exactly, and one multiplication or division rounds their exact
        // product or quotient as strtof rounds the text.
        bool fits_single() const { return digits <= 19 && w < (1u << 24) && exp10 >= -10 && exp10 <= 10; }
        float value() const
        {
            static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
            float f = static_cast<float>(w);
            f = exp10 < 0 ? f / kPowers[-exp10] : f * kPowers[exp10];
            return negative ? -f : f;
        }
    };

    // Reads the number at p into `number` and gives where it ends; that is
    // `end` when the buffer ended before the number did.
    static const char* scan(const char* p, const char* end, Number& number)
    {
        if (*p == '+' || *p == '-') number.negative = *p++ == '-';
        const char* const first = p;
        uint64_t w = 0;
        for (unsigned d; (d = digit(*p)) <= 9; ++p) w = w * 10 + d;
        number.digits = p - first;
        if (*p == '.') {
            const char* const point = ++p;
            for (unsigned d; (d = digit(*p)) <= 9; ++p) w = w * 10 + d;
            number.exp10 = -(p - point);
            number.digits += p - point;
        }
        number.w = w;
        if (p >= end || number.digits == 0) return p;
        // An exponent counts only with at least one digit.
        if (*p == 'e' || *p == 'E') {
            const char* q = p + 1;
            bool minus = false;
            if (q < end && (*q == '+' || *q == '-')) minus = *q++ == '-';
            if (q >= end) return end;
            if (digit(*q) <= 9) {
                long e = 0;
                for (unsigned d; (d = digit(*q)) <= 9; ++q)
                    if (e < 100000) e = e * 10 + d;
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
            consumed_ += static_cast<int64_t>(pos_);
            limit_here_ = limit_ - consumed_;
            end_ -= pos_;
            pos_ = 0;
        }
        if (end_ + kRoom == buf_.size()) buf_.resize(2 * buf_.size() - kRoom);
        ssize_t got;
        const size_t room = buf_.size() - kRoom - end_;
        do got = positional_ ? ::pread(fd_, buf_.data() + end_, room, consumed_ + static_cast<int64_t>(end_))
                             : ::read(fd_, buf_.data() + end_, room);
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            done_ = true;
            clean_end_ = got == 0;
            buf_[end_] = '\0';
            return;
        }
        const void* eof = std::memchr(buf_.data() + end_, 0x1A, static_cast<size_t>(got));
        if (eof) {
            got = static_cast<const char*>(eof) - (buf_.data() + end_);
            done_ = true;
            clean_end_ = false;
        }
        end_ += static_cast<size_t>(got);
        buf_[end_] = '\0';
    }

    int fd_;
    std::vector<char> buf_;
    size_t pos_ = 0, end_ = 0;
    // Bytes of the file before the buffer's first.
    int64_t consumed_ = 0;
    // A part reads at its place in the file (pread) and stops at a number
    // that begins at limit_ or later: at limit_here_ in the buffer.
    bool positional_ = false;
    bool part_ = false;
    int64_t limit_ = INT64_MAX;
    int64_t limit_here_ = INT64_MAX;
    bool at_limit_ = false;
    bool done_ = false;
    Got stop_ = Got::Number;
    int64_t stop_offset_ = 0;
    // The checking reader's findings: the numbers so far in written form,
    // the white space since the last number, and whether the file ended
    // at its true end (not at an error or a Ctrl-Z).
    static constexpr unsigned kCrLf = '\r' | '\n' << 8;
    bool as_written_ = true;
    bool first_ = true;
    size_t space_length_ = 0;
    unsigned space_tail_ = 0;
    bool clean_end_ = true;
};

// The line (from 1) of the byte at `offset` and the value that begins
// there, read again from the file: a refused value is reported with both.
void describe_value(int fd, int64_t offset, ValuesRead& out)
{
    out.line = 1;
    std::vector<char> block(1 << 16);
    for (int64_t at = 0; at < offset;) {
        const ssize_t got = ::pread(fd, block.data(), static_cast<size_t>(std::min<int64_t>(offset - at, 1 << 16)), at);
        if (got <= 0) break;
        out.line += std::count(block.data(), block.data() + got, '\n');
        at += got;
    }
    char text[64];
    const ssize_t got = ::pread(fd, text, sizeof text, offset);
    size_t n = got > 0 ? static_cast<size_t>(got) : 0;
    n = static_cast<size_t>(std::find_if(text, text + n, [](char c) {
                                return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x1A;
                            }) - text);
    out.text.assign(text, n);
}

// Reads the whole file at fd in one pass.
template <bool Checking>
void read_whole(int fd, int16_t c, int16_t r, float* x, bool count_rest, ValuesRead& out)
{
    using Reader = NumberReader<Checking>;
    Reader in(fd);
    const int32_t stride = static_cast<int32_t>(r) + 1;
    const size_t rows = r > 0 ? static_cast<size_t>(r) : 0;
    bool whole = true;
    for (int32_t col = 1; col <= c && whole; ++col) {
        const size_t got = in.read(x + stride * (col - 1) + 1, rows);
        out.numbers += static_cast<int64_t>(got);
        whole = got == rows;
    }
    float rest = 0;
    if (whole && count_rest)
        while (in.next(rest) == Reader::Got::Number) ++out.numbers;
    switch (whole && !count_rest ? Reader::Got::End : in.stop()) {
    case Reader::Got::Number:
    case Reader::Got::End:
        if (!whole) out.end = ValuesRead::End::file_short;
        else if (count_rest && out.numbers > static_cast<int64_t>(rows) * std::max<int>(c, 0))
            out.end = ValuesRead::End::too_many;
        break;
    case Reader::Got::NotANumber:
    case Reader::Got::TooLarge:
        out.end = in.stop() == Reader::Got::TooLarge ? ValuesRead::End::too_large : ValuesRead::End::not_a_number;
        describe_value(fd, in.stop_offset(), out);
        break;
    }
    out.written_form = Checking && out.ok() && count_rest && in.as_written();
}

bool is_space_byte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The high bit of each byte of w that is white space (a blank, or a tab
// to a CR), in one step for eight bytes.
uint64_t space_bytes(uint64_t w)
{
    constexpr uint64_t ones = 0x0101010101010101, high = 0x8080808080808080, low = ~high;
    const uint64_t l = w & low;  // the bytes without their high bit
    const uint64_t from_tab = (l + (0x80 - '\t') * ones) & high, past_cr = (l + (0x80 - '\r' - 1) * ones) & high;
    const uint64_t blank = ~((l ^ (' ' * ones)) + low) & high;
    return ((from_tab & ~past_cr) | blank) & ~w & high;
}

// How many numbers (runs of bytes other than white space) begin in the
// bytes [from, to) of the file; ctrl_z tells whether a Ctrl-Z stands there.
int64_t count_numbers(int fd, int64_t from, int64_t to, bool& ctrl_z)
{
    constexpr size_t kBlock = 1 << 20;
    std::vector<char> block(kBlock);
    // 1 when the byte before the next one is white space.
    uint64_t space_before = 1;
    char before;
    if (from > 0 && ::pread(fd, &before, 1, from - 1) == 1) space_before = is_space_byte(before);
    int64_t n = 0;
    for (int64_t at = from; at < to;) {
        const ssize_t got = ::pread(fd, block.data(), static_cast<size_t>(std::min<int64_t>(to - at, kBlock)), at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        const char* const b = block.data();
        ctrl_z = ctrl_z || std::memchr(b, 0x1A, static_cast<size_t>(got));
        const size_t whole = static_cast<size_t>(got) / 8 * 8;
        for (size_t i = 0; i < whole; i += 8) {
            uint64_t w;
            std::memcpy(&w, b + i, 8);
            const uint64_t space = space_bytes(w);
            // A number begins at a byte other than white space after one that is.
            n += std::popcount(~space & ((space << 8) | space_before << 7) & 0x8080808080808080);
            space_before = space >> 63;
        }
        for (size_t i = whole; i < static_cast<size_t>(got); ++i) {
            const uint64_t space = is_space_byte(b[i]);
            n += space_before & !space;
            space_before = space;
        }
        at += got;
    }
    return n;
}

// A part of the file read on its own thread: the numbers that begin in it
// go to their places in the matrix, which a first pass that counts the
// numbers of every part gives.
struct Part {
    int64_t from = 0, to = 0;
    int64_t counted = 0, first = 0;  // its numbers as counted; the index of its first
    int64_t numbers = 0;             // its numbers read
    int stop = 0;                    // NumberReader::Got
    int64_t stop_offset = 0;
    bool at_limit = false, clean_end = true, numbers_as_written = false, spaced_as_written = false;
    bool ctrl_z = false;
};

template <bool Checking>
void read_part(int fd, int16_t c, int16_t r, float* x, Part& part)
{
    using Reader = NumberReader<Checking>;
    // Each thread has its own locale: the C one here too.
    const CLocaleScope c_locale;
    Reader in(fd, part.from, part.to);
    const int64_t rows = r, all = rows * c, stride = rows + 1;
    // Only the cells of the numbers counted in this part: a file changed
    // since the count makes the others' cells no business of this thread
    // (the read is then done again in one pass).
    const int64_t limit = std::min(all, part.first + part.counted);
    int64_t i = part.first;
    bool whole = true;
    while (i < limit && whole) {
        const int64_t col = i / rows, row = i % rows;
        const size_t want = static_cast<size_t>(std::min(rows - row, limit - i));
        const size_t got = in.read(x + stride * col + 1 + row, want);
        i += static_cast<int64_t>(got);
        whole = got == want;
    }
    float rest = 0;
    if (whole)
        while (in.next(rest) == Reader::Got::Number) ++i;
    part.numbers = i - part.first;
    part.stop = static_cast<int>(in.stop());
    part.stop_offset = in.stop_offset();
    part.at_limit = in.at_limit();
    part.clean_end = in.clean_end();
    part.numbers_as_written = in.numbers_as_written();
    part.spaced_as_written = in.spaced_as_written();
}

// The read of the whole file from its parts that begin at `starts` (the
// first at 0); false when the parts do not fit together (the file changed
// between the passes), which leaves the read to be done again. With
// `count_rest` the numbers after the last one asked for are counted;
// otherwise the read is complete once every number asked for stands,
// whatever follows them.
template <bool Checking>
bool read_parts(int fd, int16_t c, int16_t r, float* x, const std::vector<int64_t>& starts, int64_t size,
                bool count_rest, ValuesRead& out)
{
    using Got = typename NumberReader<Checking>::Got;
    std::vector<Part> parts(starts.size());
    for (size_t k = 0; k < parts.size(); ++k) {
        parts[k].from = starts[k];
        parts[k].to = k + 1 < starts.size() ? starts[k + 1] : std::max(size, starts[k]);
    }
    run_together(parts.size(),
                 [&](size_t k) { parts[k].counted = count_numbers(fd, parts[k].from, parts[k].to, parts[k].ctrl_z); });
    // A Ctrl-Z ends the file where it stands: the parts after it would
    // store numbers that a read in one pass leaves unread, and the reader
    // that does not count the rest leaves such cells as they were.
    if constexpr (!Checking)
        for (const Part& p : parts)
            if (p.ctrl_z) return false;
    for (size_t k = 1; k < parts.size(); ++k) parts[k].first = parts[k - 1].first + parts[k - 1].counted;
    run_together(parts.size(), [&](size_t k) { read_part<Checking>(fd, c, r, x, parts[k]); });
    // The read ends in the first part that stops before its end; the parts
    // before it read every number they counted.
    size_t last = 0;
    bool written = true;
    for (;; ++last) {
        if (last == parts.size()) return false;
        const Part& p = parts[last];
        if (p.numbers > p.counted) return false;
        if (!(p.stop == static_cast<int>(Got::End) && p.at_limit)) break;
        if (p.numbers != p.counted) return false;
        // The white space after a part's last number is the part's to look
        // at; a first part without numbers began with white space.
        written = written && p.numbers_as_written && (p.numbers > 0 ? p.spaced_as_written : last > 0);
    }
    const Part& p = parts[last];
    out.numbers = p.first + p.numbers;
    const int64_t all = static_cast<int64_t>(std::max<int>(r, 0)) * std::max<int>(c, 0);
    if (!count_rest && out.numbers >= all) {
        out.numbers = all;
        return true;
    }
    switch (static_cast<Got>(p.stop)) {
    case Got::Number:
    case Got::End:
        if (out.numbers < all) out.end = ValuesRead::End::file_short;
        else if (out.numbers > all) out.end = ValuesRead::End::too_many;
        break;
    case Got::NotANumber:
    case Got::TooLarge:
        out.end = p.stop == static_cast<int>(Got::TooLarge) ? ValuesRead::End::too_large : ValuesRead::End::not_a_number;
        describe_value(fd, p.stop_offset, out);
        break;
    }
    out.written_form = Checking && out.ok() && written && p.numbers_as_written && p.clean_end &&
                       p.stop == static_cast<int>(Got::End) && p.spaced_as_written && (p.numbers > 0 || last > 0);
    return true;
}

// The parts a file of `size` bytes is read in: one for a small file, a few
// for a large one.
std::vector<int64_t> part_starts(int64_t size)
{
    const auto n = static_cast<int64_t>(parts_for(size, 4 << 20));
    std::vector<int64_t> starts{0};
    for (int64_t k = 1; k < n; ++k) starts.push_back(size * k / n);
    return starts;
}

// Opens the file, reads it (in the parts given, or in one pass when
// `starts` is empty) and closes it.
template <bool Checking>
ValuesRead read_values_of(const char* path, int16_t c, int16_t r, float* x, bool count_rest,
                          std::vector<int64_t> starts)
{
    ValuesRead out;
    const int fd = path ? ::open(path, O_RDONLY | O_CLOEXEC) : -1;
    // Closed however the read ends (a part's exception comes back here).
    struct Closing {
        int fd;
        ~Closing()
        {
            if (fd >= 0) ::close(fd);
        }
    } closing{fd};
    if (fd < 0) {
        out.end = ValuesRead::End::unopened;
        out.error = path ? errno : EINVAL;
    } else {
        const CLocaleScope c_locale;
        struct stat st;
        const bool in_parts = (count_rest || !Checking) && r > 0 && c > 0 && ::fstat(fd, &st) == 0 &&
                              S_ISREG(st.st_mode);
        if (in_parts && starts.empty()) starts = part_starts(st.st_size);
        if (!in_parts || starts.size() < 2 || !read_parts<Checking>(fd, c, r, x, starts, st.st_size, count_rest, out)) {
            // The parts read by position: the file's offset is still 0.
            out = ValuesRead{};
            read_whole<Checking>(fd, c, r, x, count_rest, out);
        }
    }
    if constexpr (Checking) {
        // Element 0 of every column is 0, and so is every element after
        // the numbers read (the parts may have written some).
        const int64_t rows = std::max<int>(r, 0), stride = rows + 1, all = rows * std::max<int>(c, 0);
        for (int32_t col = 0; col < c; ++col) x[stride * col] = 0;
        if (!out.ok())
            for (int64_t i = std::min(out.numbers, all); i < all; ++i) x[stride * (i / rows) + 1 + i % rows] = 0;
    }
    return out;
}

}  // namespace

ValuesRead read_values(const char* path, int16_t c, int16_t r, float* x, bool count_rest)
{
    return read_values_of<false>(path, c, r, x, count_rest, {});
}

ValuesRead read_values_in_parts(const char* path, int16_t c, int16_t r, float* x, bool count_rest,
                                const std::vector<int64_t>& starts)
{
    // One part is the read in one pass.
    return read_values_of<false>(path, c, r, x, count_rest, starts.empty() ? std::vector<int64_t>{0} : starts);
}

ValuesRead read_values_checking_form(const char* path, int16_t c, int16_t r, float* x)
{
    return read_values_of<true>(path, c, r, x, true, {});
}

ValuesRead read_values_checking_form_in_parts(const char* path, int16_t c, int16_t r, float* x,
                                              const std::vector<int64_t>& starts)
{
    return read_values_of<true>(path, c, r, x, true, starts);
}

}  // namespace kova
