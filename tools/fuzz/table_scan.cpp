// The clipboard table scan and parse of data/common on any text: the shape
// stays within the text's lines, and a text taken as a table parses into a
// data set of that shape. A field beyond the double range ("1D+999") raises
// the run time's overflow error, the parse's own answer.
#include "clipboard_table.h"
#include "runtime_error.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const kova::data::TableShape shape = kova::data::scan_table_text(text);
    if (shape.columns < 0 || shape.rows < 0) std::abort();
    if (shape.rows > static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1) std::abort();
    if (!kova::data::is_data_table(shape)) return 0;
    kova::data::DataSet d;
    try {
        kova::data::parse_table_text(text, shape, d);
    } catch (const kova::RunTimeError& e) {
        if (e.number() != kova::kOverflow) std::abort();
        return 0;
    }
    if (d.variables != shape.columns || d.samples != shape.rows) std::abort();
    if (d.values.size() < static_cast<size_t>(d.samples + 1) * static_cast<size_t>(d.variables)) std::abort();
    return 0;
}
