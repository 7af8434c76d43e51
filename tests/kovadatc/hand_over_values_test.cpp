// The values that the data transform program hands over to an analysis
// program: kept whole whatever their digits, and a hand-over that cannot be
// written is reported as a write with its reason.
#include "kovadatc_fixture.h"

#include <string>
#include <vector>

using kovadatc_test::Transform;

// Seven to nine significant digits reach kovatemp.dat as the fewest digits
// that keep each single; R gives them as sprintf("%.*g", n, x) of the
// single's value with the smallest n that rounds back to it.
TEST_F(Transform, ValuesOfManyDigitsAreHandedOverWhole)
{
    put("kova.kvb", " 4 \r\n");
    put("ids.csv", "id,x\r\n1000001,123456.7\r\n1234567,-0.0000009876543\r\n16777215,65031.3\r\n");
    ASSERT_EQ(run("file " + path("ids.csv") + "\n"), 0) << stderr_text();
    // "1000001" "1234567" "16777215" "123456.7" "-9.876543e-07" "65031.3"
    EXPECT_EQ(work_lines("kovatemp.dat"),
              (std::vector<std::string>{"1000001", "1234567", "16777215", "123456.7", "-9.876543e-007", "65031.3"}));
}

// Files larger than 48 KB cannot be written: the values of 1 x 20000 samples, about
// 140 KB, do not fit, the header and the transcript do.
TEST_F(Transform, AHandOverThatCannotBeWrittenSaysSo)
{
    put("kova.kvb", " 4 \r\n");
    std::string csv = "x\r\n";
    for (int r = 1; r <= 20000; ++r) csv += std::to_string(1000000 + r) + "\r\n";
    put("big.csv", csv);
    ASSERT_EQ(run_with_files_limited("file " + path("big.csv") + "\nanswer OK\n", 48 * 1024), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"解析プログラムに渡すファイルを書き込めません\nkovatemp.dat\n"
                    "ディスクの空き容量が不足しています\"")) << trace;
    EXPECT_FALSE(has("データファイルを読み込めません")) << trace;
    EXPECT_TRUE(no_task_files());
}
