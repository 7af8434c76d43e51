/*
 * Sizes, rebuilds and cuts a data set's matrix, and builds the results that report file errors.
 * Each column has a cell 0 before its first sample, so a new sample count changes the stride and
 * moves every column after the first. Growing and taking over a buffer therefore set the counts
 * before sizing the matrix, while shrink keeps the old counts until its moves are done.
 * delete_sample closes the gap in each column and leaves the cut to shrink.
 */
#include "data_set.h"

#include "kovasexi.h"
#include "kovatevi.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace kova::data {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

}  // namespace

void* allocate_matrix(size_t bytes)
{
    if (bytes < kHugePage) return ::operator new(bytes);
    void* p = nullptr;
    // The alignment lets the advised range begin on a huge page boundary. posix_memalign returns
    // its error instead of throwing, so a failure is turned into the exception a vector's
    // allocator is expected to throw.
    if (::posix_memalign(&p, kHugePage, bytes) != 0) throw std::bad_alloc();
    ::madvise(p, bytes, MADV_HUGEPAGE);
    return p;
}

void release_matrix(void* p, size_t bytes) noexcept
{
    // The same size test as in allocate_matrix picks the matching release, so bytes must be the
    // size that was asked for there.
    if (bytes < kHugePage)
        ::operator delete(p);
    else
        std::free(p);
}

void DataSet::allocate(float fill)
{
    // With 10 samples and 3 variables this makes 11 x 3 = 33 cells. Zero variables still get one
    // column.
    values.assign(static_cast<size_t>(samples + 1) * static_cast<size_t>(std::max<int>(variables, 1)), fill);
}

void DataSet::allocate_unset()
{
    // Dropping the old matrix first keeps two from being held at once, and spares resize from
    // carrying old cells into the new block.
    values = Matrix();
    values.resize(static_cast<size_t>(samples + 1) * static_cast<size_t>(std::max<int>(variables, 1)));
}

// Neither count may exceed the present one. Going from 4 samples to 2, column 2 moves from offset
// 5 to offset 3; when only variables are dropped, the kept columns already lie in place.
void DataSet::shrink(int16_t keep_variables, int16_t keep_samples)
{
    // Columns move down in place (a column's new start is never after its
    // old one), so no second matrix is made.
    if (keep_samples != samples)
        for (int c = 1; c <= keep_variables; ++c)
            std::memmove(values.data() + static_cast<size_t>(keep_samples + 1) * static_cast<size_t>(c - 1), column(c),
                         sizeof(float) * static_cast<size_t>(keep_samples + 1));
    values.resize(static_cast<size_t>(keep_samples + 1) * static_cast<size_t>(std::max<int>(keep_variables, 1)));
    variables = keep_variables;
    // Changed only after the moves, because column() computes its stride from samples.
    samples = keep_samples;
    names.resize(static_cast<size_t>(keep_variables));
}

DataFileResult failure(DataFileError error, const std::string& path, int run_time_error)
{
    DataFileResult r;
    r.error = error;
    r.run_time_error = run_time_error;
    r.path = path;
    return r;
}

const char* describe(DataFileError error)
{
    switch (error) {
    case DataFileError::none: return "no error";
    case DataFileError::unreadable: return "the file cannot be read";
    case DataFileError::count_not_a_number: return "a count of the header is no number";
    case DataFileError::count_out_of_range: return "a count of the header is out of range";
    case DataFileError::values_missing: return "the values file is missing";
    case DataFileError::values_short: return "the values file ends early";
    case DataFileError::values_not_a_number: return "a value of the values file is not a number";
    case DataFileError::values_too_large: return "a number of the values file is too large";
    case DataFileError::values_too_many: return "the values file holds more numbers than the header counts";
    case DataFileError::csv_name_not_csv: return "the name holds .csv but does not end in it";
    case DataFileError::not_a_data_file: return "neither a data set nor a CSV file";
    case DataFileError::empty_names_row: return "the names row is empty";
    case DataFileError::empty_second_line: return "line 2 is empty";
    case DataFileError::too_many_fields: return "a line holds more than 1000 fields";
    case DataFileError::value_out_of_range: return "a number is out of range";
    case DataFileError::too_many_samples: return "more than 32000 samples";
    case DataFileError::too_many_variables: return "too many variables";
    case DataFileError::no_data: return "no sample or no variable is left";
    case DataFileError::line_too_wide: return "a line would be wider than 1000 characters";
    case DataFileError::cannot_replace: return "the old file cannot be replaced";
    case DataFileError::write_failed: return "the file cannot be written";
    case DataFileError::name_not_sjis: return "a name holds a character that Shift-JIS cannot hold";
    case DataFileError::name_control_character: return "a name holds a control character";
    }
    return "unknown error";
}

DataFileResult refuse_control_characters(const std::vector<std::string>& names, const std::string& path)
{
    for (size_t i = 0; i < names.size(); ++i)
        for (const char ch : names[i]) {
            // Where char is signed, the bytes of a multibyte character would be negative and so
            // pass for control characters.
            const auto byte = static_cast<unsigned char>(ch);
            if (byte >= 0x20 && byte != 0x7F) continue;
            DataFileResult r = failure(DataFileError::name_control_character, path);
            r.column = static_cast<int>(i + 1);
            r.line = byte;
            return r;
        }
    return {};
}

std::string name_not_sjis_message(const DataFileResult& r)
{
    return "変数名の文字「" + r.character + "」はKOVA(*.doc)ファイルに保存できません。変数名を変えて下さい";
}

void take_buffer_as_data_set(DataSet& d, DataSet& buffer)
{
    d.variables = buffer.variables;
    d.samples = buffer.samples;
    d.allocate(0);
    kovatevi::aki2(d.samples, d.variables, buffer.matrix(), d.matrix());
    d.names = std::move(buffer.names);
    // Without this the buffer would keep its counts after losing its names. Its path is not taken
    // over: d keeps its own.
    buffer = DataSet{};
}

void grow_data_set(DataSet& d, int16_t variables, int16_t samples)
{
    DataSet grown;
    grown.variables = variables;
    grown.samples = samples;
    grown.allocate(-999.0f);
    // The strides may differ, so the columns are copied one at a time. The new counts must not be
    // below the old ones, or the copy would run past the columns of grown.
    for (int j = 1; j <= d.variables; ++j) kovasexi::move(d.samples, d.column(j), grown.column(j));
    grown.names = std::move(d.names);
    grown.names.resize(static_cast<size_t>(variables));
    grown.path = std::move(d.path);
    d = std::move(grown);
}

void delete_sample(DataSet& d, int r)
{
    for (int j = 1; j <= d.variables; ++j) {
        float* x = d.column(j);
        // With 5 samples and r = 2, cells 3 to 5 move to 2 to 4. When r is the last sample nothing
        // moves, and shrink alone drops it.
        std::copy(x + r + 1, x + d.samples + 1, x + r);
    }
    d.shrink(d.variables, static_cast<int16_t>(d.samples - 1));
}

}  // namespace kova::data
