// Scripted runs of the data editing menu of the data transform program
// (key E): the five items on the current variable, the menu's keys, buttons
// and mouse, and the value preview. The data go to the sheet through the
// data-control question and come back from the task files after "N".
#include "kovadatc_fixture.h"

#include <string>
#include <vector>

using kovadatc_test::kDataControl;
using kovadatc_test::Transform;

namespace {

using Lines = std::vector<std::string>;

}  // namespace

class EditMenu : public Transform {
protected:
    // Opens d.csv on the sheet (data control on, "y") and runs the script.
    int open(const std::string& csv, const std::string& script)
    {
        put("d.csv", csv);
        put("kova.kvb", " 4 \r\n");
        put("kova.prn", kDataControl);
        return run("file " + path("d.csv") + "\nkey y\n" + script);
    }
};

TEST_F(EditMenu, Probe)
{
    ASSERT_EQ(open("x,y\r\n1,5\r\n2,4\r\n3,3\r\n4,2\r\n5,1\r\n", "key E\nkey ENTER\nkey N\n"), 0) << stderr_text();
    std::cout << trace;
}
