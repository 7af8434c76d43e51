/*
 * Turns run-time error numbers into exceptions and guards floating-point work, so that a bad
 * operand or a non-finite result ends in such an exception. raise_error throws a RunTimeError,
 * whose message describe builds from error_text, the number and any detail. The arithmetic
 * wrappers test operands before the operation, while quotients and exponentials go through
 * checked, which tests the result afterwards.
 */
#include "runtime_error.h"

#include <cmath>

namespace kova {

namespace {
std::string describe(int number, const std::string& detail)
{
    std::string s = error_text(number) + " (" + std::to_string(number) + ")";
    if (!detail.empty()) s += ": " + detail;
    return s;
}
}  // namespace

RunTimeError::RunTimeError(int number, const std::string& detail)
    : std::runtime_error(describe(number, detail)), number_(number) {}

void raise_error(int number, const std::string& detail)
{
    throw RunTimeError(number, detail);
}

std::string error_text(int number)
{
    // A number without a case gets the general text; the number that describe appends still tells
    // such errors apart.
    switch (number) {
    case kIllegalFunctionCall: return "Illegal function call";
    case kOverflow: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kDivisionByZero: return "Division by zero";
    case kTypeMismatch: return "Type mismatch";
    case kBadFileNumber: return "Bad file name or number";
    case kFileNotFound: return "File not found";
    case kBadFileMode: return "Bad file mode";
    case kFileAlreadyOpen: return "File already open";
    case kDeviceIoError: return "Device I/O error";
    case kFileAlreadyExists: return "File already exists";
    case kDiskFull: return "Disk full";
    case kInputPastEnd: return "Input past end of file";
    case kBadFileName: return "Bad file name";
    case kPermissionDenied: return "Permission denied";
    case kPathFileAccessError: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    default: return "Application-defined or object-defined error";
    }
}

template <typename T>
static T div_impl(T a, T b)
{
    // Tested before dividing, so that 0/0 raises 11 and not the 6 that its nan would raise in
    // checked. Negative zero compares equal to zero and is caught too.
    if (b == T(0)) raise_error(kDivisionByZero);
    return checked(a / b);
}

double checked_div(double a, double b) { return div_impl(a, b); }
float checked_div(float a, float b) { return div_impl(a, b); }

double checked(double v)
{
    if (!std::isfinite(v)) raise_error(kOverflow);
    return v;
}

float checked(float v)
{
    if (!std::isfinite(v)) raise_error(kOverflow);
    return v;
}

double checked_log(double v)
{
    // The negated test also catches nan, which fails any ordered comparison; v <= 0 would let it
    // through.
    if (!(v > 0)) raise_error(kIllegalFunctionCall, "log");
    return std::log(v);
}

float checked_log(float v)
{
    if (!(v > 0)) raise_error(kIllegalFunctionCall, "log");
    return std::log(v);
}

double checked_sqrt(double v)
{
    // Zero passes and gives zero; nan fails the comparison and raises 5.
    if (!(v >= 0)) raise_error(kIllegalFunctionCall, "sqrt");
    return std::sqrt(v);
}

float checked_sqrt(float v)
{
    if (!(v >= 0)) raise_error(kIllegalFunctionCall, "sqrt");
    return std::sqrt(v);
}

// An underflow is no error: exp(-1000) gives 0, which is finite and passes.
double checked_exp(double v) { return checked(std::exp(v)); }
float checked_exp(float v) { return checked(std::exp(v)); }

}  // namespace kova
