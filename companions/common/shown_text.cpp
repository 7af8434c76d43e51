/*
 * Fills the result box from a file's bytes and turns the box back into bytes for writing.
 * show_in_box returns a ShownText that holds the original bytes with their encoding, and the
 * handler set by watch_box flags it once the box changes. box_edited and box_bytes read that flag
 * to choose between the kept bytes and a fresh encoding of the box. The titles, line count and
 * message boxes are helpers beside that path.
 */
#include "shown_text.h"

#include "dialogs.h"
#include "files.h"
#include "kovavill.h"
#include "runtime_error.h"
#include "text.h"
#include "text_encoding.h"

#include <algorithm>

namespace companions {

std::string package_label()
{
    // The static is filled on the first call, so the library is asked once and later calls copy
    // the stored label.
    static const std::string label = [] {
        std::string buf(9, ' ');
        kovavill::labl(9, buf.data());
        return kova::from_sjis(buf);
    }();
    return label;
}

std::string program_title_bytes(int16_t code, int width)
{
    std::string buf(50, ' ');
    kovavill::shoo(code, 48, buf.data());
    return kova::from_sjis(kova::sjis_bytes_left(buf, std::clamp(width, 0, 48), true));
}

std::string program_title(int16_t code)
{
    std::string title = program_title_bytes(code, 48);
    size_t pair = title.find("  ");
    // pair + 1 keeps one blank: with the pair at index 16, 17 bytes are returned.
    return pair == std::string::npos ? title : title.substr(0, pair + 1);
}

int count_lines(const std::string& file, int limit)
{
    kova::TextFile in(file, kova::FileMode::Input);
    int lines = 0;
    // The limit is tested before reading, so a result equal to it means "at least that many"
    // lines.
    while (lines < limit && !in.eof()) {
        in.read_line();
        ++lines;
    }
    in.close();
    return lines;
}

void watch_box(ShownText& shown)
{
    // The handler holds a reference: the object must outlive it, and a new ShownText must be
    // assigned to that same object.
    kova::on_event("EDIT1_CHANGE", [&shown] { shown.changed = true; });
}

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The box's text as bytes in the encoding of the shown text.
std::string encoded(kova::Control box, const ShownText& shown)
{
    if (!shown.utf8) return kova::to_sjis(box.text());
    return (shown.bom ? std::string(kBom) : std::string()) + box.text();
}

}  // namespace

ShownText show_in_box(kova::Control box, std::string bytes, bool tell_unsure)
{
    kova::DecodedText decoded = kova::decode_either(bytes);
    box.set_text(decoded.text);
    // 11 points: cells of 7 pixels, so that the box shows the result texts'
    // 80 columns beside its scroll bar (at 12 points, cells of 8, it showed
    // 77 and wrapped every table of 80).
    box.set_font("ＭＳ ゴシック", 11);
    box.scroll_home();
    if (tell_unsure && !decoded.certain)
        kova::message_box(std::string("このファイルの文字コードを判別できません。") + (decoded.utf8 ? "UTF-8" : "Shift-JIS") +
                              " として読み込みました",
                          kova::Buttons::Ok, kova::Icon::Information, package_label());
    // Must be taken before bytes is moved away below. Fewer than three bytes compare unequal, so
    // an empty file counts as having no mark.
    bool bom = bytes.compare(0, kBom.size(), kBom) == 0;
    return ShownText{std::move(bytes), false, decoded.utf8, bom};
}

ShownText box_as_shown(kova::Control box, const ShownText& before)
{
    return ShownText{encoded(box, before), false, before.utf8, before.bom};
}

ShownText clear_box(kova::Control box)
{
    box.set_text("");
    // The defaults stand for Shift-JIS without a mark.
    return ShownText{};
}

bool box_edited(kova::Control box, const ShownText& shown)
{
    // The flag comes first, so an untouched box is not encoded at all.
    return shown.changed && encoded(box, shown) != shown.bytes;
}

std::string box_bytes(kova::Control box, const ShownText& shown)
{
    return shown.changed ? encoded(box, shown) : shown.bytes;
}

bool write_whole(const std::string& path, const std::string& bytes)
{
    try {
        kova::write_file_bytes_replacing(path, bytes);
        return true;
    } catch (const kova::RunTimeError&) {
        // Other exception types pass through to the caller.
        return false;
    }
}

bool close_warning()
{
    return kova::message_box("ここで終了すると、コンピュータが不正動作する可能性があります", kova::Buttons::OkCancel,
                             kova::Icon::Exclamation, "KOVA Message") != kova::Answer::Ok;
}

bool write_failed_retry()
{
    return kova::message_box("このフォルダーには書き込みができません !", kova::Buttons::RetryCancel,
                             kova::Icon::Exclamation, package_label()) == kova::Answer::Retry;
}

}  // namespace companions
