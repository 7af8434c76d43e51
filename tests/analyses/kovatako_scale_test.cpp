// kovatako at every scale: the shared scale data (y on x, 29 complete
// pairs) in each scaled form through the degree loop (degrees 5, 4, 3 and
// 2), every number of the correlation matrix and of the first STEP of each
// degree (the full polynomial), and the final model's Durbin-Watson ratio
// and normality test, against R on the same singles; then the statistics
// that no shift or unit changes, alike in the exact forms.
//
// In R, for each form (scaled_data.h's f32 and columns):
//   x <- f32(x0 * scale + offset); y <- f32(y0 * scale + offset); keep the complete pairs
//   cor(cbind(x, x^2, x^3, x^4, x^5, y)) above the diagonal, row by row
//   for d in 5:2: fit <- lm(y ~ poly(x, d)); sse <- sum(resid(fit)^2), sst, ssr <- sst - sse,
//     the mean squares, summary(fit)$fstatistic, sqrt(ssr / sst), sqrt(adjusted R^2), ssr / sst;
//     the raw coefficients and their t through the centred fit (raw powers of x
//     far from 0 are aliased in lm's own QR): g <- lm(y ~ poly(x - mean(x), d, raw = TRUE)),
//     b <- T %*% coef(g), T[i + 1, j + 1] = choose(j, i) (-mean(x))^(j - i),
//     t <- b / sqrt(diag(T %*% vcov(g) %*% t(T))), P <- 2 * pt(-abs(t), m - d - 1)
//   the final model, y on x: l <- lm(y ~ x), e <- resid(l), summary(l)$fstatistic,
//     sum(diff(e)^2) / sum(e^2); the classes at mean(e) + sd(e) * (1:9 / 2 - 2.5)
//     (findInterval(e, B, left.open = TRUE) + 1), 29 pairs pool 1-3 and 8-10:
//     chi <- sum((O - E)^2 / E), pchisq(chi, 4, lower.tail = FALSE)
#include "kovatako_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"

using namespace kovatako_test;
using analyses_test::printed_near;
using kova_test::ScaledForm;

