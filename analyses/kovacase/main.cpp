// kovacase: the case-control study.
#include "kovacase.h"

#include "frame.h"
#include "programs.h"

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovacase.exe",
    .wait_map_required = false,
    .print_masks = {"#####.###", "####"},
    .end_key_caption = frame::kContinueKeyCaption,
    .method_title = "Case-Control Study",
    .selection_heading = "変換する変数の確認 <0:未変換 1:変換>",
    .selection_bounds = "連続量 ⇒ 離散量 変換",
};

// These hooks are the way back from the frame into the program: the titles load at start-up, the
// method menu opens first, and an accepted variable list goes to conversion_list_done, where the
// conversion continues.
constexpr frame::Hooks kHooks{
    .method_start_up = kovacase::load_menu_titles,
    .first_screen = kovacase::show_method_menu,
    .accept_selection = kovacase::conversion_list_done,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
