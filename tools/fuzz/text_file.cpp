// The sequential file reader on any file: lines, fields and numbers in an
// order taken from the input, until the end of the file. Every read takes
// at least one byte or meets the end, so the loop is bounded by the size.
#include "files.h"
#include "fuzz_file.h"
#include "runtime_error.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::vector<uint8_t> order = in.ConsumeBytes<uint8_t>(16);
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const std::string& path = fuzz::write_input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    try {
        kova::TextFile file(path, kova::FileMode::Input);
        size_t reads = 0;
        while (!file.eof()) {
            if (++reads > bytes.size() + 1) std::abort();  // a read that takes nothing
            const uint8_t how = order.empty() ? 0 : order[reads % order.size()] % 3;
            if (how == 0)
                (void)file.read_line();
            else if (how == 1)
                (void)file.read_field();
            else
                (void)file.read_number();
        }
    } catch (const kova::RunTimeError&) {
        // input past end and the like: the reader's own answer
    }
    return 0;
}
