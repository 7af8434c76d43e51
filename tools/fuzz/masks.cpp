// Formatted printing with any mask and a number or a text from the input.
// Run-time errors (a value that is not finite) are the masks' own answer.
#include "mask.h"
#include "runtime_error.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const double number = in.ConsumeFloatingPoint<double>();
    const std::string text = in.ConsumeRandomLengthString(64);
    const std::string mask = in.ConsumeRemainingBytesAsString();
    try {
        (void)kova::format_using(mask, number);
    } catch (const kova::RunTimeError&) {
    }
    try {
        (void)kova::format_using(mask, text);
    } catch (const kova::RunTimeError&) {
    }
    try {
        (void)kova::format_using(mask, {number, text, number});
    } catch (const kova::RunTimeError&) {
    }
    return 0;
}
