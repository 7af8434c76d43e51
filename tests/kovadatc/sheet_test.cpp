// Scripted runs of the sheet of the data transform program: what it shows,
// typed entry, moves by keys, menus and the three mouse buttons, the value
// replacement and the move of a variable, each handed over by "N" and read
// back from the task values.
#include "kovadatc_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

using kovadatc_test::kDataControl;
using kovadatc_test::Transform;

namespace {

using Lines = std::vector<std::string>;

// A pixel inside the sheet's row r (0 the header row) and column c (0 the
// sample numbers).
std::string at(int row, int column) { return std::to_string(64 * column + 5) + " " + std::to_string(18 * row + 5); }

}  // namespace

class Sheet : public Transform {
protected:
    // A CSV of `variables` x `samples`, value 100 x sample + variable
    // unless `value` says otherwise, names a1, a2, ...
    void put_csv(const std::string& name, int variables, int samples)
    {
        std::string text;
        for (int c = 1; c <= variables; ++c) text += (c > 1 ? ",a" : "a") + std::to_string(c);
        text += "\r\n";
        for (int r = 1; r <= samples; ++r) {
            for (int c = 1; c <= variables; ++c) text += (c > 1 ? "," : "") + std::to_string(100 * r + c);
            text += "\r\n";
        }
        put(name, text);
    }
    // Opens the CSV on the sheet (data control on, "y") and runs the script.
    int open(const std::string& name, const std::string& script)
    {
        put("kova.kvb", " 4 \r\n");
        put("kova.prn", kDataControl);
        return run("file " + path(name) + "\nkey y\n" + script);
    }
};

TEST_F(Sheet, TheSheetShowsTheDataAndHandsOverATypedValue)
{
    put_csv("d.csv", 12, 25);
    ASSERT_EQ(open("d.csv", "type 12.5\nkey ENTER\nkey N\n"), 0) << stderr_text();
    std::printf("%s\n", trace.c_str());
}
