// The clipboard table scanner on any text: the shape it gives stays within
// the text's own lines.
#include "table_scan.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const menu::TableShape shape = menu::scan_table_text(text);
    if (shape.columns < 0 || shape.rows < 0) std::abort();
    if (shape.rows > static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1) std::abort();
    (void)menu::is_data_table(shape);
    return 0;
}
