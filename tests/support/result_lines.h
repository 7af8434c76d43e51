// The result text of a scripted analysis run read back (kovatemp.tmp, from
// Shift-JIS), a stretch of it from a line holding a text, and the picture
// an acting image viewer stand-in was given.
#pragma once

#include "installation.h"
#include "text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kova_test {

inline std::vector<std::string> result_text_lines(const Installation& inst)
{
    std::vector<std::string> out;
    for (const std::string& l : inst.work_lines("kovatemp.tmp")) out.push_back(kova::from_sjis(l));
    return out;
}

// `count` lines from the first line holding `from` (after `skip` earlier
// ones); fewer at the end, none when no line holds it.
inline std::vector<std::string> lines_from(const std::vector<std::string>& lines, const std::string& from, size_t count,
                                           int skip = 0)
{
    size_t i = 0;
    for (int seen = -1; i < lines.size(); ++i)
        if (lines[i].find(from) != std::string::npos && ++seen == skip) break;
    const size_t end = std::min(i + count, lines.size());
    return {lines.begin() + static_cast<long>(std::min(i, lines.size())), lines.begin() + static_cast<long>(end)};
}

inline size_t lines_holding(const std::vector<std::string>& lines, const std::string& part)
{
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// The picture the image viewer stand-in got at its first start, once it has
// run (its act folder viewer.act/1 made before the run).
inline std::string viewed_picture(const Installation& inst) { return inst.outside_got("viewer", 1); }

}  // namespace kova_test
