// The result box beside the menu (the result text of this run, when it is
// no longer than 32000 bytes) and the help document.
#include "kovajobs.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "programs.h"
#include "work_files.h"

#include <exception>

namespace kovajobs {

namespace {

constexpr const char* kResultText = kova::work::kResultText;
constexpr int64_t kShownLimit = 32000;

bool started(const char* program, const char* args)
{
    try {
        kova::start_program(program, args);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void check_results_file()
{
    kova::Form& f = frame::main_form();
    st.results_available = false;
    if (!kova::file_exists(kResultText)) return;
    st.results_available = true;
    f.set_menu_enabled("MENU5", true);
    if (kova::file_size(kResultText) > kShownLimit) {
        st.results_available = false;
        f.set_menu_enabled("MENU5", false);
    }
}

void show_results()
{
    kova::Form& f = frame::main_form();
    f.set_menu_enabled("MENU4", true);
    f.set_pointer(kova::Pointer::Hourglass);
    std::string text = kova::read_file_text(kResultText);
    f.set_pointer(kova::Pointer::Normal);
    kova::Control edit = f.control("EDIT1");
    edit.set_font("ＭＳ ゴシック", 12);
    edit.set_text(text);
    edit.set_visible(true);
    st.results_shown = true;
}

void hide_results()
{
    if (!st.results_shown) return;
    kova::Control edit = frame::main_form().control("EDIT1");
    edit.set_text("");
    edit.set_visible(false);
    st.results_shown = false;
}

void open_help()
{
    if (!started("AcroRd32.exe", "kovachis.pdf")) started("Acrobat.exe", "kovachis.pdf");
}

}  // namespace kovajobs
