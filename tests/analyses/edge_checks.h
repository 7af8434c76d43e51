// What every edge test asks of a run on degenerate data: no system error,
// and no restart question without a message box before it that says why.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace analyses_test {

inline const char* const kSystemError = "システムエラーのためプログラムを中断します";
inline const char* const kRestartQuestion = "このプログラムを最初から実行しますか";

// Each restart question of the transcript follows a message box of its own
// run that is not itself the question: the refusal's reason.
inline ::testing::AssertionResult refusals_say_why(const std::string& trace)
{
    std::istringstream in(trace);
    std::string line;
    bool reason = false;
    while (std::getline(in, line)) {
        if (line.find("msgbox") == std::string::npos) continue;
        if (line.find(kRestartQuestion) == std::string::npos) {
            reason = true;
            continue;
        }
        if (!reason) return ::testing::AssertionFailure() << "a restart question without a reason: " << line;
        reason = false;
    }
    return ::testing::AssertionSuccess();
}

// The run reached neither the system error nor a bare restart question.
inline void expect_edge_run_sound(const std::string& trace)
{
    EXPECT_EQ(trace.find(kSystemError), std::string::npos) << trace;
    EXPECT_TRUE(refusals_say_why(trace)) << trace;
}

}  // namespace analyses_test
