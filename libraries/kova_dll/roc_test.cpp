#include "kova_dll.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Twelve samples, status 1 = positive; index 0 unused.
const std::vector<float> kStatus = {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1};
const std::vector<float> kScore = {0, 8.5f, 7.2f, 6.1f, 9.0f, 5.5f, 3.2f, 4.8f, 6.0f, 2.1f, 5.0f, 1.5f, 7.9f};

}  // namespace

TEST(Rocs, StatisticsOfBothGroupsAgainstR)
{
    // g0 <- sc[st <= 0.5]; g1 <- sc[st > 0.5]:
    // length, mean, sum((g - mean(g))^2), min, max
    int16_t cnt0, cnt1;
    double mean0, ss0, mean1, ss1;
    float min0, max0, min1, max1;
    kova_dll::rocs(12, 0.5f, kStatus.data(), kScore.data(), cnt0, mean0, ss0, min0, max0, cnt1, mean1, ss1, min1,
                   max1);
    EXPECT_EQ(cnt0, 6);
    EXPECT_NEAR(mean0, 3.76666666666667, 1e-6);
    EXPECT_NEAR(ss0, 15.8133333333333, 1e-5);  // the scores are singles
    EXPECT_EQ(min0, 1.5f);
    EXPECT_EQ(max0, 6.0f);
    EXPECT_EQ(cnt1, 6);
    EXPECT_NEAR(mean1, 7.36666666666667, 1e-6);
    EXPECT_NEAR(ss1, 9.35333333333333, 1e-5);
    EXPECT_EQ(min1, 5.5f);
    EXPECT_EQ(max1, 9.0f);
}

TEST(Rocs, AnEmptyGroupKeepsItsStartingValues)
{
    const float g[] = {0, 1, 1};
    const float x[] = {0, 2, 4};
    int16_t cnt0 = -1, cnt1 = -1;
    double mean0 = -1, ss0 = -1, mean1 = -1, ss1 = -1;
    float min0 = 0, max0 = 0, min1 = 0, max1 = 0;
    kova_dll::rocs(2, 0.5f, g, x, cnt0, mean0, ss0, min0, max0, cnt1, mean1, ss1, min1, max1);
    EXPECT_EQ(cnt0, 0);
    EXPECT_EQ(mean0, 0);
    EXPECT_EQ(ss0, 0);
    EXPECT_EQ(min0, 999999.0f);
    EXPECT_EQ(max0, -999999.0f);
    EXPECT_EQ(cnt1, 2);
    EXPECT_EQ(mean1, 3);
    EXPECT_EQ(ss1, 2);
}

TEST(Rocc, RowsOfTheRocTableAgainstR)
{
    // For cut-off cu: above <- sc >= cu; sens = mean(above[st >= 0.5]),
    // fpr = mean(above[st < 0.5]), chi = chisq.test(table(st >= 0.5, above))$statistic
    // (0 when a margin of the table is empty).
    const float cut[] = {0, 5.2f, 6.05f, 0, 10};
    const double sens[] = {0, 1, 0.833333333333333, 1, 0};
    const double fpr[] = {0, 0.166666666666667, 0, 1, 0};
    const double chi[] = {0, 5.48571428571429, 5.48571428571429, 0, 0};
    std::vector<float> cutout(5, -1), se(5, -1), fp(5, -1), ch(5, -1);
    kova_dll::rocc(4, 12, kStatus.data(), kScore.data(), cut, cutout.data(), se.data(), fp.data(), ch.data());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(cutout[i], cut[i]);
        EXPECT_NEAR(se[i], sens[i], 1e-6) << i;
        EXPECT_NEAR(fp[i], fpr[i], 1e-6) << i;
        EXPECT_NEAR(ch[i], chi[i], 1e-5) << i;
    }
    EXPECT_EQ(cutout[0], -1);
}

