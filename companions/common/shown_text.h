// What the result viewer and the text file printer share: the package label
// and program titles, the line count that decides whether a text is shown,
// and the text of the result box EDIT1 against the bytes of the file it shows.
//
// The box holds the text decoded from the file's own encoding (UTF-8 or
// Shift-JIS, told by the platform's rule); the file's own bytes are
// kept beside it, and an edited text is written back in the same encoding. Until the user changes the box (its change event), the box
// stands for exactly those bytes, so a text that the user did not change is
// copied, written back and printed byte for byte (undecodable bytes,
// half-width kana, any line ends and a last line without one included). A
// changed box is compared with the bytes in that encoding, so a change that
// was undone again counts as none.
#pragma once

#include "forms.h"

#include <cstdint>
#include <string>

namespace companions {

// "KOVA V9.6", the title of every message box of these programs.
std::string package_label();
// The English title of a program code cut after the first blank of its first
// pair of blanks ("KOVA - ROC CURVE ").
std::string program_title(int16_t code);
// The first `width` bytes of the title of a program code, as they stand.
std::string program_title_bytes(int16_t code, int width);

// The number of lines of a text file, counting no further than `limit`.
int count_lines(const std::string& file, int limit);

struct ShownText {
    std::string bytes;     // the file's bytes as last read or written
    bool changed = false;  // the user changed the box since
    bool utf8 = false;     // the bytes are UTF-8 (else Shift-JIS)
    bool bom = false;      // UTF-8 that starts with a byte-order mark
};

// Marks `shown` as changed at every change that the user makes in EDIT1.
void watch_box(ShownText& shown);
// Puts the bytes into the box (font "ＭＳ ゴシック" 12 points, scrolled to
// its first line and column) and returns them as shown. With `tell_unsure`,
// a text whose encoding the rule cannot tell says in a message box which
// encoding it was read as (for a file the user chose).
ShownText show_in_box(kova::Control box, std::string bytes, bool tell_unsure = false);
// The box's present text taken as the shown text (after it was written), in
// the encoding of the text shown before.
ShownText box_as_shown(kova::Control box, const ShownText& before);
// An empty box and nothing shown.
ShownText clear_box(kova::Control box);
// True when the user changed the box since the text was shown.
bool box_edited(kova::Control box, const ShownText& shown);
// The box's text as file bytes: the shown bytes themselves when unedited.
std::string box_bytes(kova::Control box, const ShownText& shown);

// The close warning of both programs: true keeps the window open.
bool close_warning();

// Writes the bytes into a new file that replaces an old one only when it is
// whole: false when it could not be written (the old file stays as it was).
bool write_whole(const std::string& path, const std::string& bytes);

// The message that a file cannot be written: true for Retry.
bool write_failed_retry();

}  // namespace companions