namespace {

struct Degree {
    // SSR SSE SST, MSR MSE MST, F, R, R*, R^2
    std::vector<double> anova, b, t, p;  // b from the intercept, P as a fraction
};

struct Case {
    ScaledForm form;
    std::vector<double> correlations;  // above the diagonal, row by row
    std::vector<Degree> degrees;       // 5, 4, 3, 2
    double linear_f, dw, chi, chi_p;
};

const std::vector<Case> kCases = {
    {kova_test::kPlain,
     {0.988531318, 0.961689253, 0.929243941, 0.896970779, 0.956249396, 0.991882411, 0.973546521, 0.951473817, 0.93424149, 0.994595029, 0.982387694, 0.901699828, 0.99641824, 0.867043296, 0.834669544},
     {{{252289.602, 19997.2045, 272286.806, 50457.9204, 869.443674, 9724.5288, 58.0347202, 0.962578987, 0.95424982, 0.926558305},
       {98.5632531, -1.94579649, 0.0282404311, -0.000108847769, 1.78680907e-07, -1.06248786e-10},
       {-0.084820851, 0.186218354, -0.228458892, 0.250169095, -0.258635141},
       {0.933137825, 0.853906206, 0.821308533, 0.804677636, 0.798217286}},
      {{252231.443, 20055.3634, 272286.806, 63057.8607, 835.640143, 9724.5288, 75.4605451, 0.962468031, 0.956069469, 0.926344711},
       {-228.012178, 3.84338181, -0.0105011396, 1.3772039e-05, -5.84147101e-09},
       {0.780601429, -0.45237861, 0.297853163, -0.176987518},
       {0.442668601, 0.655058812, 0.768378446, 0.86100335}},
      {{252205.267, 20081.5395, 272286.806, 84068.4223, 803.261581, 9724.5288, 104.658836, 0.962418088, 0.95780917, 0.926248577},
       {-167.30892, 3.00604132, -0.00645770584, 5.61715114e-06},
       {2.24874682, -1.60137788, 1.48327101},
       {0.0335866599, 0.121855266, 0.150500777}},
      {{250438.017, 21848.7896, 272286.806, 125219.008, 840.338062, 9724.5288, 149.010278, 0.959040238, 0.955816787, 0.919758177},
       {23.9992082, 1.0630531, -0.000501900129},
       {3.90039667, -1.31604616},
       {0.000605860489, 0.199644298}}},
     288.468128, 1.74011361, 7.65407419, 0.105104073},
    {kova_test::kOffset1e5,
     {0.999999855, 0.999999422, 0.999998699, 0.999997687, 0.956246748, 0.999999855, 0.999999422, 0.999998699, 0.956207301, 0.999999855, 0.999999422, 0.956167605, 0.999999855, 0.956127661, 0.956087469},
     {{{252291.48, 19999.0217, 272290.502, 50458.296, 869.522684, 9724.66078, 58.0298789, 0.962576038, 0.954246199, 0.926552628},
       {1.08137924e+15, -5.38879357e+10, 1074149.17, -10.7055058, 5.33481457e-05, -1.06338614e-10},
       {-0.258715818, 0.258744582, -0.258773201, 0.258801677, -0.258830008},
       {0.798155792, 0.798133868, 0.798112054, 0.79809035, 0.798068756}},
      {{252233.228, 20057.2736, 272290.502, 63058.3071, 835.719735, 9724.66078, 75.4538925, 0.962464906, 0.956065799, 0.926338695},
       {-5.97823488e+11, 23773136.4, -354.510554, 0.00234956413, -5.83948641e-09},
       {0.178187546, -0.177763009, 0.177338751, -0.176914767},
       {0.860071212, 0.860400953, 0.860730503, 0.861059866}},
      {{252207.071, 20083.4307, 272290.502, 84069.0238, 803.337228, 9724.66078, 104.64973, 0.962415, 0.957805694, 0.926242632},
       {-5.68224456e+09, 169818.522, -1.69169717, 5.61746398e-06},
       {1.48412572, -1.48367962, 1.48323955},
       {0.150275374, 0.150392984, 0.150509077}},
      {{250439.73, 21850.7723, 272290.502, 125219.865, 840.414317, 9724.66078, 148.997777, 0.959037009, 0.955813298, 0.919751985},
       {-5024849.36, 101.434444, -0.000501857107},
       {1.32511166, -1.31585647},
       {0.196662137, 0.19970707}}},
     288.449464, 1.740135, 7.65407419, 0.105104073},
    {kova_test::kOffset1e6,
     {0.999999999, 0.999999994, 0.999999987, 0.999999977, 0.956232558, 0.999999999, 0.999999994, 0.999999987, 0.956228614, 0.999999999, 0.999999994, 0.956224667, 0.999999999, 0.956220718, 0.956216767},
     {{{252303.839, 20006.5916, 272310.43, 50460.7678, 869.851807, 9725.37252, 58.0107639, 0.96256439, 0.954231895, 0.926530205},
       {1.06412323e+20, -5.31882678e+14, 1.06340759e+09, -1063.04994, 0.000531346196, -1.06233496e-10},
       {-0.258632565, 0.25863538, -0.258638193, 0.258641005, -0.258643815},
       {0.798219249, 0.798217104, 0.798214959, 0.798212816, 0.798210674}},
      {{252245.649, 20064.7817, 272310.43, 63061.4122, 836.032571, 9725.37252, 75.4293724, 0.962453383, 0.956052265, 0.926316514},
       {-5.78736689e+15, 2.31357664e+10, -34683.1082, 0.0231083849, -5.77367616e-09},
       {0.175096243, -0.175053673, 0.175011105, -0.17496854},
       {0.862472839, 0.862505922, 0.862539002, 0.862572081}},
      {{252220.054, 20090.376, 272310.43, 84073.3515, 803.61504, 9725.37252, 104.618937, 0.962404554, 0.957793938, 0.926222525},
       {-5.62673744e+12, 16873748.7, -16.867285, 5.6202748e-06},
       {1.48421233, -1.48416812, 1.48412397},
       {0.15025255, 0.150264199, 0.150275834}},
      {{250449.993, 21860.4378, 272310.43, 125224.996, 840.786068, 9725.37252, 148.938001, 0.959021566, 0.955796611, 0.919722363},
       {-501778887, 1004.4949, -0.000501715993},
       {1.31623628, -1.31530793},
       {0.199581401, 0.199888676}}},
     288.349479, 1.74015039, 7.65407419, 0.105104073},
    {kova_test::kScaled1e6,
     {0.988531315, 0.961689246, 0.929243928, 0.896970759, 0.956249391, 0.99188241, 0.973546516, 0.951473807, 0.934241478, 0.994595028, 0.98238769, 0.901699807, 0.996418239, 0.867043264, 0.834669503},
     {{{2.52289595e-07, 1.99972067e-08, 2.72286802e-07, 5.0457919e-08, 8.69443768e-10, 9.72452864e-09, 58.0347124, 0.962578982, 0.954249814, 0.926558296},
       {9.85637713e-05, -1.94580633, 28240.5017, -108848010, 1.78681297e+11, -1.06249028e+14},
       {-0.0848212993, 0.18621887, -0.228459468, 0.25016973, -0.258635833},
       {0.933137473, 0.853905807, 0.82130809, 0.80467715, 0.798216758}},
      {{2.52231436e-07, 2.00553659e-08, 2.72286802e-07, 6.3057859e-08, 8.35640247e-10, 9.72452864e-09, 75.4605336, 0.962468026, 0.956069463, 0.926344701},
       {-0.000228012469, 3.84338613, -10501.1622, 13772088.5, -5.84150927e+09},
       {0.780602421, -0.452379677, 0.297854311, -0.176988735},
       {0.442668029, 0.655058054, 0.768377581, 0.861002404}},
      {{2.52205259e-07, 2.00815424e-08, 2.72286802e-07, 8.40684198e-08, 8.03261695e-10, 9.72452864e-09, 104.658818, 0.962418082, 0.957809163, 0.926248565},
       {-0.000167308799, 3.00604, -6457.70151, 5617146.67},
       {2.24874619, -1.60137714, 1.48327022},
       {0.0335867047, 0.12185543, 0.150500985}},
      {{2.50438011e-07, 2.18487908e-08, 2.72286802e-07, 1.25219006e-07, 8.40338109e-10, 9.72452864e-09, 149.010266, 0.959040235, 0.955816783, 0.919758172},
       {2.39992026e-05, 1.06305314, -501.900224},
       {3.90039725, -1.31604661},
       {0.000605859589, 0.199644148}}},
     288.468091, 1.7401134, 7.65407419, 0.105104073},
    {kova_test::kScaled1e7,
     {0.988531315, 0.961689245, 0.929243926, 0.896970759, 0.956249395, 0.99188241, 0.973546516, 0.951473808, 0.934241483, 0.994595028, 0.982387691, 0.901699812, 0.99641824, 0.867043272, 0.834669512},
     {{{2.52289608e-09, 1.99972065e-10, 2.72286814e-09, 5.04579215e-10, 8.69443759e-12, 9.72452908e-11, 58.0347159, 0.962578984, 0.954249817, 0.9265583},
       {9.85632869e-06, -1.94579662, 282404.302, -1.08847765e+10, 1.78680904e+14, -1.06248788e+18},
       {-0.0848208862, 0.186218419, -0.22845898, 0.250169208, -0.258635281},
       {0.933137798, 0.853906156, 0.821308465, 0.804677549, 0.798217179}},
      {{2.52231449e-09, 2.00553655e-10, 2.72286814e-09, 6.30578622e-10, 8.35640228e-12, 9.72452908e-11, 75.4605392, 0.962468028, 0.956069466, 0.926344706},
       {-2.28012213e-05, 3.84338278, -105011.466, 1.37720575e+09, -5.84148723e+12},
       {0.780601847, -0.452379062, 0.297853679, -0.176988089},
       {0.44266836, 0.655058491, 0.768378058, 0.861002906}},
      {{2.52205272e-09, 2.00815417e-10, 2.72286814e-09, 8.40684241e-10, 8.03261669e-12, 9.72452908e-11, 104.658827, 0.962418085, 0.957809166, 0.926248571},
       {-1.67308774e-05, 3.00603983, -64577.0116, 561714647},
       {2.24874621, -1.60137714, 1.48327024},
       {0.0335867033, 0.121855429, 0.150500978}},
      {{2.50438024e-09, 2.18487902e-10, 2.72286814e-09, 1.25219012e-09, 8.40338084e-12, 9.72452908e-11, 149.010279, 0.959040238, 0.955816787, 0.919758178},
       {2.3999215e-06, 1.06305306, -5019.00112},
       {3.90039724, -1.31604642},
       {0.000605859593, 0.199644212}}},
     288.468121, 1.74011344, 7.65407419, 0.105104073}
};

// The scale data as y (variable 1) and x (variable 2) in one form.
std::string yx_values(const ScaledForm& form, const std::vector<std::vector<double>>& columns)
{
    return kova_test::scaled_values({columns[1], columns[0]}, form);
}

// The degree loop with every figure question answered "n".
const std::string kDegreeLoop = "key ENTER\n" + kChoose + "key n\nkey n\nkey n\nkey n\nkey n\nkey n\nkey n\nkey n\n";

size_t index_of(const std::vector<std::string>& lines, const std::string& part, size_t from = 0)
{
    while (from < lines.size() && lines[from].find(part) == std::string::npos) ++from;
    return from;
}

size_t last_index_of(const std::vector<std::string>& lines, const std::string& part)
{
    for (size_t i = lines.size(); i-- > 0;)
        if (lines[i].find(part) != std::string::npos) return i;
    return lines.size();
}

TEST_F(Kovatako, DegreeLoopAtEveryScale)
{
    int start = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.form.name);
        hand_over(start++, frame_test::task_header({"y", "x"}, 30, "/d/yx"), yx_values(c.form, kova_test::kScaleColumns));
        ASSERT_EQ(run(kDegreeLoop), 0) << trace;
        const std::vector<std::string> lines = result_lines();
        // The correlation rows X^1..X^5: the r values after the power of
        // the row's heading and its P cells.
        const size_t matrix = index_of(lines, "相関行列");
        size_t next = 0;
        for (int r = 1; r <= 5; ++r) {
            const std::string& row = lines.at(matrix + 1 + static_cast<size_t>(r));
            const std::vector<double> want(c.correlations.begin() + static_cast<long>(next),
                                           c.correlations.begin() + static_cast<long>(next) + 6 - r);
            EXPECT_TRUE(printed_near(row, want, static_cast<size_t>(r)));
            next += static_cast<size_t>(6 - r);
        }
        for (int d = 5; d >= 2; --d) {
            SCOPED_TRACE(testing::Message() << "degree " << d);
            const Degree& g = c.degrees[static_cast<size_t>(5 - d)];
            const size_t at = index_of(lines, "◆◆◆  " + std::to_string(d) + "次の項");
            ASSERT_LT(at, lines.size());
            const auto line = [&](const std::string& part) { return lines.at(index_of(lines, part, at)); };
            EXPECT_TRUE(printed_near(line("回帰   "), {g.anova[0], static_cast<double>(d), g.anova[3], g.anova[6]}));
            EXPECT_TRUE(printed_near(line("残差   "), {g.anova[1], static_cast<double>(28 - d), g.anova[4]}));
            EXPECT_TRUE(printed_near(line("全体   "), {g.anova[2], 28, g.anova[5]}));
            EXPECT_TRUE(printed_near(line("(R) "), {g.anova[7]}));
            EXPECT_TRUE(printed_near(line("(R*)"), {g.anova[8]}));
            EXPECT_TRUE(printed_near(line("寄与率"), {g.anova[9]}));
            const size_t equation = index_of(lines, "Y = ", at);
            for (int k = 1; k <= d; ++k) {
                const std::string& term = lines.at(equation + static_cast<size_t>(k - 1));
                const size_t kk = static_cast<size_t>(k);
                EXPECT_TRUE(printed_near(term, {g.b[kk], static_cast<double>(k), g.t[kk - 1]}));
                if (g.p[kk - 1] < 1e-4) EXPECT_NE(term.find("P<0.0001"), std::string::npos) << term;
                else EXPECT_TRUE(printed_near(term, {g.p[kk - 1]}, 3));
            }
            EXPECT_TRUE(printed_near(lines.at(equation + static_cast<size_t>(d)), {g.b[0]}));
        }
        // The last degree ends in the straight line.
        const size_t dw = last_index_of(lines, "Durbin-Watson");
        ASSERT_LT(dw, lines.size());
        size_t regression = dw;
        while (regression > 0 && lines[regression].find("回帰   ") == std::string::npos) --regression;
        EXPECT_TRUE(printed_near(lines[regression], {1}, 1));
        EXPECT_TRUE(printed_near(lines[regression], {c.linear_f}, 3));
        EXPECT_TRUE(printed_near(lines[dw], {c.dw}));
        EXPECT_TRUE(printed_near(lines.at(index_of(lines, "χ２値", dw)), {c.chi, c.chi_p}));
    }
}

