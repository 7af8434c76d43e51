// The main screen's options and help text, the data of the groups by input
// method, the hand-off of repeated-measurement data and the result header.
#include "kovapair.h"

#include "file_names.h"
#include "files.h"
#include "frame.h"
#include "mask.h"
#include "number_text.h"
#include "program_code_writing.h"
#include "programs.h"
#include "refusal.h"

#include <string>

namespace kovapair {

State st;

int16_t& input_method() { return frame::state.option[1]; }
int16_t& friedman_option() { return frame::state.option[2]; }

namespace {

const char* const kHelpLines[] = {
    "二元配置分散分析",
    "　　本プログラムは、対応のある患者・対照研",
    "　究などでコントロールが２群以上あるような",
    "　場合の有意差検定（Dunnett の多重比較も可",
    "　能）に使用する。",
    "　　入力方法がキーボードからの場合はグルー",
    "　プ数が解析する変数(項目)の数に相当する。",
    "　グループ数が１のときは同一ファイル内の変",
    "　数間の有意差検定をおこなう。また、複数の",
    "　データファイルを用いて対応のある検定をお",
    "　こなう時は、データファイルはサンプル数と",
    "　変数が全て同じ形式のものでなければ処理で",
    "　きない。",
    "Friedman 検定",
    "　　データが正規分布型でない場合の対応のあ",
    "　る多群有意差検定法である。",
};

// The group count typed after its prompt: 2 to 12, rounded half away from
// zero; empty asks the restart question, anything else goes back to the
// main screen.
int16_t ask_group_count()
{
    kova::Form& f = frame::main_form();
    f.print("    グル－プ数は（但し12以下）   [     ]");
    f.locate(35, f.row());
    const std::string answer = f.line_input(" ");
    frame::erase_previous_line();
    if (answer.empty()) frame::ask_restart();
    const double k = kova::val(answer);
    if (!(k >= 1.5 && k < 12.5)) frame::reset_main_screen();
    return kova::arg_int16(k);
}

}  // namespace

void reset_state()
{
    st.analysis_flags[0] = st.analysis_flags[1] = false;
    input_method() = 3;
    friedman_option() = 1;
}

void help_text(kova::Form& form2)
{
    for (const char* line : kHelpLines) {
        const std::string text = line;
        form2.color(text == "二元配置分散分析" || text == "Friedman 検定" ? 2 : 0, 15);
        form2.print_line(text);
    }
}

void acquire_group_data()
{
    st.mode = 0;
    st.continuous = 0;
    st.keyboard = false;
    st.current_variable = 0;
    st.groups.clear();
    st.caption_text.clear();
    if (input_method() == 1) {
        st.file_list.assign(1, "");
        st.group_count = 1;
        ask_repeated_measurement();
    }
    st.group_count = ask_group_count();
    st.file_list.assign(static_cast<size_t>(st.group_count), "");
    if (input_method() == 3) {
        st.variable_count = 1;
        st.keyboard = true;
        enter_typed_group_data();
    }
    frame::clear_screen();
    load_groups();
}

void ask_repeated_measurement()
{
    frame::ask_yes_no("Repeated Measurement Dataの解析ですか ?");
    frame::clear_screen();
    if (frame::state.reply_text != "y") load_groups();
    kova::data::write_program_code_if_present(18);  // kovamltc
    frame::clear_screen();
    frame::close_print_job();
    frame::set_error_exit(frame::on_handoff_error);
    kova::chain_program("kovamltc.exe");
    frame::on_handoff_error();
}

void load_groups()
{
    kova::Form& f = frame::main_form();
    const int k = st.group_count;
    for (int g = 1; g <= k; ++g) {
        frame::run_data_transform();
        kova::data::DataSet& d = frame::state.data;
        st.file_list[static_cast<size_t>(g - 1)] = d.path;
        if (g == 1) {
            st.variable_count = d.variables;
            st.sample_count = d.samples;
            st.variable_names = d.names;
            st.groups.reserve(static_cast<size_t>(k));
            st.caption_text = frame::set_caption_from_data_file();
        } else {
            if (d.variables != st.variable_count || d.samples != st.sample_count) {
                // The files of the groups must share one layout: the box
                // says which file differs and how.
                analyses::refuse_and_restart("Group" + kova::print_form(g) + "のファイルは変数" +
                                             kova::print_form(static_cast<int>(d.variables)) + "・サンプル" +
                                             kova::print_form(static_cast<int>(d.samples)) + "で、Group 1 の変数" +
                                             kova::print_form(static_cast<int>(st.variable_count)) + "・サンプル" +
                                             kova::print_form(static_cast<int>(st.sample_count)) + "と異なります");
            }
            if (g == k && !st.caption_text.empty())
                f.set_caption(st.caption_text + " - " + kova::data::name_without_folders(d.path));
        }
        st.groups.push_back(std::move(d));
        frame::state.data = kova::data::DataSet{};
        f.print_line(kova::format_using("    Group ## ", g) + "のファイル名は:  " + st.file_list[static_cast<size_t>(g - 1)]);
    }
    frame::set_error_exit(frame::on_system_error);
    fix_friedman_request();
    kova::pause(100);
    frame::write_result_header(st.file_list);
    st.file_list.clear();
    f.color(0, 14);
    frame::clear_form();
    choose_path();
}

void choose_path()
{
    if (st.group_count == 1) {
        frame::state.data = std::move(st.groups[0]);
        st.groups.clear();
        frame::select_variables();
    }
    frame::ask_yes_no("選択した変数を連続的に解析しますか ?");
    if (frame::state.reply_text == "y") {
        st.continuous = 1;
        select_group_variables();
    }
    st.continuous = 0;
    choose_next_variable();
}

void fix_friedman_request()
{
    frame::main_form().print_line();
    st.friedman_request = friedman_option() == 1 ? "y" : "n";
}

}  // namespace kovapair
