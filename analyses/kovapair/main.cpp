// kovapair: the two-way analysis of variance of k related measurements.
#include "kovapair.h"

#include "frame.h"
#include "programs.h"

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovapair.exe",
    .short_title = " - TWO-WAY ANOVA",
    .option_controls = {"TEXT1", "RADIO1", "RADIO2", "RADIO3", "TEXT2", "CHECK1", "RADIO4"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"RADIO3", 1, 3}, {"CHECK1", 2, 0}, {"RADIO4", 0, 0}},
    .document_name = "PAIR-data",
    .print_title = "Two-way analysis of variance",
    .method_title = "Two-way analysis of variance",
    .no_repeat_notice = "二元配置分散分析を終了します",
    .selection_bounds = "3≦変数≦12",
    // Two variables are analysed as the other paths allow; one is refused.
    .selection_lower = 2,
    .selection_upper = 12,
};

constexpr frame::Hooks kHooks{
    .reset_state = kovapair::reset_state,
    .help_text = kovapair::help_text,
    .acquire_data = kovapair::acquire_group_data,
    .after_selection = kovapair::renumber_chosen_variables,
    .accept_selection = kovapair::end_selection,
    .continuous_series = kovapair::continuous_series,
    .may_repeat = kovapair::may_repeat,
    .repeat_point = kovapair::repeat_point,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
