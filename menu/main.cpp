// kova: the program menu, from which every program of the package is started
// and to which every program hands the user back.
#include "forms.h"
#include "menu.h"
#include "programs.h"

#include <exception>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        menu::menu_start_up();
    } catch (const std::exception&) {
        // A run-time error ends the menu without a message.
    }
    kova::end_program_now();
}
