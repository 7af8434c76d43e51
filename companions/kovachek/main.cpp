// kovachek: the installation check console.
#include "forms.h"
#include "kovachek.h"
#include "programs.h"

#include <exception>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        kovachek::check_installation();
    } catch (const std::exception&) {
        // Any fault hides the window and ends the program without a message.
        kova::form("MAINFORM").hide();
    }
    kova::end_program_now();
}
