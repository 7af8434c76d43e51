// Sequential text files of the package: Shift-JIS on disk, UTF-8 in memory,
// lines written with CR LF and read with CR LF or LF alone. Failures raise
// run-time errors with the run time's numbers (53 file not found, 61 disk
// full, 62 input past end, 70 permission denied, 76 path not found, ...).
//
// Names of the package's own programs and libraries are given as on the
// original platform ("kova.exe", "kovasexi.dll"): `native_path` maps them to
// the executable and the shared object in the installation folder. A plain
// file name that is not in the work folder is looked up in the installation
// folder when it is read or tested (pictures, sounds, help documents).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

enum class FileMode { Input, Output, Append };

class TextFile {
public:
    TextFile() = default;
    // Opens at once; see open().
    TextFile(const std::string& path, FileMode mode, bool replace_when_complete = false);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Output creates the file anew (an old one is deleted first); with
    // `replace_when_complete` the text goes to a new file in the same folder
    // that replaces the old file only at close(), so a write that fails or
    // is killed never loses it; the new file has no name until then where
    // the file system allows it (replacement_file.h); it keeps the old one's
    // mode, and a symbolic link keeps pointing at its target, which is the
    // file replaced. Append adds to the end (creating the file).
    void open(const std::string& path, FileMode mode, bool replace_when_complete = false);
    // Closes the file; for a replacing output, renames the new file over the
    // old one. Raises the error of a failed write.
    void close();
    // Closes without keeping a replacing output's new text.
    void abandon();
    // Writes out what is buffered and, for a replacing output, makes it
    // durable (still without its name), so that a full disk shows here,
    // before close() replaces the old file.
    void flush();
    bool is_open() const { return f_ != nullptr; }

    // Writing: text (UTF-8) converted to Shift-JIS.
    void write(std::string_view text);
    void write_line(std::string_view text = {});
    // Raw Shift-JIS bytes, unchanged.
    void write_bytes(std::string_view bytes);

    // Reading.
    bool eof();
    // The next line without its line end (LINE INPUT).
    std::string read_line();
    // The next field: leading blanks skipped; ends at a comma, a colon or the
    // line end; a field in double quotes keeps its commas and colons; an
    // unquoted field loses its trailing blanks (INPUT #).
    std::string read_field();
    // The next number field: as read_field, but a blank ends it as well; its
    // value is VAL of the field.
    double read_number();

private:
    // Input goes through a block of the file held here (in_[in_pos_, in_end_)).
    bool fill();
    // read_field beyond its common case.
    std::string read_any_field();
    int peek() { return in_pos_ < in_end_ || fill() ? static_cast<unsigned char>(in_[in_pos_]) : EOF; }
    int get() { return in_pos_ < in_end_ || fill() ? static_cast<unsigned char>(in_[in_pos_++]) : EOF; }
    void check_read();
    void end_of_field();
    void check_write();

    FILE* f_ = nullptr;
    std::string path_, temp_path_, target_path_;
    // A replacing output: the new file replaces target_path_ at close().
    bool replacing_ = false;
    FileMode mode_ = FileMode::Input;
    std::vector<char> in_;
    size_t in_pos_ = 0, in_end_ = 0;
    // Bytes written, and those whose writing to the disk has been started.
    static constexpr uint64_t kWritebackStep = 8u << 20;
    uint64_t written_ = 0, synced_ = 0;
};

// Maps a name of the original platform to a path here: "name.exe" to the
// executable in the installation folder, "name.dll" to name.so there, and a
// plain name that is missing in the work folder to the installation
// folder's file of that name when there is one.
std::string native_path(std::string_view name);

bool file_exists(std::string_view name);
// Size in bytes; error 53 when missing.
int64_t file_size(std::string_view name);
// KILL: error 53 when missing.
void delete_file(std::string_view name);
// Deletes when present; no error when missing.
void delete_if_exists(std::string_view name);
// NAME ... AS: error 53 when the old name is missing, 58 when the new one exists.
void rename_file(std::string_view from, std::string_view to);
// The whole file as bytes (Shift-JIS, unconverted); error 53 when missing.
std::string read_file_bytes(std::string_view name);
// The whole file converted to UTF-8.
std::string read_file_text(std::string_view name);
// Writes bytes so that an existing file is replaced only when the new one is
// complete.
void write_file_bytes_replacing(std::string_view name, std::string_view bytes);
// Deletes the temporary files that replacing writes killed halfway left in
// the folder (those of processes that are still running stay). A replacing
// write does it in its folder, and the data programs in the folder of a data
// file that they open.
void remove_abandoned_files(const std::string& folder);

// Error number for a failed C library file call.
int errno_error(int err);

}  // namespace kova
