// How an analysis program ends: by chaining to itself (a restart), to the
// result viewer or to the program menu; the restart question; the error
// exits; the warning when the main window's close box is used.
#include "frame.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "programs.h"
#include "work_files.h"

namespace frame {

namespace {

void end_program_step()
{
    close_help_window();
    if (settings().clear_form_before_end) clear_form();
    clear_screen();
    state.wait_picture.clear();
    close_print_job();
    for (const char* file : settings().extra_deletions_at_end) {
        if (!file) break;
        kova::delete_if_exists(file);
    }
    set_error_exit(end_now);
    if (state.restart_answer == "y") kova::chain_program(settings().program_file);
    if (!kova::file_exists(kova::work::kResultText)) kova::chain_program("kova.exe");
    if (kova::file_exists("kovaprin.exe")) kova::chain_program("kovaprin.exe");
    kova::chain_program("kova.exe");
}

void end_now_step() { kova::end_program_now(); }

void ask_restart_step()
{
    close_open_files();
    // A message printed just before (a refusal, a failed computation) stays
    // until the user has seen it: the question would otherwise wipe it.
    if (kova::text_unread()) wait_for_end_key("いずれかのキーを押して下さい");
    if (settings().restart_over_wait_picture) {
        if (!state.wait_picture.empty()) main_form().draw_picture(state.wait_picture, 0, 0);
    } else {
        clear_screen();
    }
    if (settings().delete_result_before_restart) kova::delete_if_exists(kova::work::kResultText);
    kova::Answer a = kova::message_box(settings().restart_question, kova::Buttons::YesNo, settings().restart_icon,
                                       state.program_label);
    state.restart_answer = a == kova::Answer::Yes ? "y" : "n";
    end_program();
}

void on_system_error_step()
{
    close_open_files();
    kova::Form& f = main_form();
    f.cls(0);
    f.fill_box(0, 0, 647, 457, 5);
    kova::message_box("システムエラーのためプログラムを中断します", kova::Buttons::Ok, settings().system_error_icon,
                      state.program_label);
    if (settings().system_error_asks_restart) ask_restart();
    end_program();
}

void on_task_file_error_step()
{
    close_open_files();
    ask_restart();
}

void on_printer_error_step()
{
    close_open_files();
    // The form stays under the message, so that the user sees where it came.
    kova::message_box("｢ｺﾏﾝﾄﾞﾒﾆｭｰ｣､｢ﾌﾟﾘﾝﾀｰ設定用ﾌｧｲﾙの作成｣で｢場所｣を変更して下さい", kova::Buttons::Ok,
                      kova::Icon::None, "Printerの設定場所が間違っています");
    state.restart_answer = "n";
    // The broken job is abandoned, not ended.
    state.print_job.printer.reset();
    state.print_job.open = 0;
    end_program();
}

void on_handoff_error_step() { end_program(); }

}  // namespace

void end_program() { transfer(end_program_step); }
void end_now() { transfer(end_now_step); }
void ask_restart() { transfer(ask_restart_step); }
void on_system_error() { transfer(on_system_error_step); }
void on_task_file_error() { transfer(on_task_file_error_step); }
void on_printer_error() { transfer(on_printer_error_step); }
void on_handoff_error() { transfer(on_handoff_error_step); }

bool on_query_close()
{
    kova::Answer a = kova::message_box(settings().close_warning, kova::Buttons::OkCancel, settings().close_warning_icon,
                                       "KOVA Message");
    return a == kova::Answer::Ok;
}

}  // namespace frame
