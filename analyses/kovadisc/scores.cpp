// The misclassification probability of each reported function, and after
// the last one the score of every sample with its listing, the table of
// discrimination rates, the histogram of the scores and the question to go
// on with the same data.
#include "kovadisc.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "report.h"
#include "number_text.h"
#include "work_files.h"

#include <cmath>
#include <string>

namespace kovadisc {

namespace {

int p() { return st.model_size; }

// Slot 0 of the result stays 0 and belongs to no sample, so the scores share the data rows'
// numbering from 1.
std::vector<float> scores_of(kova::data::DataSet& g)
{
    // Summed in double: far from 0 the constant and the terms are large
    // and nearly cancel; the score is rounded to a single once.
    std::vector<float> z(static_cast<size_t>(g.samples) + 1, 0.0f);
    for (int i = 1; i <= g.samples; ++i) {
        // reported(0) is the constant; reported(j) goes with position j of the model, not with
        // variable j. With the model {3, 7} the score is reported(0) + variable 3 * reported(1) +
        // variable 7 * reported(2).
        double score = st.reported(0);
        for (int j = 1; j <= p(); ++j) score += g.at(i, st.model[static_cast<size_t>(j)]) * st.reported(j);
        z[static_cast<size_t>(i)] = kova::checked(static_cast<float>(score));
    }
    return z;
}

// Adds up the logistic probabilities: a score of 0 gives 0.5, a score of 2 gives 0.881. The loop
// must start at 1, since the unused slot 0 would add another 0.5.
double sum_of_p(const std::vector<float>& z)
{
    double sum = 0;
    for (size_t i = 1; i < z.size(); ++i) sum += 1 / (1 + std::exp(-static_cast<double>(z[i])));
    return sum;
}

// The listing of one group: the rules as wide as its head line, a value
// column as wide as its mask, so that six variables keep within the viewer's
// 80 columns.
void list_group(std::vector<std::string>& lines, kova::data::DataSet& g, const std::vector<float>& z,
                const char* caption, const char* letter)
{
    const std::vector<std::string> masks = make_value_masks(g, g.samples);
    std::string head = "       D Score     P(z) ";
    for (int j = 1; j <= p(); ++j) {
        const int v = st.model[static_cast<size_t>(j)];
        // The letter, the brackets, the two-digit number and the closing blank take 6 places, so a
        // mask of nine gets 3 blanks before them and the heading ends where its value column ends.
        head += std::string(masks[static_cast<size_t>(v)].size() - 6, ' ') + letter + "(" + kova::format_using("##", v) + ") ";
    }
    const std::string rule(head.size(), '-');
    lines.insert(lines.end(), {caption, rule, head, rule});
    for (int i = 1; i <= g.samples; ++i) {
        const float s = z[static_cast<size_t>(i)];
        // Beyond 18 either way the probability is within 0.00000002 of 1 or 0, far below the four
        // decimals shown, so the limit is printed instead.
        const float shown = s > 18 ? 1.0f : s < -18 ? 0.0f : static_cast<float>(1 / (1 + std::exp(-s)));
        // P(z) has room for three digits of a probability below 0.001, taken
        // from the blanks after the score and after P(z): each value column
        // starts with a blank of its own.
        std::string line = kova::format_using("####", i) + kova::format_statistic(" #####.###", s) +
                           kova::format_statistic(" ####.####", shown);
        for (int j = 1; j <= p(); ++j) {
            const int v = st.model[static_cast<size_t>(j)];
            line += kova::format_statistic(masks[static_cast<size_t>(v)], g.at(i, v));
        }
        lines.push_back(line);
    }
    lines.push_back(rule);
}

void list_scores()
{
    // The answer "n" set here is read again by report_discrimination_rate, which then adds its own
    // note on P(z). Leaving through print_scores == 2 keeps the earlier answer, so the note then
    // depends on that.
    if (p() > 9) {
        frame::state.reply_text = "n";
        return;
    }
    if (st.print_scores == 2) return;
    std::vector<std::string> lines{"[ 判別得点Z(D Score) と確率 Ｐ(z)=(1/(1+EXP(-z)) ]", ""};
    list_group(lines, st.group1, st.score1, "第１群", "X");
    lines.emplace_back();
    list_group(lines, st.group2, st.score2, "第２群", "Y");
    lines.insert(lines.end(), {"  P(z) は判別分析法による多重ロジスティク関数をあてはめた場合の値です", "", ""});
    frame::append_result(lines);
}

void report_discrimination_rate()
{
    float pos1 = 0, neg1 = 0, pos2 = 0, neg2 = 0;
    kovasexi::logm(static_cast<int16_t>(st.n1), st.score1.data(), pos1, neg1);
    kovasexi::logm(static_cast<int16_t>(st.n2), st.score2.data(), pos2, neg2);
    const std::string rule = std::string(5, ' ') + std::string(59, '-');
    // A negative score counts as group 1 and a positive one as group 2, so the correct counts are
    // neg1 and pos2. P(z) is the probability of group 2, hence the 1 - for group 1. With n1 = 20,
    // n2 = 30, sum_p1 = 3 and sum_p2 = 27 the P(z) column shows 0.850, 0.900 and in total 1 - (3 +
    // 3) / 50 = 0.880.
    std::vector<std::string> lines{
        "[ 判別率（観察データによる判別正当率）]", "",
        std::string(19, ' ') + "( + )    ( - )  　判別率   P(z)による判別率 ", rule,
        std::string(6, ' ') + "Group 1  :" + kova::format_using(" ######  ", pos1) +
            kova::format_using(" ######  ", neg1) + kova::format_statistic("   ##.###  ", neg1 / st.n1) +
            kova::format_statistic("    ##.###", 1 - st.sum_p1 / st.n1),
        std::string(6, ' ') + "Group 2  :" + kova::format_using(" ######  ", pos2) +
            kova::format_using(" ######  ", neg2) + kova::format_statistic("   ##.###  ", pos2 / st.n2) +
            kova::format_statistic("    ##.###", st.sum_p2 / st.n2),
        rule,
        std::string(6, ' ') + "Total    :" + std::string(20, ' ') +
            kova::format_statistic("###.###", (neg1 + pos2) / st.n) +
            kova::format_statistic("      ##.###", 1 - (st.sum_p1 + st.n2 * (1 - st.sum_p2 / st.n2)) / st.n),
        rule};
    const float v = st.n - 2;
    // Approximates the two-sided 5 % point of t for v degrees of freedom: v = 10 gives 20.296 /
    // 9.109 = 2.228, and a large v tends to 1.96. The selection refuses fewer than 15 samples in
    // all, which keeps v at 13 or more and the divisors well away from 0.
    const float t = (1.96f * v + 0.60033f + 0.9591f / v) / (v - 0.90259f + 0.11588f / v);
    const float rate = (neg1 + pos2) / st.n;
    // For 50 samples and a rate of 0.9, t is 2.011 and half is 0.085, so the interval runs from
    // 0.815 to 0.985. A rate of 0.98 would reach 1.02, which is why the ends are cut to 0 and 1
    // below.
    const float half = t * std::sqrt(rate * (1 - rate) / st.n);
    float lower = rate - half, upper = rate + half;
    if (upper > 1) upper = 1;
    if (lower < 0) lower = 0;
    if (frame::state.reply_text != "y")
        lines.insert(lines.end(), {std::string(7, ' ') + "Ｐ(Z)は Logistic 関数を当てはめた時のものです", ""});
    lines.insert(lines.end(), {std::string(7, ' ') + "判別率の 95％信頼区間（近似値）: " +
                                   kova::format_statistic("##.### ～", lower) + kova::format_statistic("##.###", upper),
                               ""});
    frame::append_result(lines);
}

void print_score_histogram()
{
    if (st.n > 1220) return;
    // k is the number of classes on each side of 0; the bars together span -2 SD to +2 SD. With k
    // = 10 and an SD of 1.5 each class is 0.3 wide.
    const int k = st.n > 300 ? 20 : 10;
    double s = 0, q = 0;
    kovapask::diss(static_cast<int16_t>(st.n1), static_cast<int16_t>(st.n2), st.score1.data(), st.score2.data(), s, q);
    // Turns the sum of squares over both groups into the sum about their common mean. If it is 0
    // the classes would have no width, so the histogram is left out.
    q -= s * s / st.n;
    if (q == 0) return;
    const double sd = std::sqrt(q / (st.n - 1));
    const double width = 2 * sd / k;
    // Slots 1 to 2k are the classes from the highest scores down; slot 0 takes the scores above
    // the range and slot 2k + 1 those below it.
    std::vector<float> c1(static_cast<size_t>(2 * k + 2), 0.0f), c2(c1);
    kovapask::disw(static_cast<int16_t>(st.n1), static_cast<int16_t>(k), sd, width, st.score1.data(), c1.data());
    kovapask::disw(static_cast<int16_t>(st.n2), static_cast<int16_t>(k), sd, width, st.score2.data(), c2.data());
    // Each sample is one mark, so a class of more than 101 samples drops the whole histogram.
    // Nothing has been appended yet, so no partial drawing is left behind.
    for (size_t i = 0; i < c1.size(); ++i)
        if (c1[i] + c2[i] > 101) return;
    const auto marks = [&](size_t i) {
        return std::string(static_cast<size_t>(c1[i]), 'X') + std::string(static_cast<size_t>(c2[i]), 'O');
    };
    // Both masks are nine characters long, as are the eight blanks and bar of the unlabelled rows,
    // so the bars stay aligned whichever is used.
    const char* label = 2 * sd > 99 ? "#####.# |" : "####.## |";
    std::vector<std::string> lines{"[ 判別得点のヒストグラム ]",
                                   "        -" + std::string(20, ' ') + "< X : Group 1    O : Group 2 >"};
    if (c1[0] + c2[0] > 0) lines.insert(lines.end(), {"   +∞  |" + marks(0), "        :"});
    // Drawn from the top down: the first row is labelled +2 SD, the last -2 SD, and the zero line
    // follows row k, between the two halves.
    for (int i = 1; i <= 2 * k; ++i) {
        std::string head = i == 1       ? kova::format_statistic(label, 2 * sd)
                           : i == 2 * k ? kova::format_statistic(label, -2 * sd)
                                        : std::string(8, ' ') + "|";
        lines.push_back(head + marks(static_cast<size_t>(i)));
        if (i == k) lines.emplace_back("     0  +");
    }
    const size_t last = static_cast<size_t>(2 * k + 1);
    if (c1[last] + c2[last] > 0) lines.insert(lines.end(), {"        :", "   -∞  |" + marks(last)});
    lines.insert(lines.end(), {"        -", ""});
    frame::append_result(lines);
}

[[noreturn]] void continue_with_same_data()
{
    if (st.n > 70) check_deciles();
    frame::show_summary();
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::ask_yes_no("元のデ－タで分析を続けますか ?");
    frame::clear_summary_view();
    if (frame::state.reply_text != "y") frame::end_program();
    frame::append_result({std::string(10, ' ') + std::string(60, '-'), ""});
    // The rows dropped for the last choice of variables may be complete for the next one, so the
    // groups must be whole again before select_variables.
    restore_split_data();
    frame::select_variables();
}

// The misclassification P in percent up to its note: below 0.1 % in a field
// wide enough for three significant digits (0.0123, 1.23E-05, where
// "###.##" showed 0.01 and 1E-05), the note in its place.
std::string misclassification_percent(double percent)
{
    return percent < 0.1 ? kova::format_statistic("######.## ％   ", percent)
                         : kova::format_statistic("###.## ％      ", percent);
}

}  // namespace

void report_misclassification()
{
    double probability = 0;
    kova::Vec<float> index(p());
    for (int j = 1; j <= p(); ++j) index(j) = st.model[static_cast<size_t>(j)];
    // izu4 gets a copy of the coefficients, so st.coefficient stays as computed whatever the
    // routine does with its array. The variable numbers go in as floats because that is the type
    // it takes.
    kova::Vec<double> b = st.coefficient;
    kovatevi::izu4(static_cast<int16_t>(p()), b.base(), st.mean1.base(), index.base(), probability);
    frame::append_result({"    誤分類確率Ｐ（Misclassification probability, １方の群を他群と誤まる確率）", "",
                          std::string(10, ' ') + "Ｐ ＝" + misclassification_percent(100 * probability) +
                              "（正規分布による確率計算値）",
                          ""});
}

// The order matters: the sums need the scores, and list_scores may set the answer that the rate
// table reads. The last call does not return, so this is where the stepping functions end too.
void compute_scores()
{
    st.score1 = scores_of(st.group1);
    st.score2 = scores_of(st.group2);
    st.sum_p1 = sum_of_p(st.score1);
    st.sum_p2 = sum_of_p(st.score2);
    list_scores();
    report_discrimination_rate();
    print_score_histogram();
    continue_with_same_data();
}

}  // namespace kovadisc
