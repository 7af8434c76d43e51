// kovajobs: the comparison of proportions.
#include "kovajobs.h"

#include "frame.h"
#include "programs.h"

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovajobs.exe",
    .restart_icon = kova::Icon::Question,
    .system_error_icon = kova::Icon::Stop,
    .close_warning = "ここで終了すると、コンピュータが不正動作する可能性があります",
    .close_warning_icon = kova::Icon::Exclamation,
};

constexpr frame::Hooks kHooks{
    .method_start_up = kovajobs::prepare_menu,
    .first_screen = kovajobs::show_menu_screen,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