// The exact forms: the same data rounded to eighths, shifted by 2^17 and
// 2^20 and scaled by 2^-20 and 2^-23, each value exact. F, R, R*, R^2 and
// the t of the highest power of every full polynomial, and the final
// model's Durbin-Watson ratio and normality test, print alike in all.
TEST_F(Kovatako, InvariantsAlikeInTheExactForms)
{
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    std::vector<std::vector<std::string>> texts;
    int start = 1;
    for (const ScaledForm& form_ : kova_test::kExactForms) {
        SCOPED_TRACE(form_.name);
        hand_over(start++, frame_test::task_header({"y", "x"}, 30, "/d/yx"), yx_values(form_, exact));
        ASSERT_EQ(run(kDegreeLoop), 0) << trace;
        const std::vector<std::string> lines = result_lines();
        std::vector<std::string> invariant;
        for (int d = 5; d >= 2; --d) {
            const size_t at = index_of(lines, "◆◆◆  " + std::to_string(d) + "次の項");
            ASSERT_LT(at, lines.size());
            const std::string regression = lines.at(index_of(lines, "回帰   ", at));
            invariant.push_back(regression.substr(regression.size() - 11));  // F
            for (const char* part : {"(R) ", "(R*)", "寄与率"}) invariant.push_back(lines.at(index_of(lines, part, at)));
            const std::string highest = lines.at(index_of(lines, "Y = ", at) + static_cast<size_t>(d - 1));
            invariant.push_back(highest.substr(highest.find("X^")));
        }
        const size_t dw = last_index_of(lines, "Durbin-Watson");
        ASSERT_LT(dw, lines.size());
        invariant.push_back(lines[dw]);
        invariant.push_back(lines.at(index_of(lines, "χ２値", dw)));
        texts.push_back(invariant);
    }
    for (size_t i = 1; i < texts.size(); ++i) EXPECT_EQ(texts[i], texts[0]) << kova_test::kExactForms[i].name;
}


