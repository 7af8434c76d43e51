// Run-time errors of the package's programs: one exception type carrying the
// error number, and checked arithmetic for the places where a program relies
// on the run time raising an error instead of producing inf or nan.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kova {

// Error numbers used by the programs' error exits.
enum ErrorNumber : int {
    kIllegalFunctionCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kBadFileNumber = 52,
    kFileNotFound = 53,
    kBadFileMode = 54,
    kFileAlreadyOpen = 55,
    kDeviceIoError = 57,
    kFileAlreadyExists = 58,
    kDiskFull = 61,
    kInputPastEnd = 62,
    kBadFileName = 64,
    kPermissionDenied = 70,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
    kPrinterError = 482,
};

class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(int number, const std::string& detail = {});
    int number() const { return number_; }

private:
    int number_;
};

[[noreturn]] void raise_error(int number, const std::string& detail = {});

// The run time's text for an error number ("Division by zero").
std::string error_text(int number);

// Checked arithmetic: division by zero raises 11, a result that overflows
// raises 6, a logarithm of a non-positive number or a square root of a
// negative one raises 5.
double checked_div(double a, double b);
float checked_div(float a, float b);
double checked(double v);   // raises 6 when v is inf or nan
float checked(float v);
double checked_log(double v);
float checked_log(float v);
double checked_sqrt(double v);
float checked_sqrt(float v);
double checked_exp(double v);
float checked_exp(float v);

}  // namespace kova
