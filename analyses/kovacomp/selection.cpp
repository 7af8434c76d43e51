// The choice of variables on the frame's selection screen, with the
// unusable variables barred; the bounds of the choice, the listwise deletion
// on the chosen variables and the analysis data.
#include "kovacomp.h"

#include "dialogs.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"

namespace kovacomp {

namespace {

// Removes the samples that miss a value of a chosen variable; fewer than
// 10 left ends the analysis.
void delete_incomplete_samples()
{
    const int16_t total = static_cast<int16_t>(st.loaded.rows());
    const int k = static_cast<int>(st.chosen.size());
    kova::Mat<float> x(total, k);
    for (int i = 1; i <= k; ++i) kovasexi::move(total, st.loaded.column(st.chosen[static_cast<size_t>(i - 1)]), x.column(i));
    std::vector<float> flags(static_cast<size_t>(total) + 1, 0.0f);
    for (int i = 1; i <= k; ++i) kova_dll::sak1(total, x.column(i), flags.data());
    float dropped = 0;
    kova_dll::sak0(total, flags.data(), dropped);
    int16_t kept = total;
    if (dropped > 0) {
        for (int i = 1; i <= k; ++i) kova_dll::sak2(total, x.column(i), flags.data(), kept);
        if (kept < 10) {
            kova::message_box("サンプル数が10個未満のため解析を続けることができません", kova::Buttons::Ok,
                              kova::Icon::Stop, frame::state.program_label);
            frame::ask_restart();
        }
    }
    st.analysis = kova::Mat<float>(kept, k);
    for (int i = 1; i <= k; ++i) kovasexi::move(kept, x.column(i), st.analysis.column(i));
    st.n = kept;
    st.p = static_cast<float>(k);
}

}  // namespace

void bar_unusable_variables()
{
    std::vector<int16_t>& marks = frame::state.selection.marks;
    for (size_t i = 1; i < marks.size(); ++i) marks[i] = st.unusable[i] == 1 ? frame::kBarred : int16_t{0};
}

void finish_pca_selection()
{
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    st.chosen.clear();
    for (size_t j = 1; j < marks.size(); ++j)
        if (marks[j] == 1) st.chosen.push_back(static_cast<int>(j));
    const int k = static_cast<int>(st.chosen.size());
    if (k < 3) frame::ask_restart();
    if (k > st.loaded.rows() - 2) {
        kova::message_box("サンプル数に比べ変数が多すぎます", kova::Buttons::Ok, kova::Icon::Question,
                          frame::state.program_label);
        frame::select_variables();
    }
    frame::clear_screen();
    delete_incomplete_samples();
    st.names.clear();
    for (int j : st.chosen) st.names.push_back(st.loaded_names[static_cast<size_t>(j - 1)]);
    compute_basic_statistics();
}

}  // namespace kovacomp
