// The main screen with its three option groups, the start of an analysis
// and the acquisition of one or two data files.
#include "kovatest.h"

#include "file_names.h"
#include "files.h"
#include "frame.h"
#include "main_input.h"
#include "programs.h"
#include "text.h"
#include "work_files.h"

#include <string>

namespace kovatest {

// Runs the option screen and brings in the data an analysis needs. Control moves from
// apply_main_options to run_event_loop and, on Enter, to start_analysis, which branches to typed
// data, one data file or two. These steps do not return; each ends by calling the next, so a step
// must set its part of the shared state st before it hands on. The chosen options live in the
// frame's option slots, while st holds what the current analysis derived from them.
State st;

bool paired() { return st.paired_reply == "y"; }
bool in_series() { return st.series_state == 2; }
// With layout 1 both groups are variables of the one working set, so both name lists are the same.
// Typed data keeps layout 0 and so reads set1 and set2, which list_keyboard_data fills with names.
const std::vector<std::string>& names1() { return st.file_layout == 1 ? st.working.names : st.set1.names; }
const std::vector<std::string>& names2() { return st.file_layout == 1 ? st.working.names : st.set2.names; }
// Typed statistics have no stored values to count, so known_statistics must be set before the
// typed count is wanted.
float n1() { return st.known_statistics ? st.known_n1 : static_cast<float>(st.group1.size()); }
float n2() { return st.known_statistics ? st.known_n2 : static_cast<float>(st.group2.size()); }

namespace {

int16_t& test_kind() { return frame::state.option[1]; }
int16_t& input_method() { return frame::state.option[2]; }
int16_t& data_option() { return frame::state.option[3]; }

void set_data_option_captions()
{
    kova::Form& f = frame::main_form();
    const bool files = st.caption_mode == 1;
    f.control("TEXT3").set_caption(files ? "データファイルの数" : "データの種類");
    f.control("RADIO5").set_caption(files ? "One datafile" : "平均・SD値は既存");
    f.control("RADIO6").set_caption(files ? "Two datafiles" : "データの作成");
}

// A value other than 1 or 2 would clear both buttons, so callers bring the option into range
// first.
void set_radio_pair(const char* first, const char* second, int value)
{
    frame::main_form().control(first).set_value(value == 1);
    frame::main_form().control(second).set_value(value == 2);
}

// The data set just handed over, taken whole; the frame's copy is released.
kova::data::DataSet take_data_set()
{
    kova::data::DataSet d = std::move(frame::state.data);
    // A moved-from object has no dependable content, so a fresh one is assigned.
    frame::state.data = kova::data::DataSet{};
    return d;
}

}  // namespace

// The main screen: the option values and captions of a fresh start. The
// frame draws the strip, the buttons and the option controls.
void reset_options()
{
    st.paired_reply.assign(1, 'n');
    test_kind() = 1;
    input_method() = 2;
    data_option() = 1;
    st.caption_mode = 1;
    set_data_option_captions();
}

// Brings the options into range, redraws the controls to match and enters the event loop. The
// number keys merely add 1, so the wrap here makes them toggle: 2 becomes 3 and returns to 1.
void apply_main_options()
{
    frame::state.key.clear();
    if (test_kind() > 2) test_kind() = 1;
    frame::state.event_code = 0;
    if (input_method() > 2) input_method() = 1;
    if (data_option() > 2) data_option() = 1;
    // Typed means and standard deviations are offered for independent groups only, so a paired
    // test with keyboard input is forced to typed values.
    if (test_kind() == 2 && input_method() == 1) data_option() = 2;
    // True when captions and input method disagree: keyboard (1) with file captions (1), or data
    // file (2) with keyboard captions (0). Otherwise the captions are left alone.
    if ((input_method() == 1) == (st.caption_mode == 1)) {
        st.caption_mode = input_method() == 2 ? 1 : 0;
        set_data_option_captions();
    }
    set_radio_pair("RADIO1", "RADIO2", test_kind());
    set_radio_pair("RADIO3", "RADIO4", input_method());
    set_radio_pair("RADIO5", "RADIO6", data_option());
    run_event_loop();
}

void run_event_loop()
{
    for (;;) {
        const frame::MainInput in = frame::wait_main_input();
        if (in.event == frame::MainEvent::FileCheck) frame::check_data_file();
        // This call does not return, so an option event never reaches the key tests below.
        if (in.event == frame::MainEvent::Option) apply_main_options();
        const std::string key = in.event == frame::MainEvent::Run ? frame::keys::kEnter : in.key;
        if (key == "1") ++test_kind();
        else if (key == "2") ++input_method();
        else if (key == "3") ++data_option();
        else if (key == "\r") start_analysis();
        else continue;
        apply_main_options();
    }
}

void start_analysis()
{
    st.paired_reply.assign(1, 'n');
    st.data_source = 0;
    st.file_layout = 0;
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    frame::clear_screen();
    st.series_state = 0;
    frame::main_form().color(0, 14);
    st.paired_reply = test_kind() == 2 ? "y" : "n";
    if (input_method() == 1) {
        st.data_source = 1;
        enter_keyboard_data();
    }
    // Reached for data files only, since enter_keyboard_data does not return.
    st.data_source = 2;
    if (data_option() == 1) {
        st.file_layout = 1;
        load_single_data_set();
    }
    st.file_layout = 2;
    load_two_data_sets();
}

void load_single_data_set()
{
    frame::run_data_transform();
    // The path is copied before take_data_set empties the frame's data set.
    st.first_path = frame::state.data.path;
    frame::set_caption_from_data_file();
    st.working = take_data_set();
    st.second_path = st.first_path;
    offer_split();
}

void load_two_data_sets()
{
    kova::Form& f = frame::main_form();
    frame::wait_for_end_key("第１のファイルを指定して下さい");
    frame::clear_screen();
    f.print_line();
    f.color(7, 14);
    frame::run_data_transform();
    st.first_path = frame::state.data.path;
    f.print_line("  第１データファイル名：    " + st.first_path);
    st.covariate_reply = "n";
    st.set1 = take_data_set();
    const std::string name1 = kova::data::name_without_folders(st.first_path);

    std::string caption;
    kova::start_program("kovadore.exe", st.first_path, kova::kNormal, true);
    if (kova::file_exists(kova::work::kCaptionLine)) {
        kova::TextFile in(kova::work::kCaptionLine, kova::FileMode::Input);
        if (!in.eof()) caption = in.read_line();
        in.close();
        // Deleted once read, so a later run cannot pick up this caption.
        kova::delete_file(kova::work::kCaptionLine);
        const size_t colon = caption.find(':');
        // Keeps the text up to and including the first colon: "abc: def" becomes "abc:".
        if (colon != std::string::npos) caption.erase(colon + 1);
    }

    frame::wait_for_end_key("第２のファイルを指定して下さい");
    frame::clear_screen();
    frame::run_data_transform();
    st.second_path = frame::state.data.path;
    st.set2 = take_data_set();
    const std::string name2 = kova::data::name_without_folders(st.second_path);

    f.cls(0);
    frame::clear_screen();
    f.print_line();
    f.print_line("  第１データファイル名：    " + name1);
    f.print_line();
    f.print_line("  第２データファイル名：    " + name2);
    // Widths rather than byte counts are added, without the separators. Widths of 20, 20 and 30
    // give 70, above 65, so the names are replaced by "Two files".
    const int length = kova::sjis_width(name2) + kova::sjis_width(name1) + kova::sjis_width(caption);
    f.set_caption(length > 65 ? caption + " Two files" : caption + " " + name1 + " & " + name2);
    kova::pause(300);

    // Pairs are matched by sample, so unequal counts turn this run into an unpaired one. This must
    // precede the covariate question, which is asked for unpaired groups only. The option slot
    // keeps its value.
    if (paired() && st.set2.samples != st.set1.samples) {
        kova::message_box("対応のある検定は実行できません", kova::Buttons::Ok, kova::Icon::Exclamation,
                          frame::state.program_label);
        st.paired_reply = "n";
    }
    // A covariate needs a second variable beside the compared one in both sets.
    if (st.set1.variables > 1 && st.set2.variables > 1 && !paired()) {
        frame::ask_yes_no("共変量(交絡変数)を１個設定しますか ?");
        if (frame::state.reply_text == "y") {
            f.color(1, 14);
            f.locate(0, 15);
            f.print("  １群の共変量の番号は  ");
            st.covariate1 = enter_variable_number(1, st.set1.variables);
            f.color(1, 14);
            f.print("  ２群の共変量の番号は  ");
            st.covariate2 = enter_variable_number(2, st.set2.variables);
            st.covariate_reply = "y";
            f.color(0, 14);
        }
    }
    choose_compared_variable();
}

// Common entry to the comparison; the old summary is deleted first so that no earlier text remains
// in it.
void start_comparison()
{
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    run_comparison();
}

}  // namespace kovatest
