// kovafigu: the settings it gives the frame. Its main screen is the
// frame's loop without options: "終了" ends the program, "File確認" checks
// a data file, "実行" or Enter takes a data set.
#include "kovafigu.h"

#include "forms.h"
#include "frame.h"
#include "work_files.h"

#include <string>

namespace kovafigu {

void clear_header_flag() { st.header_written = false; }

// The print job's title line: "Scatter plot", thirty blanks and the data
// path.
const char* print_title()
{
    static std::string title;
    title = "Scatter plot" + std::string(30, ' ') + st.data.path;
    return title.c_str();
}

}  // namespace kovafigu

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovafigu.exe",
    .extra_required = {"kovabrek.kmp"},
    .extra_deletions_at_end = {kova::work::kGraphPicture},
    .questions_draw_strip = true,
    .document_name = "Scatter plot-data",
    .method_title = "Scatter Plot",
};

constexpr frame::Hooks kHooks{
    .reset_state = kovafigu::clear_header_flag,
    .acquire_data = kovafigu::acquire_plot_data,
    .print_title = kovafigu::print_title,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
