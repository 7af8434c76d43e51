#include "variable_move.h"

#include "forms.h"
#include "kovasexi.h"
#include "mask.h"
#include "number_text.h"
#include "sheet.h"

#include <cmath>
#include <string>

namespace kova::data {

int16_t ask_move_position(int16_t current, int16_t variables)
{
    kova::Form& f = kova::form("MAINFORM");
    f.set_pointer(kova::Pointer::Hourglass);
    f.color(7, 14);
    print_at(29, 22, std::string(34, ' '));
    f.color(0, 14);
    print_at(8, 21, "置換変数No＝                (解除は数値に-9999を入力)");
    f.color(7, 14);
    print_at(21, 21, kova::format_using(" #####", current));
    f.color(2, 14);
    print_at(29, 22, "移動する新位置の番号＝            ");
    f.set_pointer(kova::Pointer::Normal);
    f.locate(51, 22);
    const float p = static_cast<float>(kova::val(f.line_input(" ")));
    // A position with a fraction is refused like one out of range.
    if (p < 1 || p > variables || p == current || p != std::floor(p)) return 0;
    return static_cast<int16_t>(p);
}

namespace {

// The old position whose variable goes to new position k when variable
// `from` moves to position `to`.
int move_source(int k, int from, int to)
{
    if (to < from) {
        if (k < to || k > from) return k;
        return k == to ? from : k - 1;
    }
    if (k < from || k > to) return k;
    return k == to ? from : k + 1;
}

}  // namespace

void move_variable(DataSet& d, int from, int to)
{
    const int n = d.variables;
    DataSet rebuilt;
    rebuilt.variables = d.variables;
    rebuilt.samples = d.samples;
    rebuilt.allocate(0);
    rebuilt.names.resize(static_cast<size_t>(n));
    rebuilt.path = d.path;
    for (int k = 1; k <= n; ++k) {
        const int p = move_source(k, from, to);
        rebuilt.names[static_cast<size_t>(k - 1)] = d.names[static_cast<size_t>(p - 1)];
        kovasexi::move(d.samples, d.column(p), rebuilt.column(k));
    }
    take_buffer_as_data_set(d, rebuilt);
}

}  // namespace kova::data
