// Typed groups: the sample counts, the two columns typed in the matrix entry
// program, the listing in the result text, and the groups handed to the
// comparison.
#include "kovatest.h"

#include "dialogs.h"
#include "missing.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "matrix_entry.h"
#include "number_text.h"
#include "two_column_listing.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kovatest {

namespace {

kova::Form& form() { return frame::main_form(); }

// A sample count: the typed value rounded down. Empty: the restart
// question. Below 4, or above the package's 32000 samples: 0, the prompt
// erased.
int16_t ask_count(const char* prompt)
{
    const std::string reply = form().line_input(prompt);
    if (reply.empty()) frame::ask_restart();
    const double n = std::floor(kova::val(reply));
    if (n >= 4 && n <= 32000) return static_cast<int16_t>(n);
    frame::erase_previous_line();
    return 0;
}

int16_t ask_until_valid(const char* prompt)
{
    for (;;)
        if (const int16_t n = ask_count(prompt)) return n;
}

bool valid(float x) { return !kova::is_missing(x); }

// The groups the comparison uses: unpaired, each group's valid values in
// order; paired, the complete pairs. Cells left empty arrive as -999 and are
// listed, never compared.
void take_valid_groups(const kova::Mat<float>& typed)
{
    st.group1.clear();
    st.group2.clear();
    for (int i = 1; i <= std::max(st.typed_n1, st.typed_n2); ++i) {
        const float a = i <= st.typed_n1 ? typed(i, 1) : kova::kMissing;
        const float b = i <= st.typed_n2 ? typed(i, 2) : kova::kMissing;
        if (paired() && !(valid(a) && valid(b))) continue;
        if (valid(a)) st.group1.push_back(a);
        if (valid(b)) st.group2.push_back(b);
    }
}

// The header once per run, then the table as typed (an empty cell as -999).
void list_keyboard_data(kova::Mat<float>& typed)
{
    st.set1.names = {"var 1", "var 2"};
    st.set2.names = st.set1.names;
    st.group1_variable = 1;
    st.group2_variable = 2;
    st.first_path.clear();
    st.second_path.clear();
    frame::clear_screen();
    write_header_once();
    frame::append_result(analyses::two_column_listing(typed.column(1), st.typed_n1, typed.column(2), st.typed_n2));
}

}  // namespace

void enter_keyboard_data()
{
    for (;;) {
        form().color(7, 14);
        st.covariate_reply = std::string(1, 'n');
        if (!paired() && frame::state.option[3] == 1) enter_known_statistics();
        if (paired()) {
            st.typed_n1 = st.typed_n2 = ask_count("   両群のサンプル数は ");
            if (st.typed_n1 == 0) continue;
        } else {
            st.typed_n1 = ask_until_valid("  １群のサンプル数は ");
            st.typed_n2 = ask_until_valid("  ２群のサンプル数は ");
            if (st.typed_n1 != st.typed_n2) {
                kova::beep();
                frame::wait_for_end_key("指定個数以外の数値を表中に書き込んでも無視されます");
                frame::clear_form();
                form().color(0, 14);
            }
        }
        kova::Mat<float> typed = analyses::enter_matrix(2, std::max(st.typed_n1, st.typed_n2));
        take_valid_groups(typed);
        if (st.group1.size() >= 3 && st.group2.size() >= 3) {
            list_keyboard_data(typed);
            start_comparison();
        }
        show_message(kTooFewSamples);
        frame::clear_screen();
    }
}

}  // namespace kovatest
