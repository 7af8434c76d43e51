// kovatcro on one data set far from 0 and in small units: the items'
// statistics (with their sum), their correlations with the significance
// marks, and alpha against R on the same singles; and the statistics that
// do not change with a shift or a unit printed identically in every exact form;
// the composite kept far from 0.
#include "kovatcro_fixture.h"

#include "csv_file.h"

#include "data_set_files.h"
#include "result_lines.h"
#include "result_numbers.h"
#include "scaled_data.h"

using namespace kovatcro_test;
using analyses_test::printed_near;
using kova_test::ScaledForm;

namespace {

// x, y, z and w of the shared scale data with z reversed (weight -1); y11
// is missing, so 29 samples stay. For each form, in R:
//   X <- f32(as.vector(cbind(x0, y0, z0, w0) * scale + offset)); dim(X) <- c(30, 4)
//   X <- X[complete.cases(X), ]; Y <- X; Y[, 3] <- -Y[, 3]; S <- cbind(Y, rowSums(Y))
//   rbind(colMeans(S), apply(S, 2, sd), apply(S, 2, min), apply(S, 2, max))
//   cor(S)[5, 1:4]; k <- 4; k/(k-1) * (1 - sum(apply(Y, 2, var)) / var(rowSums(Y)))
// Every pair's cor.test p-value is below 0.000496: every mark is "\\".
struct Case {
    ScaledForm form;
    double statistics[5][4];  // per item and the sum: mean, SD, min, max
    double with_sum[4];
    double alpha;
};

const Case kCases[] = {
    {kova_test::kPlain,
     {{344.1596169, 133.1002397, 146.774704, 551.1751709},
      {321.8262779, 98.61302549, 126.9957962, 476.473999},
      {-99.86430727, 51.85091901, -187.428299, 5.912199974},
      {73.30805502, 26.17057833, 16.63559914, 130.6907959},
      {639.4296426, 293.9605319, 112.6682911, 1154.229566}},
     {0.983851, 0.981322, 0.916932, 0.714347},
     0.85788492},
    {kova_test::kOffset1e5,
     {{100344.1595, 133.1005181, 100146.7734, 100551.1719},
      {100321.8257, 98.61369471, 100126.9922, 100476.4766},
      {-100099.8642, 51.85144695, -100187.4297, -99994.08594},
      {100073.3077, 26.17104055, 100016.6328, 100130.6875},
      {200639.4286, 293.9618756, 200112.6641, 201154.2266}},
     {0.983849, 0.981321, 0.916936, 0.714334},
     0.85788487},
    {kova_test::kOffset1e6,
     {{1000344.155, 133.1041059, 1000146.75, 1000551.188},
      {1000321.832, 98.61730334, 1000127, 1000476.5},
      {-1000099.862, 51.84645939, -1000187.438, -999994.0625},
      {1000073.306, 26.16873766, 1000016.625, 1000130.688},
      {2000639.431, 293.9653619, 2000112.625, 2001154.25}},
     {0.983849, 0.981313, 0.916920, 0.714501},
     0.85788027},
    {kova_test::kScaled1e6,
     {{0.0003441596225, 0.0001331002462, 0.0001467747061, 0.0005511752097},
      {0.0003218262753, 9.861302469e-05, 0.0001269958011, 0.0004764740006},
      {-9.986430726e-05, 5.185091941e-05, -0.0001874283043, 5.912199867e-06},
      {7.330805489e-05, 2.617057821e-05, 1.663560033e-05, 0.0001306907943},
      {0.0006394296455, 0.000293960537, 0.0001126683019, 0.001154229605}},
     {0.983851, 0.981322, 0.916932, 0.714347},
     0.85788491},
    {kova_test::kScaled1e7,
     {{3.441596236e-05, 1.331002497e-05, 1.467747006e-05, 5.51175217e-05},
      {3.218262765e-05, 9.861302691e-06, 1.269958011e-05, 4.764740152e-05},
      {-9.986430698e-06, 5.185091928e-06, -1.874283043e-05, 5.912199867e-07},
      {7.330805441e-06, 2.617057786e-06, 1.663560056e-06, 1.306907961e-05},
      {6.394296475e-05, 2.939605428e-05, 1.126682912e-05, 0.0001154229628}},
     {0.983851, 0.981322, 0.916932, 0.714347},
     0.85788491},
};

// The pairs' correlations, the same at 3 decimals in every form (R: cor(S)[2:4, 1:3]).
const double kPairs[3][3] = {{0.956249, 0, 0}, {0.886335, 0.845040, 0}, {0.605916, 0.716977, 0.626186}};

// Items chosen, z's weight cell clicked and -1 typed, no further analysis.
const std::string kRun = "key ENTER\nkey A\nmouse left 500 81\ninput -1\nkey ESC\nkey n\n";

class KovatcroScale : public Kovatcro {
protected:
    std::vector<std::string> run_form(int start, const std::vector<std::vector<double>>& columns, const ScaledForm& form)
    {
        hand_over(start, frame_test::task_header({"x", "y", "z", "w"}, 30, "/d/scale"),
                  kova_test::scaled_values(columns, form));
        EXPECT_EQ(run(kRun), 0) << trace;
        return kova_test::result_text_lines(*this);
    }
};

TEST_F(KovatcroScale, AlphaAndItemStatisticsAtEveryScale)
{
    int start = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form.name);
        const std::vector<std::string> text = run_form(start++, kova_test::kScaleColumns, c.form);
        const std::vector<std::string> table = kova_test::lines_from(text, "変数番号", 7);
        ASSERT_EQ(table.size(), 7u);
        // Far from 0 the smallest and largest x keep every digit of their
        // singles, 1000146.75 and 1000551.2 (R: sprintf("%.9g", f32(c(146.7747,
        // 551.1752) + 1e6)) = 1000146.75 1000551.19; they printed 1000147 and 1000551).
        if (c.form.name == kova_test::kOffset1e6.name) kova_test::expect_texts(table, {"1000146.75 ", "1000551.2"});
        for (int row = 0; row < 5; ++row) {
            const std::vector<double> want(c.statistics[row], c.statistics[row] + 4);
            EXPECT_TRUE(printed_near(table[static_cast<size_t>(row) + 2], want, row < 4 ? 1 : 0)) << table[static_cast<size_t>(row) + 2];
        }
        const std::vector<std::string> block = kova_test::lines_from(text, "変数間の単相関係数", 8);
        ASSERT_EQ(block.size(), 8u);
        for (int row = 1; row <= 3; ++row) {
            const std::vector<double> want(kPairs[row - 1], kPairs[row - 1] + row);
            EXPECT_TRUE(printed_near(block[static_cast<size_t>(row) + 3], want, 1)) << block[static_cast<size_t>(row) + 3];
        }
        EXPECT_TRUE(printed_near(block[7], {c.with_sum[0], c.with_sum[1], c.with_sum[2], c.with_sum[3], 1})) << block[7];
        for (size_t i = 3; i < 8; ++i) {
            // Every correlation marked at 0.1 %: as many marks as numbers after the row's own.
            size_t marks = 0;
            for (size_t p = block[i].find("\\\\"); p != std::string::npos; p = block[i].find("\\\\", p + 2)) ++marks;
            EXPECT_EQ(marks, i == 7 ? 5u : i - 2) << block[i];
        }
        const std::vector<std::string> alpha = kova_test::lines_from(text, "Cronbach's α coefficient =", 1);
        ASSERT_EQ(alpha.size(), 1u);
        EXPECT_TRUE(printed_near(alpha[0], {c.alpha})) << alpha[0];
        // The summary in the result box: the sum's row of its correlation
        // block and alpha.
        const size_t summary = trace.find("|≫ 変数間の単相関係数");
        ASSERT_NE(summary, std::string::npos) << trace;
        for (const auto& [from, want] : {std::pair{std::string("|  Σ "), std::vector<double>(c.with_sum, c.with_sum + 4)},
                                         std::pair{std::string("|   Cronbach's α coefficient ="), std::vector<double>{c.alpha}}}) {
            const size_t at = trace.find(from, summary);
            ASSERT_NE(at, std::string::npos) << from << "\n" << trace;
            const std::string line = trace.substr(at, trace.find('\n', at) - at);
            EXPECT_TRUE(printed_near(line, want)) << line;
        }
    }
}

