#include "result_pages.h"

#include "dialogs.h"
#include "files.h"
#include "printer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace companions {

namespace {

constexpr int kLinesPerPage = 77;
constexpr int kMargin = 3;  // empty lines above and below the text lines
const char* const kIndent = "         ";
const char* const kFooterIndent = "                                                          ";

int page_count(size_t lines) { return static_cast<int>((lines + kLinesPerPage - 1) / kLinesPerPage); }

// The file's lines as the text reader reads them.
std::vector<std::string> read_text_lines(const std::string& file)
{
    std::vector<std::string> lines;
    kova::TextFile in(file, kova::FileMode::Input);
    while (!in.eof()) lines.push_back(in.read_line());
    in.close();
    return lines;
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
    int pages = page_count(text.size());
    kova::PageRange chosen;
    if (!kova::print_dialog(1, pages, &chosen)) return;
    if (pages == 0) return;
    // The pages the user chose in the dialog, within the text's pages.
    int from = std::clamp(chosen.from, 1, pages), to = std::clamp(chosen.to, from, pages);
    if (on_confirm) on_confirm();
    kova::PrintJob job("", "Results", true);
    job.set_font("ＭＳ ゴシック", 9);
    for (int page = from; page <= to; ++page) {
        if (page > from) job.new_page();
        for (const std::string& line : result_page(text, page)) job.print_line(line);
    }
    job.end_document();
}

}  // namespace companions
