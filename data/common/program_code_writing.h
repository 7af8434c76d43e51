// Writing the program code into kova.kvb: as the program menu does before it
// starts a program, and as a program that the menu starts does when it was
// started directly, without the menu.
#pragma once

#include <cstdint>
#include <string_view>

namespace kova::data {

// kova.kvb as the program menu writes it before it starts a program: the
// old file deleted, then one line with the code (" 17 "). A failure is
// passed over: the program then starts without kova.kvb.
void write_program_code(int16_t code);

// The hand-over from one program to another: kova.kvb, when the menu left
// one, is replaced by the code of the program taken over to, written whole
// before it replaces the old file (a failure raises the run time's error);
// without kova.kvb nothing is written.
void write_program_code_if_present(int16_t code);

// The code under which the program table lists a program file
// ("kovapair.exe" or "kovapair"); 0 when it lists none.
int16_t program_code_of(std::string_view program_file);

// A program that the program menu starts by its code, started without
// kova.kvb (directly, not from the menu), writes its own code there first:
// it and the programs it starts then behave as after a start from the menu.
void write_own_program_code_when_missing(std::string_view program_file);

}  // namespace kova::data
