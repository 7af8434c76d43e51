// kovahock in a test installation folder: a stand-in data transform
// program hands over a data set; the result viewer, the menu, the caption
// writer and the data list program are stand-ins.
#pragma once

#include "analysis_fixture.h"
#include "kovahock_threshold_data.h"
#include "scaled_data.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovahock_test {

std::string choose_all(const std::string& log_answer);

class Kovahock : public frame_test::AnalysisProgram {
protected:
    Kovahock() : AnalysisProgram("kovahock", {"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec"})
    {
        data_path = "C:\\data\\hock";
    }

    std::vector<std::string> result_text() const
    {
        std::vector<std::string> text;
        for (const std::string& l : work_lines("kovatemp.tmp")) text.push_back(kova::from_sjis(l));
        return text;
    }

    // `count` lines of the result text from its first line holding `from`.
    std::vector<std::string> result_from(const std::string& from, size_t count) const
    {
        const std::vector<std::string> lines = result_text();
        size_t i = 0;
        while (i < lines.size() && lines[i].find(from) == std::string::npos) ++i;
        const size_t end = std::min(i + count, lines.size());
        return {lines.begin() + static_cast<long>(std::min(i, lines.size())), lines.begin() + static_cast<long>(end)};
    }

    // The drawing items of the main form of one kind ("circle c0 solid1 r3 filled").
    std::vector<std::string> form(const std::string& kind) const
    {
        return drawn_items("[kovahock] draw MAINFORM " + kind);
    }

    // The threshold data in `form` handed over as the n-th start and
    // analysed with every variable chosen, the effect's logarithms or not.
    void run_scaled(int start, const kova_test::ScaledForm& form, const std::string& log_answer)
    {
        hand_over(start, frame_test::task_header({"dose", "age", "resp"}, 40, "C:\\data\\hock"),
                  kova_test::scaled_values(threshold_columns(), form));
        ASSERT_EQ(run(choose_all(log_answer) + "key n\nkey n\n"), 0) << trace;
    }
};

// Exposure 1 (proposed), effect 3 (one step on from the proposed 2), the
// log answer, variable 2 a confounder on the role list.
inline std::string choose_all(const std::string& log_answer)
{
    return "key ENTER\nkey ENTER\nkey DOWN\nkey ENTER\nkey " + log_answer + "\nkey DOWN\nkey 1\nkey ESC\n";
}

inline const char* const kPaintQuestion = "≫　上の図をペイント上に描きますか ?";
inline const char* const kContinue = "≫ このデータファイルで分析を続けますか ?";

}  // namespace kovahock_test
