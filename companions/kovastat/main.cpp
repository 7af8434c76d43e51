// kovastat: the start-up splash with its installation check.
#include "forms.h"
#include "kovastat.h"
#include "programs.h"

#include <exception>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        kovastat::start_splash();
    } catch (const std::exception&) {
        kovastat::system_error();
    }
    kova::end_program_now();
}
