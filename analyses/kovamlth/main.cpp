// kovamlth: the multiple comparison of two groups.
#include "kovamlth.h"

#include "frame.h"
#include "programs.h"
#include "work_files.h"

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovamlth.exe",
    .print_masks = {"#####.###", "####", nullptr, nullptr},
    .extra_deletions_at_end = {kova::work::kSummaryText},
    .option_controls = {"TEXT1", "RADIO1", "RADIO2"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"RADIO3", 2, 1}, {"RADIO4", 2, 2}},
    .questions_draw_strip = true,
    .end_key_caption = frame::kContinueKeyCaption,
    .one_or_two_takes_esc = true,
    .method_title = "Multiple Comparison for Two-Group Data",
    .selection_heading = "第１、２群の使用する変数番号の確認 <0:未使用 1:使用 A:全変数>",
    .selection_bounds = "２個以上選択",
    .empty_choice = frame::EmptyChoice::AskRestart,
    .barred_state_text = " 未使用 ",
    // The long heading and its bounds fit on their row of 80 columns.
    .selection_heading_indent = 2,
    .selection_bounds_gap = 3,
};

constexpr frame::Hooks kHooks{
    .reset_state = kovamlth::reset_options,
    .main_loop = kovamlth::refresh_input_options,
    .prepare_selection = kovamlth::bar_class_variable,
    .accept_selection = kovamlth::accept_chosen_variables,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