TEST(Rocc, CorrectionNeverMakesAnEvenTableSignificant)
{
    // At cut-off 1.5 the table is 1 1 / 1 1: chisq.test(matrix(1, 2, 2))$statistic = 0.
    const float status[] = {0, 1, 1, 0, 0};
    const float score[] = {0, 2, 1, 2, 1};
    const float cut[] = {0, 1.5f};
    float cutout[2], sens[2], fpr[2], chi[2] = {0, -1};
    kova_dll::rocc(1, 4, status, score, cut, cutout, sens, fpr, chi);
    EXPECT_EQ(chi[1], 0);
    EXPECT_EQ(sens[1], 0.5f);
    EXPECT_EQ(fpr[1], 0.5f);

    // No negative sample: fpr = 0 and chi = 0.
    const float all_pos[] = {0, 1, 1, 1, 1};
    kova_dll::rocc(1, 4, all_pos, score, cut, cutout, sens, fpr, chi);
    EXPECT_EQ(fpr[1], 0);
    EXPECT_EQ(chi[1], 0);
}

TEST(Rocc, CountsAtACutOffAsEverySampleComparedWithIt)
{
    // Scores with many ties and cut-offs on and between them (and beyond
    // both ends), against the plain count of every sample at or above each.
    std::mt19937 gen(68);
    const int16_t n = 3000, m = 400;
    std::vector<float> status(n + 1), score(n + 1), cut(m + 1);
    for (int j = 1; j <= n; ++j) {
        status[j] = static_cast<float>(gen() % 2);
        score[j] = static_cast<float>(gen() % 60) / 4.0f - 2.0f;
    }
    for (int i = 1; i <= m; ++i) cut[i] = static_cast<float>(gen() % 140) / 8.0f - 3.0f;
    std::vector<float> cutout(m + 1), sens(m + 1), fpr(m + 1), chi(m + 1);
    kova_dll::rocc(m, n, status.data(), score.data(), cut.data(), cutout.data(), sens.data(), fpr.data(), chi.data());
    int pos = 0, neg = 0;
    for (int j = 1; j <= n; ++j) (status[j] >= 0.5f ? pos : neg) += 1;
    for (int i = 1; i <= m; ++i) {
        int tp = 0, fp = 0;
        for (int j = 1; j <= n; ++j)
            if (cut[i] <= score[j]) (status[j] >= 0.5f ? tp : fp) += 1;
        ASSERT_EQ(sens[i], static_cast<float>(static_cast<double>(tp) / pos)) << i;
        ASSERT_EQ(fpr[i], static_cast<float>(static_cast<double>(fp) / neg)) << i;
    }
}

TEST(Aroc, AreaAndHanleyMcNeilErrorAgainstR)
{
    struct Case {
        std::vector<float> status, score, lev;
        double auc, se;
    };
    // auc = wilcox.test(pos, neg)$statistic / (n1 n0); se from the
    // Hanley-McNeil formula with, over the negatives, Q1 = sum of
    // D^2/3 + D G + G^2 (G positives above, D tied) and, over the positives,
    // Q2 = sum of E^2 + E F + F^2/3 (E negatives below, F tied).
    const Case cases[] = {
        {kStatus, kScore, {0, 1.5f, 2.1f, 3.2f, 4.8f, 5.0f, 5.5f, 6.0f, 6.1f, 7.2f, 7.9f, 8.5f, 9.0f},
         0.972222222222222, 0.042683076191171},
        {{0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0}, {0, 3, 3, 2, 4, 1, 2, 3, 1, 2, 4, 3}, {0, 1, 2, 3, 4},
         0.833333333333333, 0.125314419376637},
        // Perfect separation and identical distributions.
        {{0, 0, 0, 1, 1}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 1, 0},
        {{0, 0, 1, 0, 1}, {0, 1, 1, 2, 2}, {0, 1, 2}, 0.5, 0.3227486121839514},
    };
    for (const Case& k : cases) {
        const int16_t n = static_cast<int16_t>(k.status.size() - 1);
        const int16_t m = static_cast<int16_t>(k.lev.size() - 1);
        double auc = -1, se = -1;
        kova_dll::aroc(n, m, 0.5f, k.status.data(), k.score.data(), k.lev.data(), auc, se);
        EXPECT_NEAR(auc, k.auc, 1e-12);
        EXPECT_NEAR(se, k.se, 1e-12);
    }

    // One group empty: no area can be formed.
    const float status[] = {0, 1, 1};
    const float score[] = {0, 1, 2};
    double auc = 0, se = 0;
    kova_dll::aroc(2, 2, 0.5f, status, score, score, auc, se);
    EXPECT_EQ(auc, -999);
    EXPECT_EQ(se, -999);
}
