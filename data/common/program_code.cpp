#include "program_code.h"

#include "files.h"
#include "kovavill.h"
#include "number_text.h"
#include "text.h"

namespace kova::data {

double read_program_code()
{
    kova::TextFile in("kova.kvb", kova::FileMode::Input);
    return kova::val(in.read_field());
}

std::string program_caption(int16_t code)
{
    std::string buf(48, ' ');
    kovavill::shoo(code, 48, buf.data());
    size_t pair = buf.find("  ");
    return pair == std::string::npos ? std::string() : kova::from_sjis(buf.substr(0, pair + 1));
}

}  // namespace kova::data
