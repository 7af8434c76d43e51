// kovacomp's scores saved as a CSV data set: the names row and the scores
// in the CSV number form, the save-name rule, the question before an old
// file is replaced, a cancelled dialog and a file that cannot be written.
#include "kovacomp_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace kovacomp_test;

namespace {

// Key 2 turns the rotation on, key 4 the saving; two factors, no plots.
std::string factor_run(const std::string& dialog) { return "key 2\nkey 4\nkey ENTER\nkey A\nkey ESC\nline 2\nkey n\nkey n\n" + dialog + "key n\nkey n\n"; }

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ',') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

TEST_F(Kovacomp, FactorScoresSavedAsCsv)
{
    hand_over(1, {"age", "sbp", "bmi"}, 30, "C:\\data\\clinic", kAgeSbpBmi);
    ASSERT_EQ(run(factor_run("file scores\n")), 0) << trace;
    const std::string csv = work("scores.csv");
    const std::vector<std::string> lines = work_lines("scores.csv");
    ASSERT_EQ(lines.size(), 30u) << csv;
    EXPECT_EQ(lines[0], kova::to_sjis("第 1因子（主成分）得点,第 2因子（主成分）得点"));
    size_t crlf = 0;
    for (size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2)) ++crlf;
    EXPECT_EQ(crlf, 30u);
    // F <- scale(X) * sqrt(29/28) %*% Lr (the varimax test), rows 1 to 3,
    // up to the sign of a column
    const double expected[3][2] = {{0.5231823, -0.2729057}, {3.1725236, -1.8517944}, {-0.8179128, -0.0694987}};
    double sign[2] = {0, 0};
    for (size_t s = 0; s < 3; ++s) {
        const std::vector<std::string> f = fields(lines[s + 1]);
        ASSERT_EQ(f.size(), 2u) << lines[s + 1];
        for (size_t j = 0; j < 2; ++j) {
            const double v = std::stod(f[j]);
            if (sign[j] == 0) sign[j] = v * expected[s][j] < 0 ? -1 : 1;
            EXPECT_NEAR(v, sign[j] * expected[s][j], 2e-5) << lines[s + 1];
        }
    }
    // The CSV number form: no blank, no 0 before the point (".5231823",
    // "-.2729057").
    for (size_t s = 1; s < lines.size(); ++s)
        for (const std::string& f : fields(lines[s])) {
            EXPECT_EQ(f.find(' '), std::string::npos) << f;
            EXPECT_FALSE(f.starts_with("0.") || f.starts_with("-0.")) << f;
        }
    EXPECT_FALSE(has("データファイルの作成に失敗しました")) << trace;
    EXPECT_TRUE(before("≫ 因子得点を二次平面にプロットしますか ?", "≫ 主成分数を変えて Varimax 回転を行ないますか ?"));
}

// An old file of the final name is asked about (No writes nothing, Yes
// replaces it); Cancel writes and shows nothing; a folder that does not
// exist shows the message and leaves no file.
TEST_F(Kovacomp, ScoresFileAskedCancelledOrFailed)
{
    struct Case {
        const char* dialog;
        bool asked, replaced, failed;
    };
    int start = 0;
    for (const Case& c : {Case{"file old.dat\nanswer NO\n", true, false, false},
                          Case{"file old\nanswer YES\n", true, true, false},
                          Case{"file-cancel\n", false, false, false},
                          Case{"file nowhere/scores\nanswer OK\n", false, false, true}}) {
        SCOPED_TRACE(c.dialog);
        put("old.csv", "old");
        hand_over(++start, {"age", "sbp", "bmi"}, 30, "C:\\data\\clinic", kAgeSbpBmi);
        ASSERT_EQ(run(factor_run(c.dialog)), 0) << trace;
        EXPECT_EQ(has("次のファイルは既に存在します。置き換えますか ?"), c.asked) << trace;
        EXPECT_EQ(has("データファイルの作成に失敗しました"), c.failed) << trace;
        EXPECT_EQ(work("old.csv") != "old", c.replaced);
        EXPECT_FALSE(exists("nowhere"));
        EXPECT_TRUE(has("≫ 主成分数を変えて Varimax 回転を行ないますか ?")) << trace;
    }
}

// 25 positive eigenvalues: the component scores of the first 20 are saved.
// X <- sapply(1:25, function(j) sapply(1:30, function(s) (s^2*7 + j^2*3 + s*j*11) %% 97 + j));
// eigen(cor(X))$values: 3.00 ... 0.0211, all positive
TEST_F(Kovacomp, ComponentScoresOfTwentyComponentsSaved)
{
    std::vector<std::string> names;
    std::vector<double> values;
    for (int j = 1; j <= 25; ++j) {
        names.push_back("v" + std::to_string(j));
        for (int s = 1; s <= 30; ++s) values.push_back((s * s * 7 + j * j * 3 + s * j * 11) % 97 + j);
    }
    hand_over(1, names, 30, "C:\\data\\many", values);
    ASSERT_EQ(run("key 4\nkey ENTER\nkey A\nkey ESC\nkey n\nkey n\nfile many\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_lines();
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](const std::string& l) {
        return l.starts_with("  25 ") && l.find("100.000") != std::string::npos;
    }));  // the 25th eigenvalue is positive
    const std::vector<std::string> lines = work_lines("many.csv");
    ASSERT_EQ(lines.size(), 31u);
    const std::vector<std::string> head = fields(kova::from_sjis(lines[0]));
    ASSERT_EQ(head.size(), 20u);
    EXPECT_EQ(head[19], "第 20因子（主成分）得点");
    for (size_t s = 1; s < lines.size(); ++s) EXPECT_EQ(fields(lines[s]).size(), 20u) << lines[s];
}

}  // namespace
