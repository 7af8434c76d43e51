// kovachek: the installation check console. It lists the package's files
// and the desktop programs that the package starts, each "present" or "not
// be installed in the holder", sums up what is missing, waits for a key and
// hands the user back to the program menu. Started by the splash (with the
// argument "kovastat") it ends instead, since the menu is waiting for the
// splash and goes on by itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kovachek {

struct Entry {
    std::string name;     // the name shown
    bool missing = false;
    bool outside = false;  // a desktop program, not a file of the package
};

struct State {
    std::vector<Entry> table;
    int16_t missing_count = 0;
    int16_t listed_count = 0;
};

extern State state;

// The whole run.
void check_installation();
// Each entry's line; the missing ones are marked and counted.
void check_entries();
// The lists of missing files and desktop programs and the last words.
void print_summary();
// Creates the text file printer's folder memory; false when it cannot.
bool create_printer_folder();
// Waits for a key, then returns to the menu or ends.
[[noreturn]] void leave();

}  // namespace kovachek
