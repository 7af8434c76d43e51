// Expected texts follow the print statement's rules of the package: a blank
// or "-" before, one blank after, no 0 before the point, 6 significant
// digits for a single and 15 for a double, exponent with "E" (two digits) or
// "D" (three digits); the values-file form is C's "%lg" with a three-digit
// exponent.
#include "number_text.h"
#include "runtime_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>

using namespace kova;

TEST(NumberText, PrintFormOfSingles)
{
    struct Case {
        float v;
        const char* text;
    } cases[] = {
        {12.0f, " 12 "},
        {0.5f, " .5 "},
        {-0.5f, "-.5 "},
        {0.0f, " 0 "},
        {-0.0f, " 0 "},
        {-3.25f, "-3.25 "},
        {1.0f / 3.0f, " .333333 "},
        {2.0f / 3.0f, " .666667 "},
        {123456.7f, " 123457 "},
        {999999.0f, " 999999 "},
        {1234567.0f, " 1.23457E+06 "},
        {1e6f, " 1E+06 "},
        {999999.5f, " 1E+06 "},
        {0.1f, " .1 "},
        {0.000001f, " .000001 "},
        {0.0000015f, " 1.5E-06 "},
        {1e-7f, " 1E-07 "},
        {-2.5e-10f, "-2.5E-10 "},
        {3.0e38f, " 3E+38 "},
        {100.0f, " 100 "},
    };
    for (const auto& c : cases) EXPECT_EQ(print_form(c.v), c.text) << c.v;
}

TEST(NumberText, PrintFormOfDoublesAndIntegers)
{
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {1.0 / 3.0, " .333333333333333 "},
        {0.1, " .1 "},
        {123456789012345.0, " 123456789012345 "},
        {1e15, " 1D+015 "},
        {1e16, " 1D+016 "},
        {-1.5e-20, "-1.5D-020 "},
        {1e300, " 1D+300 "},
        {2.5, " 2.5 "},
    };
    for (const auto& c : cases) EXPECT_EQ(print_form(c.v), c.text) << c.v;
    EXPECT_EQ(print_form(17), " 17 ");
    EXPECT_EQ(print_form(-4), "-4 ");
    EXPECT_EQ(text_form(12), " 12");
}

TEST(NumberText, TextAndCsvForms)
{
    EXPECT_EQ(text_form(0.5f), " .5");
    EXPECT_EQ(text_form(-0.5f), "-.5");
    EXPECT_EQ(csv_form(0.5f), ".5");
    EXPECT_EQ(csv_form(-12.25f), "-12.25");
    EXPECT_EQ(csv_form(1e7f), "1E+07");
    EXPECT_EQ(text_form(0.25), " .25");
}

// A single written to a file keeps its value: the print statement's six
// digits when they read back as the single, otherwise the fewest that do,
// laid out by the same rules with that many digits. The digits are R's:
// the smallest n of 6..9 for which sprintf("%.*g", n, v) rounds back to the
// single v (R rounding a double to a single with round(x / 2^(e-23)) * 2^(e-23)).
TEST(NumberText, ValueDigitsKeepTheSingle)
{
    struct Case {
        float v;
        const char* text;
    } cases[] = {
        // Six digits or fewer: the print statement's text, unchanged.
        {0.5f, ".5"}, {-12.25f, "-12.25"}, {1e7f, "1E+07"}, {1e6f, "1E+06"}, {65031.3f, "65031.3"},
        {12345.67f, "12345.67"}, {1.5e-5f, ".000015"}, {-999.0f, "-999"}, {0.0f, "0"},
        // More digits: "1234567", "123456.7", "1000001", "16777216", "16777215"
        {1234567.0f, "1234567"}, {123456.7f, "123456.7"}, {1000001.0f, "1000001"},
        {16777216.0f, "16777216"}, {16777215.0f, "16777215"}, {-1234567.0f, "-1234567"},
        {999999.5f, "999999.5"}, {1000000.75f, "1000000.75"},
        // "1.2345679e+08", "3.355443e+07": more digits before the point than the value has
        {123456789.0f, "1.2345679E+08"}, {33554430.0f, "3.355443E+07"},
        // "1.234567e-07", "-9.876543e-07", "0.1234567", "0.00024414062"
        {1.234567e-7f, "1.234567E-07"}, {-9.876543e-7f, "-9.876543E-07"}, {0.1234567f, ".1234567"},
        {0x1p-12f, "2.4414062E-04"}, {3.14159265f, "3.1415927"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value_digits(c.v), c.text) << c.v;
        EXPECT_EQ(csv_form(c.v), c.text) << c.v;
        EXPECT_EQ(std::strtof(c.text, nullptr), c.v) << c.text;
    }
    EXPECT_EQ(value_print_form(1000001.0f), " 1000001 ");
    EXPECT_EQ(value_print_form(-0.1234567f), "-.1234567 ");
    // The screen's print form keeps six digits.
    EXPECT_EQ(print_form(1000001.0f), " 1E+06 ");
}

