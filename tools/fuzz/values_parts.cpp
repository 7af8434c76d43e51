// The values file reader in parts on threads, with the file cut every few
// bytes (the parts of a large file, at a split size small enough for any
// input), against the one-pass read of the same file: the same end, counts,
// refused value with its line and text, written form and matrix.
#include "fuzz_file.h"
#include "values_reader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Read {
    kova::ValuesRead got;
    std::vector<float> x;
};

Read read(const std::string& path, int16_t c, int16_t r, const std::vector<int64_t>& starts)
{
    Read out;
    // Every cell holds something the read must set or clear.
    out.x.assign(static_cast<size_t>(r + 1) * static_cast<size_t>(c), 7.0f);
    out.got = starts.empty() ? kova::read_values_checking_form(path.c_str(), c, r, out.x.data())
                             : kova::read_values_checking_form_in_parts(path.c_str(), c, r, out.x.data(), starts);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const auto c = in.ConsumeIntegralInRange<int16_t>(1, 4);
    const auto r = in.ConsumeIntegralInRange<int16_t>(1, 32);
    const auto split = in.ConsumeIntegralInRange<int64_t>(1, 64);
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const std::string& path = fuzz::write_input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::vector<int64_t> starts{0};
    for (int64_t at = split; at < static_cast<int64_t>(bytes.size()) && starts.size() < 8; at += split)
        starts.push_back(at);
    if (starts.size() < 2) starts.push_back(static_cast<int64_t>(bytes.size()));
    const Read whole = read(path, c, r, {});
    const Read parts = read(path, c, r, starts);
    if (parts.got.end != whole.got.end || parts.got.numbers != whole.got.numbers || parts.got.line != whole.got.line ||
        parts.got.text != whole.got.text || parts.got.written_form != whole.got.written_form ||
        std::memcmp(parts.x.data(), whole.x.data(), whole.x.size() * sizeof(float)) != 0)
        std::abort();
    return 0;
}
