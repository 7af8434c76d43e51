// The alpha computation: incomplete samples excluded, the weighted items and
// their sum, the statistics, and the report in the result text and the
// result box.
#include "kovatcro.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "work_files.h"

namespace kovatcro {

namespace {

kova::Form& form() { return frame::main_form(); }

bool used(int j) { return frame::state.selection.marks[static_cast<size_t>(j)] == 1; }

void exclude_missing_samples()
{
    kova::data::DataSet& d = frame::state.data;
    std::vector<float> sample_mask(static_cast<size_t>(d.samples) + 1, 0.0f);
    for (int j = 1; j <= d.variables; ++j)
        if (used(j)) kova_dll::sak1(d.samples, d.column(j), sample_mask.data());
    int16_t kept = 0;
    for (int j = 1; j <= d.variables; ++j) kova_dll::sak2(d.samples, d.column(j), sample_mask.data(), kept);
    // The kept samples stand first in every column: the data set shrinks to
    // them for this analysis.
    d.shrink(d.variables, kept);
    st.missing_flag = "y";
}

void build_weighted_items()
{
    kova::data::DataSet& d = frame::state.data;
    const int k = st.chosen_count;
    const size_t n1 = static_cast<size_t>(d.samples) + 1;
    st.item_data.assign(n1 * static_cast<size_t>(k + 1), 0.0f);
    st.item_number.assign(static_cast<size_t>(k) + 2, 0);
    st.item_name.assign(static_cast<size_t>(k) + 2, std::string());
    float* sum = st.item_data.data() + n1 * static_cast<size_t>(k);
    int c = 0;
    for (int j = 1; j <= d.variables; ++j) {
        if (!used(j)) continue;
        ++c;
        st.item_number[static_cast<size_t>(c)] = static_cast<int16_t>(j);
        st.item_name[static_cast<size_t>(c)] = d.names[static_cast<size_t>(j - 1)];
        float* column = st.item_data.data() + n1 * static_cast<size_t>(c - 1);
        kovasexi::move(d.samples, d.column(j), column);
        float w = st.item_weight[static_cast<size_t>(j)];
        if (w != 1) kovapask::plut(d.samples, column, w);
        kovapask::plus(d.samples, sum, column);
    }
    st.item_name[static_cast<size_t>(k) + 1] = "使用変数の総和";
}

void release_work_arrays()
{
    st.item_data.clear();
    st.item_mean.clear();
    st.item_sd.clear();
    st.item_variance.clear();
    st.item_correlation.clear();
    st.item_min.clear();
    st.item_max.clear();
}

// False when a column has no spread (or fewer than 2 samples are left).
bool compute_item_statistics()
{
    frame::clear_screen();
    form().locate(24, 11);
    form().color(4, 14);
    form().print("基本統計量および相関係数を算出中");
    form().color(0, 14);
    const int16_t n = frame::state.data.samples;
    const int16_t k1 = static_cast<int16_t>(st.chosen_count + 1);
    const size_t size = static_cast<size_t>(k1) + 1;
    st.item_mean.assign(size, 0);
    st.item_sd.assign(size, 0);
    st.item_variance.assign(size, 0);
    st.item_min.assign(size, 0);
    st.item_max.assign(size, 0);
    st.item_correlation.assign(size * size, 0);
    if (n < 2) return false;
    int16_t err = 0;
    kovavill::shok(n, k1, st.item_data.data(), st.item_mean.data(), st.item_max.data(), st.item_min.data(),
                   st.item_sd.data(), st.item_variance.data(), st.item_correlation.data(), err);
    return err == 0;
}

[[noreturn]] void on_no_spread()
{
    frame::clear_form();
    kova::message_box("標準偏差が０の変数があり、計算を続行することができません", kova::Buttons::Ok,
                      kova::Icon::Question, frame::state.program_label);
    release_work_arrays();
    restore_data();
    frame::select_variables();
}

void show_alpha_summary()
{
    frame::state.summary_shown = 0;
    const char* summary = kova::work::kSummaryText;
    if (kova::file_exists(summary) && kova::file_size(summary) <= 32000) {
        form().set_pointer(kova::Pointer::Hourglass);
        const std::string text = kova::read_file_text(summary);
        form().set_pointer(kova::Pointer::Normal);
        kova::Control edit = form().control("EDIT1");
        edit.set_text(text);
        edit.set_font(frame::state.printer.font_name, 14);
        edit.set_visible(true);
        frame::state.summary_shown = 1;
    }
    kova::delete_if_exists(summary);
}

}  // namespace

void compute_alpha()
{
    if (st.missing_flag == "y") exclude_missing_samples();
    build_weighted_items();
    write_result_header();
    if (!compute_item_statistics()) on_no_spread();
    write_basic_statistics();
    std::vector<std::string> lines;
    if (frame::state.data.samples >= 3) write_correlation_block(true, lines);
    frame::append_result(lines);
    frame::clear_screen();
    lines.clear();
    write_correlation_block(false, lines);
    frame::append_summary(lines);
    write_alpha();
    show_alpha_summary();
    after_report();
}

}  // namespace kovatcro
