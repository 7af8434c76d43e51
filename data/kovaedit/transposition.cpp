// Choice 5, transposition: a data set handed over by the data transform
// program (transpose_hand_over, with the loading) has its samples and
// variables exchanged, the new variables get default names, the user may
// name them, and the result is saved.
#include "kovaedit.h"

#include "kovatevi.h"
#include "number_text.h"
#include "variable_name_screen.h"

namespace kovaedit {

Next transposition()
{
    // More samples than a data set may have variables: nothing to ask.
    if (state.data.samples > kova::data::kMaxVariables) {
        release_data_set();
        return Next::Choices;
    }
    draw_wait_picture();
    const std::string reply = ask_yes_no("変数とサンプルを逆に（縦横変換）しますか ?");
    edit_clear_screen();
    draw_choice_lines();
    clear_question_rows();
    if (reply != "y" && reply != "Y") {
        release_data_set();
        return Next::Choices;
    }
    kova::data::DataSet& old = state.data;
    kova::data::DataSet t;
    t.samples = old.variables;
    t.variables = old.samples;
    t.allocate(0);
    kova::data::Matrix work(t.values.size(), 0.0f);
    kovatevi::aki1(old.samples, old.variables, old.matrix(), work.data());
    kovatevi::aki2(t.samples, t.variables, work.data(), t.matrix());
    t.names.resize(static_cast<size_t>(t.variables));
    for (int i = 1; i <= t.variables; ++i) t.names[static_cast<size_t>(i - 1)] = "var" + kova::text_form(i);
    state.data = std::move(t);
    kova::data::variable_name_screen(state.data.names, state.data.samples, "");
    bind_mouse_traps();
    return save_sequence();
}

}  // namespace kovaedit
