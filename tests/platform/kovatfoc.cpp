// A test program for the window tests under a real X server: each key it
// reads opens one of the layer's dialogs, starts or chains a program, or is
// written to keys.log in the work folder, so that a test that types through
// the X server sees where its keys went. The edit box's text is written
// there too whenever it changes. Started with "opening", it asks for a file
// at once.
#include "dialogs.h"
#include "forms.h"
#include "programs.h"

#include <fstream>
#include <string>

using namespace kova;

namespace {

// A dialog's answer as the log shows it.
std::string answer(const std::string& text) { return text == kCancelled ? "cancel" : "[" + text + "]"; }

void log(const std::string& line)
{
    std::ofstream out("keys.log", std::ios::app);
    out << line << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    program_start(argc, argv);
    Form& f = form("MAINFORM");
    const std::string who = command_text().empty() ? "first" : command_text();
    f.set_caption("KOVA FOCUS " + who);
    bool edited = false;
    on_event("EDIT1_CHANGE", [&edited] { edited = true; });
    f.show();
    log(who + " shown");
    // A program that asks for its file as it starts, before its window has
    // had the keyboard (the data editor does).
    if (who == "opening") log(who + " open " + answer(open_file_dialog("開く", "ﾃｷｽﾄ(*.csv)", "/tmp/*.csv")));
    while (true) {
        std::string k = inkey();
        if (edited) {
            // A box over the edit box at its first letter, as a program that
            // checks an entry shows one.
            edited = false;
            const std::string text = f.control("EDIT1").text();
            log(who + " edit [" + text + "]");
            if (text.size() == 1) {
                message_box("確認して下さい", Buttons::Ok, Icon::Information, "KOVA 確認");
                log(who + " edit answered");
            }
        }
        if (k.empty()) continue;
        if (k == "o") {
            log(who + " open " + answer(open_file_dialog("開く", "ﾃｷｽﾄ(*.csv)", "/tmp/*.csv")));
        } else if (k == "s") {
            log(who + " save " + answer(save_file_dialog("保存", "ﾃｷｽﾄ(*.csv)", "/tmp/kova_focus.csv")));
        } else if (k == "m") {
            message_box("ボタン", Buttons::OkCancel, Icon::Question, "KOVA V9.6 Grubbs-Smirnov棄却検定   0/189");
            log(who + " answered");
        } else if (k == "i") {
            log(who + " input " + answer(input_box("変数名を入力して下さい", "KOVA 入力", "")));
        } else if (k == "e") {
            f.control("EDIT1").set_text("");
            f.control("EDIT1").set_visible(true);
            log(who + " edit shown");
        } else if (k == "p") {
            log(who + std::string(print_dialog(1, 2) ? " print OK" : " print cancel"));
        } else if (k == "w") {
            start_program("kovatfoc.exe", "waited", kNormal, true);
            log(who + " back");
        } else if (k == "c") {
            chain_program("kovatfoc.exe", "chained");
        } else if (k == "q") {
            log(who + " ends");
            return 0;
        } else {
            log(who + " key " + k);
        }
    }
}
