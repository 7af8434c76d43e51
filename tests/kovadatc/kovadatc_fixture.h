// The test installation folder of the data transform program: a copy of
// kovadatc, the routine libraries it calls, the wait pictures, and a
// stand-in for the program menu (whose presence the program checks).
#pragma once

#include "installation.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

namespace kovadatc_test {

// Data control on in kova.prn.
inline const char* const kDataControl = "LPT1\r\nＭＳ ゴシック\r\n10\r\n75\r\n1\r\n";

class Transform : public ::testing::Test, public kova_test::Installation {
protected:
    Transform() : Installation(std::string("datc_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovadatc");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovavill.so", "kovasexi.so",
              "kovaakim.so", "kova_dll.so", "kovatevi.so", "kovapask.so"});
        stand_in({"kova"});
    }

    int run(const std::string& script, const std::string& clock = "2026-02-03 16:05:07")
    {
        return Installation::run("kovadatc", script, clock);
    }
    // A run whose files may not grow beyond `limit` bytes (SIGXFSZ ignored,
    // so a write reports EFBIG, as root too).
    int run_with_files_limited(const std::string& script, rlim_t limit)
    {
        struct rlimit old {};
        ::getrlimit(RLIMIT_FSIZE, &old);
        struct rlimit lim = old;
        lim.rlim_cur = limit;
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &lim);
        const int code = run(script);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        return code;
    }
    std::string path(const std::string& name) const { return (home / name).string(); }
    bool no_task_files() const { return !exists("kovatemp.tmp") && !exists("kovatemp.dat"); }
};

}  // namespace kovadatc_test
