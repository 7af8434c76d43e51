// The alpha computation: incomplete samples excluded, the weighted items and
// their sum, the statistics, and the report in the result text and the
// result box.
#include "kovatcro.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "work_files.h"

#include <string>

namespace kovatcro {

namespace {

// Runs one alpha analysis on the chosen variables, from the working data set to the report.
// Samples with missing values are dropped first, then the weighted items and their sum are built,
// and the statistics computed from them feed the report blocks. Items, names and statistics pass
// between the steps through st, so the order in compute_alpha matters. If the statistics cannot be
// computed, the data set is restored and control goes back to variable selection.
kova::Form& form() { return frame::main_form(); }

void exclude_missing_samples()
{
    // The qualifier is needed: an unqualified name would find this function, which hides the
    // two-argument one of the enclosing namespace.
    kovatcro::exclude_missing_samples(frame::state.data, frame::state.selection.marks);
    st.missing_flag = "y";
}

void build_weighted_items()
{
    kova::data::DataSet& d = frame::state.data;
    st.items = weight_items(d, frame::state.selection.marks, st.item_weight);
    const int k = st.chosen_count;
    st.item_number = st.items.numbers;
    // Slots 1 to k hold the items and k + 1 their sum; slot 0 stays unused. With k = 3 the size is
    // 5 and the sum sits at index 4.
    st.item_name.assign(static_cast<size_t>(k) + 2, std::string());
    // Item numbers count variables from 1 but names is indexed from 0, so variable 5 takes
    // names[4].
    for (int c = 1; c <= k; ++c)
        st.item_name[static_cast<size_t>(c)] = d.names[static_cast<size_t>(st.item_number[static_cast<size_t>(c)] - 1)];
    st.item_name[static_cast<size_t>(k) + 1] = "使用変数の総和";
}

void release_work_arrays()
{
    st.items = {};
    st.stats = {};
}

// False when a column has no spread (or fewer than 2 samples are left).
bool compute_item_statistics()
{
    frame::clear_screen();
    form().locate(24, 11);
    form().color(4, 14);
    form().print("基本統計量および相関係数を算出中");
    form().color(0, 14);
    st.stats = item_statistics(st.items, frame::state.data.samples);
    return st.stats.computable;
}

// Why the statistics could not be computed, naming the item.
std::string no_spread_message()
{
    using Fault = ItemStatistics::Fault;
    const ItemStatistics& s = st.stats;
    const auto item = [](int c) {
        return "X(" + std::to_string(st.item_number[static_cast<size_t>(c)]) + ") " + st.item_name[static_cast<size_t>(c)];
    };
    switch (s.fault) {
    case Fault::few_samples: return "欠損値のないサンプルが２個未満のため、計算を続行することができません";
    case Fault::zero_weight: return "重みが０の変数 " + item(s.item) + " があり、計算を続行することができません";
    case Fault::flat_sum: return "使用変数の総和の標準偏差が０のため、計算を続行することができません";
    case Fault::flat_item:
        if (s.item > 0) return "標準偏差が０の変数 " + item(s.item) + " があり、計算を続行することができません";
        // Without an item number the general message after the switch is used.
        break;
    case Fault::none: break;
    }
    return "標準偏差が０の変数があり、計算を続行することができません";
}

[[noreturn]] void on_no_spread()
{
    frame::clear_form();
    kova::message_box(no_spread_message(), kova::Buttons::Ok, kova::Icon::Question, frame::state.program_label);
    release_work_arrays();
    // Excluded samples come back here, so the next selection starts from the full data; the
    // weights return to 0 as well.
    restore_data();
    frame::select_variables();
}

void show_alpha_summary()
{
    frame::state.summary_shown = 0;
    const char* summary = kova::work::kSummaryText;
    // A summary above 32000 bytes is not loaded into the box, and summary_shown stays 0.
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
    // Deleted whether shown or not, so the next run's summary does not follow old lines.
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
    // With 2 samples the statistics may still pass, but this block is left out and lines stays
    // empty.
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
