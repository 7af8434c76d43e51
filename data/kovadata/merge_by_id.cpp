// Merging two data sets on an ID variable of each: one sample per ID that
// both hold (mode 3) or per ID that either holds (mode 4). The user picks
// the ID variable of each data set; an ID held twice within one data set
// stops the merge.
#include "kovadata.h"

#include "forms.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "missing.h"
#include "number_text.h"
#include "option_selector.h"
#include "runtime_error.h"

#include <string>
#include <unordered_set>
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
// repeated ID naming the first sample that holds it (Cancel ends the list).
bool report_duplicates(data::DataSet& d, int16_t id)
{
    std::vector<int16_t> first(static_cast<size_t>(d.samples) + 1), mark(static_cast<size_t>(d.samples) + 1);
    int16_t count = 0;
    kovavill::idch(d.samples, d.column(id), first.data(), mark.data(), count);
    if (count <= 0) return false;
    main_form().set_pointer(kova::Pointer::Normal);
    message("重複番号があり続行することができません", kova::Buttons::Ok, kova::Icon::Stop);
    for (int k = 1; k <= count; ++k) {
        const std::string caption = state.label + " - 重複数 " + kova::text_form(k) + "/" + std::to_string(count);
        const std::string text = std::to_string(first[static_cast<size_t>(k)]) + "番のサンプルがいずれかの番号と同一です";
        if (kova::message_box(text, kova::Buttons::OkCancel, kova::Icon::Stop, caption) == kova::Answer::Cancel) break;
    }
    return true;
}

// The samples of the all-ID merge: the first data set's, then one for each
// ID of the second that the first lacks (missing IDs dropped).
long all_id_rows(data::DataSet& a, int16_t ida, data::DataSet& b, int16_t idb)
{
    std::unordered_set<float> ids(a.column(ida) + 1, a.column(ida) + 1 + a.samples);
    long rows = a.samples;
    for (int i = 1; i <= b.samples; ++i) {
        const float id = b.at(i, idb);
        if (id != kova::kMissing && ids.count(id) == 0) ++rows;
    }
    return rows;
}

// Mode 3: the first data set's samples whose ID the second holds, each with
// the second's values. A missing ID matches nothing.
Step merge_common_ids(data::DataSet& a, int16_t ida, data::DataSet& b, int16_t idb)
{
    std::vector<int16_t> match(static_cast<size_t>(a.samples) + 1);
    int16_t count = 0;
    kovasexi::idch(a.samples, b.samples, a.column(ida), b.column(idb), match.data(), count);
    for (int i = 1; i <= a.samples; ++i)
        if (a.at(i, ida) == kova::kMissing && match[static_cast<size_t>(i)] > 0) {
            match[static_cast<size_t>(i)] = 0;
            --count;
        }
    if (count <= 0) return refuse_merge("共通するID番号がないため、合成できませんでした", kova::Icon::Stop);
    data::DataSet buffer;
    buffer.variables = static_cast<int16_t>(a.variables + b.variables - 1);
    buffer.samples = count;
    buffer.allocate(-999.0f);
    kovasexi::idci(a.samples, b.samples, a.variables, b.variables, count, idb, match.data(), a.matrix(), b.matrix(),
                   buffer.matrix());
    buffer.names = a.names;
    return show_merged_data_set(buffer);
}

// Mode 4: the first data set's samples, then the IDs that only the second
// holds, each with the second's values where it holds the ID.
Step merge_all_ids(data::DataSet& a, int16_t ida, data::DataSet& b, int16_t idb, int16_t rows)
{
    const size_t stride = static_cast<size_t>(a.samples) + static_cast<size_t>(b.samples) + 1;
    std::vector<float> table(2 * stride, 0.0f);
    kovasexi::move(a.samples, a.column(ida), table.data());
    kovasexi::move(b.samples, b.column(idb), table.data() + a.samples);
    int16_t n = 0;
    kovatevi::idgo(a.samples, b.samples, table.data(), n);
    if (n != rows) kova::raise_error(kova::kSubscriptOutOfRange);
    data::DataSet buffer;
    buffer.variables = static_cast<int16_t>(a.variables + b.variables - 1);
    buffer.samples = rows;
    buffer.allocate(-999.0f);
    kovatevi::idpl(a.samples, b.samples, a.variables, b.variables, ida, idb, rows, buffer.matrix(), table.data(),
                   a.matrix(), b.matrix());
    buffer.names = a.names;
    return show_merged_data_set(buffer);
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
    if (report_duplicates(a, ida)) return return_to_first_data_set();
    f.locate(0, 11);
    f.print("    第２ファイル:    " + second_name);
    const int16_t idb = choose_id_variable("      第２FileのIDは何番          ", 13, b);
    if (idb == 0) return refuse_merge(stopped, kova::Icon::Stop);
    if (report_duplicates(b, idb)) return return_to_first_data_set();
    const long rows = mode == 4 ? all_id_rows(a, ida, b, idb) : 0;
    if (rows > data::kMaxSamples) return refuse_merge("サンプル数が32000を超えるため、合成できませんでした", kova::Icon::Stop);
    f.locate(27, 20);
    f.print("２つのファイルを合成中です");
    f.set_pointer(kova::Pointer::Hourglass);
    for (int j = 1; j <= b.variables; ++j)
        if (j != idb) a.names.push_back(b.names[static_cast<size_t>(j - 1)]);
    if (mode == 3) return merge_common_ids(a, ida, b, idb);
    return merge_all_ids(a, ida, b, idb, static_cast<int16_t>(rows));
}

}  // namespace kovadata
