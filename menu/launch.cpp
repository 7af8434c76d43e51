// Starting a program of the package: a notice, the result text of the last
// program dropped, the program code written to kova.kvb, and a chain to the
// program's file, or the installation check when that file is missing.
#include "menu.h"

#include "files.h"
#include "forms.h"
#include "kovavill.h"
#include "number_text.h"
#include "program_code.h"
#include "program_code_writing.h"
#include "programs.h"
#include "runtime_error.h"
#include "work_files.h"

namespace menu {

std::string program_file_name(int16_t code)
{
    char name[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    kovavill::varj(kova::arg_int16(code), 8, name);
    return std::string(name, 8);
}

void launch_program(int16_t code)
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    kova::unload_form("FORM3");
    kova::unload_form("FORM2");
    kova::Form& notice = kova::form("FORM2");
    notice.set_caption(state.label);
    notice.color(0, 15);
    notice.cls();
    notice.print_line();
    notice.print_line("  ≫  実行プログラムに移動中 ........");
    notice.show();
    f.set_pointer(kova::Pointer::Normal);

    kova::delete_if_exists(kova::work::kResultText);
    kova::data::write_program_code(code);
    std::string file = program_file_name(code) + ".EXE";
    if (!kova::file_exists(file)) installation_fallback();
    kova::chain_program(file);
}

}  // namespace menu
