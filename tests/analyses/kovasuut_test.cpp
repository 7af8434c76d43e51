// kovasuut: the category check of the choice, the coding of the items, the
// roots and category quantities of quantification theory III on either side
// of the response table, and the result text and summaries.
#include "kovasuut_fixture.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

using kovacomp_test::block_after;
using kovacomp_test::same_up_to_column_signs;
using kovasuut_test::eight_samples;
using kovasuut_test::Kovasuut;
using kovasuut_test::names;
using kovasuut_test::sixty_samples;

namespace {

namespace fs = std::filesystem;

// No category plot and no sample plot.
const std::string kNoPlots = "key n\nkey n\n";

// The reference: Z the response table of the complete samples (code(X, 1)
// every category, code(X, 2) all but the smallest), rs, cs its margins, N its
// sum, s <- svd(diag(1/sqrt(rs)) %*% Z %*% diag(1/sqrt(cs))); the roots are
// s$d[-1]^2 above 1e-10, the quantities sqrt(N) * s$v[, -1] / sqrt(cs).
TEST_F(Kovasuut, EveryCategoryOnTheColumnSide)
{
    hand_over(1, names(4), 60, "C:\\data\\survey", sixty_samples());
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\n" + kNoPlots + "key n\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_lines();
    const std::vector<std::string> head = {"KOVA V9.6  26/02/03  09:05:07",
                                           "数量化理論 Ⅲ類",
                                           "File - C:\\data\\survey",
                                           "",
                                           " [ 使用した変数およびカテゴリー番号 ]",
                                           "",
                                           "      1 : q1",
                                           "      2 : q2",
                                           "      3 : q3",
                                           "      4 : q4",
                                           "",
                                           "  1: 1-0       2: 1-1       3: 1-2       4: 1-3       5: 2-0       6: 2-1       7: 2-2     ",
                                           "  8: 2-3       9: 3-0      10: 3-1      11: 3-2      12: 3-3      13: 4-0      14: 4-1     ",
                                           " 15: 4-2      16: 4-3     ",
                                           "",
                                           "    << 使用サンプル数 58 >>",
                                           "",
                                           " [ カテゴリーに付与された数量 ]"};
    ASSERT_GE(text.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(text.begin(), text.begin() + static_cast<long>(head.size())), head);
    // sprintf("%8.3f", r); 100 * r / sum(r); cumsum(100 * r / sum(r)): the
    // twelve roots c - items; the three zero roots are not among them.
    EXPECT_TRUE(row_through_blocks("固有値").starts_with("固有値    0.450    0.380    0.320    0.308    0.264    0.257    0.226    0.198    0.172    0.155"))
        << row_through_blocks("固有値");
    EXPECT_TRUE(row_through_blocks("寄与率").starts_with("寄与率   14.99%   12.66%   10.66%   10.26%    8.79%    8.57%    7.54%    6.59%    5.75%    5.16%"));
    EXPECT_TRUE(row_through_blocks("累積値").starts_with("累積値   14.99%   27.65%   38.31%   48.57%   57.36%   65.93%   73.48%   80.07%   85.82%   90.98%"));
    EXPECT_FALSE(has("固有値の算出過程でエラー発生")) << trace;
    // round(sqrt(N) * s$v[, 2:3] / sqrt(cs), 3), up to the sign of a column
    EXPECT_EQ(row_through_blocks("Factor"),
              "Factor      1        2        3        4        5        6        7        8        9       10       11       12  ");
    std::vector<std::string> rows = block_after(text, "  Categories / Factors", 16, 2);
    for (std::string& row : rows) row = row.substr(0, 26);
    EXPECT_TRUE(same_up_to_column_signs(
        rows, {"1 -1.752 0.350", "2 1.240 0.825", "3 0.123 -2.059", "4 -0.511 0.925", "5 1.495 -0.339",
               "6 0.108 -0.742", "7 -0.987 -0.769", "8 -0.535 1.435", "9 0.717 0.981", "10 -0.316 1.000",
               "11 0.694 -0.965", "12 -1.339 -1.634", "13 -0.417 -0.835", "14 0.930 0.570", "15 -1.508 0.457",
               "16 1.085 -0.476"}))
        << rows[0];
    EXPECT_TRUE(has("  数量化理論 Ⅲ類")) << trace;
    EXPECT_TRUE(has("≫ 別の変数を用いて解析しますか ?")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Under option 2 (key 1) the smallest category of each item is left out:
// code(X, 2), 12 columns and eleven roots.
TEST_F(Kovasuut, AllButTheSmallestCategory)
{
    hand_over(1, names(4), 60, "C:\\data\\survey", sixty_samples());
    ASSERT_EQ(run("key 1\nkey ENTER\nkey A\nkey ESC\n" + kNoPlots + "key n\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_lines();
    EXPECT_TRUE(kovacomp_test::contains_block(
        text, {"  1: 1-1       2: 1-2       3: 1-3       4: 2-1       5: 2-2       6: 2-3       7: 3-1     ",
               "  8: 3-2       9: 3-3      10: 4-1      11: 4-2      12: 4-3     ", "", "    << 使用サンプル数 58 >>"}));
    // sprintf("%8.3f", r), a root below 0.1 with three significant digits (0.07059462)
    EXPECT_TRUE(row_through_blocks("固有値").starts_with("固有値    0.474    0.433    0.362    0.338    0.325    0.243    0.233    0.207    0.104   0.0706"))
        << row_through_blocks("固有値");
    // Eleven solutions: nine in the root summary, ten in the quantity summary.
    EXPECT_TRUE(has("|  固有値    0.474    0.433    0.362    0.338    0.325    0.243    0.233\n")) << trace;
    EXPECT_TRUE(has("|  固有値    0.207    0.104\n")) << trace;
    EXPECT_TRUE(has("|   No.       1         2         3         4         5         6         7  \n")) << trace;
    EXPECT_TRUE(has("|   No.       8         9        10  \n")) << trace;
    EXPECT_TRUE(has("| 数量11以上は表示されません\n")) << trace;
    std::vector<std::string> rows = block_after(text, "  Categories / Factors", 12, 2);
    for (std::string& row : rows) row = row.substr(0, 26);
    EXPECT_TRUE(same_up_to_column_signs(
        rows, {"1 -1.495 0.0977", "2 0.787 1.536", "3 0.572 -1.486", "4 0.413 0.877", "5 1.211 0.306",
               "6 -0.627 -1.311", "7 -0.191 -1.153", "8 -0.558 1.198", "9 1.771 0.725", "10 -1.263 0.390",
               "11 1.250 -1.079", "12 -0.529 0.664"}))
        << rows[0];
}

// Eight complete samples of 11 columns: the sample side is decomposed, and
// its two zero roots beyond the rank are not reported.
// X <- sapply(1:4, function(j) { i <- 1:10; ((i*i*(j+1) + 5*i*j + j) %% 13) %% 3 })
// X[2,1] <- -99; X[9,3] <- -999
TEST_F(Kovasuut, FewerSamplesThanColumns)
{
    std::vector<double> values;
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 10; ++i)
            values.push_back(j == 1 && i == 2 ? -99 : j == 3 && i == 9 ? -999 : ((i * i * (j + 1) + 5 * i * j + j) % 13) % 3);
    hand_over(1, names(4), 10, "C:\\data\\few", values);
    ASSERT_EQ(run("key 3\nkey ENTER\nkey A\nkey ESC\n" + kNoPlots + "key n\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_lines();
    // sprintf("%8.3f", r): five roots, those below 0.1 with three significant
    // digits (0.07798719, 0.05160708). Z: one column for each code that an item takes.
    EXPECT_EQ(row_through_blocks("固有値"), "固有値    0.712    0.551    0.357   0.0780   0.0516");
    EXPECT_EQ(line_starting("Factor"), "Factor      1        2        3        4        5  ");
    std::vector<std::string> rows = block_after(text, "  Categories / Factors", 11, 2);
    for (std::string& row : rows) row = row.substr(0, 26);
    EXPECT_TRUE(same_up_to_column_signs(
        rows, {"1 0.820 0.0224", "2 -1.253 -0.856", "3 0.706 0.841", "4 -2.016 0.0163", "5 0.696 0.784",
               "6 0.623 -1.583", "7 0.683 0.924", "8 -2.016 0.0163", "9 0.651 -1.864", "10 0.758 -1.432",
               "11 -0.455 0.859"}))
        << rows[0];
    // The scores of the eight samples follow (key 3).
    EXPECT_EQ(block_after(text, " [ サンプルに付与された得点 ]", 3),
              (std::vector<std::string>{"", "  Samples / Factors", "   No.       1         2         3         4         5  "}));
    EXPECT_EQ(block_after(text, "  Samples / Factors", 11).back(), std::string(57, '-'));
    EXPECT_FALSE(has("固有値の算出過程でエラー発生")) << trace;
}

// Variables that cannot be items are barred ("A" leaves them); two usable
// items are too few.
TEST_F(Kovasuut, CategoryCheck)
{
    const std::vector<std::string> vars = {"ok", "eleven", "negative", "fraction", "equal", "missing", "gaps"};
    const std::vector<std::vector<double>> columns = {
        {0, 1, 2, 0, 1, 2, 0, 1, 2, 0},         {0, 1, 11, 0, 1, 2, 0, 1, 2, 0},
        {0, 1, -1, 0, 1, 2, 0, 1, 2, 0},        {0, 1, 1.5, 0, 1, 2, 0, 1, 2, 0},
        {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},          {-999, -99, -999, -999, -999, -999, -999, -99, -999, -999},
        {10, 9, -99, 10, 9, -999, 10, 9, 8, 10}};
    std::vector<double> values;
    for (const auto& c : columns) values.insert(values.end(), c.begin(), c.end());
    hand_over(1, vars, 10, "C:\\data\\check", values);
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("ﾍﾝｽｳ    1   使用    ok")) << trace;
    EXPECT_TRUE(has("ﾍﾝｽｳ    7   使用    gaps")) << trace;
    for (int v = 2; v <= 6; ++v)
        EXPECT_TRUE(has("ﾍﾝｽｳ    " + std::to_string(v) + " 使用不可  " + vars[static_cast<size_t>(v - 1)])) << v;
    EXPECT_TRUE(has("\"このプログラムを最初から行いますか\" YES/NO stop -> NO")) << trace;
    EXPECT_FALSE(has("固有値")) << trace;
}

// Items {0, 1, 2}, {1, 2} and {0, 5, 10}; sample 8 misses item 2 and is
// dropped from every item, sample 1 answers the smallest category of every
// item. x4 (20 and more) is no item.
std::vector<double> three_items()
{
    return {0, 1, 2,  0, 1, 2,  0, 1, 2,  1,  1,  2,  2,  1,  2,  1,  2,  -99, 1,  2,
            0, 5, 10, 5, 0, 10, 5, 0, 10, 5,  20, 21, 22, 23, 24, 25, 26, 27,  28, 29};
}

TEST_F(Kovasuut, EveryCategoryAColumn)
{
    hand_over(1, {"age", "sex", "dose", "x4"}, 10, "C:\\data\\items", three_items());
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\n" + kNoPlots + "key n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(kovacomp_test::contains_block(
        result_lines(), {"  1: 1-0       2: 1-1       3: 1-2       4: 2-1       5: 2-2       6: 3-0       7: 3-5     ",
                         "  8: 3-10    ", "", "    << 使用サンプル数 9 >>"}));
}

// Under option 2 with the listing (keys 1 and 2): five columns, sample 1
// responds to none and is removed; the kept samples are numbered anew.
TEST_F(Kovasuut, AllButTheSmallestWithTheListing)
{
    hand_over(1, {"age", "sex", "dose", "x4"}, 10, "C:\\data\\items", three_items());
    ASSERT_EQ(run("key 1\nkey 2\nkey ENTER\nkey A\nkey ESC\n" + kNoPlots + "key n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("総項目数は   5個です")) << trace;
    EXPECT_TRUE(has("全てのカテゴリーに無反応のサンプル（ 1 個 ）を削除")) << trace;
    const std::vector<std::string> text = result_lines();
    const std::vector<std::string> listing = {
        " [ 解析データ ]                    <全項目数－１（ダミー変数)>",
        "  No.   1   2   3   4   5",
        std::string(26, '-'),
        "    1   1   0   1   1   0",
        "    2   0   1   1   0   1",
        "    3   0   0   0   1   0",
        "    4   1   0   1   0   0",
        "    5   0   1   0   0   1",
        "    6   0   0   1   1   0",
        "    7   0   1   0   0   1",
        "    8   1   0   1   1   0",
        "",
        "      全てのカテゴリーに無反応のサンプル（ 1 個 ）を削除.",
        "",
        " [ 使用した変数およびカテゴリー番号 ]",
        "",
        "      1 : age",
        "      2 : sex",
        "      3 : dose",
        "",
        "  1: 1-1       2: 1-2       3: 2-2       4: 3-5       5: 3-10    ",
        "",
        "    << 使用サンプル数 8 >>"};
    EXPECT_TRUE(kovacomp_test::contains_block(text, listing)) << trace;
}

struct Refusal {
    const char* name;
    int variables, samples;
    int missing;          // samples missing a value of item 1
    const char* script;   // after the data hand-over
    const char* message;  // the box before the restart question; "" none
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class Refused : public Kovasuut, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refused, RestartQuestion)
{
    const Refusal& r = GetParam();
    std::vector<double> values;
    for (int j = 1; j <= r.variables; ++j)
        for (int i = 1; i <= r.samples; ++i) values.push_back(j == 1 && i <= r.missing ? -99 : (i * j + i / 3) % 3);
    hand_over(1, names(r.variables), r.samples, "C:\\data\\small", values);
    ASSERT_EQ(run(std::string("key ENTER\n") + r.script + (r.message[0] ? "answer OK\n" : "") + "answer NO\n"), 0)
        << trace;
    if (r.message[0] != '\0') {
        EXPECT_TRUE(before(r.message, "このプログラムを最初から行いますか")) << trace;
    }
    EXPECT_TRUE(has("\"このプログラムを最初から行いますか\" YES/NO stop -> NO")) << trace;
    EXPECT_FALSE(has("固有値")) << trace;
}

INSTANTIATE_TEST_SUITE_P(
    Kovasuut, Refused,
    ::testing::Values(Refusal{"ThreeVariables", 3, 12, 0, "", "変数が4個未満のため解析を続けることができません"},
                      Refusal{"NineSamples", 4, 9, 0, "", "サンプル数が10個未満のため解析を続けることができません"},
                      Refusal{"FiveCompleteSamples", 4, 11, 6, "key A\nkey ESC\n",
                              "サンプル数が６個未満のため解析を続けることができません"},
                      Refusal{"NoItemChosen", 4, 10, 0, "key ESC\n", ""}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Four variables of ten samples are enough; six complete samples go on.
TEST_F(Kovasuut, SixCompleteSamples)
{
    std::vector<double> values;
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 10; ++i) values.push_back(j == 1 && i <= 4 ? -99 : (i * j + i / 3) % 3);
    hand_over(1, names(4), 10, "C:\\data\\small", values);
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\n" + kNoPlots + "key n\nkey n\n"), 0) << trace;
    EXPECT_EQ(line_starting("    << 使用サンプル数"), "    << 使用サンプル数 6 >>");
}

// The files of the work folder that a save left besides the CSV file: the
// temporary names of its pair and of the converter's file.
std::vector<std::string> temporary_files(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".kovatmp") != std::string::npos)
            found.push_back(e.path().filename().string());
    return found;
}

// The scores of the five solutions saved through the real converter: the
// pair is written under a temporary name beside the CSV file, the converter
// makes the CSV file of it, and that replaces the old scores.csv; neither
// the pair nor any temporary file is left.
TEST_F(Kovasuut, ScoresSaved)
{
    program("kovatran");
    put("scores.csv", "old\r\n");
    put("scores.doc", "old pair\r\n");
    hand_over(1, names(4), 10, "C:\\data\\few", eight_samples());
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\n" + kNoPlots + "key y\nfile scores\nanswer YES\nkey n\n"), 0) << trace;
    const std::vector<std::string> lines = work_lines("scores.csv");
    ASSERT_EQ(lines.size(), 9u) << work("scores.csv");
    EXPECT_EQ(kova::from_sjis(lines[0]),
              "第 1因子の得点     \\data\\few,第 2因子の得点,第 3因子の得点,第 4因子の得点,第 5因子の得点");
    // Solution 1 first: sprintf("%.3f", abs(sqrt(N) * s$u[, 2] / sqrt(rs))), the sign being free
    const std::vector<std::string> first = {"0.821", "0.483", "1.701", "0.483", "0.517", "0.231", "0.867", "1.701"};
    for (size_t i = 0; i < first.size(); ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%.3f", std::fabs(std::stod(lines[i + 1].substr(0, lines[i + 1].find(',')))));
        EXPECT_EQ(text, first[i]) << i;
    }
    EXPECT_FALSE(exists("scores.doc"));
    EXPECT_FALSE(exists("scores.txt"));
    EXPECT_TRUE(temporary_files(home).empty());
    EXPECT_TRUE(has("start-wait kovatran.exe \"./.scores.csv~")) << trace;
    EXPECT_TRUE(before("start-wait kovatran.exe", "≫ 別の変数を用いて解析しますか ?")) << trace;
    EXPECT_FALSE(has("データファイルの保存に失敗しました")) << trace;
}

// A converter that leaves no CSV file: the failure is told with the file's
// name, the old CSV file stays as it was, nothing of the save is left (the
// pair made for the converter included), and the program ends without the
// restart question.
TEST_F(Kovasuut, ScoresNotConvertedLeaveTheOldFile)
{
    put("scores.csv", "old\r\n");
    hand_over(1, names(4), 10, "C:\\data\\few", eight_samples());
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\n" + kNoPlots + "key y\nfile scores\nanswer YES\nanswer OK\n"), 0)
        << trace;
    EXPECT_TRUE(has("データファイルの保存に失敗しました\nscores.csv\nCSV ファイルへの変換ができませんでした")) << trace;
    EXPECT_EQ(work("scores.csv"), "old\r\n");
    EXPECT_FALSE(exists("scores.doc"));
    EXPECT_FALSE(exists("scores.txt"));
    EXPECT_TRUE(temporary_files(home).empty());
    EXPECT_FALSE(has("このプログラムを最初から行いますか")) << trace;
    EXPECT_FALSE(has("別の変数を用いて解析しますか")) << trace;
}

// The disk fills while the converter writes the CSV file (none of its
// files may grow at all; SIGXFSZ ignored, so its writes report EFBIG, as
// root too): the failure is told with the file's name, the old scores.csv
// stays as it was, and nothing of the save is left.
TEST_F(Kovasuut, ADiskFullDuringTheConversionLeavesTheOldFile)
{
    program("kovatran");
    fs::rename(inst / "kovatran", inst / "kovatran.real");
    std::ofstream(inst / "kovatran") << "#!/bin/sh\ntrap '' XFSZ\nulimit -f 0\nexec \"$0.real\" \"$@\"\n";
    fs::permissions(inst / "kovatran", fs::perms(0755));
    put("scores.csv", "old\r\n");
    hand_over(1, names(4), 10, "C:\\data\\few", eight_samples());
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\n" + kNoPlots + "key y\nfile scores\nanswer YES\nanswer OK\n"), 0)
        << trace;
    EXPECT_TRUE(has("start-wait kovatran.exe \"./.scores.csv~")) << trace;
    EXPECT_TRUE(has("データファイルの保存に失敗しました\nscores.csv\nCSV ファイルへの変換ができませんでした")) << trace;
    EXPECT_EQ(work("scores.csv"), "old\r\n");
    EXPECT_FALSE(exists("scores.doc"));
    EXPECT_FALSE(exists("scores.txt"));
    EXPECT_TRUE(temporary_files(home).empty());
    std::vector<std::string> left;
    for (const fs::directory_entry& e : fs::directory_iterator(home))
        if (e.path().filename().string().starts_with(".scores")) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{});
}

// The processes whose executable is `exe`.
std::vector<pid_t> processes_of(const fs::path& exe)
{
    std::vector<pid_t> found;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator("/proc", ec)) {
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (fs::read_symlink(e.path() / "exe", ec) == exe) found.push_back(static_cast<pid_t>(std::stoi(name)));
    }
    return found;
}

// Saves killed at random moments while the converter runs: the old
// scores.csv or the whole new one is there, never a part or nothing; what a
// killed save left goes at the next save in the folder.
TEST_F(Kovasuut, AKilledSaveLeavesTheOldOrTheNewFile)
{
    program("kovatran");
    std::mt19937 random(20260203);
    const std::string script = "key ENTER\nkey A\nkey ESC\n" + kNoPlots + "key y\nfile scores\nanswer YES\nkey n\n";
    int start = 0, killed = 0;
    for (int trial = 0; trial < 8; ++trial) {
        SCOPED_TRACE(trial);
        put("scores.csv", "old\r\n");
        hand_over(++start, names(4), 10, "C:\\data\\few", eight_samples());
        const int delay_us = std::uniform_int_distribution<int>(0, 20000)(random);
        std::atomic<bool> done = false;
        std::thread killer([&] {
            while (!done && processes_of(inst / "kovatran").empty()) std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (done) return;
            std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
            for (const char* program : {"kovasuut", "kovatran"})
                for (pid_t pid : processes_of(inst / program)) killed += ::kill(pid, SIGKILL) == 0;
        });
        run(script);
        done = true;
        killer.join();
        const std::vector<std::string> lines = work_lines("scores.csv");
        if (lines.size() != 1) {
            ASSERT_EQ(lines.size(), 9u) << work("scores.csv");
            EXPECT_TRUE(kova::from_sjis(lines[0]).starts_with("第 1因子の得点")) << lines[0];
        } else {
            EXPECT_EQ(lines[0], "old");
        }
        EXPECT_FALSE(exists("scores.doc"));
        EXPECT_FALSE(exists("scores.txt"));
    }
    EXPECT_GT(killed, 0);
    hand_over(++start, names(4), 10, "C:\\data\\few", eight_samples());
    ASSERT_EQ(run(script), 0) << trace;
    EXPECT_EQ(work_lines("scores.csv").size(), 9u);
    EXPECT_TRUE(temporary_files(home).empty());
}

// An old file of the final name is asked about: No writes nothing and goes
// on, Yes replaces it by the converter's new file (and removes the old
// pair of that name, whose data the CSV file now holds). A folder that does
// not exist: the message, no file, and the end without the restart
// question.
TEST_F(Kovasuut, ScoresFileAskedOrFailed)
{
    program("kovatran");
    struct Case {
        const char* dialog;
        bool asked, converted, failed;
    };
    int start = 0;
    for (const Case& c : {Case{"file nowhere/scores\nanswer OK\n", false, false, true},
                          Case{"file old\nanswer NO\n", true, false, false},
                          Case{"file old.txt\nanswer YES\n", true, true, false}}) {
        SCOPED_TRACE(c.dialog);
        put("old.csv", "old");
        put("old.txt", "old values");
        hand_over(++start, names(4), 10, "C:\\data\\few", eight_samples());
        ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\n" + kNoPlots + "key y\n" + c.dialog + (c.failed ? "" : "key n\n")), 0)
            << trace;
        EXPECT_EQ(has("次のファイルは既に存在します。置き換えますか ?"), c.asked) << trace;
        EXPECT_EQ(has("start-wait kovatran.exe \"./.old.csv~"), c.converted) << trace;
        EXPECT_EQ(work("old.csv").starts_with(kova::to_sjis("第 1因子の得点")), c.converted) << work("old.csv");
        if (!c.converted) {
            EXPECT_EQ(work("old.csv"), "old");
        }
        EXPECT_EQ(exists("old.txt"), !c.converted);
        EXPECT_FALSE(exists("old.doc"));
        EXPECT_FALSE(exists("nowhere"));
        EXPECT_TRUE(temporary_files(home).empty());
        EXPECT_EQ(has("データファイルの保存に失敗しました"), c.failed) << trace;
        if (c.failed) {
            EXPECT_TRUE(has("データファイルの保存に失敗しました\nnowhere/scores.csv\n保存先のフォルダがありません")) << trace;
        }
        EXPECT_EQ(has("≫ 別の変数を用いて解析しますか ?"), !c.failed) << trace;
        EXPECT_FALSE(has("このプログラムを最初から行いますか")) << trace;
    }
}

}  // namespace
