// kovaedit: the data input and edit utility. From its choice screen the
// user converts between CSV files and data sets, saves data sets, gets
// their basic statistics, and reaches the data editor and the
// case-control program.
#include "forms.h"
#include "kovaedit.h"
#include "programs.h"

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    kovaedit::edit_start_up();
    kovaedit::run_edit_program();
}
