#include "trace.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace kova {

namespace {

// The line that trace_item is filling.
struct Pending {
    ItemLines items;
    // Written when the program returns from main; the ends that skip the
    // destructors flush first.
    ~Pending() { trace_flush(); }
};

Pending& pending()
{
    static Pending p;
    return p;
}

void append(const std::string& text)
{
    // One write to a file opened for appending keeps lines whole even when
    // two programs of a chain write at the same time.
    int fd = ::open(std::getenv("KOVA_TRACE"), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    ssize_t n = ::write(fd, text.data(), text.size());
    (void)n;
    ::close(fd);
}

std::string prefix() { return "[" + program_name() + "] "; }

}  // namespace

bool tracing()
{
    const char* t = std::getenv("KOVA_TRACE");
    return t && *t;
}

std::string program_name()
{
    // Never destroyed: the last transcript line is written at exit.
    static const std::string* name = [] {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return new std::string(ec ? std::string("?") : exe.filename().string());
    }();
    return *name;
}

void ItemLines::add(std::string_view head, std::string_view item)
{
    if (items_ == 0 || head_ != head || items_ >= 16) {
        head_ = std::string(head);
        lines_.push_back(head_ + ":");
        items_ = 0;
    }
    lines_.back() += " " + std::string(item);
    ++items_;
}

std::vector<std::string> ItemLines::take()
{
    std::vector<std::string> out;
    out.swap(lines_);
    head_.clear();
    items_ = 0;
    return out;
}

void trace_flush()
{
    Pending& p = pending();
    if (p.items.size() == 0) return;
    std::string text;
    for (const auto& line : p.items.take()) text += prefix() + line + "\n";
    if (tracing()) append(text);
}

void trace_line(std::string_view text)
{
    if (!tracing()) return;
    trace_flush();
    append(prefix() + std::string(text) + "\n");
}

void trace_lines(const std::vector<std::string>& texts)
{
    if (!tracing() || texts.empty()) return;
    trace_flush();
    std::string p = prefix(), out;
    for (const auto& t : texts) out += p + t + "\n";
    append(out);
}

void trace_text(std::string_view first, std::string_view body)
{
    if (!tracing()) return;
    trace_flush();
    std::string p = prefix();
    std::string out = p + std::string(first) + "\n";
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        std::string_view line = body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out += p + "  |" + std::string(line) + "\n";
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    append(out);
}

void trace_item(std::string_view head, std::string_view item)
{
    if (!tracing()) return;
    ItemLines& items = pending().items;
    items.add(head, item);
    if (items.size() < 2) return;
    // The item started a new line: the full one before it is written.
    std::vector<std::string> lines = items.take();
    append(prefix() + lines.front() + "\n");
    items.add(head, item);
}

}  // namespace kova
