// kovaword: the text file printer.
#include "forms.h"
#include "kovaword.h"

#include <exception>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        kovaword::start_up();
        kovaword::command_loop();
    } catch (const std::exception&) {
        // Any run-time fault ends the program through its end sequence.
    }
    kovaword::end_sequence();
}
