// A stand-in for a program of the package that another program starts: it
// writes its start and its argument text to the transcript and ends. Copied
// under the name of the program it stands for into a test installation folder.
#include "folders.h"
#include "programs.h"
#include "trace.h"

int main(int argc, char** argv)
{
    kova::set_command_line(argc, argv);
    kova::enter_work_folder();
    kova::trace_line("stand-in \"" + kova::command_text() + "\"");
    return 0;
}
