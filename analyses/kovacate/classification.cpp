// The classification of the samples, the classification table on the
// screen and in the result text, and the offers that follow it: the cross
// tabulation, the split data files and another item of the data file.
#include "kovacate.h"

#include "data_set_save.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kovavill.h"
#include "number_text.h"
#include "report.h"

#include <string>
#include <vector>

namespace kovacate {

namespace {

kova::Form& form() { return frame::main_form(); }

[[noreturn]] void offer_cross_tabulation()
{
    frame::ask_yes_no("クロス集計を行いますか ?");
    frame::clear_screen();
    if (frame::state.reply_text != "y") frame::transfer(offer_split_files);
    std::vector<std::string> lines;
    if (!st.result_header_written) {
        const std::vector<std::string> heading = frame::result_heading_lines();
        lines = {heading[0], heading[1], "File - " + st.data_path, ""};
        st.result_header_written = true;
    }
    for (std::string& l : class_table_lines(st, true)) lines.push_back(std::move(l));
    frame::append_result(lines);
    frame::transfer(start_cross_setup);
}

}  // namespace

void classify_samples()
{
    frame::clear_screen();
    st.class_counts(0) = 0;
    form().print_line();
    st.sorted_rows = kova::Mat<float>(st.samples, st.variables);
    st.category_codes = kova::Mat<int16_t>(st.samples, 2);
    kovavill::caky(st.samples, st.variables, st.class_count, st.class_variable, st.work.base(), st.sorted_rows.base(),
                   st.category_codes.column(1), st.class_limits.base(), st.class_counts.base());
    for (const std::string& l : class_table_lines(st, false)) form().print_line(l);
    form().print_line();
    offer_cross_tabulation();
}

void offer_split_files()
{
    frame::clear_screen();
    frame::ask_yes_no("分割したデ－タをファイルとして保存しますか ?");
    if (frame::state.reply_text != "y") frame::transfer(offer_other_item);
    for (int j = 1; j <= st.class_count; ++j) {
        frame::clear_screen();
        const int n = static_cast<int>(st.class_counts(j) - st.class_counts(j - 1));
        if (n < 2) continue;
        frame::ask_yes_no("区分" + kova::text_form(j) + "のデータファイル(N =" + kova::text_form(n) + ")を保存する ?");
        if (frame::state.reply_text != "y") continue;
        frame::clear_screen();
        form().locate(27, 11);
        form().print("データファイルを保存中です");
        if (!save_split_file(j))
            kova::message_box("このファイルは保存できませんでした" + analyses::last_write_failure(), kova::Buttons::Ok,
                              kova::Icon::None,
                              frame::state.program_label);
    }
    frame::transfer(offer_other_item);
}

void offer_other_item()
{
    frame::clear_screen();
    frame::ask_yes_no("元ファイルの別項目でクロス集計を行いますか ?");
    if (frame::state.reply_text != "y") frame::end_program();
    st.class_limits = {};
    st.class_counts = {};
    frame::transfer(choose_class_variable);
}

}  // namespace kovacate
