// kovadatc: the data transform program. It takes a data set from the
// clipboard or a data file, checks it and leaves it for the analysis
// program that started it in the task files.
#include "forms.h"
#include "kovadatc.h"
#include "programs.h"

#include <exception>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        kovadatc::transform_program_entry();
    } catch (const std::exception&) {
        // An error nothing else caught ends the program: the caller finds no
        // task values and takes it as no data.
    }
    kova::end_program_now();
}
