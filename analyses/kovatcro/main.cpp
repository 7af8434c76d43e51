// kovatcro: Cronbach's alpha coefficient.
#include "kovatcro.h"

#include "frame.h"
#include "programs.h"

namespace {

// Both strips start at 391, below the item grid, whose frame ends at 362; clear_message_box() in
// composite.cpp fills from 392 and has to be kept in step with them.
constexpr frame::Settings kSettings{
    .program_file = "kovatcro.exe",
    .option_controls = {"TEXT1", "RADIO1", "RADIO2"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}},
    .option1_values = 2,
    .main_strip_top = 391,
    .message_strip_top = 391,
    .selection_heading = "Cronbach α係数の算出に使用する変数の確認 <0:未使用 1:使用>",
    .empty_choice = frame::EmptyChoice::AskRestart,
    .barred_state_text = "使用禁止",
    .selection_heading_indent = 0,
    .selection_bounds_gap = frame::kNoGapAfterHeading,
    .palette = kova::Palette::Standard,
};

// The method starts as the alpha coefficient.
void reset_method() { frame::state.option[1] = 1; }

// The accept hook does not hand control back: finish_item_choice() restarts, reopens the choice or
// goes on to compute_alpha(). The drawing hooks only show the weights, while the mark and click
// hooks change them.
constexpr frame::Hooks kHooks{
    .reset_state = reset_method,
    .acquire_data = kovatcro::acquire_data_set,
    .prepare_selection = kovatcro::prepare_items,
    .accept_selection = kovatcro::finish_item_choice,
    .selection_grid = kovatcro::draw_item_grid,
    .selection_page_drawn = kovatcro::draw_item_weights,
    .selection_cursor_drawn = kovatcro::draw_cursor_weight,
    .selection_mark_set = kovatcro::set_item_weight,
    .selection_other_click = kovatcro::enter_item_weight,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
