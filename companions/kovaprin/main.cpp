// kovaprin: the result viewer, the last station of every analysis.
#include "forms.h"
#include "kovaprin.h"

#include <exception>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        kovaprin::start_up();
        kovaprin::command_loop();
    } catch (const std::exception&) {
        // Any run-time fault ends the viewer through its end sequence.
    }
    kovaprin::end_sequence();
}
