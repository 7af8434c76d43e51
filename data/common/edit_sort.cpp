// The sort of the whole data set by the current variable (an item of the
// data editor's editing menu): every sample moves with all its values; equal
// keys keep their order or follow a reference variable. The missing codes
// are sorted as the numbers they are.
#include "edit_menu_operations.h"

#include "forms.h"
#include "kova_dll.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "kovavill.h"

#include <string>
#include <vector>

namespace kova::data {

namespace {

using Column = std::vector<float>;

// Distinct ranks 1..n of a column: ties ordered by their appearance.
void ranks_by_appearance(int16_t n, float* x, Column& r, Column& t, Column& members)
{
    kova_dll::ranc(n, x, r.data(), t.data());
    for (int16_t i = 1; i <= n; ++i) {
        if (t[static_cast<size_t>(i)] == 1) continue;
        int16_t m = 0;
        kovavill::datz(n, i, m, r.data(), members.data());
        kovasexi::logb(m, r.data(), t.data(), members.data());
    }
}

// Distinct ranks 1..n of the sort key: ties ordered by the secondary key w.
void ranks_by_secondary_key(int16_t n, float* x, Column& w, Column& r, Column& t, Column& members)
{
    Column q(static_cast<size_t>(n) + 1);
    kova_dll::ranc(n, x, r.data(), t.data());
    for (int16_t i = 1; i <= n; ++i) {
        if (t[static_cast<size_t>(i)] == 1) continue;
        int16_t m = 0;
        kovavill::daty(n, i, m, r.data(), t.data(), members.data());
        kovasexi::loga(m, r.data(), members.data(), q.data(), w.data());
    }
}

}  // namespace

void sort_samples(DataSet& d, int16_t key, int16_t reference, bool large_to_small)
{
    const int16_t n = d.samples;
    DataSet copy;
    copy.variables = d.variables;
    copy.samples = n;
    copy.values.assign(d.values.size(), 0.0f);
    kovatevi::aki2(n, d.variables, d.matrix(), copy.matrix());
    const size_t size = static_cast<size_t>(n) + 1;
    Column r(size), t(size), members(size), w(size);
    if (reference == 0) {
        for (int16_t i = 1; i <= n; ++i) w[static_cast<size_t>(i)] = i;
    } else {
        ranks_by_appearance(n, copy.column(reference), r, t, members);
        kovasexi::move(n, r.data(), w.data());
    }
    ranks_by_secondary_key(n, copy.column(key), w, r, t, members);
    kovapask::sory(n, d.variables, large_to_small ? 1.0f : 0.0f, r.data(), copy.matrix(), d.matrix());
}

void sort_data_set(EditMenu& m)
{
    kova::Form& f = kova::form("MAINFORM");
    DataSet& d = m.data();
    int16_t reference = 0;
    if (d.variables != 2) {
        const std::string a = ask_on_row_20("同順位の場合、別の変数を参照しますか ?", {"取消", "No", "Yes"}, {"s", "n", "y"},
                                            {{"Y", "y"}, {"y", "y"}, {"N", "n"}, {"n", "n"}, {std::string(1, char(13)), "s"}});
        if (a == "s") return;
        if (a == "y") {
            reference = choose_variable(m, "    参照する変数番号は             ");
            clear_prompt_rows();
            if (reference < 1 || reference > d.variables || reference == m.current()) reference = 0;
        }
    }
    const std::string order = ask_on_row_20("並べ替えは①大→小、②小→大のどれですか ?", {"取消", "２", "１"}, {"0", "2", "1"},
                                            {{"0", "0"}, {"1", "1"}, {"2", "2"}, {std::string(1, char(13)), "0"}});
    if (order == "0") return;

    f.set_pointer(kova::Pointer::Hourglass);
    print_in_colour(21, 20, 0, "データ全体を並べ替えしています");
    sort_samples(d, m.current(), reference, order == "1");
    f.set_pointer(kova::Pointer::Normal);
    clear_prompt_rows();
}

}  // namespace kova::data
