// kovamove: the single-variable mover (see kovamove.h).
#include "forms.h"
#include "kovamove.h"
#include "programs.h"
#include "runtime_error.h"

#include <new>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        kovamove::mover_start_up();
        kovamove::main_loop();
    } catch (const kova::RunTimeError&) {
        // Every fault ends the mover; before kovastop.tmp was deleted at the
        // start the caller reads its own values back, later it finds none.
    } catch (const std::bad_alloc&) {
    }
    kova::end_program_now();
}
