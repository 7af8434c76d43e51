// The programs the data editor hands work to and returns from: the data
// moving program with the current variable, the help document of data
// editing in the desktop's PDF viewer, and the calculator.
#include "kovadata.h"

#include "files.h"
#include "forms.h"
#include "move_column.h"
#include "programs.h"
#include "runtime_error.h"
#include "sheet.h"
#include "statistics_window.h"

namespace kovadata {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// Starts an outside program beside the editor; one that cannot be started
// is passed over in silence.
bool start_beside(const char* program, const std::string& args, int window_mode)
{
    try {
        kova::start_program(program, args, window_mode, false);
        return true;
    } catch (const kova::RunTimeError&) {
        return false;
    }
}

}  // namespace

Outcome edit_one_variable()
{
    kova::data::Sheet& s = state.sheet;
    const kova::data::MoveResult r =
        kova::data::move_column(main_form(), state.data.samples, s.current_variable, state.data.column(s.current_variable));
    // A file cut short or unreadable would leave the variable half new, half
    // old: it is kept as it was.
    if (r == kova::data::MoveResult::refused)
        message("データ移動の結果を読み込めなかったため、変数は元のままです", kova::Buttons::Ok, kova::Icon::Stop);
    kova::data::return_to_sheet_home(s);
    return std::nullopt;
}

Outcome open_help_document()
{
    kova::data::close_statistics_window();
    // The document is installed beside the programs.
    const std::string document = kova::native_path("kovahyou.pdf");
    if (!start_beside("AcroRd32.exe", document, kova::kHide)) start_beside("Acrobat.exe", document, kova::kHide);
    main_form().set_pointer(kova::Pointer::Normal);
    return std::nullopt;
}

void run_calculator() { start_beside("calc.exe", "", 5); }

}  // namespace kovadata
