// TextFile's buffered input against the byte-at-a-time reader it replaced
// (kept here as the reference): the same lines, fields, numbers, ends of
// file and errors on random text with CR LF and LF line ends, Ctrl-Z,
// Shift-JIS characters, quotes and blanks, across the blocks it reads.
#include "files.h"
#include "number_text.h"
#include "runtime_error.h"
#include "text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

using namespace kova;
namespace fs = std::filesystem;

namespace {

// The reader as it was, over the file's bytes.
class ByteReader {
public:
    explicit ByteReader(std::string bytes) : s_(std::move(bytes)) {}
    bool eof() { return peek() == EOF || peek() == 0x1A; }
    std::string read_line()
    {
        if (eof()) raise_error(kInputPastEnd);
        std::string line;
        int c;
        while ((c = get()) != EOF && c != '\n') line += static_cast<char>(c);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return from_sjis(line);
    }
    std::string read_field()
    {
        int c;
        while ((c = peek()) == ' ' || c == '\t') get();
        if (eof()) raise_error(kInputPastEnd);
        std::string field;
        if (peek() == '"') {
            get();
            while ((c = get()) != EOF && c != '"' && c != '\n')
                if (c != '\r') field += static_cast<char>(c);
            if (c == '\n') return from_sjis(field);
        } else {
            while ((c = peek()) != EOF && c != ',' && c != ':' && c != '\n' && c != '\r') {
                field += static_cast<char>(c);
                get();
                if (sjis_lead_byte(static_cast<unsigned char>(c)) && (c = peek()) != EOF && c != '\n' && c != '\r') {
                    field += static_cast<char>(c);
                    get();
                }
            }
            while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
        }
        end_of_field();
        return from_sjis(field);
    }
    double read_number()
    {
        int c;
        while ((c = peek()) == ' ' || c == '\t' || c == '\r' || c == '\n') get();
        if (eof()) raise_error(kInputPastEnd);
        if (peek() == '"') return val(read_field());
        std::string field;
        while ((c = peek()) != EOF && c != ',' && c != ':' && c != '\n' && c != '\r' && c != ' ' && c != '\t') {
            field += static_cast<char>(c);
            get();
        }
        end_of_field();
        return val(field);
    }

private:
    int peek() { return i_ < s_.size() ? static_cast<unsigned char>(s_[i_]) : EOF; }
    int get() { return i_ < s_.size() ? static_cast<unsigned char>(s_[i_++]) : EOF; }
    void end_of_field()
    {
        int c;
        while ((c = peek()) == ' ' || c == '\t') get();
        c = peek();
        if (c == ',' || c == ':' || c == '\n') {
            get();
        } else if (c == '\r') {
            get();
            if (peek() == '\n') get();
        }
    }
    std::string s_;
    size_t i_ = 0;
};

std::string number_text(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Random text of the kinds a data file holds, and a few it should not.
// Ctrl-Z only with ctrl_z; a large file gets one near its end.
std::string random_text(std::mt19937& gen, size_t size, bool ctrl_z)
{
    static const char* const pieces[] = {
        "\r\n", "\n", "\r", ",", ":", " ", "\t", "\"", "\"a,b:c\"", "12", "-3.5", "1e3", "abc", "x y",
        "\x95\xcf\x90\x94",  // 変数
        "\x82\xa0", "\x81,", "\x83\n", "\x1a", "\xb1\xb2", "\x81", "", "9999999", " , ",
    };
    std::string s;
    while (s.size() < size) {
        const char* piece = pieces[gen() % (sizeof pieces / sizeof pieces[0])];
        if (ctrl_z || piece[0] != '\x1a') s += piece;
    }
    if (!ctrl_z) s += "\r\n\x1a" "after the end\r\n";
    return s;
}

TEST(TextFileReading, AsTheByteAtATimeReaderOnRandomText)
{
    const fs::path file = fs::temp_directory_path() / ("kova_reading_" + std::to_string(::getpid()) + ".txt");
    std::mt19937 gen(19);
    for (int round = 0; round < 12; ++round) {
        // Small files and files of several blocks.
        const bool small = round < 8;
        const std::string bytes = random_text(gen, small ? 50 + gen() % 400 : 700000 + gen() % 300000, small);
        std::ofstream(file, std::ios::binary) << bytes;
        TextFile f(file.string(), FileMode::Input);
        ByteReader ref(bytes);
        for (int step = 0;; ++step) {
            SCOPED_TRACE(::testing::Message() << "round " << round << " step " << step);
            ASSERT_EQ(f.eof(), ref.eof());
            const int kind = static_cast<int>(gen() % 3);
            std::string got, want;
            int got_error = 0, want_error = 0;
            try {
                got = kind == 0 ? f.read_line() : kind == 1 ? f.read_field() : number_text(f.read_number());
            } catch (const RunTimeError& e) {
                got_error = e.number();
            }
            try {
                want = kind == 0 ? ref.read_line() : kind == 1 ? ref.read_field() : number_text(ref.read_number());
            } catch (const RunTimeError& e) {
                want_error = e.number();
            }
            ASSERT_EQ(got, want);
            ASSERT_EQ(got_error, want_error);
            // Past the end (error 62) ends the round; an overflowing number
            // (error 6) leaves both readers after its field.
            if (want_error == kInputPastEnd) {
                if (!small) {
                    EXPECT_GT(step, 50000);
                }
                break;
            }
        }
    }
    // A double-byte character, or a line end, across the edge of the first
    // block (256 KB): every field as the byte reader reads it.
    for (int at = (1 << 18) - 3; at <= (1 << 18) + 1; ++at) {
        for (const char* tail : {"\x81,b\r\n", "\x81\r\nb\r\n", "\r\nb,c\r\n", "\x82\xa0:c\n"}) {
            std::string bytes;
            while (static_cast<int>(bytes.size()) < at - 8) bytes += "abcdefg,";
            bytes.resize(at, 'z');
            bytes += tail;
            std::ofstream(file, std::ios::binary) << bytes;
            TextFile f(file.string(), FileMode::Input);
            ByteReader ref(bytes);
            while (!ref.eof()) {
                ASSERT_FALSE(f.eof());
                ASSERT_EQ(f.read_field(), ref.read_field()) << "at " << at;
            }
            EXPECT_TRUE(f.eof());
        }
    }
    fs::remove(file);
}

}  // namespace
