// The test installation folder of the frame's test program: a copy of
// kovatfrm, the title library, the wait pictures, and stand-ins (which only
// write their start to the transcript) for the program menu and the result
// viewer.
#pragma once

#include "installation.h"

#include <gtest/gtest.h>

#include <string>

namespace frame_test {

class Frame : public ::testing::Test, public kova_test::Installation {
protected:
    Frame() : Installation(std::string("frame_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovatfrm");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kovavill.so"});
        stand_in({"kova", "kovaprin"});
    }

    // Runs the test program with a script and more environment; returns its
    // exit code. The afternoon hour shows the plain wait picture.
    int run(const std::string& script, const std::string& more_env = "", const std::string& clock = "2026-02-03 16:05:07")
    {
        env = more_env;
        return Installation::run("kovatfrm", script, clock);
    }
};

}  // namespace frame_test
