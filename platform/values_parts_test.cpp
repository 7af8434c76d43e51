// A values file read in parts at once gives what one pass gives: the same
// end, counts, refused value with its line and text, written form and
// matrix, wherever the parts begin (inside a number, in the white space,
// at a line end's CR or LF), and every cell is set whatever it held.
#include "run_together.h"
#include "values_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <atomic>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Read {
    kova::ValuesRead got;
    std::vector<float> x;
};

class ValuesParts : public ::testing::Test {
protected:
    void SetUp() override { file_ = (fs::temp_directory_path() / ("kova_values_parts_" + std::to_string(::getpid()))).string(); }
    void TearDown() override { fs::remove(file_); }

    void write(const std::string& bytes)
    {
        fs::remove(file_);
        std::ofstream(file_, std::ios::binary) << bytes;
    }

    // The file read as `columns` columns of `rows` into a matrix whose cells
    // all held 7; in one pass when `starts` is empty.
    Read read(int columns, int rows, const std::vector<int64_t>& starts)
    {
        Read r;
        r.x.assign(static_cast<size_t>(rows + 1) * static_cast<size_t>(columns), 7.0f);
        const auto c = static_cast<int16_t>(columns), n = static_cast<int16_t>(rows);
        r.got = starts.empty() ? kova::read_values_checking_form(file_.c_str(), c, n, r.x.data())
                               : kova::read_values_checking_form_in_parts(file_.c_str(), c, n, r.x.data(), starts);
        return r;
    }

    std::string file_;
};

void expect_same(const Read& parts, const Read& whole, const std::string& where)
{
    SCOPED_TRACE(where);
    EXPECT_EQ(parts.got.end, whole.got.end);
    EXPECT_EQ(parts.got.numbers, whole.got.numbers);
    EXPECT_EQ(parts.got.line, whole.got.line);
    EXPECT_EQ(parts.got.text, whole.got.text);
    EXPECT_EQ(parts.got.written_form, whole.got.written_form);
    EXPECT_EQ(parts.x, whole.x);
}

