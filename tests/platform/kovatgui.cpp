// A test program that uses every call of the form layer: its screen loop
// takes a key or an event and answers on its text screen.
#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "number_text.h"
#include "printer.h"
#include "programs.h"
#include "runtime_error.h"

#include <stdexcept>
#include <string>

using namespace kova;

namespace {

// The event handlers write this and the loop in main reads it. A code of 0 means nothing is
// pending, and since there is one slot, a second event before the loop looks replaces the first.
// The fields x and y carry the click position and are read for codes 8 and 9 only.
struct State {
    int code = 0;
    int x = 0, y = 0;
    int pointer_x = 0, pointer_y = 0;  // the pointer position last shown
};

State state;

// Draws each kind of figure once, at fixed places, then saves the picture. The scenario test
// compares pixels and transcript lines with these coordinates and colours, so a change here needs
// one there.
void draw_figure(Form& f)
{
    // The corners are inclusive, so 0,0 to 639,393 covers exactly the 640 x 394 area saved below.
    f.fill_box(0, 0, 639, 393, 15);
    f.set_pen(PenStyle::Solid, 1);
    f.line(10, 10, 200, 10, 0);
    f.box(20, 20, 120, 80, 5);
    f.fill_box(130, 20, 170, 60, 3, 0);
    f.circle(250, 50, 20, 8, false);
    f.circle(300, 50, 3, 4, true);
    f.set_pen(PenStyle::Dot, 1);
    f.line(10, 100, 300, 100, 2);
    // A pen stays set until the next set_pen; without this the arc and the dots would be dotted
    // too.
    f.set_pen(PenStyle::Solid, 1);
    f.arc(400, 60, 30, 0.0, 3.14159, 0);
    f.set_draw_font("ＭＳ ゴシック", 9);
    f.draw_text(20, 200, "生", 0, 0);
    f.draw_text(20, 300, "Vertical", 0, 1);
    // A figure of many dots: they share transcript lines.
    for (int i = 0; i < 20; ++i) f.circle(350 + 10 * i, 200, 2, 0, true);
    // Column 30, row 12. The print below ends no line, so the next answer continues on that row,
    // as in "図のテストyes".
    f.locate(30, 12);
    f.print("図のテスト");
    f.save_picture("kovatemp.bmp", 0, 0, 640, 394);
}

// Two pages, the first with a figure; only the pages from..to are printed.
void print_job(bool from_dialog, PageRange pages = {1, 2})
{
    PrintJob job(from_dialog ? "" : "LPT1:", from_dialog ? "Results" : "PAIR-data", from_dialog);
    job.set_font("ＭＳ ゴシック", 10);
    if (pages.from <= 1) {
        job.set_units(PrintUnits::TenthMm);
        job.print_line("KOVA V9.6  26/02/03  09:05:07");
        job.print_line("二元配置分散分析");
        // Figures are placed in hundredths of an inch, so x = 50 is half an inch. The tenths of a
        // millimetre are set again before more text is printed.
        job.set_units(PrintUnits::HundredthInch);
        job.set_pen(PenStyle::Solid, 2);
        job.box(50, 100, 300, 250, 0);
        job.circle(100, 150, 3, 0, true);
        job.circle(110, 150, 3, 0, true);
        job.set_pen(PenStyle::Dot, 1);
        job.line(50, 175, 300, 175, 5);
        job.draw_text(60, 260, "x", 0);
        job.set_units(PrintUnits::TenthMm);
    }
    // A new page is needed only between two printed pages. For the range 2 to 2 the first block is
    // skipped and "page two" lands on page 1 of the job; a new page there would leave an empty
    // sheet before it.
    if (pages.from <= 1 && pages.to >= 2) job.new_page();
    if (pages.to >= 2) job.print_line("page two");
    job.end_document();
}

}  // namespace

