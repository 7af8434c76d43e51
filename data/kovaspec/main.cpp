// kovaspec: the data list program. It lists a data set, a CSV file or the
// task files of the data transform program with the statistics of each
// variable, diagnoses the file and prints the table and the statistics.
#include "forms.h"
#include "kovaspec.h"
#include "programs.h"
#include "runtime_error.h"

#include <new>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        kovaspec::list_start_up();
    } catch (const kova::RunTimeError&) {
        kovaspec::end_list_program();
    } catch (const std::bad_alloc&) {
        kovaspec::end_list_program();
    }
    kova::end_program_now();
}
