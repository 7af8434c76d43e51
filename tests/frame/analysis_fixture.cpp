#include "analysis_fixture.h"

#include "scaled_data.h"
#include "text.h"

#include <algorithm>


namespace frame_test {

std::string sjis_line(const std::string& utf8) { return kova::to_sjis(utf8) + "\r\n"; }

std::string sjis_lines(const std::vector<std::string>& utf8)
{
    std::string out;
    for (const std::string& l : utf8) out += sjis_line(l);
    return out;
}

namespace {

std::string names_block(const std::vector<std::string>& names, int samples)
{
    std::string out = sjis_line(" " + std::to_string(names.size()) + " ");
    for (const std::string& n : names) out += sjis_line(n);
    return out + sjis_line(" " + std::to_string(samples) + " ");
}

}  // namespace

std::string task_header(const std::vector<std::string>& names, int samples, const std::string& path)
{
    return names_block(names, samples) + sjis_line(path);
}

std::string doc_header(const std::vector<std::string>& names, int samples) { return names_block(names, samples); }

std::vector<std::string> lines_with_marked_numbers(const std::string& sjis_text)
{
    std::vector<std::string> out;
    const std::string text = kova::from_sjis(sjis_text);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (size_t p = line.find('%'); p != std::string::npos; p = line.find('%', p + 1)) {
            size_t d = p + 1;
            if (d < line.size() && (line[d] == '-' || line[d] == '+')) ++d;
            if (d < line.size() && line[d] == '.') ++d;
            if (d < line.size() && line[d] >= '0' && line[d] <= '9') {
                out.push_back(line);
                break;
            }
        }
        start = end + 1;
    }
    return out;
}

std::string task_values(const std::vector<double>& values) { return kova_test::values_text(values, "%lg"); }

}  // namespace frame_test
