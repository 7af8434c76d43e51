// The program code a hand-over leaves for the program menu.
#pragma once

namespace analyses {

// kova.kvb, when the menu left one, is replaced by the code of the program
// taken over to (one line, " 6 "), written whole before it replaces the old
// file; without kova.kvb nothing is written.
void write_program_code_if_present(int code);

}  // namespace analyses
