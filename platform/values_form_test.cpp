// The values reader's finding that a file stands in the value writer's
// form: only a file that is, byte for byte, data_value_form of every value
// read with CR LF after each is taken for one (a copy of it must be what
// writing the values gives), on texts of every shape and across the blocks
// that the reader reads.
#include "number_text.h"
#include "values_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ValuesForm : public ::testing::Test {
protected:
    void SetUp() override { file_ = (fs::temp_directory_path() / ("kova_values_form_" + std::to_string(::getpid()))).string(); }
    void TearDown() override { fs::remove(file_); }

    // Reads `bytes` as `columns` columns of `rows` numbers; the last value
    // read goes to `last`.
    kova::ValuesRead read(const std::string& bytes, int rows, float* last = nullptr, int columns = 1)
    {
        // A new file each time (rewriting one in place may wait for the disk).
        fs::remove(file_);
        std::ofstream(file_, std::ios::binary) << bytes;
        std::vector<float> x(static_cast<size_t>(rows + 1) * static_cast<size_t>(columns));
        kova::ValuesRead r = kova::read_values_checking_form(file_.c_str(), static_cast<int16_t>(columns),
                                                             static_cast<int16_t>(rows), x.data());
        if (last) *last = x.back();
        return r;
    }

    std::string file_;
};

TEST_F(ValuesForm, OnlyTheWritersBytesCount)
{
    struct Case {
        const char* bytes;
        int count;
        bool written;
    } cases[] = {
        {"12.5\r\n-999\r\n0\r\n-0\r\n0.0001\r\n123456\r\n", 6, true},
        // Forms of more than six digits, exponents of three digits ("%g" in R
        // gives two: sprintf("%g", 1.5e7) is "1.5e+07"), near the ends of a
        // single's range, the smallest single (sprintf("%g", 2^-149) is
        // "1.4013e-45").
        {"1234567\r\n0.1234567\r\n1.5e+007\r\n1e-005\r\n-9.87654e-038\r\n3.40282e+038\r\n1.4013e-045\r\n", 7, true},
        {"12.5\n-999\n", 2, false},            // LF alone
        {"12.5\r\n-999", 2, false},            // no line end after the last
        {"\r\n12.5\r\n-999\r\n", 2, false},    // a line before the first
        {"12.5\r\n\r\n-999\r\n", 2, false},    // an empty line between
        {"12.5 \r\n-999\r\n", 2, false},       // a blank after a value
        {"12.5\r\n-999\r\n\r\n", 2, false},    // a line after the last
        {"12.5\r\n-999\r\n\x1a", 2, false},    // Ctrl-Z at the end
        {"12.50\r\n-999\r\n", 2, false},       // a zero at the end of the decimals
        {"+12.5\r\n-999\r\n", 2, false},
        {".5\r\n-999\r\n", 2, false},
        {"012\r\n-999\r\n", 2, false},
        {"12.\r\n-999\r\n", 2, false},
        {"0.0\r\n-999\r\n", 2, false},
        {"0.00001\r\n-999\r\n", 2, false},     // written 1e-005
        {"1234567.0\r\n-999\r\n", 2, false},
        {"1000000\r\n-999\r\n", 2, false},     // written 1e+006
        {"1.5e+07\r\n-999\r\n", 2, false},
        {"1.5E+007\r\n-999\r\n", 2, false},
        {"15e+006\r\n-999\r\n", 2, false},
        {"1.50e+007\r\n-999\r\n", 2, false},
        {"1e+005\r\n-999\r\n", 2, false},      // written 100000
        {"0.12345670\r\n-999\r\n", 2, false},  // written 0.1234567
        {"1e-045\r\n-999\r\n", 2, false},      // written 1.4013e-045
    };
    for (const Case& c : cases) {
        const kova::ValuesRead r = read(c.bytes, c.count);
        EXPECT_TRUE(r.ok()) << c.bytes;
        EXPECT_EQ(r.written_form, c.written) << c.bytes;
    }
    // More numbers than asked for: refused, so not a copy either.
    const kova::ValuesRead more = read("12.5\r\n-999\r\n3\r\n", 2);
    EXPECT_EQ(more.end, kova::ValuesRead::End::too_many);
    EXPECT_FALSE(more.written_form);
}

// Random texts of every shape, each alone in a file: taken for the
// writer's form exactly when data_value_form of the value read gives them.
TEST_F(ValuesForm, RandomTextsAgainstTheWritersForm)
{
    std::mt19937 rng(20261217);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto digits = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + pick(10));
        return s;
    };
    int written = 0;
    for (int k = 0; k < 20000; ++k) {
        std::string text;
        if (k % 2 == 0) {
            // The written form of a random single: of a random bit pattern
            // or of a decimal of a few digits.
            float v;
            if (k % 4 == 0) {
                uint32_t bits = static_cast<uint32_t>(rng());
                std::memcpy(&v, &bits, sizeof v);
                if (!std::isfinite(v)) v = 1.0f;
            } else {
                v = static_cast<float>(std::stod(digits(1 + pick(7)) + "e" + std::to_string(pick(16) - 9)));
            }
            text = kova::data_value_form(v);
        } else {
            // Shapes near it: signs, zeros before and after, points,
            // exponents of any width and case.
            text = std::string(pick(5) == 0 ? "-" : pick(20) == 0 ? "+" : "") + digits(pick(8));
            if (pick(2)) text += "." + digits(pick(8));
            if (pick(3) == 0)
                text += std::string(pick(4) ? "e" : "E") + (pick(2) ? "+" : "-") + digits(1 + pick(3));
            if (text.find_first_of("0123456789") == std::string::npos) text += "7";
        }
        float v = 0;
        const kova::ValuesRead r = read(text + "\r\n", 1, &v);
        if (!r.ok()) continue;  // out of a single's range
        const bool expected = kova::data_value_form(v) == text;
        ASSERT_EQ(r.written_form, expected) << text;
        written += expected;
    }
    EXPECT_GT(written, 10000);
}

// A file of many blocks in the writer's form, with a line end split
// between two blocks (the reader reads a megabyte at a time): a file in
// that form, until one byte of the split line end is another blank.
TEST_F(ValuesForm, LineEndsAcrossBlocks)
{
    // "12345.5\r\n" then lines of 8 bytes: the CR of line 131072 is the
    // last byte of the first megabyte. Five columns of 28000.
    const int rows = 28000, columns = 5;
    std::string bytes = "12345.5\r\n";
    for (int i = 1; i < rows * columns; ++i) bytes += "1234.5\r\n";
    const size_t cr = (size_t(1) << 20) - 1;
    ASSERT_EQ(bytes.substr(cr - 6, 8), "1234.5\r\n");
    EXPECT_TRUE(read(bytes, rows, nullptr, columns).written_form);
    for (size_t at : {cr, cr + 1}) {
        std::string changed = bytes;
        changed[at] = ' ';
        float last = 0;
        const kova::ValuesRead r = read(changed, rows, &last, columns);
        EXPECT_TRUE(r.ok());
        EXPECT_FALSE(r.written_form) << at;
        EXPECT_EQ(last, 1234.5f);
    }
}

}  // namespace
