// The end of an analysis: the summary shown and deleted, the questions
// whether to go on with the same exposure and with the same data file, and
// the next analysis of the same data set.
#include "kovabmdc.h"

#include "files.h"
#include "frame.h"
#include "work_files.h"

namespace kovabmdc {

namespace {

void release_analysis_arrays()
{
    st.work_matrix = kova::Mat<float>();
    st.column_mean.redim(0);
    st.column_sd.redim(0);
    st.column_min.redim(0);
    st.column_max.redim(0);
    st.exposure_form = 0;
}

}  // namespace

void end_analysis()
{
    frame::show_summary();
    ask_continuation();
}

void ask_continuation()
{
    frame::set_error_exit(frame::on_system_error);
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::ask_yes_no("同じ曝露量変数でこの分析を続けますか ?");
    frame::clear_summary_view();
    release_analysis_arrays();
    st.keep_exposure = 0;
    if (frame::state.reply_text == "y") {
        st.keep_exposure = 1;
        continue_same_data();
    }
    frame::state.escape_allowed = true;
    frame::ask_yes_no("このファイルで分析を続けますか ?");
    frame::state.escape_allowed = false;
    if (frame::state.reply_text == "\x1b") frame::transfer(reenter_option_screen);
    if (frame::state.reply_text != "y") frame::end_program();
    continue_same_data();
}

void continue_same_data()
{
    frame::append_result({"", ""});
    st.analysis_columns.redim(0);
    frame::transfer(choose_variables);
}

}  // namespace kovabmdc
