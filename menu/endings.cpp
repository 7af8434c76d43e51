// The three endings of the program menu: the exit with its farewell picture
// and sound, the exit that also drops the setting files, and the window close.
#include "menu.h"

#include "files.h"
#include "forms.h"
#include "programs.h"
#include "runtime_error.h"
#include "work_files.h"

namespace menu {

void exit_menu()
{
    kova::Form& f = main_form();
    f.color(7, 0);
    f.cls();
    try {
        f.draw_picture("kovawait.kmp", 203, 60);
    } catch (const kova::RunTimeError&) {
        // The farewell picture is only a greeting; the clean-up goes on.
    }
    for (const char* file : {kova::work::kProgramCode, kova::work::kResultText, kova::work::kGraphPicture, kova::work::kClipboardCopy}) kova::delete_if_exists(file);
    if (!kova::file_exists("kovagood.wav")) installation_fallback();
    kova::play_sound("kovagood.wav");
    kova::end_program_now();
}

void exit_with_initialization()
{
    for (const char* file : {kova::work::kClipboardMark, kova::work::kPrinterSettings, kova::work::kViewerSettings, kova::work::kLastFolder}) kova::delete_if_exists(file);
    exit_menu();
}

void mainform_queryclose()
{
    kova::delete_if_exists(kova::work::kResultText);
    kova::end_program_now();
}

}  // namespace menu
