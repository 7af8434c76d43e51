// The main screen with its options and the program's own main loop, and the
// set-up of the two groups: one data file split by a variable and a
// boundary, or two data files, one per group.
#include "kovaancv.h"

#include "dialogs.h"
#include "frame.h"
#include "group_split.h"
#include "kovaakim.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "two_option_loop.h"
#include "mask.h"
#include "number_text.h"
#include "text.h"

#include <string>

namespace kovaancv {

State st;

int16_t k() { return st.k; }
const std::string& name(int i) { return st.names[static_cast<size_t>(i - 1)]; }
bool in_batch() { return st.batch_run == 2; }

namespace {

int16_t& file_count() { return frame::state.option[1]; }
int16_t& batch_option() { return frame::state.option[2]; }
int16_t& keep_adjusted() { return frame::state.option[3]; }

kova::Form& form() { return frame::main_form(); }

void show_save_option()
{
    if (st.check2_shown == 1) return;
    kova::Control c = form().control("CHECK2");
    c.set_visible(true);
    c.set_font("ＭＳ Ｐゴシック", 12);
    st.check2_shown = 1;
}

void hide_save_option()
{
    if (st.check2_shown == 0) return;
    form().control("CHECK2").set_visible(false);
    st.check2_shown = 0;
}

// The saved copy of a group: k + 1 columns, the group code last.
void save_group(kova::Mat<float>& saved, int16_t rows, kova::Mat<float>& from)
{
    saved = kova::Mat<float>(rows, st.k + 1, 0.0f);
    for (int c = 1; c <= st.k + 1; ++c) kovasexi::move(rows, from.column(c), saved.column(c));
}

// The data set just handed over as a whole group, its code in column k + 1.
void take_whole_file(kova::Mat<float>& saved, int16_t& size, bool second)
{
    kova::data::DataSet& d = frame::state.data;
    size = d.samples;
    kova::Mat<float> g(size, st.k + 1, 0.0f);
    for (int c = 1; c <= st.k; ++c) kovasexi::move(size, d.column(c), g.column(c));
    if (second) kovaakim::aki6(size, g.column(st.k + 1));
    else kovaakim::aki1(size, g.column(st.k + 1));
    save_group(saved, size, g);
    d.values = {};
}

// The first (or only) data file's variable count, path and names; with one
// file the names go to entries k + 1 to 2k too.
void take_first_file(bool one_file)
{
    const kova::data::DataSet& d = frame::state.data;
    st.k = d.variables;
    st.file_name1 = d.path;
    st.names.assign(static_cast<size_t>(2 * st.k), "");
    for (size_t i = 0; i < static_cast<size_t>(st.k); ++i) {
        st.names[i] = d.names[i];
        if (one_file) st.names[static_cast<size_t>(st.k) + i] = d.names[i];
    }
}

[[noreturn]] void prepare_selection_arrays()
{
    frame::set_error_exit(frame::on_system_error);
    st.term_list.assign(static_cast<size_t>(2 * st.k) + 1, 0);
    st.covariate_flags.assign(static_cast<size_t>(st.k) + 1, 0);
    select_covariates();
}

// A refused boundary is told in a message box.
const analyses::GroupSplitSettings kSplit{.proposal_tail = " で良いですか ?",
                                          .entry_color = 1,
                                          .erase = analyses::EntryErase::AfterEither,
                                          .too_few = "一方のサンプル数が少なすぎます",
                                          .refusal_shown = analyses::SmallGroupRefusal::Box};

// The groups of the split, saved for every analysis of the run.
[[noreturn]] void split_one_data_file(const analyses::GroupSplit& split)
{
    kova::data::DataSet& d = frame::state.data;
    const float boundary = split.boundary;
    const int16_t below = split.size1, above = split.size2;
    st.split_boundary = boundary;
    kova::Mat<float> a(below, st.k + 1, 0.0f), b(above, st.k + 1, 0.0f);
    kovavill::simk(d.samples, st.k, below, above, boundary, d.column(st.split_variable), d.matrix(), a.base(), b.base(),
                   st.size1, st.size2);
    form().print_line();
    if (st.size1 <= 20 || st.size2 <= 20) {
        form().print_line(std::string(10, ' ') + "境界値以下のデータは第１群に割振られました    (" +
                          kova::format_using("##### 個)", st.size1));
        form().print_line(std::string(10, ' ') + "境界値以上のデータは第２群に割振られました    (" +
                          kova::format_using("##### 個)", st.size2));
        frame::draw_message_strip();
        frame::wait_for_end_key("いずれかのキーを押して下さい");
    }
    save_group(st.saved1, st.size1, a);
    save_group(st.saved2, st.size2, b);
    d.values = {};
    prepare_selection_arrays();
}

[[noreturn]] void ask_split_variable()
{
    kova::Form& f = form();
    f.print_line();
    f.print_line();
    frame::cursor_up_two();
    f.print("    分割する変数の番号は       ");
    st.prompt_row = f.row();
    const int r = st.prompt_row;
    std::vector<std::string> names(st.names.begin(), st.names.begin() + st.k);
    st.split_variable = analyses::enter_variable_number(st.entry, {}, r, st.k, names);
    f.cls(5);
    kova::data::DataSet& d = frame::state.data;
    float* column = d.column(st.split_variable);
    analyses::SplitRange range;
    if (!analyses::split_range_shown(kSplit, r, d.samples, column, range)) frame::transfer(ask_split_variable);
    st.split_min = range.minimum;
    st.split_max = range.maximum;
    f.print_line();
    f.locate(0, r + 2);
    split_one_data_file(analyses::split_at_boundary(kSplit, d.samples, column, range));
}

[[noreturn]] void set_up_one_data_file()
{
    frame::run_data_transform();
    take_first_file(true);
    st.file_name2 = st.file_name1;
    kova::Form& f = form();
    f.cls(0);
    f.print_line();
    f.print_line("    特定の変数でデータを２群に分割します");
    f.print_line();
    frame::set_caption_from_data_file();
    ask_split_variable();
}

[[noreturn]] void read_second_data_file()
{
    frame::run_data_transform();
    frame::clear_screen();
    kova::data::DataSet& d = frame::state.data;
    st.file_name2 = d.path;
    if (d.variables != st.k) {
        kova::message_box("２群のファイルの変数配列は同一でなければなりません", kova::Buttons::Ok, kova::Icon::Information,
                          frame::state.program_label);
        frame::transfer(read_second_data_file);
    }
    take_whole_file(st.saved2, st.size2, true);
    // The window caption gets the second file's name (8 characters at most).
    std::string second = st.file_name2.substr(st.file_name2.rfind('/') + 1);
    if (kova::sjis_width(second) > 8) second = kova::sjis_left(second, 8) + "･･";
    const std::string caption = form().caption();
    const std::string joined = caption + " & " + second;
    if (!caption.empty() && kova::sjis_width(caption) <= 69 && kova::sjis_width(joined) < 70) form().set_caption(joined);
    prepare_selection_arrays();
}

[[noreturn]] void read_two_data_files()
{
    frame::run_data_transform();
    frame::clear_screen();
    take_first_file(false);
    form().print_line("  第１ファイル名：    " + st.file_name1);
    form().print_line();
    frame::set_caption_from_data_file();
    take_whole_file(st.saved1, st.size1, false);
    read_second_data_file();
}

[[noreturn]] void run_analysis()
{
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    hide_save_option();
    frame::clear_screen();
    st.split_variable = 0;
    st.data_file_count = file_count();
    if (st.data_file_count == 1) set_up_one_data_file();
    read_two_data_files();
}

}  // namespace

void reset_options()
{
    file_count() = 1;
    batch_option() = 0;
    keep_adjusted() = 0;
    // The save option is shown by the first refresh.
    form().control("CHECK2").set_visible(false);
    st.check2_shown = 0;
}

void refresh_main_options()
{
    frame::state.key.clear();
    frame::state.event_code = 0;
    if (file_count() > 2) file_count() = 1;
    if (batch_option() > 1) batch_option() = 0;
    if (keep_adjusted() > 1) keep_adjusted() = 0;
    form().control("RADIO1").set_value(file_count() == 1);
    form().control("RADIO2").set_value(file_count() != 1);
    if (st.check2_shown == 1) form().control("CHECK2").set_value(keep_adjusted() == 1);
    if (batch_option() == 1) {
        form().control("CHECK1").set_value(true);
        hide_save_option();
        keep_adjusted() = 0;
    } else {
        form().control("CHECK1").set_value(false);
        show_save_option();
        form().control("CHECK2").set_value(keep_adjusted() == 1);
    }
    run_main_loop();
}

void run_main_loop() { frame::run_two_option_loop(refresh_main_options, run_analysis); }

void restore_group_data()
{
    st.group1 = kova::Mat<float>(st.size1, st.k + 1, 0.0f);
    st.group2 = kova::Mat<float>(st.size2, st.k + 1, 0.0f);
    for (int c = 1; c <= st.k + 1; ++c) {
        kovasexi::move(st.size1, st.saved1.column(c), st.group1.column(c));
        kovasexi::move(st.size2, st.saved2.column(c), st.group2.column(c));
    }
}

}  // namespace kovaancv
