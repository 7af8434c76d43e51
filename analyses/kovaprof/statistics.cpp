// Means and standard deviations of every variable in both groups, the
// comparison of the groups on each variable and the covariance matrix of
// the profile tests (method.cpp), with the basic data table, the matrix
// and the list of used variables.
#include "kovaprof.h"
#include "report.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"

#include <string>

namespace kovaprof {

namespace {

// Unpaired, each group's statistics need two samples (the selection has
// seen to k + 2 in all); fewer are refused with the counts.
void refuse_too_few_samples()
{
    const int n1 = group1_count(), n2 = group2_count();
    if (paired() || (n1 >= 2 && n2 >= 2)) return;
    kova::message_box("サンプル数が少ないため解析できません（第１群" + std::to_string(n1) + "、第２群" + std::to_string(n2) +
                          "：各群２以上が必要です）",
                      kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
    frame::ask_restart();
}

}  // namespace

void compute_group_statistics()
{
    refuse_too_few_samples();
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    f.locate(22, 11);
    f.color(5, 14);
    f.print("基本統計および分散共分散を算出中です");
    f.color(0, 14);
    const size_t p = static_cast<size_t>(st.variable_count) + 1;
    st.group1_means.assign(p, 0);
    st.group2_means.assign(p, 0);
    st.group1_sds.assign(p, 0);
    st.group2_sds.assign(p, 0);
    st.group1_sd_exact.assign(p, 0);
    st.group2_sd_exact.assign(p, 0);
    st.mean_differences.assign(p, 0);
    st.total_count = static_cast<float>(group1_count() + group2_count());
    group_statistics(st.group1, st.variable_count, st.group1_means, st.group1_sds, st.group1_sd_exact);
    group_statistics(st.group2, st.variable_count, st.group2_means, st.group2_sds, st.group2_sd_exact);
    frame::set_error_exit(frame::on_system_error);
    const VariableComparisons tests = compare_variables(st.group1, st.group2, st.variable_count, paired(),
                                                        st.group1_means, st.group2_means, st.group1_sd_exact,
                                                        st.group2_sd_exact);
    frame::append_result(basic_data_table({st.used_variables, st.used_count, variable_names(), st.group1_means,
                                           st.group2_means, st.group1_sd_exact, st.group2_sd_exact, tests,
                                           group1_count(), group2_count(), paired()}));
    if (paired())
        for (size_t v = 1; v < p; ++v) st.mean_differences[v] = st.group1_means[v] - st.group2_means[v];
    st.covariance_matrix = profile_covariance(st.group1, st.group2, st.variable_count, st.used_variables,
                                              st.used_count, paired(), st.mean_differences);
    st.sum_variance = profile_sum_variance(st.group1, st.group2, st.used_variables, st.used_count, paired());
    st.sum_magnitude = profile_sum_magnitude(st.group1, st.group2, st.used_variables, st.used_count, paired());
    frame::append_result({covariance_title(paired(), group1_count(), group2_count())});
    write_covariance_blocks();
    if (st.used_count != st.variable_count)
        frame::append_result(used_variable_list(st.used_variables, st.used_count, variable_names()));
    run_profile_tests();
}

}  // namespace kovaprof