int main(int argc, char** argv)
{
    program_start(argc, argv);
    Form& f = form("MAINFORM");
    // The handlers only record a number; the dialogs and printing they lead to run in the loop
    // below.
    on_event("BUTTON1_ON", [] { state.code = 1; });
    on_event("MENU011_ON", [] { state.code = 2; });
    on_event("MENU02_ON", [] { state.code = 3; });
    on_event("RADIO1_ON", [] { state.code = 4; });
    on_event("RADIO2_ON", [] { state.code = 5; });
    on_event("CHECK1_ON", [] { state.code = 6; });
    on_event("FORM2.BUTTON1_ON", [] { state.code = 7; });
    on_event("EDIT1_CHANGE", [] { state.code = 10; });
    // Registering a handler does not switch its trap on; clicks arrive only after key "m".
    // Assigning the whole struct also puts pointer_x and pointer_y back to 0.
    on_mouse(Mouse::Left, [](int x, int y) { state = {8, x, y}; });
    on_mouse(Mouse::DoubleLeft, [](int x, int y) { state = {9, x, y}; });
    // Returning true keeps the window open, so Cancel in the box lets the program go on.
    on_close("MAINFORM", [] {
        return message_box("ここで終了すると解析結果が消失することがあります", Buttons::OkCancel, Icon::Question,
                           "KOVA Message") == Answer::Cancel;
    });

    f.color(7, 2, 4);
    f.cls();
    f.print_line("KOVA テスト ｶﾀｶﾅ");
    f.color(3, 15, 5);
    f.print(" reverse ");
    f.color(7, 2, 4);
    f.print_line();
    f.control("TEXT1").set_caption("ラベル");
    f.show();

    while (true) {
        std::string k = inkey();
        if (state.code) {
            int code = state.code;
            // Cleared before the answer is worked out, so that an event recorded while a dialog is
            // open is kept for the next pass.
            state.code = 0;
            switch (code) {
            case 1: {
                Answer a = message_box("ボタン1", Buttons::YesNo, Icon::Question, "KOVA V9.6");
                f.print_line(a == Answer::Yes ? "yes" : "no");
                break;
            }
            case 2: {
                std::string s = input_box("変数名を入力して下さい", "KOVA V9.6 - 変数番号 3", "x1");
                // A cancelled dialog returns the single character 27, which keeps it apart from an
                // entry left empty.
                f.print_line(s == std::string(1, char(27)) ? "cancel" : "name " + s);
                break;
            }
            case 3: {
                std::string s = open_file_dialog("データ確認するファイルの指定", "ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)", "/tmp/*.csv");
                f.print_line(s == std::string(1, char(27)) ? "cancel" : "file " + s);
                break;
            }
            case 4:
            case 5:
            case 6:
                // The three events share one answer because it shows the state of all the buttons:
                // RADIO2 and then CHECK1 clicked gives "radio -2 check on".
                f.print_line(std::string("radio ") + (f.control("RADIO1").value() ? "1" : "-") +
                             (f.control("RADIO2").value() ? "2" : "-") + " check " +
                             (f.control("CHECK1").value() ? "on" : "off"));
                break;
            case 7: f.print_line("form2"); break;
            // text_form puts a blank before a number that is not negative, so 16 and 36 give "left
            // 16 36" with no separator here.
            case 8: f.print_line("left" + text_form(state.x) + text_form(state.y)); break;
            case 9: f.print_line("double" + text_form(state.x) + text_form(state.y)); break;
            case 10: f.print_line("edited [" + f.control("EDIT1").text() + "]"); break;
            }
            continue;
        }
        if (mouse_x() != state.pointer_x || mouse_y() != state.pointer_y) {
            state.pointer_x = mouse_x();
            state.pointer_y = mouse_y();
            f.print_line("pointer" + text_form(state.pointer_x) + text_form(state.pointer_y));
        }
        if (k.empty()) continue;
        if (k == "q") return 0;
        if (k == "l") {
            std::string s = f.line_input("値? ");
            f.print_line("[" + s + "]");
        } else if (k == "k") {
            // Both colour tables: text in F colours, boxes in B colours.
            f.color(0, 15, 4);
            f.cls();
            for (int i = 0; i < 16; ++i) {
                // Eight text colours are shown twice, with function 0 and then 4: i = 9 uses
                // colour 1 with function 4.
                f.color(i % 8, 15, i < 8 ? 0 : 4);
                f.locate(0, i);
                f.print("F" + text_form(i) + " 日本語ｶﾀｶﾅ");
                // Each box is 18 pixels high and touches the next: i = 1 covers 18 to 35.
                f.fill_box(200, i * 18, 260, i * 18 + 17, i);
            }
        } else if (k == "d") {
            draw_figure(f);
        } else if (k == "p") {
            PageRange pages;
            // The dialog offers pages 1 to 2 and fills in the chosen range, which is used only
            // when it returns true.
            if (print_dialog(1, 2, &pages))
                print_job(true, pages);
            else
                f.print_line("no print");
        } else if (k == "j") {
            try {
                print_job(false);
                f.print_line("printed");
            } catch (const RunTimeError& e) {
                f.print_line("printer error" + text_form(e.number()));
            }
        } else if (k == "c") {
            set_clipboard_text("1\t2\n3\t4");
            // The text has four digits, two tabs and a line feed, so the size shown is 7.
            f.print_line(std::string("clip ") + (clipboard_has_text() ? "yes" : "no") + text_form(static_cast<int>(clipboard_text().size())));
            clear_clipboard();
            f.print_line(std::string("clip ") + (clipboard_has_text() ? "yes" : "no"));
        } else if (k == "m") {
            set_mouse_trap(Mouse::Left, true);
            set_mouse_trap(Mouse::DoubleLeft, true);
        } else if (k == "2") {
            Form& f2 = form("FORM2");
            f2.color(0, 15, 4);
            f2.cls();
            f2.print_line("ヘルプ");
            f2.set_keep_on_top(true);
            f2.show();
            f.bring_to_front();
        } else if (k == "w") {
            // The last argument makes the call wait, so "back" appears only after the second
            // program has ended.
            start_program("kovatgu2.exe", "a b c", 1, true);
            f.print_line("back");
        } else if (k == "x") {
            chain_program("kovatgu2.exe", "chained");
        } else if (k == "u") {
            throw std::logic_error("a fault of the program");  // caught nowhere
        } else if (k == "e") {
            Control e = f.control("EDIT1");
            e.set_text("a\r\nb\r\n");
            e.set_visible(true);
            e.scroll_lines(25599);
            // Checks that the closing line break survives and that scrolling far past the end
            // leaves the text alone.
            f.print_line(e.text() == "a\r\nb\r\n" ? "edit same" : "edit differs");
            e.set_visible(false);
        } else if (k == "E") {
            // An edit box the user types into.
            f.control("EDIT1").set_text("first\r\n");
            f.control("EDIT1").set_visible(true);
        } else if (k == "H") {
            f.control("EDIT1").set_visible(false);
        } else if (k == "v") {
            // The graph handed to the image viewer, and deleted at once.
            f.save_picture("kovatemp.bmp", 0, 0, 640, 394);
            start_or_report("pbrush.exe", "kovatemp.bmp", kNormal, "KOVA V9.6");
            delete_file("kovatemp.bmp");
            f.print_line("handed over");
        } else if (k == "n") {
            // When the program cannot be started, the call shows a message box itself and returns
            // false.
            f.print_line(start_or_report("Write.exe", "kovatemp.tmp", kNormal, "KOVA V9.6") ? "started" : "went on");
        } else if (k == "b") {
            beep();
            play_sound("kovagood.wav");
        } else if (k == "h") {
            f.control("BUTTON1").set_visible(false);
            f.set_menu_enabled("MENU012", true);
            f.set_menu_checked("MENU011", true);
            f.print_line(std::string("menu ") + (f.menu_checked("MENU011") ? "checked" : "-"));
        } else if (k.size() == 1 && static_cast<unsigned char>(k[0]) < 32) {
            f.print_line("key" + text_form(static_cast<int>(k[0])));
        } else {
            f.print(k);
        }
    }
}
