// Stands in for an analysis program around its data hand-over: it starts
// the caption writer on the data file named by its argument and waits, then
// takes the caption line and deletes it, as the analysis frame does; with
// KOVA_SAVED_DATA_SET naming a header file it then starts the converter to
// CSV on that data set and waits, as the programs that save CSV do. What it
// gets goes to the transcript.
#include "files.h"
#include "folders.h"
#include "programs.h"
#include "trace.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    kova::set_command_line(argc, argv);
    kova::enter_work_folder();
    kova::start_program("kovadore.exe", kova::command_text(), kova::kNormal, true);
    if (kova::file_exists("kovatemp.tmp")) {
        std::string line;
        {
            kova::TextFile in("kovatemp.tmp", kova::FileMode::Input);
            line = in.read_line();
        }
        kova::delete_file("kovatemp.tmp");
        kova::trace_line("caption \"" + line + "\"");
    }
    if (const char* header = std::getenv("KOVA_SAVED_DATA_SET")) {
        kova::start_program("kovatran.exe", header, kova::kHide, true);
        std::string base(header, std::string(header).size() - 3);
        kova::trace_line(std::string("csv ") + (kova::file_exists(base + "csv") ? "written" : "missing") +
                         ", data set " + (kova::file_exists(header) ? "kept" : "deleted"));
    }
    return 0;
}
