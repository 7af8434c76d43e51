// The end of an analysis: the summary in the result box, and the questions that go on with another test, another
// disease variable, or end the program.
#include "kovarocc.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "work_files.h"

#include <string>

namespace kovarocc {

namespace {

void write_roc_separator() { frame::append_result({"", "     " + std::string(40, '-'), "", ""}); }

void finish_roc_analysis_step()
{
    st.roc_table[1] = kova::Mat<float>();
    st.test_table = kova::Mat<float>();
    frame::show_summary();
    frame::clear_form();
    frame::ask_yes_no("別の検査データで解析しますか ?");
    frame::delete_summary();
    kova::delete_if_exists(kova::work::kGraphPicture);
    if (frame::state.reply_text == "y") {
        write_roc_separator();
        choose_display_option();
    }
    frame::ask_yes_no("確定診断変数を変えて解析しますか ?");
    if (frame::state.reply_text == "y") {
        write_roc_separator();
        choose_disease_variable();
    }
    frame::end_program();
}

}  // namespace

void finish_roc_analysis() { frame::transfer(finish_roc_analysis_step); }

}  // namespace kovarocc
