// kovafigu: the settings it gives the frame and its main screen's loop.
#include "kovafigu.h"

#include "forms.h"
#include "frame.h"

namespace kovafigu {

void clear_header_flag() { st.header_written = false; }

// The main screen: "終了" ends the program, "File確認" checks a data file,
// "実行" or Enter takes a data set; every other key is passed over.
void run_event_loop()
{
    const int events = frame::state.form_events;
    for (;;) {
        frame::state.event_code = 0;
        std::string key = kova::inkey();
        const int code = frame::state.event_code;
        frame::state.event_code = 0;
        if (code == 1) {
            frame::hide_buttons_3_2_1();
            frame::end_program();
        }
        if (code == 3) frame::check_data_file();
        if (code == 2) key.assign(1, '\r');
        else if (frame::state.form_events != events) frame::transfer(run_event_loop);
        if (key == "\r") acquire_plot_data();
    }
}

}  // namespace kovafigu

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovafigu.exe",
    .extra_required = {"kovabrek.kmp"},
    .extra_deletions_at_end = {"kovatemp.bmp"},
    .questions_draw_strip = true,
    .document_name = "Scatter plot-data",
    .print_title = "Scatter plot",
    .print_title_with_data_file = true,
    .method_title = "Scatter Plot",
};

constexpr frame::Hooks kHooks{
    .reset_state = kovafigu::clear_header_flag,
    .main_loop = kovafigu::run_event_loop,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
