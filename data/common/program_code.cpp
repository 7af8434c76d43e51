#include "program_code.h"

#include "files.h"
#include "kovavill.h"
#include "number_text.h"
#include "text.h"
#include "work_files.h"

namespace kova::data {

double read_program_code()
{
    kova::TextFile in(kova::work::kProgramCode, kova::FileMode::Input);
    return kova::val(in.read_field());
}

std::string program_caption(int16_t code)
{
    std::string buf(48, ' ');
    kovavill::shoo(code, 48, buf.data());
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
    for (auto& f : fields)
        if (!in.eof()) f = in.read_field();
    p.font_name = fields[0];
    p.font_size = kova::to_int16(kova::val(fields[1]));
    p.lines_per_page = kova::to_int16(kova::val(fields[2]));
    p.data_control = fields[3];
    if (p.location.find("LPT") != std::string::npos) p.location += ":";
    return p;
}

}  // namespace kova::data
