// The text conversions (UTF-8 and Shift-JIS both ways) and the cuts by
// Shift-JIS bytes, with widths and starts taken from the input: no cut is
// wider than asked, and a fitted text is as wide as asked.
#include "text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int width = in.ConsumeIntegral<int>();
    const int start = in.ConsumeIntegral<int>();
    const bool pad = in.ConsumeBool();
    const std::string text = in.ConsumeRemainingBytesAsString();

    const std::string sjis = kova::to_sjis(text);
    const std::string utf8 = kova::from_sjis(text);
    (void)kova::from_sjis(sjis);
    (void)kova::sjis_width(text);
    if (kova::sjis_width(kova::sjis_left(text, width, pad)) > (width < 0 ? 0 : width)) std::abort();
    if (kova::sjis_width(kova::sjis_mid(text, start, width, pad)) > (width < 0 ? 0 : width)) std::abort();
    (void)kova::sjis_bytes_left(sjis, width, pad);
    // A text that converts without loss fits to exactly its width.
    if (width >= 0 && width < 4096 && kova::to_sjis(utf8) == text &&
        kova::sjis_width(kova::sjis_fit(utf8, width)) != width)
        std::abort();
    return 0;
}
