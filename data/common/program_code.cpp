/*
 * Keeps the number of the running program in a one-line work file and turns numbers into file
 * names and captions. The names and captions come from kovavill, which fills fixed-width,
 * blank-padded buffers that are trimmed here. It also reads the printer settings from their own
 * work file.
 */
#include "program_code.h"
#include "program_code_writing.h"

#include "files.h"
#include "kovavill.h"
#include "number_text.h"
#include "runtime_error.h"
#include "text.h"
#include "work_files.h"

#include <cctype>

namespace kova::data {

double read_program_code()
{
    kova::TextFile in(kova::work::kProgramCode, kova::FileMode::Input);
    return kova::val(in.read_field());
}

namespace {

// kova.kvb's one line, the code in the print form (" 17 ").
void write_code_line(kova::TextFile& out, int16_t code)
{
    out.write_line(kova::print_form(static_cast<int>(code)));
    out.close();
}

}  // namespace

// Replaces the code file and swallows any RunTimeError. The file object is declared outside the
// try block so that the handler can still abandon it when it was left open.
void write_program_code(int16_t code)
{
    kova::TextFile out;
    try {
        kova::delete_if_exists(kova::work::kProgramCode);
        out.open(kova::work::kProgramCode, kova::FileMode::Output);
        write_code_line(out, code);
    } catch (const kova::RunTimeError&) {
        if (out.is_open()) out.abandon();
    }
}

// Unlike write_program_code, it creates no file and lets errors reach the caller.
void write_program_code_if_present(int16_t code)
{
    if (!kova::file_exists(kova::work::kProgramCode)) return;
    kova::TextFile out(kova::work::kProgramCode, kova::FileMode::Output, true);
    write_code_line(out, code);
}

// Compares the lower-case name up to the first dot with each listed name, so "KOVANORM.EXE" is
// looked up as "kovanorm". A result of 0 means not listed.
int16_t program_code_of(std::string_view program_file)
{
    std::string base;
    for (char c : program_file.substr(0, program_file.find('.')))
        base += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int16_t code = 1; code <= 42; ++code) {
        char name[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        kovavill::varj(code, 8, name);
        std::string listed(name, 8);
        // Cuts the padding. For a name of blanks alone, npos + 1 is 0 and the text becomes empty.
        listed.erase(listed.find_last_not_of(' ') + 1);
        if (listed == base) return code;
    }
    return 0;
}

void write_own_program_code_when_missing(std::string_view program_file)
{
    if (kova::file_exists(kova::work::kProgramCode)) return;
    if (int16_t code = program_code_of(program_file); code != 0) write_program_code(code);
}

std::string program_caption(int16_t code)
{
    std::string buf(48, ' ');
    kovavill::shoo(code, 48, buf.data());
    // The caption ends at the first pair of blanks, and one of them is kept: "ab  " gives "ab ".
    // Without a pair the result is empty.
    size_t pair = buf.find("  ");
    return pair == std::string::npos ? std::string() : kova::from_sjis(buf.substr(0, pair + 1));
}

PrinterSettings read_printer_settings()
{
    PrinterSettings p;
    if (!kova::file_exists(kova::work::kPrinterSettings)) return p;
    kova::TextFile in(kova::work::kPrinterSettings, kova::FileMode::Input);
    p.location = in.read_line();
    std::string fields[4];
    // A file that ends early leaves the remaining fields empty instead of failing, and an empty
    // number then reads as 0.
    for (auto& f : fields)
        if (!in.eof()) f = in.read_field();
    p.font_name = fields[0];
    p.font_size = kova::to_int16(kova::val(fields[1]));
    p.lines_per_page = kova::to_int16(kova::val(fields[2]));
    p.data_control = fields[3];
    // A printer port gets its colon here: "LPT1" becomes "LPT1:".
    if (p.location.find("LPT") != std::string::npos) p.location += ":";
    return p;
}

}  // namespace kova::data
