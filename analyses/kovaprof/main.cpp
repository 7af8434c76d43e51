// kovaprof: the profile analysis of two groups.
#include "kovaprof.h"

#include "frame.h"
#include "programs.h"

namespace {

// Each option handler ties a radio button to an option number and the value it stands for. The
// pairs must agree with set_radio_pair's calls in main_screen.cpp: RADIO1 and RADIO2 are values 1
// and 2 of option 1, RADIO3 and RADIO4 those of option 2.
constexpr frame::Settings kSettings{
    .program_file = "kovaprof.exe",
    .print_masks = {"#####.###", "####", "##########  ", nullptr},
    .short_title = " - PROFILE ANALYSIS",
    .option_controls = {"TEXT1", "TEXT2", "RADIO1", "RADIO2", "RADIO3", "RADIO4"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"RADIO3", 2, 1}, {"RADIO4", 2, 2}},
    .option1_values = 2,
    .main_strip_top = -1,
    .message_strip_top = 392,
    .questions_draw_strip = true,
    .message_y = 402,
    .end_key_caption = frame::kContinueKeyCaption,
    .one_or_two_takes_esc = true,
    .close_warning = frame::kUpsetComputerCloseWarning,
    .document_name = "PROF-data",
    .print_title = "Profile analysis",
    .method_title = "Profile Analysis",
    .barred_state_text = " 未使用 ",
    .selection_name_color = 7,
    .palette = kova::Palette::Standard,
};

// The procedures through which the frame runs this program. Those for main_loop and
// accept_selection are declared noreturn: they pass control on instead of coming back to the
// frame.
constexpr frame::Hooks kHooks{
    .reset_state = kovaprof::reset_profile_state,
    .main_loop = kovaprof::reset_profile_options,
    .help_text = kovaprof::write_profile_help,
    .prepare_selection = kovaprof::prepare_profile_selection,
    .accept_selection = kovaprof::finish_profile_selection,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
