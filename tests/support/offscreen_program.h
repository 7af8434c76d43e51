// The form layer started inside a test process, on the offscreen platform
// and without a script, with a work folder of its own under the temporary
// folder, for tests that type into the real widgets.
#pragma once

#include "forms.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace kova_test {

// The work folder of a suite: kova_<name>_<process id>.
inline std::filesystem::path offscreen_home(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("kova_" + name + "_" + std::to_string(::getpid()));
}

// Makes `home` the work folder, starts the form layer once in the process
// as `program`, and shows the main form.
inline void start_offscreen(const std::filesystem::path& home, const std::string& program)
{
    std::filesystem::create_directories(home);
    std::filesystem::permissions(home, std::filesystem::perms(0755));
    setenv("KOVA_HOME", home.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("KOVA_INPUT");
    static std::string name;
    static char* argv[] = {nullptr, nullptr};
    if (name.empty()) {
        name = program;
        argv[0] = name.data();
        kova::program_start(1, argv);
    }
    kova::form("MAINFORM").show();
}

}  // namespace kova_test
