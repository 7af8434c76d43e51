// Times the single-variable mover at the package's limit: 32000 values, a
// block of 10000 marked from sample 1 and moved to the end, and the column
// written back. Not a test; run by hand (build/tests/kovamove_benchmark).
#include "kovamove_fixture.h"

#include <chrono>
#include <cstdio>

int main()
{
    kova_test::Installation inst("kovamove_benchmark");
    kovamove_test::install_mover(inst);
    inst.put("kovastop.tmp", kovamove_test::counting(32000));
    // The block 1..10000, then the last sample through the bottom button.
    std::string script = "key s\n" + kovamove_test::times(9999, "key DOWN") + "key e\nclick BUTTON4\nkey i\nkey ESC\n";
    auto start = std::chrono::steady_clock::now();
    int status = inst.run("kovamove", script, "2026-02-03 09:05:07", " 32000= 1");
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string expected;
    for (int i = 10001; i < 32000; ++i) expected += std::to_string(i) + "\r\n";
    for (int i = 1; i <= 10000; ++i) expected += std::to_string(i) + "\r\n";
    expected += "32000\r\n";
    bool ok = status == 0 && inst.work("kovastop.tmp") == expected;
    std::printf("kovamove, 32000 values, block of 10000 moved before the last: %.2f s for the whole run (%zu script lines)%s\n",
                seconds, static_cast<size_t>(10004), ok ? "" : " -- WRONG RESULT");
    return ok ? 0 : 1;
}
