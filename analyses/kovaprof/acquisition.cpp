// The groups from the data transform program: two data files, one group
// each, or one data file that is split afterwards; and the block header of
// the result text.
#include "kovaprof.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "handed_over_data.h"
#include "text.h"

#include <string>

namespace kovaprof {

namespace {

kova::Form& form() { return frame::main_form(); }

void show_at(int column, int row, const std::string& text)
{
    form().locate(column, row);
    form().print(text);
}

// The file name of a path without its folders, cut to 8 bytes and marked
// when it was longer.
std::string short_name(const std::string& path)
{
    // Both kinds of slash count as separators; a path without one is used whole.
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The width counts Shift-JIS bytes, and the two marks come on top of the 8: "measure10.dat"
    // becomes "measure1･･".
    if (kova::sjis_width(name) > 8) name = kova::sjis_left(name, 8) + "･･";
    return name;
}

}  // namespace

// Both runs of the data transform hand over through the same frame::state.data, so everything
// needed from the first file is taken before the second run starts.
void acquire_two_files()
{
    frame::wait_for_end_key("第１群のファイルを指定して下さい");
    frame::clear_screen();
    frame::run_data_transform();
    st.group1_path = frame::state.data.path;
    st.variable_count = frame::state.data.variables;
    analyses::take_handed_over_data(st.group1);
    st.window_caption = frame::set_caption_from_data_file();
    show_at(4, 4, "第１群のファイル名 :  " + st.group1_path);

    frame::wait_for_end_key("第２群のファイルを指定して下さい");
    frame::clear_screen();
    frame::run_data_transform();
    form().color(0, 14);
    st.group2_path = frame::state.data.path;
    // The second name joins the caption only if there is a first caption and the joined text stays
    // under 70 bytes; otherwise the window keeps the first file's caption.
    if (!st.window_caption.empty()) {
        const std::string caption = st.window_caption + " & " + short_name(st.group2_path);
        if (kova::sjis_width(caption) < 70) {
            st.window_caption = caption;
            form().set_caption(caption);
        }
    }
    // Variable j of one group is compared with variable j of the other, so unequal counts cannot
    // go on. ask_restart does not return.
    if (frame::state.data.variables != st.variable_count) {
        kova::message_box("第１群と第２群の変数の数が一致していません", kova::Buttons::Ok, kova::Icon::None,
                          frame::state.program_label);
        frame::ask_restart();
    }
    // The names of the second file stay: the variables are matched by position.
    analyses::take_handed_over_data(st.group2);
    // The heading needs both paths, and it comes after the count check so that a rejected pair of
    // files leaves no heading in the result text.
    write_profile_header();
    st.total_count = static_cast<float>(group1_count() + group2_count());
    st.split_variable = 0;
    save_groups();
}

// Takes the whole file into st.whole_values and leaves the forming of the groups to one of the two
// split procedures.
void acquire_one_file()
{
    frame::run_data_transform();
    form().color(0, 14);
    frame::clear_screen();
    st.total_count = frame::state.data.samples;
    st.variable_count = frame::state.data.variables;
    st.data_path = frame::state.data.path;
    show_at(2, 2, "ファイル名 :  " + st.data_path);
    analyses::take_handed_over_data(st.whole_values);
    form().locate(0, 4);
    form().color(1, 14);
    st.window_caption = frame::set_caption_from_data_file();
    form().print_line("    １．特定のサンプル番号までを第１群、残りを第２群とする");
    form().print_line("    ２．特定の変数番号の数値で分類する");
    form().print_line();
    form().color(0, 14);
    frame::ask_one_or_two("上のどの基準で２群に分類しますか ?");
    // Clearing the screen removes the question and the file name with it, so the name is shown
    // again above whatever the split asks.
    frame::clear_screen();
    show_at(2, 2, "ファイル名 :  " + st.data_path);
    form().locate(0, 4);
    form().color(1, 14);
    // Neither split returns, so the restart question below is reached only with a reply other than
    // 1 or 2.
    if (frame::state.choice_reply == "1") split_by_sample_number();
    if (frame::state.choice_reply == "2") split_by_variable();
    frame::ask_restart();
}

// Keeps only the first line of the frame's heading, which must therefore have at least one. The
// paths must be set before the call: data_path for one file, both group paths for two.
void write_profile_header()
{
    const std::vector<std::string> heading = frame::result_heading_lines();
    std::vector<std::string> lines{heading[0], "Profile Analysis"};
    if (st.file_mode == 1) {
        lines.push_back("File - " + st.data_path);
    } else {
        lines.insert(lines.end(), {"", "File1 - " + st.group1_path, "File2 - " + st.group2_path});
    }
    lines.emplace_back();
    frame::append_result(lines);
}

}  // namespace kovaprof
