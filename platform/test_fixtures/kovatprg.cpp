// A tiny program for the program-start tests. Its argument text is
// "file=word": it appends a line "word mode" to the file, where mode is the
// window display code it was started with. The word "chain" makes it chain
// to itself with "file=chained" first; "slow" makes it pause before writing.
#include "programs.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    kova::set_command_line(argc, argv);
    std::string text = kova::command_text();
    size_t eq = text.find('=');
    if (eq == std::string::npos) return 2;
    std::string file = text.substr(0, eq), word = text.substr(eq + 1);
    if (word == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const char* mode = std::getenv("KOVA_WINDOW_MODE");
    if (FILE* f = std::fopen(file.c_str(), "a")) {
        std::fprintf(f, "%s %s\n", word.c_str(), mode ? mode : "-");
        std::fclose(f);
    }
    if (word == "chain") kova::chain_program("kovatprg.exe", file + "=chained");
    return 0;
}
