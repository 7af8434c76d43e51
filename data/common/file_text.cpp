/*
 * Chooses between Shift-JIS and UTF-8 for data files, opens them and splits them into lines. Text
 * is UTF-8 in memory: encoding_for settles the encoding for a set of texts, and encode converts
 * the text itself, without the mark that encoding_mark gives. LineReader opens its file through
 * open_data_file; its next hands out views into buf_ and calls fill whenever the unread bytes,
 * pos_ up to end_, hold no line end.
 */
#include "file_text.h"

#include "files.h"
#include "runtime_error.h"
#include "text.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kova::data {

TextEncoding encoding_read(const EncodingCheck& check)
{
    if (check.bom()) return TextEncoding::utf8_bom;
    // A file of ASCII alone reads alike in both; once it needs more, it is
    // written as UTF-8, as R and the other tools on Linux write and read it.
    return check.utf8() || check.ascii() ? TextEncoding::utf8 : TextEncoding::sjis;
}

std::string first_non_sjis_character(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t n = kova::utf8_sequence(s, i);
        // A byte that starts no UTF-8 sequence is returned alone as the character that cannot be
        // held.
        if (n == 0) return std::string(s.substr(i, 1));
        std::string_view c = s.substr(i, n);
        // The converter puts "?" in place of what it cannot convert; no
        // Shift-JIS character of a text beyond ASCII holds that byte.
        if (to_sjis(c).find('?') != std::string::npos) return std::string(c);
        i += n;
    }
    return {};
}

TextEncoding encoding_for(const std::vector<std::string>& texts, TextEncoding wanted)
{
    // Both UTF-8 forms can hold every character, so only Shift-JIS needs the search.
    if (wanted != TextEncoding::sjis) return wanted;
    for (const std::string& t : texts)
        if (!first_non_sjis_character(t).empty()) return TextEncoding::utf8_bom;
    return wanted;
}

std::string encode(std::string_view utf8, TextEncoding encoding)
{
    return encoding == TextEncoding::sjis ? to_sjis(utf8) : std::string(utf8);
}

std::string sjis_cut_whole(std::string_view name, int width)
{
    std::string out;
    int used = 0;
    for (size_t i = 0; i < name.size();) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // The lead byte gives the length; a stray continuation byte (0x80 to 0xBF) counts as one,
        // so the loop always moves on.
        const size_t n = c < 0xC0 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        const std::string_view ch = name.substr(i, n);
        const int w = c < 0x80 ? 1 : first_non_sjis_character(ch).empty() ? sjis_width(ch) : 2;
        // With width 5, "a" and two double-byte characters use 1 + 2 + 2 = 5, and a third is left
        // out. Stopping here, not skipping, keeps the result a prefix of the name.
        if (used + w > width) break;
        out.append(ch);
        used += w;
        i += n;
    }
    return out;
}

std::string_view encoding_mark(TextEncoding encoding)
{
    return encoding == TextEncoding::utf8_bom ? kBom : std::string_view();
}

std::string not_a_file_reason(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ELOOP) return "シンボリックリンクが循環しています";
        return {};
    }
    if (S_ISDIR(st.st_mode)) return "同じ名前のフォルダがあります";
    if (S_ISFIFO(st.st_mode)) return "ファイルではなく名前付きパイプ (FIFO) です";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "ファイルではなくデバイスです";
    if (S_ISSOCK(st.st_mode)) return "ファイルではなくソケットです";
    return {};
}

FILE* open_data_file(const std::string& path)
{
    // Opened without waiting, so that a named pipe is refused, not waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) raise_error(errno_error(errno), path);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        raise_error(S_ISDIR(st.st_mode) ? kPathFileAccessError : kDeviceIoError, path);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        // Saved first, because close may overwrite errno.
        const int e = errno;
        ::close(fd);
        raise_error(errno_error(e), path);
    }
    return f;
}

LineReader::LineReader(const std::string& path) : path_(path), buf_(1 << 20)
{
    f_ = open_data_file(path);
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
        // The ranges may overlap, hence memmove. The move also invalidates the view that next gave
        // out before.
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    // pos_ is 0 here, so a full buffer means one unfinished line fills it; doubling makes room for
    // the rest.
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
        // Dropping the unread bytes and setting done_ makes each later call return false too.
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
        // fill moves the unread bytes to the front, so the place reached is kept as a count. With
        // pos_ 900 and end_ 1000, unread is 100 and the search goes on at index 100, the first new
        // byte.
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
