// What an analysis leaves: the result text (kovatemp.tmp), which grows
// block by block during a run and is shown by the result viewer at the
// end; the summary text (kovatemp.dax) of the current analysis, shown in
// the summary box; the graph picture (kovatemp.bmp) handed to the image
// viewer. And the end of one analysis, which shows the summary, asks
// whether to go on and separates the next analysis in the result text.
#include "frame.h"

#include "clock.h"
#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "programs.h"
#include "runtime_error.h"
#include "work_files.h"

#include <string>

namespace frame {

namespace {

const char* const kResultText = kova::work::kResultText;
const char* const kSummaryText = kova::work::kSummaryText;
const char* const kGraphPicture = kova::work::kGraphPicture;

std::string right_aligned(int n, size_t width)
{
    std::string s = std::to_string(n);
    return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

// The data file lines of the block header in the program's style.
std::vector<std::string> data_file_lines(const std::vector<std::string>& paths)
{
    std::vector<std::string> lines;
    switch (settings().data_file_lines) {
    case DataFileLines::Keyboard: lines.push_back("Data inputed with keyboard"); break;
    case DataFileLines::One:
        for (const std::string& p : paths) lines.push_back("File - " + p);
        break;
    case DataFileLines::Two:
    case DataFileLines::Numbered: {
        size_t width = settings().data_file_lines == DataFileLines::Two ? 1 : 2;
        for (size_t i = 0; i < paths.size(); ++i)
            lines.push_back("File" + right_aligned(static_cast<int>(i + 1), width) + " - " + paths[i]);
        break;
    }
    }
    return lines;
}

void end_of_analysis_step()
{
    append_result({""});
    bool series = hooks().continuous_series && hooks().continuous_series();
    if (!series) {
        show_summary();
        if (hooks().may_repeat && !hooks().may_repeat()) {
            wait_for_end_key(settings().no_repeat_notice);
            delete_summary();
            end_program();
        }
        ask_yes_no("この解析を続けますか ?");
        delete_summary();
        if (state.reply_text != "y") end_program();
    }
    write_result_separator();
    clear_screen();
    transfer(hooks().repeat_point ? hooks().repeat_point : select_variables);
}

}  // namespace

void append_result(const std::vector<std::string>& lines)
{
    kova::TextFile out(kResultText, kova::FileMode::Append);
    for (const std::string& l : lines) out.write_line(l);
    out.close();
}

std::vector<std::string> result_heading_lines()
{
    return {state.program_label + "  " + kova::date_text() + "  " + kova::time_text(), settings().method_title, ""};
}

void append_summary(const std::vector<std::string>& lines)
{
    kova::TextFile out(kSummaryText, kova::FileMode::Append);
    for (const std::string& l : lines) out.write_line(l);
    out.close();
}

void write_result_header(const std::vector<std::string>& data_paths)
{
    std::vector<std::string> lines = result_heading_lines();
    for (std::string& l : data_file_lines(data_paths)) lines.push_back(std::move(l));
    lines.push_back("");
    append_result(lines);
}

void write_result_separator() { append_result({"○●◇ " + std::string(40, '-'), ""}); }

void show_summary()
{
    state.summary_shown = 0;
    if (!kova::file_exists(kSummaryText)) return;
    int limit = settings().summary_limit;
    if (limit > 0 && kova::file_size(kSummaryText) > limit) return;
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    std::string text = kova::read_file_text(kSummaryText);
    f.set_pointer(kova::Pointer::Normal);
    f.cls(0);
    kova::Control edit = f.control("EDIT1");
    edit.set_text(text);
    edit.set_font(state.printer.font_name, settings().summary_font_size);
    edit.set_visible(true);
    state.summary_shown = 1;
    // Far more lines than any summary holds: its end comes into view.
    edit.scroll_lines(25599);
    if (settings().delete_summary_after_showing) kova::delete_if_exists(kSummaryText);
}

void delete_summary()
{
    kova::delete_if_exists(kSummaryText);
    clear_summary_view();
}

void clear_summary_view()
{
    if (state.summary_shown == 1) {
        kova::Control edit = main_form().control("EDIT1");
        edit.set_text("");
        edit.set_visible(false);
        state.summary_shown = 0;
    }
    if (!settings().summary_keeps_picture) kova::delete_if_exists(kGraphPicture);
}

void save_graph_picture(int viewer_pause)
{
    main_form().save_picture(kGraphPicture, 0, 0, 640, 394);
    // A viewer that cannot be started is reported; the picture stays saved
    // and the analysis goes on.
    try {
        kova::start_program("pbrush.exe", kGraphPicture, kova::kNormal, false);
    } catch (const kova::RunTimeError&) {
        kova::message_box("kovatemp.bmp を表示するプログラムを起動できません", kova::Buttons::Ok,
                          kova::Icon::Exclamation, state.program_label);
    }
    // Time for the viewer to open the file; the forms stay responsive.
    kova::pause(viewer_pause);
}

void end_of_analysis() { transfer(end_of_analysis_step); }

}  // namespace frame
