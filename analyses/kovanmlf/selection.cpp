// The choice of the explanatory variables (the unusable and the classifying
// variable barred), the removal of the samples that lack a chosen value,
// the design matrix, and the removal of the weakest variable.
#include "kovanmlf.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "number_text.h"

#include <string>

namespace kovanmlf {

namespace {

constexpr const char* kBarredText = "使用不可";

kova::data::DataSet& data() { return frame::state.data; }
std::vector<int16_t>& marks() { return frame::state.selection.marks; }

// The chosen variables in ascending order from the marks.
void collect_chosen()
{
    st.chosen.assign(1, 0);
    for (int v = 1; v <= data().variables; ++v)
        if (marks()[static_cast<size_t>(v)] == 1 && v != st.class_variable) st.chosen.push_back(static_cast<int16_t>(v));
    st.chosen_count = static_cast<int16_t>(st.chosen.size() - 1);
}

// Keeps the samples without a missing value in a chosen variable, every
// variable and the response moving up together, column by column.
void drop_incomplete_samples()
{
    kova::data::DataSet& d = data();
    std::vector<float> flags(static_cast<size_t>(d.samples) + 1, 0.0f);
    for (int j = 1; j <= st.chosen_count; ++j) kova_dll::sak1(d.samples, d.column(st.chosen[static_cast<size_t>(j)]), flags.data());
    int16_t kept = 0;
    for (int v = 1; v <= d.variables; ++v) kova_dll::sak2(d.samples, d.column(v), flags.data(), kept);
    kova_dll::sak2(d.samples, st.response.base(), flags.data(), kept);
    d.shrink(d.variables, kept);
    st.response.redim_preserve(kept);
}

[[noreturn]] void prepare_analysis()
{
    frame::clear_screen();
    drop_incomplete_samples();
    if (data().samples < 15) {
        kova::beep();
        kova::Form& f = frame::main_form();
        f.locate(13, 11);
        f.print("サンプル数が15個未満のため解析を続けることができません");
        frame::ask_restart();
    }
    st.elimination_active = st.chosen_count >= 3 && elimination_option() == 1 ? 1 : 0;
    st.elimination_step = 0;
    build_design_matrix();
}

}  // namespace

void prepare_logistic_selection()
{
    std::vector<std::string>& names = data().names;
    for (int v = 1; v <= data().variables; ++v) {
        std::string& name = names[static_cast<size_t>(v - 1)];
        if (name.empty()) name = "var" + kova::text_form(v);
        if (st.unusable_flags(v) == 1) name = "標準偏差が０のため使用不可";
        if (v == st.class_variable) name = "２群に分ける変数のため使用不可";
    }
}

void finish_logistic_selection()
{
    for (int v = 1; v <= data().variables; ++v)
        if (data().names[static_cast<size_t>(v - 1)].find(kBarredText) != std::string::npos || v == st.class_variable)
            marks()[static_cast<size_t>(v)] = 0;
    collect_chosen();
    if (st.chosen_count == 0) frame::ask_restart();
    prepare_analysis();
}

void remove_weakest_variable()
{
    ++st.elimination_step;
    st.design = {};
    st.covariance = {};
    marks()[static_cast<size_t>(st.chosen[static_cast<size_t>(st.removal_candidate)])] = 0;
    collect_chosen();
    frame::clear_screen();
    if (st.chosen_count < 3) st.elimination_active = 0;
    build_design_matrix();
}

void build_design_matrix()
{
    const int16_t n = data().samples;
    st.design = kova::Mat<float>(n, st.chosen_count + 1);
    st.coefficient_count = static_cast<int16_t>(st.chosen_count + 1);
    for (int j = 1; j <= st.chosen_count; ++j)
        kovasexi::move(n, data().column(st.chosen[static_cast<size_t>(j)]), st.design.column(j));
    kovasexi::move(n, st.response.base(), st.design.column(st.coefficient_count));
    if (st.elimination_step > 0) fit_logistic_model();
    write_basic_data();
}

}  // namespace kovanmlf