// Every number keeps the value that C's "%.5e" (a single) or "%.14e" (a
// double) rounds it to, over random bit patterns of every magnitude:
// normal numbers, subnormal ones, and values whose shortest digits are more
// than 6 (or 15).
TEST(NumberText, DigitsRoundAsPrintfDoes)
{
    auto value_of = [](std::string text) {
        for (char& c : text)
            if (c == 'D') c = 'E';
        return std::strtod(text.c_str(), nullptr);
    };
    std::mt19937_64 gen(26);
    char ref[64];
    for (int i = 0; i < 300000; ++i) {
        uint32_t bits = static_cast<uint32_t>(gen());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) continue;
        std::snprintf(ref, sizeof ref, "%.5e", static_cast<double>(f));
        ASSERT_EQ(value_of(number_digits(f)), std::strtod(ref, nullptr)) << ref;
        // Values as data hold them: few digits.
        float g = static_cast<float>(static_cast<int>(gen() % 2000001) - 1000000) / 1000.0f;
        std::snprintf(ref, sizeof ref, "%.5e", static_cast<double>(g));
        ASSERT_EQ(value_of(number_digits(g)), std::strtod(ref, nullptr)) << ref;
        uint64_t dbits = gen();
        double d;
        std::memcpy(&d, &dbits, sizeof d);
        if (!std::isfinite(d)) continue;
        std::snprintf(ref, sizeof ref, "%.14e", d);
        ASSERT_EQ(value_of(number_digits(d)), std::strtod(ref, nullptr)) << ref;
    }
}

// A value that is not finite has no print form: printing it raises the
// overflow error (6), as the masks do, instead of showing a plausible " 0 ".
TEST(NumberText, NumbersThatAreNotFiniteRaiseOverflow)
{
    const float nanf = std::nanf(""), inff = INFINITY;
    const double nand = std::nan(""), infd = INFINITY;
    const struct {
        const char* call;
        std::function<std::string()> form;
    } cases[] = {
        {"print_form(NaN single)", [&] { return print_form(nanf); }},
        {"print_form(-inf single)", [&] { return print_form(-inff); }},
        {"print_form(NaN double)", [&] { return print_form(nand); }},
        {"print_form(inf double)", [&] { return print_form(infd); }},
        {"text_form(inf single)", [&] { return text_form(inff); }},
        {"text_form(NaN double)", [&] { return text_form(nand); }},
        {"csv_form(NaN single)", [&] { return csv_form(nanf); }},
        {"csv_form(inf single)", [&] { return csv_form(inff); }},
        {"csv_form(-inf double)", [&] { return csv_form(-infd); }},
        {"number_digits(NaN single)", [&] { return number_digits(nanf); }},
    };
    for (const auto& c : cases) {
        try {
            std::string text = c.form();
            ADD_FAILURE() << c.call << " gave \"" << text << "\"";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), kOverflow) << c.call;
        }
    }
}

TEST(NumberText, DataValueForm)
{
    struct Case {
        float v;
        const char* text;
    } cases[] = {
        {12.0f, "12"},           {0.5f, "0.5"},          {-999.0f, "-999"},      {0.0001f, "0.0001"},
        {0.00001f, "1e-005"},    {0.0f, "0"},            {-0.0f, "-0"},          {-99.0f, "-99"},
        {3.0e38f, "3e+038"},     {-1.5e-30f, "-1.5e-030"}, {1e10f, "1e+010"},    {1e6f, "1e+006"},
        // R: sprintf("%g", x) of the single's exact value, which reads back as the single
        {0x1p-149f, "1.4013e-045"}, {123.45f, "123.45"}, {100000.0f, "100000"}, {999999.0f, "999999"},
        {99999.5f, "99999.5"},   {65031.3f, "65031.3"},
        // Six digits that do not read back: R's sprintf("%.*g", n, x) with the
        // smallest n that rounds back to the single (see ValueDigitsKeepTheSingle)
        {123456.7f, "123456.7"}, {1234567.0f, "1234567"}, {1000001.0f, "1000001"},
        {999999.5f, "999999.5"}, {1234565.0f, "1234565"},  {1234575.0f, "1234575"},
        {0x1p-20f, "9.536743e-007"}, {16777216.0f, "16777216"}, {-16777215.0f, "-16777215"},
        {-0x1p-12f, "-0.00024414062"}, {0x1p-13f, "0.00012207031"}, {123456789.0f, "1.2345679e+008"},
        {33554430.0f, "3.355443e+007"}, {1.234567e-7f, "1.234567e-007"}, {-9.876543e-7f, "-9.876543e-007"},
        {0.1234567f, "0.1234567"}, {99999.95f, "99999.95"}, {3.14159265f, "3.1415927"},
    };
    for (const auto& c : cases) EXPECT_EQ(data_value_form(c.v), c.text) << c.v;
}

