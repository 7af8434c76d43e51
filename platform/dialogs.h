// Message boxes, the input box, the file dialogs, the print dialog and the
// clipboard. Under a script (see script.h) each dialog takes its answer from
// the script and every dialog goes to the transcript.
#pragma once

#include <string>
#include <string_view>

namespace kova {

enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Stop, Question, Exclamation, Information };
// The button pressed; closing the box counts as Cancel (No when there is no
// Cancel, OK for a box with OK alone).
enum class Answer { Ok = 0, Cancel = 1, Abort = 2, Retry = 3, Ignore = 4, Yes = 5, No = 6 };

Answer message_box(std::string_view text, Buttons buttons, Icon icon, std::string_view caption);

// What the input box and the file dialogs give when cancelled: the
// one-character text chr(27).
inline const std::string kCancelled(1, char(27));

// The typed text, or kCancelled.
std::string input_box(std::string_view prompt, std::string_view title, std::string_view default_text = {});

// `filters` as the programs write them: entries "label(pattern)" joined by
// ";" ("ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)"). `initial` is a folder, a file, or a folder
// with a pattern ("/home/me/data/*.csv"). The chosen path, or kCancelled. The save dialog asks before replacing a file.
std::string open_file_dialog(std::string_view title, std::string_view filters, std::string_view initial = {});
std::string save_file_dialog(std::string_view title, std::string_view filters, std::string_view initial = {});

// The system print dialog offering the pages from_page to to_page (none
// when to_page is 0): true when confirmed. The chosen printer is used by the
// next print job opened with the dialog's choice; `chosen` receives the
// pages to print: the whole offered range unless the user narrowed it.
struct PageRange {
    int from = 0, to = 0;
};
bool print_dialog(int from_page = 0, int to_page = 0, PageRange* chosen = nullptr);

// Starts a program without waiting, as start_program does (see
// programs.h); a start that fails is reported by report_start_failure and
// gives false instead of a run-time error, so the program goes on.
bool start_or_report(std::string_view name, std::string_view args, int window_mode, std::string_view caption);
// The message "<name> を起動できません" (OK, stop icon, `caption`).
void report_start_failure(std::string_view name, std::string_view caption);

bool clipboard_has_text();
std::string clipboard_text();
void set_clipboard_text(std::string_view text);
void clear_clipboard();

}  // namespace kova
