// The factor scores by the regression method, their listing and their CSV
// data set; the questions that close an analysis; the hand-over to the
// principal component analysis after a failed extraction.
#include "kovafact.h"

#include "csv_save.h"
#include "data_set_save.h"
#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "method.h"
#include "report.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "program_code_writing.h"
#include "programs.h"
#include "work_files.h"

#include <algorithm>

namespace kovafact {

namespace {

// The program code of the principal component analysis in the menu.
constexpr int kComponentAnalysisCode = 12;

// The scores from the inverse that the extraction made of this selection's
// correlation matrix.
void compute_factor_scores()
{
    factor_scores(st.n, st.p, st.m, st.loadings, st.inverse, st.analysis, st.means, st.variances,
                  st.score_coefficients, st.factor_scores);
}

[[noreturn]] void save_factor_scores()
{
    kova::Form& f = frame::main_form();
    f.color(0, 2);
    f.locate(18, 20);
    f.print("保存する因子得点のファイル名を指定して下さい");
    f.box(120, 350, 515, 390, 0);
    const analyses::CsvSave saved =
        analyses::save_csv_data(score_names(st.m, st.data_path), st.n, [](int s, std::string& line) {
            for (int j = 1; j <= st.m; ++j) {
                if (j > 1) line += ',';
                line += kova::csv_form(st.factor_scores(s, j));
            }
        });
    frame::set_error_exit(frame::on_system_error);
    if (saved == analyses::CsvSave::Failed) {
        kova::message_box("データファイルの保存に失敗しました" + analyses::last_write_failure(),
                          kova::Buttons::Ok, kova::Icon::Stop, frame::state.program_label);
        frame::end_program();
    }
    close_factor_analysis();
}

}  // namespace

void factor_scores_step()
{
    compute_factor_scores();
    if (st.list_scores == 1) frame::append_result(factor_score_lines());
    frame::clear_screen();
    frame::show_summary();
    frame::ask_yes_no("因子得点を二次平面にプロットしますか ?");
    frame::clear_summary_view();
    if (frame::state.reply_text == "y") plot_factor_scores();
    frame::clear_screen();
    if (st.save_scores != 1) close_factor_analysis();
    save_factor_scores();
}

void write_analysis_separator() { frame::append_result({"", std::string(20, ' ') + std::string(40, '-'), ""}); }

void close_factor_analysis()
{
    frame::clear_screen();
    frame::show_summary();
    st.loadings = {};
    st.score_coefficients = {};
    st.factor_scores = {};
    st.eigenvectors = {};
    frame::ask_yes_no("抽出因子数を変えて行いますか ?");
    kova::delete_if_exists(kova::work::kGraphPicture);
    frame::clear_summary_view();
    if (frame::state.reply_text == "y") {
        write_analysis_separator();
        extract_principal_factors();
    }
    frame::clear_screen();
    frame::delete_summary();
    st.correlation = {};
    st.correlation_copy = {};
    st.inverse = {};
    frame::ask_yes_no("別の変数の組合せで解析を行いますか ?");
    if (frame::state.reply_text != "y") frame::end_program();
    write_analysis_separator();
    frame::select_variables();
}

void offer_principal_components()
{
    frame::clear_screen();
    frame::ask_yes_no("主成分分析法で解析を行ないますか ?");
    frame::delete_summary();
    frame::clear_summary_view();
    if (frame::state.reply_text != "y") frame::ask_restart();
    kova::delete_if_exists(kova::work::kResultText);
    kova::data::write_program_code_if_present(kComponentAnalysisCode);
    frame::clear_screen();
    if (frame::state.print_job.open != 0) frame::close_print_job();
    frame::set_error_exit(frame::end_now);
    frame::state.wait_picture.clear();
    kova::chain_program("kovacomp.exe");
}

}  // namespace kovafact
