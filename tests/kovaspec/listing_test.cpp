#include "kovaspec_fixture.h"

namespace kovaspec_test {

TEST_F(List, TaskFilesListedAndDeleted)
{
    std::vector<double> a, b, c;
    for (int i = 1; i <= 20; ++i) {
        a.push_back(i);
        b.push_back(i * 0.5);
        c.push_back(i % 3 == 0 ? -999 : i * 10);
    }
    put_task({"alpha", "beta", "gamma"}, {a, b, c});
    ASSERT_EQ(run("kovaspec", "key n\nkey ESC\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0) << stderr_text();
    std::cout << trace;
}

}  // namespace kovaspec_test
