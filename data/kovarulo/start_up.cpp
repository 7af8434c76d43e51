// Start-up of the matrix entry program: the required files, the caption from
// the program code, the buttons, the task and the preload; the finishing
// check and the writing of kovatemp.dat; the close box and the error exit.
#include "kovarulo.h"

#include "dialogs.h"
#include "entry_rules.h"
#include "files.h"
#include "forms.h"
#include "kovaakim.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "number_text.h"
#include "program_code.h"
#include "programs.h"
#include "question_dialogs.h"
#include "runtime_error.h"
#include "text.h"
#include "work_files.h"

#include <cmath>
#include <new>
#include <string>

namespace kovarulo {

State state;

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

const char* const kCaptions[kButtons + 1] = {
    "", "終　了", "計算機", "Jump", "一括変換", "↓", "←", "→", "↑", "数値検索", "▼", "<<", ">>", "▲", "", "基本統計",
    "Data移動"};

bool usable_button(int n) { return n >= 1 && n <= kButtons && n != 14; }

void set_up_buttons()
{
    kova::Form& f = main_form();
    f.control("TEXT1").set_visible(false);
    kova::data::dialog.text1_shown = 0;
    for (int n = 1; n <= kButtons; ++n) {
        if (!usable_button(n)) continue;
        kova::Control b = f.control("BUTTON" + std::to_string(n));
        b.set_font("ＭＳ Ｐゴシック", 12);
        b.set_caption(kCaptions[n]);
        state.button_shown[n] = n <= 9 || n >= 15;
        b.set_visible(state.button_shown[n]);
    }
}

// The three lines of the task file, read and the file deleted.
void read_task(const std::string& name, double& variables, double& samples, int16_t& mode)
{
    kova::TextFile in(name, kova::FileMode::Input);
    std::string fields[3];
    for (auto& field : fields)
        if (!in.eof()) field = in.read_field();
    in.close();
    kova::delete_file(name);
    variables = kova::val(fields[0]);
    samples = kova::val(fields[1]);
    double m = kova::val(fields[2]);
    mode = m == 1 ? 1 : m == 2 ? 2 : 0;
}

// Mode 2: the preload, read and deleted; false when it is missing or short.
bool read_preload()
{
    if (!kova::file_exists(kova::work::kEntryPreload)) return false;
    int16_t err = 0;
    try {
        kovasexi::finp(state.matrix.variables, state.matrix.samples, state.matrix.matrix(), err, kova::work::kEntryPreload);
    } catch (const kova::RunTimeError&) {
        err = 1;
    }
    kova::delete_if_exists(kova::work::kEntryPreload);
    return err == 0;
}

// The count of mode 1 cells outside -1 to 1.
int out_of_range_cells()
{
    int count = 0;
    for (int j = 1; j <= state.matrix.variables; ++j)
        for (int i = 1; i <= state.matrix.samples; ++i)
            if (std::fabs(state.matrix.at(i, j)) > 1) ++count;
    return count;
}

// Ends before the task was read: the task goes as well, so that the caller,
// which reads kovatemp.dat as the values, finds none.
[[noreturn]] void end_before_task()
{
    std::string task = kova::command_text();
    try {
        if (!task.empty()) kova::delete_if_exists(task);
    } catch (const kova::RunTimeError&) {
    }
    kova::end_program_now();
}

}  // namespace

void matrix_entry_start_up()
{
    kova::Form& f = main_form();
    std::string label(9, ' ');
    kovavill::labl(9, label.data());
    state.label = kova::from_sjis(label);
    for (const char* picture : {"kovawaik.kvb", "kovawaic.kvb", "kovachok.kvb"})
        if (!kova::file_exists(picture)) end_before_task();
    if (kova::file_exists(kova::work::kProgramCode))
        f.set_caption(kova::data::program_caption(kova::to_int16(kova::data::read_program_code())));
    if (!kova::file_exists("kova.exe") || !kova::file_exists("kovaview.kmp")) end_before_task();
    set_up_buttons();
    bind_handlers();
    try {
        f.show();
        std::string task = kova::command_text();
        if (task.empty() || !kova::file_exists(task)) kova::end_program_now();
        double variables = 0, samples = 0;
        read_task(task, variables, samples, state.mode);
        // A task the sheet cannot hold is a fault of the caller: the error
        // exit, never a matrix out of bounds.
        state.matrix.variables = kova::to_int16(variables);
        state.matrix.samples = kova::to_int16(samples);
        if (!task_fits(state.matrix.variables, state.matrix.samples, state.mode))
            kova::raise_error(kova::kSubscriptOutOfRange);
        state.matrix.allocate(0);
        kovaakim::mo99(state.matrix.samples, state.matrix.variables, state.matrix.matrix());
        if (kova::file_exists(kova::work::kProgramCode)) {
            state.program_code = static_cast<float>(kova::data::read_program_code());
            if (state.program_code != 1) hide_button(15);
        }
        // Text copied before the start is not entered; only text copied
        // while the sheet is shown reaches it.
        state.start_clipboard_held = kova::clipboard_has_text();
        if (state.start_clipboard_held) state.start_clipboard = kova::clipboard_text();
        if (state.mode == 1)
            for (int i = 1; i <= state.matrix.samples; ++i) state.matrix.at(i, i) = 1;
    } catch (const kova::RunTimeError&) {
        entry_error_exit();
    } catch (const std::bad_alloc&) {
        entry_error_exit();
    }
    if (state.mode == 2 && !read_preload()) kova::end_program_now();
    draw_entry_sheet();
    entry_loop();
}

void finish_entry()
{
    if (state.mode == 1 && out_of_range_cells() != 0) {
        kova::Answer a = kova::message_box("絶対値１以上の異常データが含まれています", kova::Buttons::RetryCancel,
                                           kova::Icon::Question, state.label);
        if (a != kova::Answer::Retry) kova::end_program_now();
        draw_entry_sheet();
        return;
    }
    kova::data::hide_text1_label();
    close_statistics_window();
    kova::delete_if_exists(kova::work::kEntryPreload);
    kova::set_mouse_trap(kova::Mouse::Left, false);
    // The result is written whole or not at all: a caller never takes part
    // of it for the user's data.
    int e = 0;
    try {
        e = kovasexi::foup_checked(state.matrix.variables, state.matrix.samples, state.matrix.matrix(), kova::work::kTaskValues);
    } catch (const kova::RunTimeError& error) {
        e = error.number();
    }
    if (e != 0) {
        kova::delete_if_exists(kova::work::kTaskValues);
        entry_error_exit();
    }
    kova::end_program_now();
}

void entry_error_exit()
{
    kova::Form& f = main_form();
    f.cls(0);
    f.fill_box(0, 0, 646, 457, 5, 5);
    kova::message_box("システムエラーのためプログラムを中断します", kova::Buttons::Ok, kova::Icon::Stop, state.label);
    kova::end_program_now();
}

}  // namespace kovarulo