// The single selection with the residual listing, in each scaled form: x
// enters, no other power after it; the rows of the powers tried beside x,
// every line of the listing and the runs test against R. In R, with x, y
// and the complete pairs as above:
//   summary(lm(y ~ x + I(x^k), tol = 1e-14)) for k = 2..5: the t and P of x^k, F
//   (the small tolerance keeps x^k beside x far from 0, where x^k - its
//   line in x is 1e-8 of it);
//   l <- lm(y ~ x): y, fitted(l), e <- resid(l); a <- sum(e > 0); b <- sum(e < 0);
//   R <- 1 + sum(diff(sign(e)) != 0); E <- 2ab / (a + b);
//   V <- (2ab - a - b) E / (a + b) / (a + b - 1); U <- (|R - E - 1| - 0.5) / sqrt(V),
//   2 * pt(-abs(U), 99999)
struct Listing {
    ScaledForm form;
    std::vector<double> tried;  // t, P, F of x^2..x^5 beside x
    std::vector<double> observed, fitted, residual;
    double u, p;
};

const std::vector<Listing> kListings = {
    {kova_test::kPlain,
     {-1.31604615832, 0.199644298179, 149.010278175, -1.16852238012, 0.253199150686, 146.868991883, -1.03722065068, 0.309183813634, 145.177043573, -0.923872221991, 0.364048171464, 143.878443587},
     {410.263305664, 344.786499023, 476.473999023, 188.627197266, 319.357513428, 427.844604492, 470.952301025, 254.968902588, 411.247192383, 296.496002197, 319.357513428, 360.940002441, 390.119812012, 226.569107056, 400.90020752, 329.554504395, 333.399688721, 469.040313721, 162.7684021, 349.008911133, 331.095794678, 266.008300781, 353.729492188, 215.737106323, 214.513595581, 447.219299316, 261.165588379, 173.821105957, 126.995796204},
     {418.340584215, 322.658875644, 468.492328243, 226.490715178, 313.398409016, 460.679087896, 468.492328243, 225.41737082, 409.943986448, 293.989023771, 249.366418821, 351.702728358, 411.70028557, 267.65571501, 402.32868677, 364.955607466, 322.618919953, 444.797219417, 219.150100069, 344.982172394, 307.265686029, 226.873721183, 331.958346638, 212.120363158, 200.958790457, 457.221580074, 240.475023435, 181.983328779, 186.944655968},
     {-8.07727855056, 22.1276233793, 7.98167078091, -37.8635179121, 5.95910441161, -32.8344834039, 2.45997278287, 29.5515317676, 1.30320593523, 2.50697842666, 69.9910946062, 9.23727408377, -21.5804735586, -41.0866079542, -1.42847925041, -35.4011030718, 10.7807687681, 24.2430943035, -56.3816979692, 4.02673873926, 23.8301086488, 39.1345795983, 21.7711455497, 3.61674316485, 13.5548051237, -10.0022807573, 20.6905649439, -8.16222282148, -59.9488597646},
     0.464989555129, 0.641939948902},
    {kova_test::kOffset1e5,
     {-1.31585646727, 0.199707069847, 148.997776775, -1.31535058056, 0.199874550096, 148.990000988, -1.31484466141, 0.20004214964, 148.982227694, -1.3143387103, 0.200209868377, 148.974456898},
     {100410.265625, 100344.789062, 100476.476562, 100188.625, 100319.359375, 100427.84375, 100470.953125, 100254.96875, 100411.25, 100296.492188, 100319.359375, 100360.9375, 100390.117188, 100226.570312, 100400.898438, 100329.554688, 100333.398438, 100469.039062, 100162.765625, 100349.007812, 100331.09375, 100266.007812, 100353.726562, 100215.734375, 100214.515625, 100447.21875, 100261.164062, 100173.820312, 100126.992188},
     {100418.342709, 100322.659195, 100468.489793, 100226.488601, 100313.399143, 100460.679911, 100468.489793, 100225.414811, 100409.946117, 100293.987904, 100249.364748, 100351.701331, 100411.700711, 100267.652382, 100402.329959, 100364.957651, 100322.62045, 100444.794466, 100219.149193, 100344.981843, 100307.266365, 100226.870516, 100331.957992, 100212.119745, 100200.955654, 100457.220537, 100240.475541, 100181.98168, 100186.946573},
     {-8.07708416853, 22.1298676808, 7.98676939503, -37.8636006258, 5.96023221449, -32.8361606067, 2.46333189503, 29.5539390303, 1.3038831416, 2.50428349645, 69.9946267022, 9.23616948392, -21.5835237963, -41.0820699397, -1.4315217981, -35.4029637697, 10.7779876684, 24.2445968046, -56.3835679768, 4.02596983144, 23.82738525, 39.1372969966, 21.7685706595, 3.61462977143, 13.5599711952, -10.0017867149, 20.6885213547, -8.16136738277, -59.9543857924},
     0.464989555129, 0.641939948902},
    {kova_test::kOffset1e6,
     {-1.31530791032, 0.199888681588, 148.938000957, -1.31525714094, 0.199905496349, 148.937221039, -1.31520636493, 0.199922314401, 148.936441048, -1.31515558749, 0.199939134022, 148.935661066},
     {1000410.25, 1000344.8125, 1000476.5, 1000188.625, 1000319.375, 1000427.875, 1000470.9375, 1000255, 1000411.25, 1000296.5, 1000319.375, 1000360.9375, 1000390.125, 1000226.5625, 1000400.875, 1000329.5625, 1000333.375, 1000469.0625, 1000162.75, 1000349, 1000331.125, 1000266, 1000353.75, 1000215.75, 1000214.5, 1000447.25, 1000261.1875, 1000173.8125, 1000127},
     {1000418.34039, 1000322.65184, 1000468.50935, 1000226.52049, 1000313.39737, 1000460.67183, 1000468.50935, 1000225.41349, 1000409.97151, 1000294.00283, 1000249.36884, 1000351.69936, 1000411.69842, 1000267.65638, 1000402.3554, 1000364.98328, 1000322.60756, 1000444.81968, 1000219.17005, 1000344.96883, 1000307.28676, 1000226.87472, 1000331.95058, 1000212.12957, 1000200.97107, 1000457.21801, 1000240.46861, 1000181.97505, 1000186.93438},
     {-8.09038707701, 22.1606645278, 7.99064996107, -37.8954863148, 5.97763342416, -32.7968333181, 2.42814996107, 29.5865075724, 1.27848671191, 2.49716632648, 70.0061598551, 9.23814492985, -21.573423752, -41.0938791601, -1.48039534471, -35.4207817156, 10.7674442833, 24.2428191454, -56.4200469043, 4.03116776349, 23.838239681, 39.1252756413, 21.799415876, 3.62043421775, 13.5289325999, -9.96801239036, 20.7188907075, -8.16255229713, -59.9343849114},
     0.464989555129, 0.641939948902},
    {kova_test::kScaled1e6,
     {-1.31604661166, 0.199644148179, 149.010266414, -1.16852287906, 0.253198953115, 146.868980211, -1.03722119936, 0.309183562808, 145.177031935, -0.923872823027, 0.36404786436, 143.878431937},
     {0.000410263310187, 0.000344786501955, 0.000476474000607, 0.000188627192983, 0.000319357495755, 0.000427844614023, 0.000470952305477, 0.000254968908848, 0.000411247194279, 0.000296496000374, 0.000319357495755, 0.000360940000974, 0.000390119792428, 0.00022656910005, 0.000400900200475, 0.000329554488417, 0.000333399686497, 0.000469040300231, 0.000162768395967, 0.000349008885678, 0.000331095798174, 0.000266008311883, 0.000353729497874, 0.000215737105464, 0.000214513594983, 0.000447219295893, 0.000261165609118, 0.000173821099452, 0.000126995801111},
     {0.000418340576814, 0.000322658855388, 0.000468492339995, 0.00022649072151, 0.000313398420053, 0.00046067910027, 0.000468492339995, 0.000225417376863, 0.000409943972055, 0.000293989016725, 0.000249366426994, 0.000351702730588, 0.000411700273603, 0.000267655710488, 0.000402328678898, 0.000364955583251, 0.000322618894925, 0.000444797187267, 0.000219150099836, 0.000344982176539, 0.000307265684835, 0.000226873717191, 0.000331958343931, 0.000212120367681, 0.000200958789583, 0.000457221592303, 0.000240475017673, 0.000181983332557, 0.000186944657099},
     {-8.07726662694e-06, 2.2127646567e-05, 7.98166061144e-06, -3.78635285267e-05, 5.9590757015e-06, -3.28344862462e-05, 2.45996548187e-06, 2.95515319857e-05, 1.30322222368e-06, 2.50698364862e-06, 6.99910687614e-05, 9.23727038578e-06, -2.15804811747e-05, -4.10866104376e-05, -1.42847842301e-06, -3.54010948344e-05, 1.07807915719e-05, 2.42431129641e-05, -5.6381703869e-05, 4.02670913886e-06, 2.3830113339e-05, 3.91345946919e-05, 2.17711539427e-05, 3.61673778279e-06, 1.35548054e-05, -1.00022964103e-05, 2.06905914449e-05, -8.16223310566e-06, -5.99488559885e-05},
     0.464989555129, 0.641939948902},
    {kova_test::kScaled1e7,
     {-1.31604641779, 0.199644212326, 149.010278563, -1.16852268938, 0.253199028224, 146.868992551, -1.0372210059, 0.30918365125, 145.177044362, -0.92387261906, 0.364047968579, 143.878444386},
     {4.10263310187e-05, 3.44786494679e-05, 4.76474015159e-05, 1.88627200259e-05, 3.19357495755e-05, 4.27844606747e-05, 4.70952290925e-05, 2.54968908848e-05, 4.11247201555e-05, 2.96496000374e-05, 3.19357495755e-05, 3.60939993698e-05, 3.90119785152e-05, 2.2656910005e-05, 4.00900207751e-05, 3.29554495693e-05, 3.33399693773e-05, 4.69040314783e-05, 1.62768392329e-05, 3.49008914782e-05, 3.31095798174e-05, 2.66008300969e-05, 3.53729483322e-05, 2.15737090912e-05, 2.14513602259e-05, 4.47219317721e-05, 2.6116560548e-05, 1.73821099452e-05, 1.26995801111e-05},
     {4.18340572083e-05, 3.22658871227e-05, 4.684923456e-05, 2.26490719257e-05, 3.13398425577e-05, 4.60679100716e-05, 4.684923456e-05, 2.25417374608e-05, 4.0994397763e-05, 2.93989017084e-05, 2.49366422174e-05, 3.51702710358e-05, 4.11700289488e-05, 2.67655718565e-05, 4.02328679314e-05, 3.64955593957e-05, 3.22618895299e-05, 4.44797213479e-05, 2.19150097578e-05, 3.44982166615e-05, 3.07265690356e-05, 2.26873725247e-05, 3.31958339155e-05, 2.1212036542e-05, 2.00958782161e-05, 4.57221582438e-05, 2.40475012849e-05, 1.81983328992e-05, 1.86944654825e-05},
     {-8.07726189597e-07, 2.21276234525e-06, 7.98166955846e-07, -3.78635189972e-06, 5.95907017746e-07, -3.28344939682e-06, 2.45994532505e-07, 2.95515342398e-06, 1.30322392526e-07, 2.50698328956e-07, 6.99910735805e-06, 9.23728334011e-07, -2.15805043357e-06, -4.10866185152e-06, -1.4284715626e-07, -3.54010982643e-06, 1.07807984739e-06, 2.4243101304e-06, -5.63817052496e-06, 4.02674816676e-07, 2.38301078181e-06, 3.91345757216e-06, 2.17711441668e-06, 3.61672549192e-07, 1.35548200976e-06, -1.00022647169e-06, 2.06905926306e-06, -8.16222954019e-07, -5.99488537143e-06},
     0.464989555129, 0.641939948902}
};

