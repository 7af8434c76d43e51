// The end of every analysis (the summary shown, the question whether to go
// on with the same data) and the hand-over to the discriminant program when
// the logistic model cannot be computed.
#include "kovanmlf.h"

#include "dialogs.h"
#include "files.h"
#include "frame.h"
#include "program_code_writing.h"
#include "programs.h"
#include "work_files.h"

namespace kovanmlf {

void ask_continue_with_file()
{
    frame::show_summary();
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::ask_yes_no("このファイルで分析を続けますか ?");
    frame::clear_summary_view();
    if (frame::state.reply_text != "y") frame::end_program();
    frame::append_result({"", "", ""});
    st.design = {};
    st.fitted = {};
    st.covariance = {};
    restore_split_data();
}

void offer_discriminant_analysis(const std::string& reason)
{
    frame::clear_screen();
    const kova::Answer a = kova::message_box(reason + "。判別分析法で解析を行ないますか", kova::Buttons::YesNo,
                                             kova::Icon::Stop, frame::state.program_label);
    if (a != kova::Answer::Yes) frame::ask_restart();
    kova::delete_if_exists(kova::work::kResultText);
    kova::data::write_program_code_if_present(14);
    frame::set_error_exit(frame::end_now);
    kova::chain_program("kovadisc.exe");
}

}  // namespace kovanmlf
