#include "trace.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace kova {

bool tracing()
{
    const char* t = std::getenv("KOVA_TRACE");
    return t && *t;
}

std::string program_name()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("?") : exe.filename().string();
}

void trace_line(std::string_view text)
{
    if (!tracing()) return;
    std::string line = "[" + program_name() + "] " + std::string(text) + "\n";
    // One write to a file opened for appending keeps lines whole even when
    // two programs of a chain write at the same time.
    int fd = ::open(std::getenv("KOVA_TRACE"), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    ssize_t n = ::write(fd, line.data(), line.size());
    (void)n;
    ::close(fd);
}

}  // namespace kova
