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
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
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

// The values of a matrix as the lines of its values file, in blocks: the
// blocks are formatted on a few threads at once, each into a buffer of its
// own, and written in their order, so the text is the same as one thread
// writes it. A few buffers go round (twice the formatting threads), so the
// memory beyond the matrix stays a few megabytes.
class ValueLines {
public:
    ValueLines(int16_t c, int16_t r, const float* x)
        : x_(x), rows_(r), columns_(c > 0 && r > 0 ? c : 0),
          blocks_((columns_ * rows_ + kBlockValues - 1) / kBlockValues)
    {
        const int64_t helpers = std::min<int64_t>({int64_t{std::thread::hardware_concurrency()} - 1, 3, blocks_ - 1});
        const size_t slots = 2 * static_cast<size_t>(std::max<int64_t>(helpers, 0) + 1);
        buffers_.resize(std::min<size_t>(slots, static_cast<size_t>(std::max<int64_t>(blocks_, 1))));
        ends_.assign(buffers_.size(), nullptr);
        held_.assign(buffers_.size(), -1);
        for (std::vector<char>& b : buffers_) b.resize(kBlockValues * kLineRoom + 32);
        // A thread that cannot be started leaves its blocks to the others
        // (in the end to the writer itself).
        for (int64_t i = 0; i < helpers; ++i) {
            try {
                helpers_.emplace_back([this] { help(); });
            } catch (...) {
                break;
            }
        }
    }
    ~ValueLines()
    {
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        changed_.notify_all();
        for (std::thread& t : helpers_) t.join();
    }
    ValueLines(const ValueLines&) = delete;
    ValueLines& operator=(const ValueLines&) = delete;

    // Writes every block in order to out.
    void write(kova::TextFile& out)
    {
        for (int64_t b = 0; b < blocks_; ++b) {
            const size_t slot = static_cast<size_t>(b) % buffers_.size();
            std::unique_lock<std::mutex> lock(m_);
            while (held_[slot] != b) {
                if (next_ == b) {
                    // No helper has taken it: the writer formats it.
                    ++next_;
                    lock.unlock();
                    char* end = format(b, buffers_[slot].data());
                    lock.lock();
                    ends_[slot] = end;
                    held_[slot] = b;
                } else {
                    changed_.wait(lock);
                }
            }
            lock.unlock();
            out.write_bytes({buffers_[slot].data(), static_cast<size_t>(ends_[slot] - buffers_[slot].data())});
            lock.lock();
            held_[slot] = -1;
            written_ = b + 1;
            lock.unlock();
            changed_.notify_all();
        }
    }

private:
    // Values per block, and the room of one line: a value's text takes at
    // most 16 bytes, but its writer may use 24, and CR LF follow.
    static constexpr int64_t kBlockValues = 1 << 15;
    static constexpr size_t kLineRoom = 18;

    // The lines of block b at out; their end. A value that is not finite
    // (never a data value) is written as the missing value -999, so the file
    // stays readable.
    char* format(int64_t b, char* out) const
    {
        const int64_t first = b * kBlockValues;
        const int64_t last = std::min(first + kBlockValues, columns_ * rows_);
        const int64_t stride = int64_t{rows_} + 1;
        int64_t col = first / rows_, row = first % rows_ + 1;
        for (int64_t i = first; i < last; ++i) {
            const float v = x_[stride * col + row];
            if (std::isfinite(v)) {
                out = kova::data_value_chars(v, out);
            } else {
                std::memcpy(out, "-999", 4);
                out += 4;
            }
            *out++ = '\r';
            *out++ = '\n';
            if (++row > rows_) {
                row = 1;
                ++col;
            }
        }
        return out;
    }
    // A helper: takes the next block whose buffer is free, until all are
    // taken or the writer stops.
    void help()
    {
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            while (!stop_ && next_ < blocks_ && next_ >= written_ + static_cast<int64_t>(buffers_.size()))
                changed_.wait(lock);
            if (stop_ || next_ >= blocks_) return;
            const int64_t b = next_++;
            const size_t slot = static_cast<size_t>(b) % buffers_.size();
            lock.unlock();
            char* end = format(b, buffers_[slot].data());
            lock.lock();
            ends_[slot] = end;
            held_[slot] = b;
            changed_.notify_all();
        }
    }

    const float* x_;
    int64_t rows_;
    int64_t columns_;  // 0 when there are no rows
    int64_t blocks_;
    std::vector<std::vector<char>> buffers_;
    std::vector<char*> ends_;
    std::vector<int64_t> held_;  // the block whose lines a buffer holds, -1 for none
    std::vector<std::thread> helpers_;
    std::mutex m_;
    std::condition_variable changed_;
    int64_t next_ = 0;     // the first block that nobody has taken
    int64_t written_ = 0;  // the blocks written
    bool stop_ = false;
};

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
        ValueLines(c, r, x).write(out);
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
