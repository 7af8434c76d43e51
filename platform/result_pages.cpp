#include "result_pages.h"

#include "dialogs.h"
#include "files.h"
#include "printer.h"
#include "text_encoding.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kova {

namespace {

constexpr int kLinesPerPage = 77;
constexpr int kMargin = 3;  // empty lines above and below the text lines
const char* const kIndent = "         ";
const char* const kFont = "ＭＳ ゴシック";
constexpr int kPoints = 9;
const char* const kFooterIndent = "                                                          ";

int page_count(size_t lines) { return static_cast<int>((lines + kLinesPerPage - 1) / kLinesPerPage); }

// The file's lines, read as UTF-8 or Shift-JIS by the file's own encoding:
// each without its CR LF or LF, a last line without a line end too; a
// Ctrl-Z at the start of a line ends the file.
std::vector<std::string> read_text_lines(const std::string& file)
{
    std::string text = kova::decode_either(kova::read_file_bytes(file)).text;
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size() && text[at] != '\x1A';) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The lines as printed: a line wider than the page goes on over the next
// lines, each after the indent, so that no character runs off the paper.
std::vector<std::string> printed_lines(const std::vector<std::string>& text)
{
    std::vector<std::string> out;
    out.reserve(text.size());
    for (const std::string& line : text)
        for (std::string& piece : kova::printed_pieces(line, kIndent, kFont, kPoints)) out.push_back(std::move(piece));
    return out;
}

// The 84 lines of page `page` (from 1) as they are printed.
std::vector<std::string> result_page(const std::vector<std::string>& text, int page)
{
    std::vector<std::string> out(kMargin);
    size_t first = static_cast<size_t>(page - 1) * kLinesPerPage;
    size_t last = std::min(text.size(), first + kLinesPerPage);
    for (size_t i = first; i < last; ++i) out.push_back(kIndent + text[i]);
    out.resize(out.size() + kMargin);
    // A short last page is filled below its bottom margin, so that the footer
    // stands on the same line of every page.
    out.resize(kMargin + kLinesPerPage + kMargin);
    char footer[16];
    std::snprintf(footer, sizeof footer, "Page %4d", page);
    out.push_back(kFooterIndent + std::string(footer));
    return out;
}

}  // namespace

void print_result_pages(const std::string& file, const std::function<void()>& on_confirm, size_t lines_left_off)
{
    std::vector<std::string> text = read_text_lines(file);
    text.resize(text.size() - std::min(lines_left_off, text.size()));
    text = printed_lines(text);
    int pages = page_count(text.size());
    kova::PageRange chosen;
    if (!kova::print_dialog(1, pages, &chosen)) return;
    if (pages == 0) return;
    // The pages the user chose in the dialog, within the text's pages.
    int from = std::clamp(chosen.from, 1, pages), to = std::clamp(chosen.to, from, pages);
    if (on_confirm) on_confirm();
    kova::PrintJob job("", "Results", true);
    job.set_font(kFont, kPoints);
    for (int page = from; page <= to; ++page) {
        if (page > from) job.new_page();
        for (const std::string& line : result_page(text, page)) job.print_line(line);
    }
    job.end_document();
}

}  // namespace kova
