// kovadata: the data editor. A data set is opened from a file, taken from
// the clipboard or typed in anew, checked, and edited on the sheet.
#include "forms.h"
#include "kovadata.h"
#include "programs.h"

#include <exception>

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    try {
        kovadata::data_editor_module_init();
    } catch (const std::exception&) {
        // An error nothing else caught ends the editor; the working copy
        // stays for the menu to offer.
    }
    kova::end_program_now();
}
