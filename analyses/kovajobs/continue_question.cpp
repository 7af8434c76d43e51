// The continue question at the end of a test: the result text shown at its
// end, help on "H", the result box on the menu bar, "Y" or "N".
#include "kovajobs.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"

namespace kovajobs {

void refuse_table(const std::string& why)
{
    kova::message_box(why, kova::Buttons::Ok, kova::Icon::Exclamation, frame::state.program_label);
    show_menu_screen();
}

bool ask_continue()
{
    kova::Form& f = frame::main_form();
    for (const char* item : {"MENU6", "MENU4", "MENU3"}) f.set_menu_enabled(item, true);
    check_results_file();
    if (st.results_available) {
        show_results();
        f.control("EDIT1").scroll_lines(25599);
    }
    st.continue_code = st.end_code = st.results_code = st.help_code = 0;
    bool reply = false;
    for (;;) {
        std::string key = kova::inkey();
        if (st.help_code == 1) {
            st.help_code = 0;
            open_help();
        } else if (st.results_code == 1 && !st.results_shown) {
            show_results();
        } else if (st.results_code == 2 && st.results_shown) {
            hide_results();
        } else if (st.continue_code == 1) {
            reply = true;
            break;
        } else if (st.end_code == 1) {
            break;
        } else if (key == "H" || key == "h") {
            open_help();
        } else if (key == "Y" || key == "y") {
            reply = true;
            break;
        } else if (key == "N" || key == "n") {
            break;
        }
        st.results_code = 0;
    }
    f.set_menu_enabled("MENU3", false);
    f.set_menu_enabled("MENU4", false);
    hide_results();
    st.end_code = st.continue_code = st.execute_code = 0;
    return reply;
}

}  // namespace kovajobs

namespace kovajobs {

bool wait_for_yes_no()
{
    st.continue_code = st.end_code = 0;
    bool reply = false;
    for (;;) {
        std::string key = kova::inkey();
        if (st.continue_code == 1 || key == "Y" || key == "y") {
            reply = true;
            break;
        }
        if (st.end_code == 1 || key == "N" || key == "n") break;
    }
    kova::Form& f = frame::main_form();
    f.set_menu_enabled("MENU3", false);
    f.set_menu_enabled("MENU4", false);
    st.continue_code = st.end_code = 0;
    return reply;
}

void ask_repeat()
{
    if (!wait_for_yes_no()) show_menu_screen();
    frame::transfer(st.current_item == 9 ? smr_screen : proportion_interval);
}

}  // namespace kovajobs
