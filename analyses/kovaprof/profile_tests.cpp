// The option questions of two-file runs and the standardisation of each
// sample's profile; the covariance matrix in blocks of eight columns; the
// three profile tests with their blocks in the result and summary texts.
#include "kovaprof.h"

#include "dependent_variables_text.h"
#include "dialogs.h"
#include "files.h"
#include "frame.h"
#include "report.h"
#include "rounding_spread.h"
#include "work_files.h"

#include <string>

namespace kovaprof {

namespace {

[[noreturn]] void refuse_flat_sample()
{
    kova::message_box("標準偏差が０のものがあり、以後の解析は無効です", kova::Buttons::Ok, kova::Icon::None,
                      frame::state.program_label);
    frame::ask_restart();
}

// The covariance of the successive differences cannot be inverted: the
// message names the used variables that are linear combinations of which
// (a variable of no spread alone).
[[noreturn]] void refuse_singular_differences()
{
    const int k = st.used_count;
    kova::Mat<double> used(k, k, 0.0);
    std::vector<int> numbers;
    for (int i = 1; i <= k; ++i) {
        numbers.push_back(st.used_variables[static_cast<size_t>(i)]);
        for (int j = 1; j <= k; ++j)
            used(i, j) = st.covariance_matrix(st.used_variables[static_cast<size_t>(i)], st.used_variables[static_cast<size_t>(j)]);
    }
    std::string reason = analyses::dependent_variables_text(used, numbers, variable_names());
    reason = reason.empty() ? "隣り合う変数の差の分散共分散行列が特異のため逆行列を計算できません"
                            : "変数が一次従属（線形従属）のため逆行列を計算できません：" + reason;
    kova::message_box(reason, kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
    frame::ask_restart();
}

void standardise_profiles()
{
    // Per pair when the groups will be compared paired, so that the k-th
    // samples of both groups still belong together.
    std::vector<int16_t> every(1, 0);
    for (int v = 1; v <= st.variable_count; ++v) every.push_back(static_cast<int16_t>(v));
    remove_incomplete_samples(every, frame::state.option[2] == 2 && group1_count() == group2_count());
    if (!standardise_rows(st.group1)) refuse_flat_sample();
    if (st.variable_count < 3) st.use_all_variables = 0;
    if (!standardise_rows(st.group2)) refuse_flat_sample();
    st.standardised = true;
}

}  // namespace

void ask_profile_options()
{
    frame::ask_yes_no("全変数を用いて計算しますか ?");
    if (frame::state.reply_text != "y") {
        st.use_all_variables = 0;
        return;
    }
    st.use_all_variables = 1;
    frame::ask_yes_no("データを基準化して解析を実行しますか ?");
    if (frame::state.reply_text == "y") standardise_profiles();
}

void write_covariance_blocks()
{
    frame::append_result(covariance_blocks(st.covariance_matrix, st.used_variables, st.used_count));
}

void run_profile_tests()
{
    const ProfileInput in{st.used_variables, st.used_count, st.group1_means, st.group2_means, st.covariance_matrix,
                          static_cast<float>(group1_count()), static_cast<float>(group2_count()), paired(),
                          st.sum_variance};
    // A difference that varies by the rounding of its values alone makes
    // the matrix singular, as one without spread does.
    kova::Mat<double> differences = successive_difference_covariance(in);
    analyses::clear_rounding_spread(
        differences, successive_difference_magnitudes(st.group1, st.group2, st.used_variables, st.used_count));
    kova::Mat<double> inverse;
    if (!invert_difference_covariance(differences, inverse)) refuse_singular_differences();
    const FTest t1 = parallelism_test(in, inverse);
    const bool parallelism_rejected = t1.p < 5;
    const TextBlocks parallelism = parallelism_texts(t1, paired());
    frame::main_form().cls(0);
    kova::delete_if_exists(kova::work::kSummaryText);
    if (st.standardised) {
        frame::append_result(standardised_note());
        frame::append_summary(standardised_note());
    }
    frame::append_result(parallelism.result);
    frame::append_summary(parallelism.summary);

    const TextBlocks coincidence = coincidence_texts(
        coincidence_test(in, {st.sum_magnitude, st.standardised && st.used_count == st.variable_count}));
    frame::append_result(coincidence.result);
    frame::append_summary(coincidence.summary);
    if (paired()) finish_profile_analysis();

    const std::vector<double> w = weighted_means(in);
    const FTest t3 = flatness_test(in, inverse, w);
    Lines flatness = flatness_block(t3);
    Lines summary = flatness;
    summary[0] = " " + summary[0];
    summary.emplace_back();
    frame::append_summary(summary);
    if (!(t3.p < 5) || parallelism_rejected) {
        flatness.emplace_back();
        frame::append_result(flatness);
        finish_profile_analysis();
    }
    frame::append_result(flatness);
    frame::append_result(interval_table(flatness_intervals(in, w, t3)));
    finish_profile_analysis();
}

}  // namespace kovaprof