// On the data rounded to eighths the correlations, their marks and alpha
// print alike whatever the shift or unit.
TEST_F(KovatcroScale, InvariantStatisticsPrintAlikeInEveryExactForm)
{
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    std::vector<std::string> first;
    int start = 1;
    for (const ScaledForm& form : kova_test::kExactForms) {
        SCOPED_TRACE(form.name);
        const std::vector<std::string> text = run_form(start++, exact, form);
        std::vector<std::string> invariant = kova_test::lines_from(text, "変数間の単相関係数", 8);
        invariant.push_back(kova_test::lines_from(text, "Cronbach's α coefficient =", 1).at(0));
        if (first.empty())
            first = invariant;
        else
            EXPECT_EQ(invariant, first);
    }
}

// The composite of x, z and w (no value missing) at +1e6, kept and saved:
// each the single nearest the exact sum of the items, R's
//   X <- cbind(f32(x0 + 1e6), f32(z0 + 1e6), f32(w0 + 1e6)); f32(rowSums(X))
// (a running single sum differs from it in two samples).
TEST_F(KovatcroScale, CompositeFarFromZeroKeptWhole)
{
    const std::vector<std::vector<double>>& c = kova_test::kScaleColumns;
    hand_over(1, frame_test::task_header({"x", "z", "w"}, 30, "/d/scale"),
              kova_test::scaled_values({c[0], c[2], c[3]}, kova_test::kOffset1e6));
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey y\nkey n\nkey y\nfile scale\n"), 0) << trace;
    const double sums[30] = {3000633,   3000540,   3000686,   3000394.5, 3000534.5,  3000657,   3000692.5, 3000447.25,
                             3000539.5, 3000509.75, 3000365.5, 3000485.5, 3000531,   3000610.5, 3000483,   3000576.25,
                             3000539.5, 3000542.5, 3000678.5, 3000369.25, 3000575,   3000503.5, 3000432.25, 3000536,
                             3000369.75, 3000396,  3000657,   3000388,   3000340,   3000355};
    kova::data::DataSet back;
    ASSERT_TRUE(kova::data::read_csv_file((home / "scale.csv").string(), back).ok()) << trace;
    ASSERT_EQ(back.variables, 4);
    ASSERT_EQ(back.samples, 30);
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(back.at(i, 4), static_cast<float>(sums[i - 1])) << i;
}

}  // namespace
