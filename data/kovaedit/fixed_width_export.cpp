// Choice 3, data set to fixed-width text: a data set from the data
// transform program written with one print mask per variable, one line a
// sample, and shown in the result box when it is small.
#include "kovaedit.h"

#include "dialogs.h"
#include "files.h"
#include "fixed_width.h"
#include "forms.h"
#include "number_text.h"
#include "runtime_error.h"
#include "write_failure.h"

namespace kovaedit {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The report of the line width before the save dialog.
void print_width_report(size_t width)
{
    kova::Form& f = main_form();
    const std::string indent(14, ' ');
    f.print_line();
    f.print_line();
    f.print(indent + "カラム長は");
    f.color(6, 2);
    f.print(kova::print_form(static_cast<int>(width)));
    f.color(7, 2);
    f.print_line("です");
    if (width > 1000)
        f.print_line(indent + "長すぎるため保存中にトラブルが起こるかも知れません");
    else
        f.print_line(indent + "サンプル数は" + kova::print_form(static_cast<int>(state.data.samples)) + "個です");
    f.print_line();
    f.print_line();
}

}  // namespace

Next write_fixed_width_file()
{
    kova::Form& f = main_form();
    run_data_transform();
    if (!read_handed_over_data()) return Next::Choices;
    print_import_title();
    f.print_line("      入力ファイル：   " + state.base_path);
    const std::vector<std::string> masks = kova::data::fixed_width_masks(state.data);
    size_t width = 0;
    for (const std::string& m : masks) width += m.size();
    print_width_report(width);
    const std::string path = kova::save_file_dialog("SAS用ﾃﾞｰﾀﾌｧｲﾙの保存", "ﾃｷｽﾄ(*.dat)", state.base_path + ".dat");
    if (path.empty() || path == kova::kCancelled) {
        release_data_set();
        return Next::Choices;
    }
    draw_wait_picture();
    f.set_pointer(kova::Pointer::Hourglass);
    f.color(7, 2);
    f.locate(15, 11);
    f.print("データファイルを保存中です・・・(暫くお待ち下さい)");
    // Written whole under another name; an old file is replaced only then.
    const kova::data::DataFileResult r = kova::data::write_fixed_width_lines(path, state.data, masks);
    f.set_pointer(kova::Pointer::Normal);
    release_data_set();
    if (!r.ok()) {
        kova::beep();
        message("データファイルの保存に失敗しました" + kova::data::write_failure_lines(r), kova::Buttons::Ok,
                kova::Icon::Exclamation);
        return Next::Choices;
    }
    show_saved_fixed_width_file(path);
    return Next::Choices;
}

void show_saved_fixed_width_file(const std::string& path)
{
    std::string text;
    try {
        if (kova::file_size(path) <= 30000) text = kova::read_file_text(path);
    } catch (const kova::RunTimeError&) {
        return;
    }
    if (!text.empty()) show_in_result_box(text);
    main_form().color(7, 2);
}

}  // namespace kovaedit
