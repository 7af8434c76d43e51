// The transcript of a headless run: with KOVA_TRACE naming a file, every
// program of a chain appends what it shows and does there, one event a line,
// each line starting with the program's name in brackets.
#pragma once

#include <string>
#include <string_view>

namespace kova {

bool tracing();
// Appends "[program] text" as one line (UTF-8, LF).
void trace_line(std::string_view text);
// The running program's name, as the transcript shows it.
std::string program_name();

}  // namespace kova
