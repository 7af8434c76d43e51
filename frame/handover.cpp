// The data hand-over: the data transform program leaves the chosen data set
// in two task files (kovatemp.tmp, the header; kovatemp.dat, the values,
// written last); they are read into the program's data set, compared with
// the data set's own header file, offered to the data list program when
// they differ, and deleted. The caption writer then names the data file in
// the main form's caption.
#include "frame.h"

#include "data_set_files.h"
#include "files.h"
#include "forms.h"
#include "kovasexi.h"
#include "number_text.h"
#include "programs.h"
#include "runtime_error.h"
#include "task_header.h"
#include "text.h"
#include "work_files.h"

#include <string>

namespace frame {

namespace {

using kova::work::kCaptionLine;
using kova::work::kTaskHeader;
using kova::work::kTaskValues;

void delete_task_files()
{
    kova::delete_if_exists(kTaskValues);
    kova::delete_if_exists(kTaskHeader);
}

// The position of a mark in a name as the data transform program writes
// it (Shift-JIS bytes, 1-based; 0 when absent).
size_t mark_position(const std::string& name, const char* mark)
{
    size_t p = kova::to_sjis(name).find(mark);
    return p == std::string::npos ? 0 : p + 1;
}

// The data set's own header: DataPath + ".doc", or ".DOC" when that is the
// one there; "" when neither exists.
std::string doc_header_path()
{
    for (const char* ext : {".doc", ".DOC"}) {
        std::string p = state.data.path + ext;
        if (kova::file_exists(p)) return p;
    }
    return {};
}

// True when the header's counts or the transformation marks of its names
// differ from the task's.
bool differs_from_doc_header(const std::string& doc)
{
    kova::data::DataSet header;
    kova::data::DataFileResult r = kova::data::read_doc_header(doc, header);
    if (!r.ok()) kova::raise_error(r.run_time_error ? r.run_time_error : kova::kInputPastEnd, doc);
    const kova::data::DataSet& task = state.data;
    if (header.samples != task.samples || header.variables != task.variables) return true;
    for (int i = 0; i < header.variables; ++i)
        for (const char* mark : {"Root", "log"})
            if (mark_position(header.names[i], mark) != mark_position(task.names[i], mark)) return true;
    return false;
}

}  // namespace

void run_data_transform()
{
    kova::start_program("kovadatc.exe", "", kova::kNormal, true);
    read_task_files();
}

void read_task_files()
{
    Step after = state.error_exit;
    set_error_exit(on_task_file_error);
    kova::data::DataSet& d = state.data;
    d = kova::data::DataSet{};
    // The user left the data transform program before it wrote anything.
    if (!kova::file_exists(kTaskHeader)) ask_restart();
    std::string base_path;
    const kova::data::DataFileResult r = kova::data::read_task_header(kTaskHeader, d, base_path);
    if (!r.ok()) kova::raise_error(r.run_time_error ? r.run_time_error : kova::kInputPastEnd, kTaskHeader);
    d.path = base_path;
    d.allocate(0.0f);
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    if (!kova::file_exists(kTaskValues)) {
        // The user left the data transform program without handing over.
        kova::delete_if_exists(kTaskHeader);
        f.set_pointer(kova::Pointer::Normal);
        ask_restart();
    }
    load_data_set();
    offer_data_check();
    set_error_exit(after);
}

void load_data_set()
{
    kova::data::DataSet& d = state.data;
    int16_t err = 0;
    kovasexi::finp(d.variables, d.samples, d.matrix(), err, kTaskValues);
    main_form().set_pointer(kova::Pointer::Normal);
    // Values that end early or are no number: the task files stay.
    if (err == 1) ask_restart();
}

void offer_data_check()
{
    std::string doc = doc_header_path();
    if (doc.empty() || !differs_from_doc_header(doc)) {
        delete_task_files();
        return;
    }
    draw_message_strip();
    ask_yes_no("データを確認しますか ?");
    clear_screen();
    // The data list program shows the handed-over data and deletes both
    // task files itself.
    if (state.reply_text == "y") kova::start_program("kovaspec.exe", kTaskHeader, kova::kNormal, true);
    else delete_task_files();
}

std::string set_caption_from_data_file()
{
    kova::start_program("kovadore.exe", state.data.path, kova::kNormal, true);
    if (!kova::file_exists(kCaptionLine)) return {};
    std::string caption;
    bool empty = true;
    {
        kova::TextFile in(kCaptionLine, kova::FileMode::Input);
        empty = in.eof();
        if (!empty) caption = in.read_line();
        in.close();
    }
    kova::delete_file(kCaptionLine);
    if (!empty) main_form().set_caption(caption);
    return caption;
}

}  // namespace frame
