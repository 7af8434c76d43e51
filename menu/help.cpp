// The help documents, opened in the desktop's PDF viewer beside the menu,
// and the package's text file printer, started beside the menu once a run.
#include "menu.h"

#include "files.h"
#include "forms.h"
#include "programs.h"
#include "runtime_error.h"

namespace menu {

void help_document(int16_t document)
{
    static const char* const documents[] = {"", "kovahelp.pdf", "kovahyou.pdf", "kovachis.pdf"};
    if (document < 1 || document > 3) return;
    // The document is installed beside the programs.
    std::string path = kova::native_path(documents[document]);
    for (const char* reader : {"AcroRd32.exe", "Acrobat.exe"}) {
        try {
            kova::start_program(reader, path, kova::kHide, false);
            return;
        } catch (const kova::RunTimeError&) {
        }
    }
    kova::report_start_failure(documents[document], state.label);
}

void text_file_printer()
{
    if (!kova::file_exists("kovaword.exe")) return;
    if (!kova::start_or_report("kovaword.exe", "", kova::kNormal, state.label)) return;
    // The text file printer uses the clipboard itself: no watching for the
    // rest of the run, and no second text file printer.
    kova::Form& f = main_form();
    f.set_menu_checked("CLIP1", false);
    f.set_menu_checked("CLIP2", true);
    state.clipboard_watch = 2;
    f.set_menu_enabled("TFP", false);
}

}  // namespace menu
