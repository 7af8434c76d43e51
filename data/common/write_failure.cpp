/*
 * Turns the result of a failed write into message lines and probes whether another program holds a
 * file. write_failure_lines chooses by the kind of error and asks write_failure_reason, which
 * looks at the path as it stands now before it falls back on the run-time error number. The probe
 * for a holder works on its own and shares just the folder lookup.
 */
#include "write_failure.h"

#include "file_text.h"

#include "runtime_error.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kova::data {

namespace {

// "a.csv" gives "." and "/a.csv" gives "/", so the system calls get a usable folder even when the
// path names none.
std::string folder_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool is_folder(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool folder_writable(const std::string& path)
{
    // The folder of the file a link points to is the one written.
    char real[4096];
    // realpath fails for a file that does not exist yet; the folder is then taken from the path as
    // given.
    const std::string folder = folder_of(::realpath(path.c_str(), real) ? std::string(real) : path);
    // Putting a new entry in a folder needs search permission as well as write permission.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::string write_failure_reason(const DataFileResult& result)
{
    // A reason that the writer gave itself (the converter made no file).
    if (result.error == DataFileError::write_failed && !result.text.empty()) return result.text;
    // What stands in the file's place is named as the reads name it.
    if (std::string what = not_a_file_reason(result.path); !what.empty()) return what;
    // A missing folder fails this test too, so it is told apart from a refused one inside.
    if (!folder_writable(result.path)) {
        if (!is_folder(folder_of(result.path))) return "保存先のフォルダがありません";
        return "フォルダに書き込む権限がありません";
    }
    switch (result.run_time_error) {
    case kDiskFull: return "ディスクの空き容量が不足しています";
    case kPermissionDenied: return "ファイルに書き込む権限がありません";
    case kPathNotFound: return "保存先のフォルダがありません";
    case 0: return "ファイルを置き換えられません";
    default: return "ファイルを書き込めません (" + error_text(result.run_time_error) + ")";
    }
}

std::string write_failure_lines(const DataFileResult& result)
{
    switch (result.error) {
    case DataFileError::write_failed:
    case DataFileError::cannot_replace: return "\n" + result.path + "\n" + write_failure_reason(result);
    case DataFileError::name_not_sjis: return "\n" + name_not_sjis_message(result);
    default: return {};
    }
}

bool held_by_another_program(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (::access((folder_of(path) + "/.~lock." + name + "#").c_str(), F_OK) == 0) return true;
    // O_NONBLOCK keeps the open from waiting when the path is a pipe with no writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct flock lock {};
    // Asking about a write lock finds read locks as well, since a write lock conflicts with both;
    // F_GETLK sets no lock itself.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    bool held = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    // On Linux flock locks are separate from fcntl locks, so both kinds are tried. Other flock
    // errors do not count as held.
    if (!held && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) held = true;
    ::close(fd);  // drops the probe's own lock
    return held;
}

}  // namespace kova::data
