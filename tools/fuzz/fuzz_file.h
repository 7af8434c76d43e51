// A file of the fuzzing input for the readers that take a path: one per
// process in memory (/dev/shm, else the temporary folder), written anew for
// each input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzz {

inline const std::string& input_path(const char* suffix)
{
    static const std::string path = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                                    "/kova_fuzz_" + std::to_string(::getpid()) + suffix;
    return path;
}

inline const std::string& write_input(const uint8_t* data, size_t size, const char* suffix = ".txt")
{
    const std::string& path = input_path(suffix);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) std::abort();
    return path;
}

}  // namespace fuzz
