// The text file printer's file commands: open and load, overwrite, save as,
// delete a file of the folder, print, and the folder memory (kovaprin.kvb).
#include "kovaword.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "result_pages.h"
#include "runtime_error.h"

#include <filesystem>
#include <stdlib.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kovaword {

namespace {

kova::Answer message(const char* text, kova::Buttons buttons, kova::Icon icon)
{
    return kova::message_box(text, buttons, icon, companions::package_label());
}

// Without a slash rfind gives npos, and npos + 1 is 0, so a bare name comes back whole.
std::string file_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The comparison is case-sensitive. The length test comes first because the subtraction would wrap
// round for a string shorter than the tail.
bool ends_with(const std::string& s, const char* tail)
{
    std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Writes the box's text into a file; a file that cannot be written keeps its
// old text.
bool write_box(const std::string& path)
{
    return companions::write_whole(path, companions::box_bytes(text_box(), state.loaded));
}

// A copy of the box's edited text to print from, removed afterwards: the
// user's own file changes only when the user saves.
class ScratchCopy {
public:
    explicit ScratchCopy(const std::string& bytes)
    {
        path_ = (fs::temp_directory_path() / "kovaword-XXXXXX").string();
        // mkstemp writes the unique name over the six X's in place, so path_ holds the real name
        // from here on.
        int fd = ::mkstemp(path_.data());
        if (fd < 0) kova::raise_error(kova::kPathFileAccessError, path_);
        size_t done = 0;
        // write may take fewer bytes than asked, so the loop goes on from where it stopped. An
        // error leaves done short of the size, which the test below turns into a disk-full error.
        while (done < bytes.size()) {
            ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        // The destructor does not run for an object whose constructor throws, so the file is
        // removed here before the error is raised. A failed close counts too, since a late write
        // error can first show there.
        if (::close(fd) != 0 || done < bytes.size()) {
            ::unlink(path_.c_str());
            kova::raise_error(kova::kDiskFull, path_);
        }
    }
    ~ScratchCopy() { ::unlink(path_.c_str()); }
    // A copied object would remove the same file a second time, and the first of the two to end
    // would take it from the other.
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

bool same_file(const std::string& a, const std::string& b)
{
    // Relative names and symbolic links are resolved before comparing. If either name cannot be
    // resolved the answer is false, never an exception.
    std::error_code e1, e2;
    return fs::weakly_canonical(a, e1) == fs::weakly_canonical(b, e2) && !e1 && !e2;
}

std::string caption_text(const std::string& path) { return state.title + ": " + file_name(path); }

std::string read_folder()
{
    // A missing or empty memory file gives "", and the dialogs then start with the bare pattern
    // "*.txt".
    if (!kova::file_exists("kovaprin.kvb")) return {};
    kova::TextFile in("kovaprin.kvb", kova::FileMode::Input);
    std::string folder = in.eof() ? std::string() : in.read_line();
    in.close();
    return folder;
}

// The folder is stored with its final slash, so that callers can append "*.txt" directly:
// "/home/u/a.txt" stores "/home/u/". The file is rewritten only if the folder differs from
// folder_read, which the caller got from read_folder before its dialog.
void remember_folder(const std::string& path, const std::string& folder_read)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return;
    std::string folder = path.substr(0, slash + 1);
    if (folder == folder_read) return;
    kova::TextFile out("kovaprin.kvb", kova::FileMode::Output, true);
    out.write_line(folder);
    out.close();
}

void open_file()
{
    std::string path;
    while (true) {
        // The folder is read again in each round, because a refused file of another type has
        // already stored its own folder.
        std::string folder = read_folder();
        path = kova::open_file_dialog("KOVA解析結果ﾌｧｲﾙの表示", "ﾃｷｽﾄ(*.txt);ﾃｷｽﾄ(*.csv)", folder + "*.txt");
        if (path == kova::kCancelled) return;
        remember_folder(path, folder);
        if (ends_with(path, "csv") || ends_with(path, "txt")) break;
        message("このプログラムはテキストファイルしか開けません", kova::Buttons::Ok, kova::Icon::Information);
    }
    if (!kova::file_exists(path)) return;
    load(path, caption_text(path));
}

void load(const std::string& file, const std::string& caption)
{
    kova::Form& f = main_form();
    f.set_caption(caption);
    state.current = file;
    // A text of fewer than 7 lines is not shown: the screen is cleared.
    if (companions::count_lines(file, 10) < 7) {
        // clear_screen returns at once unless clearing is available, so the flag is set first. It
        // also works on state.current, set above: a short hand-over file is deleted from the disk
        // there, while a short file the user chose stays.
        state.available.clear = true;
        clear_screen();
        return;
    }
    f.set_pointer(kova::Pointer::Hourglass);
    std::string bytes = kova::read_file_bytes(file);
    text_box().set_visible(true);
    // The hand-over is the package's own file; a file the user chose may be of either encoding.
    state.loaded = companions::show_in_box(text_box(), std::move(bytes), !same_file(file, kHandOver));
    // If the reading above throws, this line is not reached; for commands run_command puts the
    // pointer back.
    f.set_pointer(kova::Pointer::Normal);
    Available& a = state.available;
    set_available(a.open, "MENU4", false);
    set_available(a.clear, "MENU2", true);
    set_available(a.print, "MENU5", true);
    set_available(a.overwrite, "MENU7", true);
    set_available(a.save_as, "MENU6", !ends_with(file_name(file), "csv"));
}

void overwrite()
{
    if (!companions::box_edited(text_box(), state.loaded)) return;
    if (state.current.empty() || !kova::file_exists(state.current)) return;
    // When the user gives up, state.loaded keeps the old text, so the edit still counts as unsaved
    // and can be saved later.
    while (!write_box(state.current))
        if (!companions::write_failed_retry()) return;
    state.loaded = companions::box_as_shown(text_box(), state.loaded);
}

void save_as()
{
    while (true) {
        std::string folder = read_folder();
        std::string path = kova::save_file_dialog("KOVA解析結果ﾌｧｲﾙの保存", "ﾃｷｽﾄ(*.txt)", folder + "*.txt");
        // The dialog starts with the pattern folder + "*.txt", so a name that still holds the star
        // is refused and asked for again.
        if (path.find('*') != std::string::npos) {
            message("ファイル名の中に「＊」を入れてはなりません！", kova::Buttons::Ok, kova::Icon::Exclamation);
            continue;
        }
        if (path == kova::kCancelled) return;
        remember_folder(path, folder);
        if (!write_box(path)) {
            if (companions::write_failed_retry()) continue;
            return;
        }
        // From here on the new file is the one shown, and a later overwrite goes to it.
        state.current = path;
        main_form().set_caption(caption_text(path));
        set_available(state.available.clear, "MENU2", true);
        return;
    }
}

void delete_file_of_folder()
{
    std::string folder = read_folder();
    std::string path = kova::open_file_dialog("表示ﾌｫﾙﾀﾞｰ内のﾌｧｲﾙ削除", "ﾃｷｽﾄ(*.txt)", folder + "*.txt");
    if (path == kova::kCancelled) return;
    remember_folder(path, folder);
    // The file on display is refused, since overwrite and clear_screen do nothing once it no
    // longer exists.
    if (!state.current.empty() && same_file(path, state.current)) {
        message("現在画面に表示しているﾌｧｲﾙを削除することはできません", kova::Buttons::Ok, kova::Icon::Stop);
        return;
    }
    if (!kova::file_exists(path)) return;
    kova::Answer answer = message("｢はい｣をｸﾘｯｸすると、ﾌｫﾙﾀﾞｰから選択したﾌｧｲﾙが消滅します。宜しいですね ?",
                                  kova::Buttons::YesNo, kova::Icon::Question);
    // This sound plays for either answer; the second one only after delete_file has returned.
    kova::play_sound("kovadrum.wav");
    if (answer != kova::Answer::Yes) return;
    kova::delete_file(path);
    kova::play_sound("kovaglas.wav");
}

// An unedited text prints from its own file, an edited hand-over text is first written back to its
// file, and any other edited text prints from a scratch copy.
void print_file()
{
    if (!state.available.print) return;
    // Printing is available with no current file only after the hand-over text has been printed:
    // the end of this function drops the name while the text stays in the box. The name is put
    // back so that the text can be printed again.
    if (state.current.empty()) {
        state.current = kHandOver;
        set_available(state.available.clear, "MENU2", false);
    }
    bool hand_over = same_file(state.current, kHandOver);
    if (!companions::box_edited(text_box(), state.loaded)) {
        kova::print_result_pages(state.current);
    } else if (hand_over) {
        // The hand-over file is this program's own: it takes the edit.
        companions::ShownText edited = companions::box_as_shown(text_box(), state.loaded);
        kova::write_file_bytes_replacing(kHandOver, edited.bytes);
        // The shown text is replaced only after the write has succeeded; if it throws, the box
        // still counts as edited.
        state.loaded = edited;
        kova::print_result_pages(kHandOver);
    } else {
        // The copy is removed at the end of this block, so print_result_pages must be finished
        // with the file when it returns.
        ScratchCopy copy(companions::box_bytes(text_box(), state.loaded));
        kova::print_result_pages(copy.path());
    }
    if (hand_over) {
        // Without a name overwrite does nothing, while clear_screen and the next print fall back
        // to the hand-over file.
        state.current.clear();
        set_available(state.available.clear, "MENU2", true);
    }
}

}  // namespace kovaword
