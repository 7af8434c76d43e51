// A stand-in for an outside viewer that starts slowly: after half a second
// it writes the file it was given and that file's size (or "missing") to the
// transcript, and ends.
#include "programs.h"
#include "trace.h"

#include <chrono>
#include <filesystem>
#include <thread>

int main(int argc, char** argv)
{
    kova::set_command_line(argc, argv);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::string file = kova::command_text();
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    kova::trace_line("viewer " + file + " " + (ec ? std::string("missing") : std::to_string(size) + " bytes"));
    return 0;
}
