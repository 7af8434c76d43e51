// kovatest: the comparison of one variable between two groups.
#include "kovatest.h"

#include "frame.h"
#include "programs.h"
#include "work_files.h"

namespace {

// Describes this program to the analysis frame through two constant tables, one of settings and
// one of callbacks, and then hands control to the frame. Each option handler ties a radio button
// to an option number and a value, so RADIO4 sets option 2 to 2; these must agree with the pairs
// that apply_main_options redraws.
constexpr frame::Settings kSettings{
    .program_file = "kovatest.exe",
    .extra_deletions_at_end = {kova::work::kSummaryText},
    .option_controls = {"TEXT1", "TEXT2", "TEXT3", "RADIO1", "RADIO2", "RADIO3", "RADIO4", "RADIO5", "RADIO6"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"RADIO3", 2, 1}, {"RADIO4", 2, 2}, {"RADIO5", 3, 1},
                        {"RADIO6", 3, 2}},
    .main_strip_top = 366,
    .message_strip_top = 392,
    .end_key_caption = frame::kContinueKeyCaption,
    .paint_range_key = true,
    .document_name = "TEST-data",
    .print_title = "Comparison between two groups",
    .method_title = "Comparison between two groups",
    .selection_heading = "比較を行う変数の選択 <0:未使用 1:使用>",
    .all_variables_button = false,
};

// The main_loop entry is apply_main_options rather than run_event_loop, so the controls match the
// options before the first input is awaited.
constexpr frame::Hooks kHooks{
    .method_start_up = kovatest::set_start_colour,
    .reset_state = kovatest::reset_options,
    .main_loop = kovatest::apply_main_options,
    .accept_selection = kovatest::end_series_selection,
    .paint_colour = kovatest::paint_colour,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