// The values-file form as formatted output gives it, the reference for the
// integer arithmetic that writes it now: "%lg" when it reads back as the
// single, otherwise "%.<n>lg" with the smallest n that does.
std::string formatted_data_value(float v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lg", static_cast<double>(v));
    for (int n = 7; n <= 9 && std::isfinite(v) && std::strtof(buf, nullptr) != v; ++n)
        std::snprintf(buf, sizeof buf, "%.*lg", n, static_cast<double>(v));
    std::string s = buf;
    const size_t e = s.find('e');
    if (e == std::string::npos) return s;
    std::string exp = s.substr(e + 2);
    while (exp.size() < 3) exp = "0" + exp;
    return s.substr(0, e + 2) + exp;
}

TEST(NumberText, DataValueFormAsFormattedOutputGivesIt)
{
    std::mt19937 gen(102);
    auto check = [](float v) {
        char buf[40];
        const std::string fast(buf, data_value_chars(v, buf));
        if (fast != formatted_data_value(v)) {
            ADD_FAILURE() << std::hexfloat << v << ": " << fast << " vs " << formatted_data_value(v);
            return false;
        }
        return true;
    };
    // Every bit pattern at random (NaN and infinity too), values with two
    // decimals as data sets hold them, and the singles around powers of ten
    // and halfway cases.
    for (int i = 0; i < 1000000; ++i) {
        uint32_t bits = gen();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (!check(v)) return;
    }
    for (int i = -2000000; i <= 2000000; i += 7)
        if (!check(static_cast<float>(i) / 100.0f) || !check(static_cast<float>(i) * 1000.0f)) return;
    // Singles spread evenly over the decades from 1e-7 to 1e7 with either
    // sign, whole numbers up to 2^24, and decimals of six to nine
    // significant digits (m / 10^k).
    std::uniform_real_distribution<double> decade(-7.0, 7.0);
    for (int i = 0; i < 300000; ++i) {
        const float sign = gen() % 2 ? -1.0f : 1.0f;
        const int digits = 6 + static_cast<int>(gen() % 4);
        const double m = std::pow(10.0, digits - 1) + gen() % static_cast<uint32_t>(9 * std::pow(10.0, digits - 1));
        if (!check(sign * static_cast<float>(std::pow(10.0, decade(gen)))) ||
            !check(sign * static_cast<float>(gen() % (1u << 24))) ||
            !check(sign * static_cast<float>(m / std::pow(10.0, static_cast<int>(gen() % 16)))))
            return;
    }
    for (int p = -45; p <= 38; ++p) {
        float v = std::pow(10.0f, static_cast<float>(p));
        for (int step = 0; step < 200 && std::isfinite(v); ++step, v = std::nextafter(v, 0.0f))
            if (!check(v) || !check(-v)) return;
        float w = static_cast<float>(std::pow(10.0, p) * 0.9999995);
        for (int step = 0; step < 50; ++step, w = std::nextafter(w, INFINITY))
            if (!check(w)) return;
    }
}

TEST(NumberText, ValTakesTheLeadingNumericPart)
{
    struct Case {
        const char* text;
        double v;
    } cases[] = {
        {"12", 12},    {"  -3.5", -3.5}, {"12abc", 12}, {"abc", 0},  {"", 0},       {".5", 0.5},
        {"+7", 7},     {"1 2", 12},      {"1e3", 1000}, {"1D2", 100}, {"2.5E-1x", 0.25}, {"1e", 1},
        {"-", 0},      {"3.1.4", 3.1},   {"\t8", 8},    {"1,5", 1},  {"75\r\n", 75},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.v) << c.text;
}

TEST(NumberText, IntegerRounding)
{
    // Assignment rounds half to even; call arguments half away from zero.
    struct Case {
        double v;
        int assigned, argument;
    } cases[] = {
        {0.5, 0, 1},   {1.5, 2, 2},     {2.5, 2, 3},     {-2.5, -2, -3}, {-1.5, -2, -2},
        {2.4999, 2, 2}, {-0.5, 0, -1},  {32767.4, 32767, 32767},        {-32768.4, -32768, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_int16(c.v), c.assigned) << c.v;
        EXPECT_EQ(arg_int16(c.v), c.argument) << c.v;
    }
    EXPECT_DOUBLE_EQ(int_floor(-2.5), -3);
    EXPECT_DOUBLE_EQ(int_floor(2.9), 2);
    EXPECT_DOUBLE_EQ(int_fix(-2.5), -2);

    for (double v : {32767.5, -32768.6, 1e10, std::nan("")}) {
        try {
            to_int16(v);
            ADD_FAILURE() << v;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number(), 6);
        }
    }
    EXPECT_THROW(arg_int16(32767.5), RunTimeError);
    EXPECT_THROW(checked16(32768), RunTimeError);
    EXPECT_EQ(checked16(-32768), -32768);
}
