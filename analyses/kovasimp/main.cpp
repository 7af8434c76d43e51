// kovasimp: the linear regression program.
#include "kovasimp.h"

#include "frame.h"
#include "programs.h"

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovasimp.exe",
    .option_controls = {"TEXT1", "RADIO6", "RADIO7", "TEXT2", "RADIO8", "RADIO9"},
    .option_handlers = {{"RADIO6", 1, 1}, {"RADIO7", 1, 2}, {"RADIO8", 2, 1}, {"RADIO9", 2, 2},
                        {"RADIO1", 3, 1}, {"RADIO2", 3, 2}, {"RADIO3", 3, 3}, {"RADIO4", 3, 4}, {"RADIO5", 3, 5}},
    .option1_values = 2,
    .questions_draw_strip = true,
    .end_key_caption = frame::kContinueKeyCaption,
    .end_key_prompt = "いずれかのキーを押して下さい",
    .one_or_two_takes_esc = true,
    .close_warning = frame::kUpsetComputerCloseWarning,
    .document_name = "SIMP-data",
    .method_title = "Simple regression analysis",
    .data_file_lines = frame::DataFileLines::One,
};

constexpr frame::Hooks kHooks{
    .method_start_up = kovasimp::set_start_colour,
    .reset_state = kovasimp::reset_options,
    .main_loop = kovasimp::show_main_choices,
    .paint_colour = kovasimp::paint_colour,
    .print_title = kovasimp::print_title,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
