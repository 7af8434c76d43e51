// The result box: the whole result text of the run, newest block in view,
// at a method's continuation question.
#include "kovacase.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "work_files.h"

namespace kovacase {

namespace {

constexpr const char* kResultText = kova::work::kResultText;
constexpr int64_t kShownLimit = 32000;
constexpr int kScrollToEnd = 25599;

}  // namespace

void show_result_text()
{
    st.result_box_shown = false;
    if (!kova::file_exists(kResultText) || kova::file_size(kResultText) > kShownLimit) return;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    std::string text = kova::read_file_text(kResultText);
    f.set_pointer(kova::Pointer::Normal);
    frame::clear_screen();
    kova::Control edit = f.control("EDIT1");
    edit.set_visible(true);
    edit.set_text(text);
    edit.set_font(frame::state.printer.font_name, 12);
    st.result_box_shown = true;
    edit.scroll_lines(kScrollToEnd);
}

void hide_result_text()
{
    if (!st.result_box_shown) return;
    kova::Control edit = frame::main_form().control("EDIT1");
    edit.set_text("");
    edit.set_visible(false);
    st.result_box_shown = false;
}

}  // namespace kovacase
