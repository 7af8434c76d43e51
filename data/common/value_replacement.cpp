/*
 * Asks on the prompt rows of MAINFORM for an old and a new number and hands both, with the
 * variable's column, to kent. Both answers are read before the column is passed on, so a cancel at
 * either prompt leaves the data as it was.
 */
#include "value_replacement.h"

#include "forms.h"
#include "kovapask.h"
#include "mask.h"
#include "value_text.h"
#include "number_text.h"
#include "sheet.h"

#include <string>

namespace kova::data {

namespace {

// A line typed at a place of the prompt lines, as a single (text that is
// no number reads 0).
float read_value_at(kova::Form& f, int column, int row)
{
    f.locate(column, row);
    return static_cast<float>(kova::val(f.line_input(" ")));
}

}  // namespace

bool replace_value_in_variable(DataSet& d, int16_t variable)
{
    kova::Form& f = kova::form("MAINFORM");
    f.set_pointer(kova::Pointer::Hourglass);
    f.color(0, 14, 4);
    print_at(29, 22, std::string(34, ' '));
    print_at(8, 21, "置換変数No＝                (解除は数値に-9999を入力)");
    print_at(21, 21, kova::format_using(" #####", variable));
    f.color(2, 14, 4);
    print_at(29, 22, "元の数値＝                        ");
    f.set_pointer(kova::Pointer::Normal);
    const float a = read_value_at(f, 39, 22);
    // -9999 is exact in a single, so the equality also holds when it is typed as -9999.0.
    if (a == -9999) return false;
    f.color(1, 14, 4);
    print_at(29, 22, "置換後の値＝          ");
    f.color(2, 14, 4);
    // Echoed in a form that reads back as the same single, past the mask if need be, because kent
    // gets exactly this value.
    f.print("(" + value_field("######.###", a, true) + ")");
    f.color(1, 14, 4);
    const float b = read_value_at(f, 41, 22);
    f.color(0, 14, 4);
    f.set_pointer(kova::Pointer::Hourglass);
    if (b == -9999) return false;
    kovapask::kent(d.samples, a, b, d.column(variable));
    return true;
}

}  // namespace kova::data
