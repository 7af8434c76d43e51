// kovarocc: receiver operating characteristic curves.
#include "kovarocc.h"

#include "frame.h"
#include "programs.h"

namespace {

// The last numbers of option_handlers, 1 to 3, are the display options that options.cpp branches
// on: 1 two tests, 2 the covariate selection, 3 one test.
constexpr frame::Settings kSettings{
    .program_file = "kovarocc.exe",
    .option_controls = {"TEXT1", "RADIO1", "RADIO2", "RADIO3"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"RADIO3", 1, 3}},
    .message_strip_top = 392,
    .questions_draw_strip = true,
    .method_title = "Receiver Operating Characteristic Curve",
    .selection_heading = "共変量(交絡変数)として使用する変数の確認 <0:未使用 1:使用>",
    .all_variables_button = false,
    .selection_bounds_gap = frame::kNoGapAfterHeading,
    .palette = kova::Palette::Standard,
};

// The last two hooks work as a pair: prepare_covariates swaps the disease variable's name for a
// notice, and assemble_covariate_data puts the name back.
constexpr frame::Hooks kHooks{
    .first_screen = kovarocc::acquire_roc_data,
    .prepare_selection = kovarocc::prepare_covariates,
    .accept_selection = kovarocc::assemble_covariate_data,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
