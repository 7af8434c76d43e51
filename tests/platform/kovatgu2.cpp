// The second test program of a chain: shows its argument text and ends on a
// key after a message box.
#include "dialogs.h"
#include "forms.h"
#include "programs.h"

using namespace kova;

int main(int argc, char** argv)
{
    program_start(argc, argv);
    Form& f = form("MAINFORM");
    f.cls();
    f.print_line("second: " + command_text());
    f.show();
    while (inkey().empty()) {
    }
    message_box("おわり", Buttons::Ok, Icon::Information, "KOVA V9.6");
    return 0;
}