TEST_F(Kovatako, SingleSelectionWithListingAtEveryScale)
{
    int start = 1;
    for (const Listing& c : kListings) {
        SCOPED_TRACE(c.form.name);
        hand_over(start++, frame_test::task_header({"y", "x"}, 30, "/d/yx"), yx_values(c.form, kova_test::kScaleColumns));
        ASSERT_EQ(run(kFixedWithListing + "key n\nkey n\n"), 0) << trace;
        const std::vector<std::string> lines = result_lines();
        const size_t tried = index_of(lines, "[次数]");
        ASSERT_LT(tried + 4, lines.size());
        for (size_t k = 0; k < 4; ++k)
            EXPECT_TRUE(printed_near(lines[tried + 1 + k],
                                     {static_cast<double>(k + 2), c.tried[3 * k], c.tried[3 * k + 1], c.tried[3 * k + 2]}));
        const size_t listing = index_of(lines, "ｻﾝﾌﾟﾙ");
        ASSERT_LT(listing + 2 + c.observed.size(), lines.size());
        for (size_t i = 0; i < c.observed.size(); ++i)
            EXPECT_TRUE(printed_near(lines[listing + 2 + i],
                                     {static_cast<double>(i + 1), c.observed[i], c.fitted[i], c.residual[i]}));
        EXPECT_TRUE(printed_near(lines.at(index_of(lines, "連(run)")), {c.u, c.p}));
    }
}

