// Merging two data sets on an ID variable of each: one sample per ID that
// both hold (mode 3) or per ID that either holds (mode 4). The user picks
// the ID variable of each data set; an ID held twice within one data set
// stops the merge.
#include "kovadata.h"

#include "forms.h"
#include "id_merge.h"
#include "number_text.h"
#include "option_selector.h"

#include <string>
#include <vector>

namespace kovadata {

namespace {

namespace data = kova::data;

kova::Form& main_form() { return kova::form("MAINFORM"); }

void blank_row(int row)
{
    main_form().locate(0, row);
    main_form().print(std::string(78, ' '));
}

void show_merge_screen()
{
    kova::Form& f = main_form();
    data::print_title_lines(state.wait_picture);
    f.locate(0, 0);
    f.print_line(std::string(23, ' ') + "ＩＤ準拠によるデータファイルの合成");
    f.print_line();
    f.print_line("     ２つのデータファイルをＩＤ（共通する同定番号）を基に合成します。もし、");
    f.print_line("     同一ファイル内のＩＤに重複番号がある場合には合成を中断しますので、事前");
    f.print_line("     にチェックが必要となります。");
    f.fill_box(0, 23, 646, 28, 1);
    f.fill_box(0, 95, 646, 100, 1);
}

// The ID variable of one data set, chosen under the prompt on `row`
// (0: the user stopped).
int16_t choose_id_variable(const std::string& prompt, int16_t row, const data::DataSet& d)
{
    kova::Form& f = main_form();
    f.locate(0, row);
    f.print(prompt);
    data::OptionChoice& c = state.option;
    c.count = d.variables;
    c.row = row;
    c.current = 0;
    c.texts = d.names;
    const int16_t chosen = data::choose_option(c);
    if (chosen == 0) return 0;
    blank_row(row + 1);
    blank_row(row + 2);
    return chosen;
}

// The IDs held more than once within one data set: a box, then one box per
// repeated ID naming the file, the ID and the samples that hold it (Cancel
// ends the list).
bool report_duplicates(data::DataSet& d, int16_t id, const std::string& file)
{
    const std::vector<int16_t> first = data::repeated_ids(d, id);
    if (first.empty()) return false;
    main_form().set_pointer(kova::Pointer::Normal);
    message("重複番号があり続行することができません", kova::Buttons::Ok, kova::Icon::Stop);
    const std::string count = std::to_string(first.size());
    for (size_t k = 1; k <= first.size(); ++k) {
        const std::string caption = state.label + " - 重複数 " + kova::text_form(static_cast<long>(k)) + "/" + count;
        const int16_t sample = first[k - 1];
        const float value = d.at(sample, id);
        std::string others;
        for (int16_t other : data::samples_holding(d, id, value))
            if (other != sample) others += (others.empty() ? "" : "・") + std::to_string(other) + "番";
        const std::string text = file + "\n" + std::to_string(sample) + "番のサンプルのID（" +
                                 kova::number_digits(value) + "）が" + others + "のサンプルと同一です";
        if (kova::message_box(text, kova::Buttons::OkCancel, kova::Icon::Stop, caption) == kova::Answer::Cancel) break;
    }
    return true;
}

}  // namespace

Step merge_by_id(int16_t mode, data::DataSet& b)
{
    kova::Form& f = main_form();
    const std::string second_name = state.data_base_name;
    if (state.first.variables + b.variables - 1 > data::kMaxVariables)
        return refuse_merge("変数の数が999を超えるため、合成できませんでした", kova::Icon::Stop);
    show_merge_screen();
    f.locate(0, 7);
    f.print("    第１ファイル:    " + state.first.base_name);
    read_working_copy();
    data::DataSet& a = state.data;
    const std::string stopped = "作業中断命令が出たため、元のデータファイルに戻ります";
    const int16_t ida = choose_id_variable("      第１FileのIDは何番          ", 9, a);
    if (ida == 0) return refuse_merge(stopped, kova::Icon::Stop);
    if (report_duplicates(a, ida, "第１ファイル: " + state.first.base_name)) return return_to_first_data_set();
    f.locate(0, 11);
    f.print("    第２ファイル:    " + second_name);
    const int16_t idb = choose_id_variable("      第２FileのIDは何番          ", 13, b);
    if (idb == 0) return refuse_merge(stopped, kova::Icon::Stop);
    if (report_duplicates(b, idb, "第２ファイル: " + second_name)) return return_to_first_data_set();
    const long rows = mode == 4 ? data::all_id_merge_samples(a, ida, b, idb) : 0;
    if (rows > data::kMaxSamples) return refuse_merge("サンプル数が32000を超えるため、合成できませんでした", kova::Icon::Stop);
    f.locate(27, 20);
    f.print("２つのファイルを合成中です");
    f.set_pointer(kova::Pointer::Hourglass);
    data::DataSet merged;
    if (mode == 4) {
        data::merge_all_ids(a, ida, b, idb, static_cast<int16_t>(rows), merged);
    } else if (!data::merge_common_ids(a, ida, b, idb, merged)) {
        return refuse_merge("共通するID番号がないため、合成できませんでした", kova::Icon::Stop);
    }
    return show_merged_data_set(merged);
}

}  // namespace kovadata
