// kovahint: the analysis guide.
#include "forms.h"
#include "kovahint.h"
#include "programs.h"

#include <exception>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        kovahint::guide_start_up();
    } catch (const std::exception&) {
        // A failure before the farewell picture is loaded ends the guide
        // silently.
    }
    kova::end_program_now();
}
