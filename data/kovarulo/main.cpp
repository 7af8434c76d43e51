// kovarulo: the matrix entry program. Another program hands it a task in
// kovatemp.dat and waits; the user types the matrix on the sheet, and the
// values come back in kovatemp.dat (no kovatemp.dat: the entry was cancelled).
#include "forms.h"
#include "kovarulo.h"
#include "programs.h"

#include <exception>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        kovarulo::matrix_entry_start_up();
    } catch (const std::exception&) {
        // Before the sheet is shown an error ends the program without a
        // result, which the caller reads as a cancelled entry.
    }
    kova::end_program_now();
}
