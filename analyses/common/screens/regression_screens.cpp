#include "regression_screens.h"

#include "dialogs.h"
#include "frame.h"

#include <vector>

namespace analyses {

void take_regression_data(int16_t least_variables, int16_t least_samples)
{
    frame::run_data_transform();
    kova::data::DataSet& data = frame::state.data;
    if (data.variables < least_variables) frame::ask_restart();
    if (data.samples < least_samples) {
        data = kova::data::DataSet{};
        const kova::Answer a = kova::message_box("データが小さいため計算できません。別のファイルでおこないますか",
                                                 kova::Buttons::YesNo, kova::Icon::None, frame::state.program_label);
        if (a == kova::Answer::Yes) frame::reset_main_screen();
        frame::ask_restart();
    }
    frame::set_caption_from_data_file();
}

void write_data_file_header(const std::string& path)
{
    std::vector<std::string> lines = frame::result_heading_lines();
    lines.insert(lines.end() - 1, "File - " + path);
    frame::append_result(lines);
}

NumberEntrySettings list_entry_settings(const char* help_text)
{
    return NumberEntrySettings{
        .entry_column = 30,
        .name_column = 35,
        .name_color = 3,
        .help_column = 35,
        .help_row_offset = 1,
        .help_text = help_text,
        .help_color = 1,
        .erase_column = 35,
        .erase_width = 43,
        .cursor_row_offset = 0,
        .name_blanks = 39,
        .draw_strip = false,
        .drop_first_digit = true,
    };
}

}  // namespace analyses
