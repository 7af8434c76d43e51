// The transcript of a headless run: with KOVA_TRACE naming a file, every
// program of a chain appends what it shows and does there, one event a line,
// each line starting with the program's name in brackets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kova {

bool tracing();
// Appends "[program] text" as one line (UTF-8, LF).
void trace_line(std::string_view text);
// Appends each text as a line "[program] text", in one write.
void trace_lines(const std::vector<std::string>& texts);
// Appends "[program] first" and then each line of `body` as
// "[program]   |line" (CR LF or LF ends a line), in one write.
void trace_text(std::string_view first, std::string_view body);
// Lines of small items of one kind: consecutive items with the same head
// share a line "head: item item ...", at most 16 a line.
class ItemLines {
public:
    void add(std::string_view head, std::string_view item);
    // The lines so far; the collection starts anew.
    std::vector<std::string> take();
    size_t size() const { return lines_.size(); }

private:
    std::vector<std::string> lines_;
    std::string head_;
    int items_ = 0;
};

// Collects many small items of one kind (the dots of a figure) on shared
// lines: consecutive items with the same head go on one line
// "head: item item ...", at most 16 a line. The collected line is written
// before any other transcript line, and at trace_flush().
void trace_item(std::string_view head, std::string_view item);
void trace_flush();
// The running program's name, as the transcript shows it.
std::string program_name();

}  // namespace kova
