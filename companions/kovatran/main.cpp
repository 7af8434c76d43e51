// kovatran: the converter to CSV. Its window is never shown; every failure
// ends it with the files as they were (a CSV file it could not write is
// told in a message box).
#include "forms.h"
#include "kovatran.h"
#include "programs.h"

#include <exception>

int main(int argc, char** argv)
{
    try {
        kova::program_start(argc, argv);
        kovatran::convert_to_csv();
    } catch (const std::exception&) {
    }
    kova::end_program_now();
}
