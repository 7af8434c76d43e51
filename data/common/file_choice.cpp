/*
 * Draws the file type hint and the warning about replaced names on the main form, and asks for a
 * data file in a dialog that starts in the remembered folder.
 */
#include "file_choice.h"

#include "dialogs.h"
#include "forms.h"
#include "last_folder.h"

namespace kova::data {

void show_file_type_hint()
{
    kova::Form& f = kova::form("MAINFORM");
    f.box(116, 336, 518, 384, 15);
    f.locate(16, 19);
    f.print("入力用の「ファイルの種類」として、KOVA用ファイル");
    f.locate(16, 20);
    f.print("(.doc)とカンマ区切りファイル(.csv)が選択できます");
}

std::string choose_data_file()
{
    std::string folder = last_folder(true);
    std::string path = kova::open_file_dialog("KOVA用ﾃﾞｰﾀﾌｧｲﾙのｵｰﾌﾟﾝ", "ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc);ｶﾝﾏ区切ﾌｧｲﾙ(*.*)",
                                              folder + "*.csv");
    // After a cancel the remembered folder stays as it was, since kCancelled is no path.
    if (path != kova::kCancelled) remember_data_folder(path);
    return path;
}

void show_replaced_names_warning()
{
    kova::Form& f = kova::form("MAINFORM");
    f.color(3, 2);
    f.locate(0, 16);
    f.print_line("       変数名の中にカンマ、ダブルクオート等の KOVA fileで使用禁止の記");
    f.print_line("       号が含まれている可能性があり、変数名の読み取りに失敗しました。");
}

}  // namespace kova::data
