// The data programs' data set in memory and the outcome of reading or
// writing one of its files. The readers and writers of data/common report
// what went wrong; they never show a message or end a program: the callers
// decide what the user sees.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kova::data {

// The package's limits of a data set.
constexpr int kMaxVariables = 999;
constexpr int kMaxSamples = 32000;

// Memory for a data set's matrix. A matrix at the package's limit is 128 MB:
// asked for in huge pages where the system gives them, as the first touch
// of 32768 plain pages takes a large part of a second.
void* allocate_matrix(size_t bytes);
void release_matrix(void* p, size_t bytes) noexcept;

template <typename T>
struct MatrixAllocator {
    using value_type = T;
    MatrixAllocator() = default;
    template <typename U>
    MatrixAllocator(const MatrixAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(allocate_matrix(n * sizeof(T))); }
    // A cell made without a value (a size alone, resize) is left unset, so
    // that a reader that writes every cell touches the memory once; a cell
    // made with a value is given it.
    template <typename U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    void deallocate(T* p, size_t n) noexcept { release_matrix(p, n * sizeof(T)); }
    bool operator==(const MatrixAllocator&) const { return true; }
};

using Matrix = std::vector<float, MatrixAllocator<float>>;

// A data set: counts, names and a matrix of singles indexed (sample,
// variable) from 1, stored by columns with stride samples + 1, so that
// element (r, c) lies at r + (samples + 1)(c - 1) from element (0, 1), the
// address the routine libraries take.
struct DataSet {
    int16_t variables = 0;
    int16_t samples = 0;
    std::vector<std::string> names;  // names[i - 1] is variable i's name
    Matrix values;
    std::string path;  // the data file as it was chosen

    // Makes room for variables x samples values, every cell `fill`.
    void allocate(float fill);
    // Makes room for variables x samples values left unset, for a reader
    // that writes every cell.
    void allocate_unset();
    float& at(int r, int c) { return values[index(r, c)]; }
    float at(int r, int c) const { return values[index(r, c)]; }
    // The address of element (0, c): column c as a 1-based vector.
    float* column(int c) { return values.data() + index(0, c); }
    const float* column(int c) const { return values.data() + index(0, c); }
    // The whole matrix for a routine: element (0, 1).
    float* matrix() { return values.data(); }
    const float* matrix() const { return values.data(); }
    // Keeps the first `samples` samples of the first `variables` variables.
    void shrink(int16_t variables, int16_t samples);

private:
    size_t index(int r, int c) const
    {
        return static_cast<size_t>(r) + static_cast<size_t>(samples + 1) * static_cast<size_t>(c - 1);
    }
};

// The data set takes over a rebuilt buffer (the reordering, the variable
// move and the merges build one): counts and names, the values copied
// column by column through kovatevi's aki2. The buffer is released.
void take_buffer_as_data_set(DataSet& d, DataSet& buffer);

// The data set at a larger size (variables and samples added at the end):
// the old cells kept, the new ones missing (-999).
void grow_data_set(DataSet& d, int16_t variables, int16_t samples);
// Sample r removed: the later samples move up by one in every variable.
void delete_sample(DataSet& d, int r);

// What went wrong with a data file.
enum class DataFileError {
    none,
    unreadable,              // the file cannot be opened or read
    count_not_a_number,      // a header count holds no number
    count_out_of_range,      // variables not 1..999, samples not 1..32000
    values_missing,          // no values file beside the header
    values_short,            // the values file ends before variables x samples numbers
    values_not_a_number,     // a value of the values file is not wholly a number
    values_too_large,        // a number of the values file is too large for a single
    values_too_many,         // the values file holds more than variables x samples numbers
    csv_name_not_csv,        // the name holds ".csv" without ending in it
    not_a_data_file,         // neither a data set nor a CSV file
    empty_names_row,         // a CSV names row that is empty (the menu's copy)
    empty_second_line,       // a CSV file whose line 2 is empty
    too_many_fields,         // a CSV line of more than 1000 fields
    value_out_of_range,      // a CSV field whose number overflows a single
    too_many_samples,        // a CSV file of more than 32000 samples
    too_many_variables,      // more variables than the file form allows
    no_data,                 // tidying left no sample or no variable
    line_too_wide,           // a fixed-width line of more than 1000 characters
    cannot_replace,          // the old file is there and cannot be replaced
    write_failed,            // creating or writing the new file failed
    name_not_sjis,           // a name holds a character that a Shift-JIS file cannot hold
    name_control_character,  // a name holds a control character (a NUL, a tab, ...)
};

struct DataFileResult {
    DataFileError error = DataFileError::none;
    // The run time's error number behind a failed read or write (0 when
    // none: the file's content was at fault).
    int run_time_error = 0;
    // The file the error concerns.
    std::string path;
    // The character refused (name_not_sjis).
    std::string character;
    // A refused value of a values file: its line (from 1) and its text
    // (UTF-8); values_too_many: the numbers the header counts and those the
    // file holds.
    int64_t line = 0;
    std::string text;
    // value_out_of_range: the CSV cell's row (line) and column, and its text;
    // name_control_character: the variable's number and the character's code.
    int column = 0;
    int64_t expected = 0, found = 0;

    bool ok() const { return error == DataFileError::none; }
};

DataFileResult failure(DataFileError error, const std::string& path, int run_time_error = 0);

// A short English description of an error, for logs and transcripts.
const char* describe(DataFileError error);

// The user's message of a name_not_sjis refusal: it names the character.
std::string name_not_sjis_message(const DataFileResult& r);

// name_control_character for the first name that holds a byte below 0x20
// or 0x7F (the variable's number in `column`, the byte in `line`); ok when
// no name does. Such a name would break the header's lines and the result
// texts, so a data set that holds one is refused when it is read.
DataFileResult refuse_control_characters(const std::vector<std::string>& names, const std::string& path);

}  // namespace kova::data
