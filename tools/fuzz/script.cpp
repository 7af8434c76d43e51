// The script parser of the headless harness on any text: every line it
// gives has a command, and a faulty line is reported, never taken.
#include "script.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    for (const kova::script::Line& line : kova::script::parse(text, error)) {
        if (line.event.command.empty() || line.event.line < 1) std::abort();
        if (line.event.command.find(' ') != std::string::npos) std::abort();
    }
    return 0;
}
