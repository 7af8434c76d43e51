// kovafigu: one data set for the whole run, from the data transform
// program, with the caption line, the picture and the size checks.
#include "kovafigu.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "handed_over_data.h"

namespace kovafigu {

namespace {

// A data set too small to plot: the box, then the main screen.
[[noreturn]] void refuse_data_set(const char* text)
{
    kova::message_box(text, kova::Buttons::Ok, kova::Icon::None, "KOVA Message");
    st.data = kova::data::DataSet{};
    frame::reset_main_screen();
}

}  // namespace

void acquire_plot_data()
{
    frame::run_data_transform();
    st.names = frame::state.data.names;
    frame::set_caption_from_data_file();
    kova::Form& f = frame::main_form();
    f.color(0, 15);
    f.cls(0);
    f.draw_picture("kovabrek.kmp", 228, 90);
    frame::set_error_exit(frame::on_system_error);
    analyses::take_handed_over_data(st.data);
    if (st.data.variables < 3) refuse_data_set("ファイルに３変数以上必要です");
    if (st.data.samples < 10) refuse_data_set("ファイルのサンプル数は10以上必要です");
    choose_plot_variables();
}

}  // namespace kovafigu
