// kovaancv: the analysis of covariance of two groups.
#include "kovaancv.h"

#include "frame.h"
#include "programs.h"
#include "work_files.h"

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovaancv.exe",
    .extra_deletions_at_start = {kova::work::kAdjustedValues},
    .option_controls = {"RADIO1", "RADIO2", "CHECK1", "TEXT1", "TEXT2"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"CHECK1", 2, 0}, {"CHECK2", 3, 0}},
    .main_strip_top = -1,
    .end_key_caption = frame::kContinueKeyCaption,
    .paint_range_key = true,
    .restart_icon = kova::Icon::Question,
    .system_error_icon = kova::Icon::Stop,
    .document_name = "ANCV-data",
    .print_title = "Analysis of covariance",
    .method_title = "Analysis of covariance",
};

constexpr frame::Hooks kHooks{
    .method_start_up = kovaancv::set_start_colour,
    .reset_state = kovaancv::reset_options,
    .main_loop = kovaancv::refresh_main_options,
    .paint_colour = kovaancv::paint_colour,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
