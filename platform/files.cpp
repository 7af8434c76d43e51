#include "files.h"

#include "field_scan.h"
#include "folders.h"
#include "number_text.h"
#include "replacement_file.h"
#include "runtime_error.h"
#include "text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kova {

namespace fs = std::filesystem;

int errno_error(int err)
{
    switch (err) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kPermissionDenied;
    case ENOSPC:
    case EFBIG:  // a file that may grow no further: no room for it
    case EDQUOT: return kDiskFull;
    case EEXIST: return kFileAlreadyExists;
    case ENAMETOOLONG:
    case EINVAL: return kBadFileName;
    case EISDIR: return kPathFileAccessError;
    case ELOOP: return kPermissionDenied;  // a work file that is a link
    case EMFILE:
    case ENFILE: return 67;  // too many files
    default: return kDeviceIoError;
    }
}

namespace {

// The file that a replacing write replaces: the final target of a symbolic
// link (the link itself stays), else the path itself.
fs::path replaced_file(const fs::path& path)
{
    fs::path p = path;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
        fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

[[noreturn]] void raise_errno(const std::string& path)
{
    int e = errno;
    int number = errno_error(e);
    // A missing folder is "path not found", a missing file "file not found".
    if (e == ENOENT) {
        fs::path parent = fs::path(path).parent_path();
        std::error_code ec;
        if (!parent.empty() && !fs::is_directory(parent, ec)) number = kPathNotFound;
    }
    raise_error(number, path + ": " + std::strerror(e));
}

bool ends_with_ci(std::string_view s, std::string_view suffix)
{
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

// Shift-JIS bytes as UTF-8 text: ASCII bytes stand as they are in both.
std::string text_of(std::string&& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return from_sjis(bytes);
    return std::move(bytes);
}

bool plain_name(std::string_view name) { return name.find('/') == std::string_view::npos; }

// The work files are named plainly (the work folder is the working
// directory). In a folder that others may reach, one of them could be
// replaced by a link between two writes: a work file is never written
// through a link, and a replacing write replaces the link itself.
bool work_file(const std::string& path) { return plain_name(path); }

// The file a replacing write replaces: a work file by its own name, another
// file (one the user chose) through its links.
std::string replaced_path(const std::string& path)
{
    return work_file(path) ? path : replaced_file(path).string();
}

// Opens a file for writing or appending; a work file only when it is no link.
FILE* open_for_writing(const std::string& path, FileMode mode)
{
    if (!work_file(path)) return std::fopen(path.c_str(), mode == FileMode::Append ? "ab" : "wb");
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (mode == FileMode::Append ? O_APPEND : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, mode == FileMode::Append ? "ab" : "wb");
    if (!f) {
        const int e = errno;
        ::close(fd);
        errno = e;
    }
    return f;
}

bool path_exists(const std::string& p)
{
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string native_path(std::string_view name)
{
    std::string n(name);
    if (plain_name(n) && ends_with_ci(n, ".exe")) return install_folder() + "/" + n.substr(0, n.size() - 4);
    if (plain_name(n) && ends_with_ci(n, ".dll")) return install_folder() + "/" + n.substr(0, n.size() - 4) + ".so";
    if (plain_name(n) && !n.empty() && !path_exists(n)) {
        std::string installed = install_folder() + "/" + n;
        if (path_exists(installed)) return installed;
    }
    return n;
}

bool file_exists(std::string_view name) { return path_exists(native_path(name)); }

int64_t file_size(std::string_view name)
{
    std::string p = native_path(name);
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) raise_errno(p);
    return static_cast<int64_t>(st.st_size);
}

void delete_file(std::string_view name)
{
    std::string p(name);
    if (::unlink(p.c_str()) != 0) raise_errno(p);
}

void delete_if_exists(std::string_view name)
{
    std::string p(name);
    if (::unlink(p.c_str()) != 0 && errno != ENOENT) raise_errno(p);
}

void rename_file(std::string_view from, std::string_view to)
{
    std::string a(from), b(to);
    if (!path_exists(a)) raise_error(kFileNotFound, a);
    if (fs::exists(b)) raise_error(kFileAlreadyExists, b);
    if (::rename(a.c_str(), b.c_str()) != 0) raise_errno(a);
}

std::string read_file_bytes(std::string_view name)
{
    std::string p = native_path(name);
    FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) raise_errno(p);
    std::string out;
    // Room for the whole file at once: a long result text is read without
    // copying it over and over as it grows.
    struct stat st;
    if (::fstat(::fileno(f), &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool bad = std::ferror(f);
    std::fclose(f);
    if (bad) raise_error(kDeviceIoError, p);
    return out;
}

std::string read_file_text(std::string_view name) { return from_sjis(read_file_bytes(name)); }

void write_file_bytes_replacing(std::string_view name, std::string_view bytes)
{
    TextFile f(std::string(name), FileMode::Output, true);
    f.write_bytes(bytes);
    f.close();
}

bool copy_replacing(int from, int64_t size, const std::string& target, const std::function<bool()>& keep)
{
    const std::string path = replaced_path(target);
    std::string temp;
    const int out = open_replacement(path, temp);
    if (out < 0) raise_errno(target);
    int error = 0;
    std::vector<char> block;
    bool by_system = true;
    for (off_t at = 0, synced = 0; at < size && error == 0;) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(size - at, 8 << 20));
        ssize_t n;
        if (by_system) {
            n = ::copy_file_range(from, &at, out, nullptr, want, 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                // Files that the system cannot copy between: through a block here.
                by_system = false;
                continue;
            }
        } else {
            block.resize(want);
            n = ::pread(from, block.data(), want, at);
            for (ssize_t done = 0; n > 0 && done < n;) {
                const ssize_t put = ::write(out, block.data() + done, static_cast<size_t>(n - done));
                if (put < 0 && errno != EINTR) n = -1;
                else done += std::max<ssize_t>(put, 0);
            }
            if (n > 0) at += n;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        // The pages start on their way to the disk as the file grows, as
        // TextFile's do.
        ::sync_file_range(out, synced, at - synced, SYNC_FILE_RANGE_WRITE);
        synced = at;
    }
    if (error == 0 && ::fsync(out) != 0) error = errno;
    const bool wanted = error == 0 && keep();
    if (wanted && !name_replacement(out, temp, path)) error = errno;
    if (::close(out) != 0 && error == 0) error = errno;
    if (wanted && error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    const bool kept = wanted && error == 0;
    if (kept) temp.clear();
    drop_replacement(temp);
    if (error != 0) {
        errno = error;
        raise_errno(target);
    }
    return kept;
}

TextFile::TextFile(const std::string& path, FileMode mode, bool replace_when_complete)
{
    open(path, mode, replace_when_complete);
}

TextFile::~TextFile()
{
    if (f_) abandon();
}

void TextFile::open(const std::string& path, FileMode mode, bool replace_when_complete)
{
    if (f_) raise_error(kFileAlreadyOpen, path);
    path_ = path;
    mode_ = mode;
    temp_path_.clear();
    replacing_ = false;
    in_pos_ = in_end_ = 0;
    written_ = synced_ = 0;
    switch (mode) {
    case FileMode::Input: {
        std::string p = native_path(path);
        f_ = std::fopen(p.c_str(), "rb");
        if (!f_) raise_errno(path);
        break;
    }
    case FileMode::Output:
        if (replace_when_complete) {
            target_path_ = replaced_path(path);
            std::string temp;
            int fd = open_replacement(target_path_, temp);
            if (fd < 0) raise_errno(path);
            f_ = ::fdopen(fd, "wb");
            if (!f_) {
                int e = errno;
                ::close(fd);
                drop_replacement(temp);
                errno = e;
                raise_errno(path);
            }
            temp_path_ = temp;
            replacing_ = true;
        } else {
            f_ = open_for_writing(path, mode);
            if (!f_) raise_errno(path);
        }
        break;
    case FileMode::Append:
        f_ = open_for_writing(path, mode);
        if (!f_) raise_errno(path);
        break;
    }
}

void TextFile::check_write()
{
    if (!f_) raise_error(kBadFileNumber, path_);
    if (mode_ == FileMode::Input) raise_error(kBadFileMode, path_);
}

void TextFile::write_bytes(std::string_view bytes)
{
    check_write();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size()) raise_errno(path_);
    // A replacing output is made durable before it replaces the old file:
    // its pages start on their way to the disk as it grows, so that little
    // is left to wait for at the end.
    written_ += bytes.size();
    if (replacing_ && written_ - synced_ >= kWritebackStep) {
        ::sync_file_range(::fileno(f_), static_cast<off_t>(synced_), static_cast<off_t>(written_ - synced_),
                          SYNC_FILE_RANGE_WRITE);
        synced_ = written_;
    }
}

void TextFile::write(std::string_view text) { write_bytes(to_sjis(text)); }

void TextFile::write_line(std::string_view text)
{
    write(text);
    write_bytes("\r\n");
}

void TextFile::close()
{
    if (!f_) return;
    FILE* f = f_;
    f_ = nullptr;
    const bool replacing = replacing_;
    replacing_ = false;
    bool ok = std::fflush(f) == 0;
    int e = errno;
    if (ok && replacing && (::fsync(::fileno(f)) != 0 || !name_replacement(::fileno(f), temp_path_, target_path_))) {
        ok = false;
        e = errno;
    }
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (replacing) {
        if (ok && ::rename(temp_path_.c_str(), target_path_.c_str()) != 0) {
            ok = false;
            e = errno;
        }
        if (ok) temp_path_.clear();
        drop_replacement(temp_path_);
    }
    if (!ok) {
        errno = e;
        raise_errno(path_);
    }
}

void TextFile::flush()
{
    check_write();
    if (std::fflush(f_) != 0 || (replacing_ && ::fsync(::fileno(f_)) != 0)) raise_errno(path_);
}

void TextFile::abandon()
{
    if (!f_) return;
    std::fclose(f_);
    f_ = nullptr;
    if (replacing_) drop_replacement(temp_path_);
    replacing_ = false;
}

bool TextFile::fill()
{
    if (!f_) return false;
    if (in_.empty()) in_.resize(1 << 18);
    in_pos_ = 0;
    in_end_ = std::fread(in_.data(), 1, in_.size(), f_);
    return in_end_ > 0;
}

void TextFile::check_read()
{
    if (!f_) raise_error(kBadFileNumber, path_);
    if (mode_ != FileMode::Input) raise_error(kBadFileMode, path_);
}

bool TextFile::eof()
{
    if (!f_) raise_error(kBadFileNumber, path_);
    int c = peek();
    // A file that ends in a Ctrl-Z counts as ended there.
    return c == EOF || c == 0x1A;
}

std::string TextFile::read_line()
{
    check_read();
    if (eof()) raise_error(kInputPastEnd, path_);
    std::string line;
    while (in_pos_ < in_end_ || fill()) {
        const char* from = in_.data() + in_pos_;
        const size_t held = in_end_ - in_pos_;
        const char* end = static_cast<const char*>(std::memchr(from, '\n', held));
        if (end) {
            line.append(from, end);
            in_pos_ += static_cast<size_t>(end - from) + 1;
            break;
        }
        line.append(from, held);
        in_pos_ = in_end_;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return text_of(std::move(line));
}

// After a field: skip blanks; a comma, a colon or the line end ends it.
void TextFile::end_of_field()
{
    int c;
    while ((c = peek()) == ' ' || c == '\t') get();
    c = peek();
    if (c == ',' || c == ':' || c == '\n') {
        get();
    } else if (c == '\r') {
        get();
        if (peek() == '\n') get();
    }
}

std::string TextFile::read_field()
{
    // The common field is read here, in a small function: no leading blank,
    // plain bytes up to a separator, whole in the held block. Any other goes
    // to read_any_field, from where this one started.
    if (f_ && mode_ == FileMode::Input && in_pos_ < in_end_) {
        const unsigned char* b = reinterpret_cast<const unsigned char*>(in_.data());
        const unsigned char c = b[in_pos_];
        if (c != ' ' && c != '\t' && c != '"' && c != 0x1A) {
            const size_t p = field_scan::skip_plain(b, in_pos_, in_end_);
            if (p < in_end_ && field_scan::kByteKinds[b[p]] == field_scan::kSeparator) {
                size_t n = p - in_pos_;
                while (n > 0 && (b[in_pos_ + n - 1] == ' ' || b[in_pos_ + n - 1] == '\t')) --n;
                std::string field(in_.data() + in_pos_, n);
                in_pos_ = p;
                if (b[p] == ',') ++in_pos_;
                else end_of_field();
                return field;
            }
        }
    }
    return read_any_field();
}

std::string TextFile::read_any_field()
{
    using namespace field_scan;
    check_read();
    int c;
    while ((c = peek()) == ' ' || c == '\t') get();
    if (c == EOF || c == 0x1A) raise_error(kInputPastEnd, path_);
    std::string field;
    if (c == '"') {
        get();
        while ((c = get()) != EOF && c != '"' && c != '\n') {
            if (c != '\r') field += static_cast<char>(c);
        }
        if (c == '\n') {
            // The line ended inside the quotes: the field ends with it.
            return text_of(std::move(field));
        }
        end_of_field();
        return text_of(std::move(field));
    }
    // The field's bytes in runs of the held block, up to a comma, a colon
    // or a line end. The second byte of a double-byte character is never a
    // separator (but a line end still ends the field).
    bool second = false, high = false;
    while (in_pos_ < in_end_ || fill()) {
        const unsigned char* b = reinterpret_cast<const unsigned char*>(in_.data());
        size_t p = in_pos_;
        if (second) {
            second = false;
            if (b[p] != '\n' && b[p] != '\r') ++p;
        }
        while ((p = skip_plain(b, p, in_end_)) < in_end_) {
            const unsigned char kind = kByteKinds[b[p]];
            if (kind == kSeparator) break;
            high = true;
            if (kind == kLead) {
                if (p + 1 == in_end_) {
                    second = true;  // in the next block
                } else if (b[p + 1] != '\n' && b[p + 1] != '\r') {
                    ++p;
                }
            }
            ++p;
        }
        field.append(in_.data() + in_pos_, p - in_pos_);
        in_pos_ = p;
        if (p < in_end_) break;
    }
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
    // After the field: blanks, then a comma, a colon or a line end.
    if (in_pos_ < in_end_ && in_[in_pos_] == ',') ++in_pos_;
    else end_of_field();
    if (high) return from_sjis(field);
    return field;
}

double TextFile::read_number()
{
    check_read();
    int c;
    while ((c = peek()) == ' ' || c == '\t' || c == '\r' || c == '\n') get();
    if (eof()) raise_error(kInputPastEnd, path_);
    std::string field;
    if (peek() == '"') return val(read_field());
    while ((c = peek()) != EOF && c != ',' && c != ':' && c != '\n' && c != '\r' && c != ' ' && c != '\t') {
        field += static_cast<char>(c);
        get();
    }
    end_of_field();
    return val(field);
}

}  // namespace kova
