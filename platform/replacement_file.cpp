#include "replacement_file.h"

#include "files.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace kova {

namespace {

// Temporary names: "." + the file's name + "~" + the writer's process id +
// "~" + six letters + ".kovatmp", in the file's folder.
constexpr std::string_view kSuffix = ".kovatmp";
constexpr int kLetters = 6;

std::string folder_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string temporary_name(const std::string& target)
{
    static thread_local std::mt19937 random(std::random_device{}());
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = folder_of(target) + "/." + name_of(target) + "~" + std::to_string(::getpid()) + "~";
    for (int i = 0; i < kLetters; ++i) name += letters[random() % (sizeof letters - 1)];
    return name + std::string(kSuffix);
}

// The process id in a temporary name, or 0 when the name is not one. The
// files made under a temporary base (a data set pair and the CSV file that
// the converter makes of it) end in the base and an extension of three.
pid_t writer_of(std::string_view name)
{
    if (name.size() > 4 && name[name.size() - 4] == '.' && name.substr(0, name.size() - 4).ends_with(kSuffix))
        name.remove_suffix(4);
    if (name.size() < kSuffix.size() + kLetters + 4 || name[0] != '.' ||
        name.substr(name.size() - kSuffix.size()) != kSuffix)
        return 0;
    name.remove_suffix(kSuffix.size() + kLetters);
    if (name.back() != '~') return 0;
    name.remove_suffix(1);
    const size_t tilde = name.rfind('~');
    if (tilde == std::string_view::npos || tilde + 1 == name.size()) return 0;
    long pid = 0;
    for (char c : name.substr(tilde + 1)) {
        if (c < '0' || c > '9' || pid > 1 << 30) return 0;
        pid = pid * 10 + (c - '0');
    }
    return static_cast<pid_t>(pid);
}

// Gives the new file the mode of the file it replaces.
bool take_mode(int fd, const std::string& target)
{
    struct stat old;
    return ::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode) || ::fchmod(fd, old.st_mode & 07777) == 0;
}

// A name for the unnamed file, through the process's descriptor links (or,
// without them, the descriptor itself where that is permitted).
bool link_unnamed(int fd, const std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

}  // namespace

std::string temporary_base(const std::string& target) { return temporary_name(target); }

std::string replaced_by(const std::string& path)
{
    std::string name = name_of(path);
    if (writer_of(name) == 0) return path;
    // "." + the name + "~" + pid + "~" + letters + suffix (+ an extension).
    name = name.substr(1, name.rfind('~'));
    name = name.substr(0, name.rfind('~', name.size() - 2));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

int open_replacement(const std::string& target, std::string& temp)
{
    remove_abandoned_files(folder_of(target));
    temp.clear();
    int fd = ::open(folder_of(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // File systems without unnamed files: a named one from the start.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = temporary_name(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        temp.clear();
        return -1;
    }
    if (!take_mode(fd, target)) {
        const int e = errno;
        ::close(fd);
        drop_replacement(temp);
        errno = e;
        return -1;
    }
    return fd;
}

bool name_replacement(int fd, std::string& temp, const std::string& target)
{
    for (int attempt = 0; temp.empty() && attempt < 100; ++attempt) {
        const std::string name = temporary_name(target);
        if (link_unnamed(fd, name)) temp = name;
        else if (errno != EEXIST) return false;
    }
    return !temp.empty();
}

void drop_replacement(std::string& temp)
{
    if (!temp.empty()) ::unlink(temp.c_str());
    temp.clear();
}

void remove_abandoned_files(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    const pid_t self = ::getpid();
    while (const dirent* e = ::readdir(dir)) {
        const pid_t writer = writer_of(e->d_name);
        // A process that has gone: kill with no signal finds none.
        if (writer > 0 && writer != self && ::kill(writer, 0) != 0 && errno == ESRCH)
            ::unlinkat(::dirfd(dir), e->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace kova
