// The text file printer: shows a text file (.txt or .csv) in an edit box,
// saves it back or under a new name, deletes files of its folder, prints
// through the result page layout and opens the help document. It shows the
// result text that the result viewer hands over in kovatemp.txt at once, and
// ends by itself only: it never starts the program menu.
#pragma once

#include "shown_text.h"

#include <string>

namespace kova {
class Form;
class Control;
}

namespace kovaword {

// Commands that the menu items' handlers request.
struct Commands {
    bool open = false, end = false, print = false, help = false;
    bool clear = false, save_as = false, overwrite = false, remove = false;
};

// Which commands are available, mirrored by their menu items' enabled state.
struct Available {
    bool open = false;       // MENU4
    bool clear = false;      // MENU2
    bool print = false;      // MENU5
    bool save_as = false;    // MENU6
    bool overwrite = false;  // MENU7
    bool help = false;       // MENU3
};

struct State {
    std::string title;              // "KOVA - TEXTFILE<.txt> PRINTER"
    std::string current;            // the file shown, "" when none
    companions::ShownText loaded;   // its bytes as last read or written
    Available available;
    Commands commands;
};

extern State state;

kova::Form& main_form();
kova::Control text_box();

extern const char* const kHandOver;  // "kovatemp.txt"

void start_up();
void command_loop();
[[noreturn]] void end_sequence();
bool mainform_queryclose();

void open_file();
void load(const std::string& file, const std::string& caption);
void overwrite();
void save_as();
void clear_screen();
void delete_file_of_folder();
void print_file();
void help();

// Availability of a command and its menu item together.
void set_available(bool& flag, const char* item, bool on);
// The caption for a chosen file: the title, ": " and the file's name.
std::string caption_text(const std::string& path);
// Folder memory in kovaprin.kvb.
std::string read_folder();
void remember_folder(const std::string& path, const std::string& folder_read);
// The two names denote one file.
bool same_file(const std::string& a, const std::string& b);

}  // namespace kovaword
