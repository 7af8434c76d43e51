#include "kovadore.h"

#include "files.h"
#include "kovavill.h"
#include "number_text.h"
#include "programs.h"
#include "text.h"
#include "work_files.h"

#include <cstdint>

namespace kovadore {

namespace {

constexpr int kTitleBuffer = 50;
constexpr int kLongestName = 15;
constexpr int kShortenedName = 13;
constexpr size_t kLongestLine = 65;
constexpr const char* kEllipsis = "\x81\x63";  // "…" in Shift-JIS

int16_t program_code()
{
    kova::TextFile in(kova::work::kProgramCode, kova::FileMode::Input);
    return kova::to_int16(in.read_number());
}

// The title in a title buffer filled by `shoo`: its text before the first
// pair of blanks; false (nothing to write) when the buffer holds no pair.
bool caption_title(std::string_view buffer, std::string& title)
{
    size_t pair = buffer.find("  ");
    if (pair == std::string_view::npos) return false;
    title = std::string(buffer.substr(0, pair));
    return true;
}

// The data file's name in Shift-JIS bytes: the path's text after its last
// "/" (or "\", for paths from old data files); a name over 15 bytes becomes
// its first 13 bytes (12 when the 13th would split a double-byte character)
// and "…".
std::string caption_name(std::string_view path)
{
    size_t slash = path.find_last_of("/\\");
    std::string name = kova::to_sjis(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (name.size() > kLongestName) name = kova::sjis_bytes_left(name, kShortenedName, false) + kEllipsis;
    return name;
}

// Title, ": " and name; the title alone when that is longer than 65 bytes.
std::string caption_line(const std::string& title, const std::string& name)
{
    std::string line = title + ": " + name;
    return line.size() > kLongestLine ? title : line;
}

}  // namespace

void write_caption()
{
    std::string path = kova::command_text();
    if (path.empty()) return;
    if (!kova::file_exists(kova::work::kProgramCode) || !kova::file_exists("kovavill.dll")) return;
    int16_t code = program_code();
    std::string buffer(kTitleBuffer, ' ');
    kovavill::shoo(code, kTitleBuffer, buffer.data());
    std::string title;
    if (!caption_title(buffer, title)) return;
    // The frame reads the line as soon as this program has ended: it
    // replaces an old kovatemp.tmp whole, never half-written.
    kova::write_file_bytes_replacing(kova::work::kCaptionLine, caption_line(title, caption_name(path)) + "\r\n");
}

}  // namespace kovadore
