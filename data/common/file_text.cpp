#include "file_text.h"

#include "files.h"
#include "runtime_error.h"
#include "text.h"

#include <cerrno>
#include <cstring>

namespace kova::data {

LineReader::LineReader(const std::string& path) : path_(path), buf_(1 << 20)
{
    f_ = std::fopen(path.c_str(), "rb");
    if (!f_) raise_error(errno_error(errno), path);
}

LineReader::~LineReader()
{
    if (f_) std::fclose(f_);
}

// Moves the unread bytes to the front and reads more; false when nothing
// more came.
bool LineReader::fill()
{
    if (done_) return false;
    if (pos_ > 0) {
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    if (end_ == buf_.size()) buf_.resize(buf_.size() * 2);
    size_t got = std::fread(buf_.data() + end_, 1, buf_.size() - end_, f_);
    if (got == 0) {
        if (std::ferror(f_)) raise_error(kDeviceIoError, path_);
        done_ = true;
        return false;
    }
    end_ += got;
    return true;
}

bool LineReader::next(std::string_view& line)
{
    if (pos_ == end_ && !fill()) return false;
    if (buf_[pos_] == '\x1A') {
        pos_ = end_;
        done_ = true;
        return false;
    }
    size_t scanned = pos_;
    while (true) {
        const void* nl = std::memchr(buf_.data() + scanned, '\n', end_ - scanned);
        if (nl) {
            size_t at = static_cast<size_t>(static_cast<const char*>(nl) - buf_.data());
            size_t len = at - pos_;
            if (len > 0 && buf_[at - 1] == '\r') --len;
            line = std::string_view(buf_.data() + pos_, len);
            pos_ = at + 1;
            return true;
        }
        size_t unread = end_ - pos_;
        if (!fill()) {
            size_t len = end_ - pos_;
            if (len > 0 && buf_[end_ - 1] == '\r') --len;
            line = std::string_view(buf_.data() + pos_, len);
            pos_ = end_;
            return true;
        }
        scanned = pos_ + unread;
    }
}

}  // namespace kova::data
