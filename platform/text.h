// Texts: UTF-8 in memory, Shift-JIS (CP932) on disk and in the routine
// libraries. Widths and cuts are measured in Shift-JIS bytes, which are also
// the cells a text takes on a character screen: a full-width character is
// 2 bytes and 2 cells, ASCII and half-width katakana 1 and 1.
#pragma once

#include <string>
#include <string_view>

namespace kova {

// A character that Shift-JIS cannot hold becomes "?" (one byte), and so does
// every byte of a Shift-JIS text that does not decode; widths stay defined.
std::string to_sjis(std::string_view utf8);
std::string from_sjis(std::string_view sjis);

// True for a byte that starts a double-byte Shift-JIS character.
bool sjis_lead_byte(unsigned char c);

// Width of a UTF-8 text in Shift-JIS bytes.
int sjis_width(std::string_view utf8);

// The first `width` bytes of the text, never splitting a character: a
// double-byte character that the cut would split is left out (the result is
// then one byte short) unless `pad_split` is set, when it becomes a blank.
std::string sjis_left(std::string_view utf8, int width, bool pad_split = false);

// `width` bytes from byte position `start` (1-based, as MID$ counts); a
// character that either end of the cut would split becomes a blank when
// `pad_split` is set and is left out otherwise.
std::string sjis_mid(std::string_view utf8, int start, int width, bool pad_split = false);

// The text cut or padded with blanks to exactly `width` bytes; a character
// that the cut would split becomes a blank.
std::string sjis_fit(std::string_view utf8, int width);

// Byte-level versions on Shift-JIS texts, for the library interface.
std::string sjis_bytes_left(std::string_view sjis, int width, bool pad_split);

}  // namespace kova