TEST_F(ValuesParts, PartsReadAsOnePass)
{
    using End = kova::ValuesRead::End;
    struct Case {
        const char* bytes;
        int columns, rows;
        End end;
        bool written;
    } cases[] = {
        {"12.5\r\n-999\r\n0\r\n1.5e+007\r\n0.1234567\r\n1234567\r\n", 3, 2, End::complete, true},
        {"12.5\r\n-999\r\n0\r\n1.5e+007\r\n0.1234567\r\n3\r\n", 2, 2, End::too_many, false},
        {"12.5\r\n-999\r\n0\r\n1.5e+007\r\n", 3, 2, End::file_short, false},
        {"12.5\n-999\n0\n1.5e+007\n", 2, 2, End::complete, false},
        {"\r\n12.5\r\n-999\r\n0\r\n1\r\n", 2, 2, End::complete, false},
        {"  12.5\r\n-999\r\n0\r\n1\r\n", 2, 2, End::complete, false},
        {"12.5\r\n-999\r\n\r\n0\r\n1\r\n", 2, 2, End::complete, false},
        {"12.5\r\n-999\r\n0\r\n1\r\n\r\n", 2, 2, End::complete, false},
        {"12.5\r\n-999\r\n0\r\n1", 2, 2, End::complete, false},
        {"1 2\t3\n\n 4  5\r6", 3, 2, End::complete, false},
        {"12.5\r\n-999\r\nabc\r\n1\r\n", 2, 2, End::not_a_number, false},
        {"12.5\r\n-999\r\n2x\r\n1\r\n", 2, 2, End::not_a_number, false},
        {"12.5\r\n-999\r\n0\r\n1\r\n-\r\n", 2, 2, End::not_a_number, false},
        {"12.5\r\n1e39\r\n0\r\n1\r\n", 2, 2, End::too_large, false},
        {"1\r\n2\r\n\x1a" "3\r\n4\r\n", 1, 2, End::complete, false},
        {"1\r\n2\r\n\x1a" "3\r\n4\r\n", 2, 2, End::file_short, false},
        {"1\r\n2\r\n3\x1a" "4\r\n5\r\n", 2, 2, End::file_short, false},
        {"1\r\n123456789012345678901234567890\r\n-0.000000000000000000012\r\n4\r\n", 2, 2, End::complete, false},
        {"1\r\n2\r\n", 2, 2, End::file_short, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        write(c.bytes);
        const Read whole = read(c.columns, c.rows, {});
        ASSERT_EQ(whole.got.end, c.end);
        EXPECT_EQ(whole.got.written_form, c.written);
        // The cell before each column is 0, and every cell after the
        // numbers read when the read failed.
        const int64_t all = static_cast<int64_t>(c.columns) * c.rows;
        for (int64_t i = -1; i < all; ++i) {
            const size_t at = static_cast<size_t>(i < 0 ? 0 : (i / c.rows) * (c.rows + 1) + 1 + i % c.rows);
            if (i < 0 || (!whole.got.ok() && i >= whole.got.numbers)) {
                EXPECT_EQ(whole.x[at], 0.0f) << i;
            }
        }
        const int64_t size = static_cast<int64_t>(std::string(c.bytes).size());
        // Two parts from every byte, three from every pair of bytes, and
        // parts that hold no number.
        for (int64_t a = 1; a < size; ++a) {
            expect_same(read(c.columns, c.rows, {0, a}), whole, "at " + std::to_string(a));
            for (int64_t b = a + 1; b < size; ++b)
                expect_same(read(c.columns, c.rows, {0, a, b}), whole, "at " + std::to_string(a) + ", " + std::to_string(b));
        }
        expect_same(read(c.columns, c.rows, {0, 1, 2, 3, size}), whole, "in single bytes");
    }
}

// The library's value reader (the numbers after the last one asked for
// not looked at) in parts reads as it does in one pass: the same end and
// the same cells, those after a short file's numbers left as they were
// (7). A value that is not a number after the last one asked for ends
// nothing.
TEST_F(ValuesParts, ValueReaderInPartsReadsAsOnePass)
{
    using End = kova::ValuesRead::End;
    struct Case {
        const char* bytes;
        int columns, rows;
        End end;
    } cases[] = {
        {"12.5\r\n-999\r\n0\r\n1.5e+007\r\n0.1234567\r\n1234567\r\n", 3, 2, End::complete},
        {"12.5\r\n-999\r\n0\r\n1.5e+007\r\n0.1234567\r\n3\r\n", 2, 2, End::complete},
        {"12.5\r\n-999\r\n0\r\n1\r\nabc\r\n2x\r\n", 2, 2, End::complete},
        {"12.5\r\n-999\r\n0\r\n1", 2, 2, End::complete},
        {"1 2\t3\n\n 4  5\r6", 3, 2, End::complete},
        {"12.5\r\n-999\r\n0\r\n1.5e+007\r\n", 3, 2, End::file_short},
        {"1\r\n2\r\n\x1a" "3\r\n4\r\n", 2, 2, End::file_short},
        {"12.5\r\n-999\r\nabc\r\n1\r\n", 2, 2, End::not_a_number},
        {"12.5\r\n1e39\r\n0\r\n1\r\n", 2, 2, End::too_large},
    };
    auto read_own = [this](const Case& c, const std::vector<int64_t>& starts) {
        Read r;
        r.x.assign(static_cast<size_t>(c.rows + 1) * static_cast<size_t>(c.columns), 7.0f);
        r.got = kova::read_values_in_parts(file_.c_str(), static_cast<int16_t>(c.columns), static_cast<int16_t>(c.rows),
                                           r.x.data(), false, starts);
        return r;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        write(c.bytes);
        const Read whole = read_own(c, {});
        ASSERT_EQ(whole.got.end, c.end);
        const int64_t size = static_cast<int64_t>(std::string(c.bytes).size());
        for (int64_t a = 1; a < size; ++a)
            for (int64_t b = a + 1; b <= size; ++b) {
                const Read parts = read_own(c, {0, a, b});
                SCOPED_TRACE("at " + std::to_string(a) + ", " + std::to_string(b));
                EXPECT_EQ(parts.got.end, whole.got.end);
                // Where a value that is not a number stands, what the
                // cells hold is the reader's own.
                if (whole.got.end == End::complete || whole.got.end == End::file_short) {
                    EXPECT_EQ(parts.x, whole.x);
                }
            }
    }
}

TEST_F(ValuesParts, NumbersDoNotFollowTheProgramsLocaleOnAnyThread)
{
    // Qt sets the locale from the environment; the threads that read the
    // parts take their numbers with a decimal point all the same, also
    // those beyond a single's range (a number below its smallest reads as
    // 0, one above it is refused).
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma installed";
    write("2.5\r\n1.5e-50\r\n");
    const Read small = read(1, 2, {0, 5});
    write("2.5\r\n1.5e+50\r\n");
    const Read large = read(1, 2, {0, 5});
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_TRUE(small.got.ok());
    EXPECT_EQ(small.x, (std::vector<float>{0.0f, 2.5f, 0.0f}));
    EXPECT_EQ(large.got.end, kova::ValuesRead::End::too_large);
    EXPECT_EQ(large.got.text, "1.5e+50");
}

// A task that throws, on its own thread or on the caller's, neither ends
// the program nor leaves a thread running: every task runs to its end and
// the exception comes back to the caller.
TEST(RunTogether, ATasksExceptionComesBackOnceAllHaveEnded)
{
    for (size_t thrower : {size_t{0}, size_t{2}}) {
        std::atomic<int> ended{0};
        EXPECT_THROW(kova::run_together(4,
                                        [&](size_t i) {
                                            if (i == thrower) throw std::runtime_error("part");
                                            ++ended;
                                        }),
                     std::runtime_error)
            << thrower;
        EXPECT_EQ(ended.load(), 3) << thrower;
    }
}

}  // namespace
