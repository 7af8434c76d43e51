// Data sets at the edges of a method, made by formula so that R makes the
// same ones, and the checks that every edge run shares: no system error,
// a refusal that names its reason, and the same statistics whatever the
// order of the samples, of the groups or of the variables.
#pragma once

#include "analysis_fixture.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace edge_test {

inline const std::string kSystemError = "システムエラーのためプログラムを中断します";

// The columns one after the other, as the data transform program hands
// them over.
inline std::vector<double> joined(const std::vector<std::vector<double>>& columns)
{
    std::vector<double> values;
    for (const std::vector<double>& c : columns) values.insert(values.end(), c.begin(), c.end());
    return values;
}

// The samples in reverse order.
inline std::vector<std::vector<double>> reversed(std::vector<std::vector<double>> columns)
{
    for (std::vector<double>& c : columns) std::reverse(c.begin(), c.end());
    return columns;
}

// The columns in the order `order` (0-based positions of the columns given).
inline std::vector<std::vector<double>> permuted(const std::vector<std::vector<double>>& columns,
                                                 const std::vector<size_t>& order)
{
    std::vector<std::vector<double>> out;
    for (size_t i : order) out.push_back(columns[i]);
    return out;
}

inline std::vector<std::string> permuted(const std::vector<std::string>& names, const std::vector<size_t>& order)
{
    std::vector<std::string> out;
    for (size_t i : order) out.push_back(names[i]);
    return out;
}

// f(i) for i = 1..n.
template <class F>
std::vector<double> column(int n, F f)
{
    std::vector<double> c;
    for (int i = 1; i <= n; ++i) c.push_back(f(i));
    return c;
}

// a + b sample by sample: a column that is a linear combination of two
// others.
inline std::vector<double> sum_of(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> sum(a.size());
    for (size_t i = 0; i < a.size(); ++i) sum[i] = a[i] + b[i];
    return sum;
}

// The message boxes of a transcript (msgbox "caption" "text" ...), their
// texts in the order shown.
inline std::vector<std::string> message_boxes(const std::string& trace)
{
    std::vector<std::string> boxes;
    for (size_t p = trace.find("msgbox \""); p != std::string::npos; p = trace.find("msgbox \"", p + 1)) {
        const size_t caption_end = trace.find('"', p + 8);
        const size_t from = trace.find('"', caption_end + 1) + 1;
        boxes.push_back(trace.substr(from, trace.find('"', from) - from));
    }
    return boxes;
}

// No run ends in the system error; no message box is a bare refusal
// without its reason (the matrix inversion's fatal error, said alone).
inline void expect_no_system_error(const std::string& trace)
{
    EXPECT_EQ(trace.find(kSystemError), std::string::npos) << trace;
    EXPECT_EQ(trace.find("\"逆行列の計算途中で致命的なエラーが生じました\" "), std::string::npos) << trace;
}

// The lines of a result text (Shift-JIS lines) in UTF-8.
inline std::vector<std::string> utf8_lines(std::vector<std::string> lines)
{
    for (std::string& l : lines) l = kova::from_sjis(l);
    return lines;
}

// The lines of `lines` that hold one of `labels`, from the first label
// on (the statistics a metamorphic run compares, labels left aside).
inline std::vector<std::string> statistic_tails(const std::vector<std::string>& lines,
                                                const std::vector<std::string>& labels)
{
    std::vector<std::string> kept;
    for (const std::string& l : lines)
        for (const std::string& label : labels) {
            const size_t at = l.find(label);
            if (at == std::string::npos) continue;
            kept.push_back(l.substr(at));
            break;
        }
    return kept;
}

}  // namespace edge_test
