// kovacalc: the probability calculator.
#include "forms.h"
#include "kovacalc.h"
#include "programs.h"

#include <exception>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        kovacalc::calc_start_up();
    } catch (const std::exception&) {
        // A failure outside a calculation (the label library missing at
        // start) ends the calculator without a message.
    }
    kova::end_program_now();
}
