// The values file reader finp on any file, at small shapes taken from the
// input's first two bytes; what it reads is written back with foup and read
// again, and must then read whole.
#include "fuzz_file.h"
#include "kovasexi.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

namespace kovasexi {
routine_types::finp finp;
routine_types::foup foup;
}  // namespace kovasexi

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int16_t c = in.ConsumeIntegralInRange<int16_t>(1, 4);
    const int16_t r = in.ConsumeIntegralInRange<int16_t>(1, 64);
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const std::string& path = fuzz::write_input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // Matrix by columns with stride r + 1, element 0 unused.
    std::vector<float> x(static_cast<size_t>((r + 1) * c + 1), 0.0f);
    int16_t err = -1;
    kovasexi::finp(c, r, x.data(), &err, path.c_str());
    if (err != 0 && err != 1) std::abort();
    if (err != 0) return 0;
    const std::string copy = path + ".copy";
    kovasexi::foup(c, r, x.data(), copy.c_str());
    std::vector<float> y(x.size(), 0.0f);
    kovasexi::finp(c, r, y.data(), &err, copy.c_str());
    if (err != 0) std::abort();  // what foup wrote must read back
    return 0;
}
