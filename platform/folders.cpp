#include "folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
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

std::string work_folder()
{
    if (const char* home = std::getenv("KOVA_HOME"); home && *home) return home;
    if (access(install_folder().c_str(), W_OK) == 0) return install_folder();
    std::string user_home;
    if (const char* h = std::getenv("HOME"); h && *h) user_home = h;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) user_home = pw->pw_dir;
    return user_home + "/.local/share/kova";
}

std::string enter_work_folder()
{
    const std::string folder = work_folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return folder + ": cannot create the folder: " + ec.message();
    std::filesystem::current_path(folder, ec);
    if (ec) return folder + ": cannot enter the folder: " + ec.message();
    if (::access(".", W_OK | X_OK) != 0) return folder + ": cannot write in the folder: " + std::strerror(errno);
    return {};
}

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
