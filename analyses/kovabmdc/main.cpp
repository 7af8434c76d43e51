// kovabmdc: the settings it gives the frame, the option screen with its own
// polling loop (also its copy after an analysis) and the data hand-over.
#include "kovabmdc.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "programs.h"
#include "work_files.h"

namespace kovabmdc {

State st;

namespace {

kova::Form& form() { return frame::main_form(); }

constexpr frame::Settings kSettings{
    .program_file = "kovabmdc.exe",
    .extra_required = {"kovabrek.kmp"},
    .extra_deletions_at_start = {kova::work::kSummaryText},
    .extra_deletions_at_end = {kova::work::kSummaryText, kova::work::kGraphPicture},
    .clear_form_before_end = true,
    .option_controls = {"TEXT1", "RADIO1", "RADIO2", "CHECK1"},
    .main_strip_top = -1,
    .message_strip_top = 392,
    .questions_draw_strip = true,
    .message_x = 20,
    .message_y = 403,
    .dialog_end = frame::DialogEnd::Band,
    .restart_icon = kova::Icon::Question,
    .system_error_icon = kova::Icon::Stop,
    .system_error_asks_restart = false,
    .restart_over_wait_picture = true,
    .close_warning = frame::kUpsetComputerCloseWarning,
    .close_warning_icon = kova::Icon::Exclamation,
    .selection_heading = " 交絡変数の指定 <0:未使用 1:使用>",
    .all_variables_button = false,
    .barred_state_text = "使用禁止",
    .selection_heading_indent = 0,
    .selection_bounds_gap = frame::kNoGapAfterHeading,
};

void show_control(const char* name, const char* caption)
{
    kova::Control c = form().control(name);
    c.set_caption(caption);
    c.set_visible(true);
    c.set_font("ＭＳ Ｐゴシック", 12);
}

void hide_control(const char* name)
{
    kova::Control c = form().control(name);
    c.set_caption("");
    c.set_visible(false);
}

void bind_controls()
{
    frame::bind_option_controls({{"CHECK1_ON", &st.try_transforms, 0},
                                 {"CHECK2_ON", &st.try_sqrt, 0},
                                 {"RADIO1_ON", &st.rate_choice, 1},
                                 {"RADIO2_ON", &st.rate_choice, 2}});
    hide_control("TEXT2");
    hide_control("TEXT3");
    hide_sqrt_option();
    st.sqrt_option_shown = false;
    st.try_sqrt = 0;
}

// The options' defaults, the option controls with their captions and the
// status labels: the start of both option screens.
void reset_options()
{
    frame::draw_message_strip();
    frame::show_option_controls();
    show_control("CHECK1", "曝露量のlog(X+1)変換値");
    show_control("RADIO1", "P=0.05");
    show_control("RADIO2", "P=0.10");
    show_control("TEXT1", "非曝露集団の異常率設定");
    frame::state.event_code = 0;
    st.try_transforms = 0;
    st.rate_choice = 1;
    st.weibull_wanted = 0;
    frame::state.key.clear();
    st.auto_analysis = 1;
    show_auto_label();
}

// The check boxes after a click: a count above 1 comes round to 0; CHECK2
// only while CHECK1 is ticked.
void check_box_step()
{
    if (st.try_transforms > 1) st.try_transforms = 0;
    if (st.try_transforms == 1) {
        form().control("CHECK1").set_value(true);
        show_sqrt_option();
    } else {
        form().control("CHECK1").set_value(false);
        hide_sqrt_option();
        st.try_sqrt = 0;
    }
}

// A radio button's choice: RADIO2 gives the rate 0.10, everything else 0.05.
void apply_rate_choice()
{
    if (st.rate_choice == 1) {
        form().control("RADIO1").set_value(true);
        form().control("RADIO2").set_value(false);
    }
    if (st.rate_choice == 2) {
        form().control("RADIO1").set_value(false);
        form().control("RADIO2").set_value(true);
        st.background_rate = "0.10";
    } else {
        st.background_rate = "0.05";
    }
    st.rate_choice = 0;
}

// The run step's first part: the labels, the buttons and the options hidden;
// the options keep their values for the analysis.
void hide_option_screen()
{
    if (st.auto_analysis == 1) hide_control("TEXT3");
    if (st.weibull_wanted == 1) hide_control("TEXT2");
    frame::hide_buttons_3_2_1();
    frame::hide_option_controls();
    hide_sqrt_option();
}

// The data set through the data transform program: refused below 2
// variables or 10 samples, the caption from the caption writer; then the
// choice of the exposure and the response.
[[noreturn]] void hand_over_data()
{
    frame::clear_screen();
    frame::run_data_transform();
    kova::data::DataSet& d = frame::state.data;
    st.data_path = d.path;
    if (d.variables < 2 || d.samples < 10) {
        const kova::Answer a = kova::message_box("データ数が少ないため計算できません。別のファイルで行いますか",
                                                 kova::Buttons::YesNo, kova::Icon::Question,
                                                 frame::state.program_label);
        if (a != kova::Answer::Yes) frame::ask_restart();
        d = kova::data::DataSet{};
        frame::transfer(set_up_option_screen);
    }
    st.confounder_state.assign(static_cast<size_t>(d.variables) + 1, 0);
    st.keep_exposure = 0;
    frame::set_caption_from_data_file();
    frame::transfer(choose_variables);
}

// The option screen's polling: `with_file_check` on the start screen (its
// File check button and the data hand-over); the copy after an analysis goes
// on with the same data set.
[[noreturn]] void option_loop(bool with_file_check)
{
    for (;;) {
        const int events = frame::state.form_events;
        std::string key = kova::inkey();
        const frame::Button button = frame::take_button();
        if (frame::state.form_events != events || button != frame::Button::None) {
            if (st.rate_choice == 1 || st.rate_choice == 2) {
                apply_rate_choice();
                continue;
            }
            if (button == frame::Button::FileCheck && with_file_check) frame::check_data_file();
            if (button == frame::Button::Run) key = frame::keys::kEnter;
            else if (button == frame::Button::End) key = frame::keys::kEscape;
            else {
                check_box_step();
                continue;
            }
        } else if (key == "W" || key == "w") {
            ++st.weibull_wanted;
            show_weibull_label();
            continue;
        } else if (key == "A" || key == "a") {
            ++st.auto_analysis;
            show_auto_label();
            frame::state.key.clear();
            continue;
        }
        if (key != "\r" && key != "\x1b") continue;
        frame::state.key = key;
        hide_option_screen();
        if (key == "\x1b") frame::end_program();
        if (with_file_check) hand_over_data();
        st.keep_exposure = 0;
        continue_same_data();
    }
}

[[noreturn]] void run_option_loop() { option_loop(true); }

constexpr frame::Hooks kHooks{
    .method_start_up = bind_controls,
    .first_screen = set_up_option_screen,
    .main_loop = run_option_loop,
    .prepare_selection = prepare_confounder_screen,
    .accept_selection = accept_confounders,
    .selection_page_drawn = draw_confounder_names,
};

}  // namespace

void set_up_option_screen()
{
    frame::clear_screen();
    reset_options();
    frame::show_buttons_3_2_1();
    frame::set_main_button_captions();
    apply_rate_choice();
    run_option_loop();
}

void reenter_option_screen()
{
    reset_options();
    frame::show_buttons_2_1();
    form().control("BUTTON2").set_caption("実行");
    form().control("BUTTON1").set_caption("終了");
    apply_rate_choice();
    option_loop(false);
}

void show_auto_label()
{
    if (st.auto_analysis > 1) st.auto_analysis = 0;
    if (st.auto_analysis == 1) show_control("TEXT3", "自動解析");
    else hide_control("TEXT3");
}

void show_weibull_label()
{
    if (st.weibull_wanted > 1) st.weibull_wanted = 0;
    if (st.weibull_wanted == 1) show_control("TEXT2", "Weibull Function の解析結果の表示");
    else hide_control("TEXT2");
}

void show_sqrt_option()
{
    if (!st.sqrt_option_shown) {
        show_control("CHECK2", "√X変換値");
        st.sqrt_option_shown = true;
    }
    if (st.try_sqrt > 1) st.try_sqrt = 0;
    form().control("CHECK2").set_value(st.try_sqrt == 1);
}

void hide_sqrt_option()
{
    if (!st.sqrt_option_shown) return;
    hide_control("CHECK2");
    st.sqrt_option_shown = false;
}

}  // namespace kovabmdc

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kovabmdc::kSettings, kovabmdc::kHooks);
}
