// The result text and its viewer: the text viewer of the desktop (the
// default) or the package's own result viewer, chosen from the Print menu
// and kept in kovasoft.prn.
#include "menu.h"

#include "files.h"
#include "forms.h"
#include "programs.h"
#include "runtime_error.h"
#include "work_files.h"

namespace menu {

namespace {

const char* const kOwnViewer = "kovaprin.exe";
const char* const kTextViewer = "Write.exe";

void mark_viewer(bool own)
{
    main_form().set_menu_checked("WR2", !own);
    main_form().set_menu_checked("WR3", own);
}

}  // namespace

void show_results()
{
    ++state.show_counter;
    if (state.show_counter == 1) return;
    // The result text is the user's: it stays, however often it is shown.
    if (state.result_flag != 1) return;
    kova::start_or_report(state.viewer, kova::work::kResultText, kova::kNormal, state.label);
}

void choose_result_viewer(int16_t command)
{
    std::string viewer = kTextViewer;
    bool start_own = false;
    if (command == 2) {
        if (kova::file_exists(kova::work::kViewerSettings)) {
            kova::delete_file(kova::work::kViewerSettings);
            start_own = true;
        } else {
            start_own = message("解析結果の表示を「KOVA Printer」にしますか ?", kova::Buttons::YesNo,
                                kova::Icon::Question) == kova::Answer::Yes;
        }
    }
    if (start_own) {
        try {
            kova::start_program(kOwnViewer, kova::work::kResultText, kova::kNormal, false);
            kova::TextFile out(kova::work::kViewerSettings, kova::FileMode::Output, true);
            out.write_line(kOwnViewer);
            out.close();
            state.viewer = kOwnViewer;
            mark_viewer(true);
            return;
        } catch (const kova::RunTimeError& e) {
            if (e.number() == kova::kFileNotFound)
                message("「KOVA Printer」はインストールされていません", kova::Buttons::Ok, kova::Icon::Stop);
        }
    }
    kova::delete_if_exists(kova::work::kViewerSettings);
    state.viewer = kTextViewer;
    mark_viewer(false);
    show_results();
}

}  // namespace menu
