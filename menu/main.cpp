// kova: the program menu, from which every program of the package is started
// and to which every program hands the user back.
#include "forms.h"
#include "menu.h"
#include "programs.h"
#include "runtime_error.h"

#include <exception>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        menu::menu_start_up();
    } catch (const kova::RunTimeError&) {
        // A run-time error ends the menu without a message.
    } catch (const std::exception& e) {
        kova::end_on_unexpected_error(e.what());
    }
    kova::end_program_now();
}
