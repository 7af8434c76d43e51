// The choice of variables on the frame's selection screen with the unusable
// ones barred, the listwise deletion on the chosen variables, the
// statistics and correlation matrix, and the refusal of a constant variable
// or of a perfect correlation.
#include "kovafact.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "number_text.h"

namespace kovafact {

namespace {

void show_refusal(const char* message, kova::Icon icon)
{
    kova::message_box(message, kova::Buttons::Ok, icon, frame::state.program_label);
}

// The complete samples of the chosen columns into the analysis data; fewer
// than 10 end the analysis.
void delete_incomplete_samples()
{
    kova::data::DataSet& d = frame::state.data;
    const int16_t total = d.samples;
    kova::Mat<float> columns(total, st.p);
    for (int k = 1; k <= st.p; ++k)
        kovasexi::move(total, d.column(st.chosen[static_cast<size_t>(k - 1)]), columns.column(k));
    frame::clear_screen();
    std::vector<float> flags(static_cast<size_t>(total) + 1, 0.0f);
    for (int k = 1; k <= st.p; ++k) kova_dll::sak1(total, columns.column(k), flags.data());
    float dropped = 0;
    kova_dll::sak0(total, flags.data(), dropped);
    int16_t kept = total;
    if (dropped > 0)
        for (int k = 1; k <= st.p; ++k) kova_dll::sak2(total, columns.column(k), flags.data(), kept);
    if (kept < 10) {
        show_refusal("サンプル数が10個未満のため解析を続けることができません", kova::Icon::Question);
        frame::ask_restart();
    }
    st.n = kept;
    st.analysis = kova::Mat<float>(kept, st.p);
    for (int k = 1; k <= st.p; ++k) kovasexi::move(kept, columns.column(k), st.analysis.column(k));
}

// A refusal of the statistics: the message, then a new selection.
[[noreturn]] void refuse(const char* message)
{
    show_refusal(message, kova::Icon::Exclamation);
    st.correlation = {};
    frame::select_variables();
}

[[noreturn]] void check_factor_data()
{
    const size_t size = static_cast<size_t>(st.p) + 1;
    st.means.assign(size, 0.0);
    st.sds.assign(size, 0.0);
    st.variances.assign(size, 0.0);
    st.maxima.assign(size, 0.0f);
    st.minima.assign(size, 0.0f);
    st.correlation = kova::Mat<double>(st.p, st.p);
    int16_t err = 0;
    kovavill::shok(static_cast<int16_t>(st.n), static_cast<int16_t>(st.p), st.analysis.base(), st.means.data(),
                   st.maxima.data(), st.minima.data(), st.sds.data(), st.variances.data(), st.correlation.base(), err);
    if (err > 0) refuse("標準偏差に０の変数があり解析できません");
    int16_t perfect = 0;
    kovatevi::lud7(static_cast<int16_t>(st.p), st.correlation.base(), perfect);
    if (perfect > 0) refuse("相関行列の中に±１があり解析できません");
    write_basic_statistics();
}

}  // namespace

void bar_unusable_variables()
{
    kova::data::DataSet& d = frame::state.data;
    st.eigen_table_written = false;
    for (int j = 1; j <= d.variables; ++j)
        if (d.names[static_cast<size_t>(j - 1)].empty()) d.names[static_cast<size_t>(j - 1)] = "var" + kova::text_form(j);
    std::vector<int16_t>& marks = frame::state.selection.marks;
    for (size_t i = 1; i < marks.size(); ++i) marks[i] = st.unusable[i] == 1 ? frame::kBarred : int16_t{0};
}

void show_computing_screen()
{
    frame::clear_screen();
    kova::Form& f = frame::main_form();
    f.fill_box(0, 0, 646, 457, 15);
    f.draw_picture("kovabrek.kmp", 228, 75);
}

void prepare_factor_data()
{
    frame::clear_screen();
    frame::hide_buttons_2_1();
    frame::hide_button4();
    frame::hide_button5();
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    st.chosen.clear();
    for (size_t j = 1; j < marks.size(); ++j)
        if (marks[j] == 1) st.chosen.push_back(static_cast<int>(j));
    st.p = static_cast<int>(st.chosen.size());
    if (st.p < 3) frame::ask_restart();
    delete_incomplete_samples();
    show_computing_screen();
    check_factor_data();
}

}  // namespace kovafact
