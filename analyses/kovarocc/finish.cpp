// The end of an analysis: the areas of two curves compared, the summary in
// the result box, and the questions that go on with another test, another
// disease variable, or end the program.
#include "kovarocc.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "runtime_error.h"
#include "work_files.h"

#include <cmath>
#include <string>
#include <vector>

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

// Z of the difference of two independent areas and its two-sided normal p.
// Without a standard error, or without the area of a curve whose groups
// showed no spread, Z cannot be computed and the line says so.
void compare_roc_areas()
{
    if (st.curve_mode == 1) return;
    const double variance = st.roc_area_se[1] * st.roc_area_se[1] + st.roc_area_se[2] * st.roc_area_se[2];
    std::string z_line = std::string(10, ' ') + "Ｚ（正規分布近似）＝";
    if (st.area_known[1] && st.area_known[2] && variance > 0) {
        const auto z = static_cast<float>((st.roc_area[1] - st.roc_area[2]) / std::sqrt(variance));
        z_line += kova::format_nonzero("######.##", z) + std::string(9, ' ') +
                  analyses::p_value_form(analyses::t_test_p(z, 999999), analyses::PForm::Text);
    } else {
        z_line += " 計算できません";
    }
    const std::vector<std::string> block{st.curve_mode == 3 ? "● Test1とTest2のＲＯＣ曲線から算出された面積の比較"
                                                             : "● 補正後と補正前のＲＯＣ曲線から算出された面積の比較",
                                         "", z_line, ""};
    frame::append_result(block);
    st.roc_table[2] = kova::Mat<float>();
    frame::append_summary(block);
}

void finish_roc_analysis() { frame::transfer(finish_roc_analysis_step); }

}  // namespace kovarocc
