#include "folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kova {

const std::string& install_folder()
{
    static const std::string folder = [] {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) return std::filesystem::current_path().string();
        return exe.parent_path().string();
    }();
    return folder;
}

std::string per_user_work_folder()
{
    std::string user_home;
    if (const char* h = std::getenv("HOME"); h && *h) user_home = h;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) user_home = pw->pw_dir;
    return user_home + "/.local/share/kova";
}

std::string work_folder()
{
    if (const char* home = std::getenv("KOVA_HOME"); home && *home) return home;
    if (access(install_folder().c_str(), W_OK) == 0) return install_folder();
    return per_user_work_folder();
}

namespace {

std::string& folder_note()
{
    static std::string note;
    return note;
}

// Why other users may write into the folder ("" when only this user may).
std::string open_to_others(const std::string& folder)
{
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0) return {};
    if (st.st_uid != ::getuid()) return "the folder belongs to another user";
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))
        return (st.st_mode & S_IWOTH) ? "every user may write into the folder"
                                      : "the folder's group may write into it";
    return {};
}

// Creates the folder and its missing parents with mode 0755 at most,
// whatever the umask: a umask of 002 would leave them writable by the group,
// and such a work folder is refused at the next start.
std::string create_folders(const std::string& folder)
{
    std::filesystem::path made;
    for (const std::filesystem::path& part : std::filesystem::path(folder)) {
        made /= part;
        if (::mkdir(made.c_str(), 0755) == 0 || errno == EEXIST) continue;
        return std::strerror(errno);
    }
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0) return std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return std::strerror(ENOTDIR);
    return {};
}

std::string make_and_enter(const std::string& folder)
{
    std::error_code ec;
    if (const std::string why = create_folders(folder); !why.empty())
        return folder + ": cannot create the folder: " + why;
    std::filesystem::current_path(folder, ec);
    if (ec) return folder + ": cannot enter the folder: " + ec.message();
    if (::access(".", W_OK | X_OK) != 0) return folder + ": cannot write in the folder: " + std::strerror(errno);
    return {};
}

}  // namespace

const std::string& work_folder_note() { return folder_note(); }

std::string enter_work_folder()
{
    folder_note().clear();
    std::string folder = work_folder();
    if (const std::string why = open_to_others(folder); !why.empty()) {
        const std::string own = per_user_work_folder();
        if (own == folder) return folder + ": " + why;
        if (const std::string own_why = open_to_others(own); !own_why.empty())
            return folder + ": " + why + "; " + own + ": " + own_why;
        folder_note() = folder + ": " + why;
        folder = own;
        // The programs this one starts take the same folder without being
        // told again.
        ::setenv("KOVA_HOME", folder.c_str(), 1);
    }
    return make_and_enter(folder);
}

namespace {

constexpr const char kHoldFile[] = "kova.lck";
int hold_fd = -1;

// The descriptor handed on by the program that started this one, when it is
// this folder's hold file.
int handed_on_hold()
{
    const char* text = std::getenv(kWorkHoldVariable);
    if (!text || !*text) return -1;
    char* end = nullptr;
    const long fd = std::strtol(text, &end, 10);
    if (*end || fd < 3 || fd > 1 << 20) return -1;
    struct stat held, here;
    if (::fstat(static_cast<int>(fd), &held) != 0 || ::lstat(kHoldFile, &here) != 0 || !S_ISREG(here.st_mode) ||
        held.st_dev != here.st_dev || held.st_ino != here.st_ino)
        return -1;
    return static_cast<int>(fd);
}

}  // namespace

std::string hold_work_folder(bool* in_use)
{
    if (in_use) *in_use = false;
    if (hold_fd >= 0) return {};
    const std::string folder = std::filesystem::current_path().string();
    int fd = handed_on_hold();
    if (fd >= 0) {
        // Not handed on any further than this program hands it itself.
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    } else {
        fd = ::open(kHoldFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return folder + "/" + kHoldFile + ": " + std::strerror(errno);
    }
    // On a descriptor handed on, the lock is the chain's own and is granted.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK) {
            if (in_use) *in_use = true;
            return folder;
        }
        return folder + "/" + kHoldFile + ": " + std::strerror(e);
    }
    hold_fd = fd;
    return {};
}

int work_folder_hold() { return hold_fd; }

std::string private_runtime_folder(const std::string& parent)
{
    const std::string dir = parent + "/runtime-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    struct stat st;
    if (::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
        ((st.st_mode & 077) == 0 || ::chmod(dir.c_str(), 0700) == 0))
        return dir;
    std::string fresh = dir + "-XXXXXX";
    return ::mkdtemp(fresh.data()) ? fresh : std::string();
}

}  // namespace kova
