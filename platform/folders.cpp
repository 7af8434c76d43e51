#include "folders.h"

#include <cstdlib>
#include <filesystem>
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

}  // namespace kova
