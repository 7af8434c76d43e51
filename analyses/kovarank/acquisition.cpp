// kovarank: the two ways to a data set (a data file through the data
// transform program, or pairs typed into the matrix entry program), the
// working copy and the result text's header of each data set.
#include "kovarank.h"

#include "forms.h"
#include "frame.h"
#include "matrix_entry.h"
#include "number_text.h"
#include "runtime_error.h"

#include <cmath>

namespace kovarank {

namespace {

// The pair count typed on the text screen; a count beyond a 16-bit integer
// is a run-time error (the system error stop).
int16_t ask_pair_count()
{
    const double v = std::floor(kova::val(frame::main_form().line_input("   ペアーのサンプルの数は    ")));
    if (v > 32767 || v < -32768) throw kova::RunTimeError(kova::kOverflow);
    return static_cast<int16_t>(v);
}

void write_rank_header()
{
    std::vector<std::string> lines = frame::result_heading_lines();
    lines.pop_back();
    if (st.data_source == 1) lines.push_back("File - " + st.data_path);
    lines.push_back("");
    frame::append_result(lines);
    // The ranked data list is written at most once for a data set read
    // from a file.
    st.rank_list_pending = st.data_source == 1 ? 1 : 0;
}

}  // namespace

void enter_pairs_by_keyboard()
{
    const int16_t n = ask_pair_count();
    if (n <= 0) frame::reset_main_screen();
    if (n < 6) {
        frame::wait_for_end_key("サンプル数は６以上必要。入力し直して下さい");
        frame::reset_main_screen();
    }
    const kova::Mat<float> typed = analyses::enter_matrix(2, n);
    kova::data::DataSet& data = frame::state.data;
    data = kova::data::DataSet{};
    data.variables = 2;
    data.samples = n;
    data.allocate(0);
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= n; ++i) data.at(i, j) = typed(i, j);
    data.names = {"var" + kova::text_form(1), "var" + kova::text_form(2)};
    prepare_rank_data();
}

void acquire_data_file()
{
    frame::run_data_transform();
    frame::set_caption_from_data_file();
    prepare_rank_data();
}

void prepare_rank_data()
{
    kova::data::DataSet& data = frame::state.data;
    kova::Form& f = frame::main_form();
    f.cls(0);
    f.draw_picture("kovabrek.kmp", 228, 90);
    st.data_path = st.data_source == 1 ? data.path : std::string();
    analyses::make_working_copy(data, st.copy);
    write_rank_header();
    if (st.data_source == 2) run_rank_pair(1, 2);
    if (partial_option() == 1 && data.variables > 2) frame::transfer(frame::select_variables);
    frame::transfer(enter_rank_pair);
}

}  // namespace kovarank
