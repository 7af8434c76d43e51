#include "folders.h"

#include <cstdlib>
#include <filesystem>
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
    const char* user_home = std::getenv("HOME");
    return std::string(user_home && *user_home ? user_home : "/tmp") + "/.local/share/kova";
}

void enter_work_folder()
{
    std::string folder = work_folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::current_path(folder, ec);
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
