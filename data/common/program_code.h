// The program code in kova.kvb with the window caption that the data
// programs take from it, and the printer settings in kova.prn.
#pragma once

#include <cstdint>
#include <string>

namespace kova::data {

// The first field of kova.kvb as a number (the file must exist).
double read_program_code();

// The English title of a program code up to and including the first blank
// of its first pair of blanks ("" when it holds no pair).
std::string program_caption(int16_t code);

// The printer settings (kova.prn): the printer location (line 1 whole, ":"
// appended when it names an "LPT" port), then as items the font name, font
// size, lines per page and the data-control flag ("1": the data programs
// ask before going on with a loaded data set).
struct PrinterSettings {
    std::string location = "LPT1:";
    std::string font_name = "ＭＳ ゴシック";
    int16_t font_size = 10;
    int16_t lines_per_page = 75;
    std::string data_control;
};

// The settings of kova.prn; the defaults when it is missing.
PrinterSettings read_printer_settings();

}  // namespace kova::data