// Seven pairs, x = 1..7 and y = 5 3 6 2 7 4 4, whose quintic term is 0 in
// exact arithmetic: y is orthogonal to the fifth orthogonal polynomial of
// seven equally spaced x (R: sum(y * c(-1, 4, -5, 0, 5, -4, 1)) is 0). At
// the offsets the singles stay exact and the term's b and t print as 0,
// where R's t is of rounding size (lm(y ~ poly(x, 5)): 6.6e-16, 2.4e-12 at
// +1e5, 1.8e-11 at +1e6, from the uncentred y). In small units x is rounded
// to singles that are no longer equally spaced, and the term is a true one:
// b and t with three digits at least, as R gives them on the same singles
// (the centred fit of the heading: b[6], t[6]; 2 * pt(-abs(t), 1)). The
// correlations of the powers with Y, cor(x^k, y), are 0 or small at the
// offsets and for X in small units: each keeps three digits in its cell.
TEST_F(Kovatako, QuinticTermZeroOnlyWhereTheDataMakeItZero)
{
    struct Quintic {
        ScaledForm form;
        double b, t;  // 0 and 0: zero in exact arithmetic
        std::vector<double> r_y;
    };
    const Quintic cases[] = {
        {kova_test::kPlain, 0, 0, {0, -0.01097113998, -0.03203868915, -0.05366329657, -0.07228507307}},
        {kova_test::kOffset1e5, 0, 0, {0, -4.489952952e-07, -8.980175288e-07, -1.347066932e-06, -1.796142494e-06}},
        {kova_test::kOffset1e6, 0, 0, {0, -4.49011459e-08, -8.980576415e-08, -1.34709297e-07, -1.796071533e-07}},
        {kova_test::kScaled1e6, 1.167620154e+16, 7.618148135e-08,
         {-1.166786187e-08, -0.01097116831, -0.03203872594, -0.05366333596, -0.07228511181}},
        {kova_test::kScaled1e7, -6.376815585e+19, -4.160558565e-08,
         {-1.45848271e-08, -0.01097115725, -0.03203870581, -0.0536633115, -0.0722850864}}};
    const std::vector<std::vector<double>> yx{{5, 3, 6, 2, 7, 4, 4}, {1, 2, 3, 4, 5, 6, 7}};
    int start = 1;
    for (const Quintic& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over(start++, frame_test::task_header({"y", "x"}, 7, "/d/seven"), kova_test::scaled_values(yx, c.form));
        ASSERT_EQ(run("key ENTER\n" + kChoose + "key n\n"), 0) << trace;
        const std::vector<std::string> lines = result_lines();
        // The last cell of the rows X^1..X^5, its two blanks before it.
        const size_t matrix = index_of(lines, "相関行列");
        for (size_t k = 1; k <= 5; ++k) {
            const std::string& row = lines.at(matrix + 1 + k);
            const std::string cell = row.substr(row.size() - 12);
            if (c.r_y[k - 1] == 0) EXPECT_EQ(cell, "    0.0000  ") << row;
            else EXPECT_TRUE(printed_near(cell, {c.r_y[k - 1]})) << row;
        }
        const size_t at = index_of(lines, "◆◆◆  5次の項");
        const std::string term = lines.at(index_of(lines, "* X^5", at));
        if (c.t == 0) EXPECT_EQ(analyses_test::numbers_in(term), (std::vector<double>{0, 5, 0, 1})) << term;
        else EXPECT_TRUE(printed_near(term, {c.b, 5, c.t, 1})) << term;
        // Far from 0 the equation follows about X0; its quintic term is the
        // same 0 (the leading coefficient does not change with the origin).
        const size_t about = index_of(lines, "* (X-X0)^5", at);
        if (c.form.offset != 0) {
            ASSERT_LT(about, lines.size());
            EXPECT_EQ(analyses_test::numbers_in(lines[about]), (std::vector<double>{0, 5})) << lines[about];
        }
    }
}

// The figure's tick labels in every form of figure_label_forms(): each its
// own value, in order, apart from its neighbours and on the form (in
// thousandths at 1e6 "1000000.2" once ran into "1000000.3").
TEST_F(Kovatako, FigureLabelsAtEveryScale)
{
    int start = 1;
    for (const ScaledForm& form_ : analyses_test::figure_label_forms()) {
        SCOPED_TRACE(form_.name);
        hand_over(start++, frame_test::task_header({"y", "x"}, 30, "/d/yx"), yx_values(form_, kova_test::kScaleColumns));
        // The single selection: the line of y on x and its figure.
        ASSERT_EQ(run("key 1\nkey ENTER\n" + kChoose + "key n\nkey n\n"), 0) << trace;
        analyses_test::expect_axis_labels_apart(form("text c0"));
    }
}

}  // namespace
