#include "program_code_handover.h"

#include "files.h"
#include "number_text.h"
#include "work_files.h"

namespace analyses {

void write_program_code_if_present(int code)
{
    if (!kova::file_exists(kova::work::kProgramCode)) return;
    kova::TextFile out(kova::work::kProgramCode, kova::FileMode::Output, true);
    out.write_line(kova::print_form(code));
    out.close();
}

}  // namespace analyses
