// The case and control groups: two columns of one data file, one file split
// by a variable, or two files; the block header of the result text.
#include "kovacase.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"

#include <string>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }

// Must run before take_data_set, which empties the frame's data set and does not carry the names
// into the group.
void load_task_names()
{
    kova::data::DataSet& d = frame::state.data;
    st.group_variable_names = d.names;
    st.variable_count = d.variables;
    st.sample_count = d.samples;
}

// One file without a split: its variables are the two columns compared.
[[noreturn]] void write_data_set_header()
{
    st.control_group = take_data_set();
    st.control_count = st.control_group.samples;
    frame::set_error_exit(frame::on_system_error);
    std::vector<std::string> lines = frame::result_heading_lines();
    lines.pop_back();
    lines.push_back("File - " + st.control_file_path);
    lines.push_back("");
    frame::append_result(lines);
    form().print_line();
    form().print_line();
    choose_pair_in_data_set();
}

// Gives up both groups and the names before the menu returns, so no half-loaded pair of files
// remains.
[[noreturn]] void release_and_return(const char* message)
{
    kova::message_box(message, kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
    frame::state.data = kova::data::DataSet{};
    st.group_variable_names.clear();
    st.control_group = st.case_group = kova::data::DataSet{};
    show_method_menu();
}

// Reads the two files through the same frame data set, so path, names and values of the first must
// be moved to st before the second is loaded. The variable names kept are those of the first file.
[[noreturn]] void load_group_files()
{
    frame::clear_screen();
    frame::wait_for_end_key("第１群（対照群）のファイルを入力して下さい");
    frame::clear_screen();
    frame::run_data_transform();
    form().print_line();
    st.control_file_path = frame::state.data.path;
    form().print_line("    第１群（対照群）のファイル名：  " + st.control_file_path);
    load_task_names();
    st.control_group = take_data_set();
    st.control_count = st.control_group.samples;

    frame::wait_for_end_key("第２群（患者群）のファイルを入力して下さい");
    frame::clear_screen();
    frame::run_data_transform();
    show_file_input_title();
    form().print_line("    第１群（対照群）のファイル名：  " + st.control_file_path);
    form().print_line();
    // Only the number of variables is compared, not their names; variable 3 of one file is taken
    // to match variable 3 of the other.
    if (frame::state.data.variables != st.variable_count)
        release_and_return("第１群と第２群の変数構造が異なっているため解析できません");
    st.case_file_path = frame::state.data.path;
    form().print_line("    第２群（患者群）のファイル名：  " + st.case_file_path);
    st.case_group = take_data_set();
    st.case_count = st.case_group.samples;
    frame::set_error_exit(frame::on_system_error);
    // The paired study needs a partner for each sample, so 40 controls with 38 cases are turned
    // away here; the other items accept unequal groups.
    if (st.menu_item == 3 && st.case_count != st.control_count)
        release_and_return("サンプル数が最初のファイルと一致していません");
    write_group_header();
}

}  // namespace

// Column by column, as the library's copy routine moves them.
kova::data::DataSet take_data_set()
{
    kova::data::DataSet& d = frame::state.data;
    kova::data::DataSet group{d.variables, d.samples, {}, {}, d.path};
    group.allocate(0.0f);
    for (int v = 1; v <= d.variables; ++v) kovasexi::move(d.samples, d.column(v), group.column(v));
    d = kova::data::DataSet{};
    return group;
}

void show_file_input_title()
{
    form().cls();
    form().color(4, 0);
    form().print_line("患者対照研究用データファイルの入力");
    form().color(7, 0);
    form().print_line();
}

void known_range(int16_t samples, float* column, float& minimum, float& maximum)
{
    // The library routine also reports on missing values; callers here need only the range, so
    // that result is dropped.
    float missing = 0;
    kova_dll::defo(samples, column, minimum, maximum, missing, 0);
}

void choose_group_files()
{
    frame::clear_screen();
    frame::draw_message_strip();
    frame::ask_one_or_two("解析に使用するデ－タファイルの数は (1 or 2) ?");
    frame::clear_screen();
    st.group_count = static_cast<int16_t>(frame::state.choice_reply == "2" ? 2 : 1);
    // A reply other than 1 or 2 has set group_count to 1 above, but leads to the restart question
    // first.
    if (frame::state.choice_reply != "1" && frame::state.choice_reply != "2") frame::ask_restart();
    // Does not return; from here on there is one file.
    if (st.group_count == 2) load_group_files();
    frame::run_data_transform();
    show_file_input_title();
    st.control_file_path = frame::state.data.path;
    form().print_line("    ファイル名：  " + st.control_file_path);
    load_task_names();
    form().print_line();
    // Item 5 needs two groups, so with one file the split is required and the yes/no question is
    // skipped.
    if (st.menu_item == 5) choose_split_variable();
    frame::ask_yes_no("データファイルを特定の変数で２群に分けますか ?");
    show_file_input_title();
    if (frame::state.reply_text != "y") write_data_set_header();
    form().print_line();
    choose_split_variable();
}

void write_group_header()
{
    std::vector<std::string> lines = frame::result_heading_lines();
    lines.pop_back();
    // split_variable tells the two origins apart: 0 means two files, each with its own line, while
    // a number such as 4 means both groups came from one file split by variable 4.
    if (st.split_variable == 0) {
        lines.push_back("File1 - " + st.control_file_path);
        lines.push_back("File2 - " + st.case_file_path);
    } else {
        lines.push_back("File - " + st.control_file_path);
        lines.push_back("");
        lines.push_back(std::string(50, ' ') + "２群に分割した変数は " + std::to_string(st.split_variable) + " 番です");
    }
    lines.push_back("");
    frame::append_result(lines);
    // Does not return, so the pair screen is reached only by the other items.
    if (st.menu_item == 5) mantel_haenszel_method();
    choose_pair_in_groups();
}

}  // namespace kovacase
