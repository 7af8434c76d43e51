// kovadore: the caption writer. It shows nothing; every failure ends it
// without output, and the waiting program keeps its caption.
#include "forms.h"
#include "kovadore.h"
#include "programs.h"

#include <exception>

int main(int argc, char** argv)
{
    try {
        kova::program_start(argc, argv);
        kovadore::write_caption();
    } catch (const std::exception&) {
    }
    kova::end_program_now();
}
