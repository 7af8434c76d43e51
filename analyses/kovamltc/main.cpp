// kovamltc: multiple comparison among variables measured repeatedly on the
// same samples.
#include "kovamltc.h"

#include "frame.h"
#include "programs.h"
#include "work_files.h"

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovamltc.exe",
    .extra_deletions_at_start = {kova::work::kTaskValues},
    .print_masks = {"####", "#####.###", "#####   ", "#######.###"},
    .extra_deletions_at_end = {kova::work::kSummaryText},
    .option_controls = {"TEXT1", "RADIO1", "RADIO2", "TEXT2", "CHECK1", "CHECK2", "CHECK3"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}},
    .main_strip_top = -1,
    .message_strip_top = 394,
    .questions_draw_strip = true,
    .restart_icon = kova::Icon::Question,
    .system_error_asks_restart = false,
    .close_warning = frame::kUpsetComputerCloseWarning,
    .document_name = "MLTC-data",
    .print_title = "Multiple comparison for repeated measurement",
    .method_title = "Multiple comparison for repeated measurement",
    .selection_heading = "使用する変数(３個以上)の設定 <0:未使用 1:使用 A:全変数>",
    .empty_choice = frame::EmptyChoice::AskRestart,
};

constexpr frame::Hooks kHooks{
    .method_start_up = kovamltc::bind_method_checks,
    .reset_state = kovamltc::reset_options,
    .main_loop = kovamltc::apply_option_state,
    .accept_selection = kovamltc::end_selection,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
