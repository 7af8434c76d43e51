/*
 * Prints a figure's tick labels to standard output without checking them: x labels from row 290, y
 * labels rebuilt row by row from single drawn characters.
 */
#pragma once
#include "result_numbers.h"
#include <iostream>
#include <map>
inline void probe_axes(const std::vector<std::string>& items)
{
    std::string xs;
    for (const auto& l : analyses_test::axis_labels(items, 290)) xs += "[" + std::to_string(l.x) + ":" + l.text + "]";
    std::cout << "  X: " << xs << "\n";
    std::map<int, std::vector<std::pair<int, std::string>>> rows;
    for (const std::string& item : items) {
        int cx = 0, cy = 0;
        const size_t q = item.find('"');
        /* Row 290 is skipped here because axis_labels has already read it for the x axis. */
        if (q == std::string::npos || std::sscanf(item.c_str(), "%d,%d", &cx, &cy) != 2 || cx > 72 || cy == 290) continue;
        rows[cy].emplace_back(cx, item.substr(q + 1, item.size() - q - 2));
    }
    std::cout << "  Y:";
    for (auto& [y, cs] : rows) {
        std::sort(cs.begin(), cs.end());
        /* Needs the sort above: it puts repeats side by side, so a character drawn twice appears
           once. */
        cs.erase(std::unique(cs.begin(), cs.end()), cs.end());
        std::string t;
        for (auto& c : cs) t += c.second;
        std::cout << " [" << y << ":" << cs.front().first << ":" << t << "]";
    }
    std::cout << std::endl;
}
