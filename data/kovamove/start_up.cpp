// Start-up of the mover: the required files, the command line, the column
// read from kovastop.tmp, the frame and the first screen; the event
// handlers and the close box.
#include "kovamove.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "kovasexi.h"
#include "mask.h"
#include "number_text.h"
#include "programs.h"
#include "work_files.h"

#include <cstdlib>

namespace kovamove {

State state;

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// kovahyou.pdf is the installed data-editing help that stands for the
// help file the mover requires.
bool required_files_present()
{
    for (const char* name : {"kova.exe", "kovahyou.pdf", "kovadata.exe", kova::work::kMovedColumn, "kovaakim.dll"})
        if (!kova::file_exists(name)) return false;
    return true;
}

void draw_frame()
{
    kova::Form& f = main_form();
    f.fill_box(0, 0, 123, 410, 11, 11);
    f.fill_box(55, 18, 119, 360, 10, 10);
    f.line(123, 0, 123, 410, 15);
    f.line(124, 0, 124, 410, 1);
    f.line(123, 0, 210, 0, 15);
    f.line(124, 1, 210, 1, 1);
    for (int y = 18; y <= 360; y += 18) f.line(55, y, 119, y, 11);
    f.line(55, 18, 55, 360, 11);
    f.line(119, 18, 119, 360, 11);
}

void bind_handlers()
{
    for (int n = 1; n <= 6; ++n)
        kova::on_event("BUTTON" + std::to_string(n) + "_ON", [n] { state.button_code = static_cast<int16_t>(n); });
    kova::on_event("BUTTON7_ON", [] { state.end_command = true; });
    kova::on_event("MENU010_ON", [] { state.copy_code = 1; });
    kova::on_event("MENU011_ON", [] { state.copy_code = 2; });
    kova::on_event("MENU020_ON", [] { state.range_code = 1; });
    kova::on_event("MENU021_ON", [] { state.range_code = 2; });
    kova::on_event("MENU001_ON", [] { state.move_code = 1; });
    kova::on_event("MENU002_ON", [] { state.move_code = 2; });
    // OK lets the window close: the mover ends without writing the column.
    kova::on_close("MAINFORM_QUERYCLOSE", [] {
        return kova::message_box("ここで強制終了すると、データファイルに異常が発生します", kova::Buttons::OkCancel,
                                 kova::Icon::Question, "KOVA Message") == kova::Answer::Cancel;
    });
}

}  // namespace

bool read_command_line(const std::string& text, int16_t& n, int16_t& variable)
{
    size_t equals = text.find('=');
    if (equals == std::string::npos) return false;
    double count = kova::val(text.substr(0, equals)), number = kova::val(text.substr(equals + 1));
    // A count outside the data set's limits would size the column wrongly;
    // such a command line leaves kovastop.tmp to the caller.
    if (!(count >= 0.5 && count < 32000.5) || !(number > -32768.5 && number < 32767.5)) return false;
    n = kova::to_int16(count);
    variable = kova::to_int16(number);
    return true;
}

void mover_start_up()
{
    if (!required_files_present()) kova::end_program_now();
    kova::Form& f = main_form();
    bind_handlers();
    hide_navigation_buttons();
    f.control("BUTTON7").set_visible(false);
    f.show();
    draw_frame();
    f.set_pointer(kova::Pointer::Hourglass);
    std::string command = kova::command_text();
    if (command.empty() || !read_command_line(command, state.n, state.variable)) kova::end_program_now();
    const size_t size = static_cast<size_t>(state.n) + 1;
    state.column.assign(size, 0);
    state.marks.assign(size, 0);
    state.column_copy.assign(size, 0);
    state.block_copy.assign(size, 0);
    int16_t err = 0;
    kovasexi::finp(1, state.n, state.column.data(), err, kova::work::kMovedColumn);
    if (err != 0) kova::end_program_now();
    state.top = 0;
    f.color(13, 2, 4);
    f.locate(7, 0);
    f.print("ﾍﾝｽｳ" + kova::format_using("###", state.variable) + " ");
    print_sample_numbers();
    redraw_rows();
    state.row = 1;
    draw_cursor_row();
    for (const char* item : {"MENU020", "MENU011", "MENU021"}) f.set_menu_enabled(item, false);
    f.set_pointer(kova::Pointer::Normal);
    kova::delete_if_exists(kova::work::kMovedColumn);
    state.jump_step = static_cast<int16_t>(state.n / 10);
    kova::Control end = f.control("BUTTON7");
    end.set_font("ＭＳ Ｐゴシック", 12);
    end.set_caption("終 了");
    end.set_visible(true);
    show_navigation_buttons();
}

}  // namespace kovamove
