#include "program_code_handover.h"

#include "files.h"
#include "number_text.h"

namespace analyses {

void write_program_code_if_present(int code)
{
    if (!kova::file_exists("kova.kvb")) return;
    kova::TextFile out("kova.kvb", kova::FileMode::Output, true);
    out.write_line(kova::print_form(code));
    out.close();
}

}  // namespace analyses
