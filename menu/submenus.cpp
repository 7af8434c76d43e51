// The group submenus: six main items stand for a group of programs, shown
// as radio buttons in a panel at the foot of the main form; three groups
// also have a mini explanation window. The various tests group opens the
// package's probability calculator or the desktop calculator beside the menu.
#include "menu.h"

#include "files.h"
#include "forms.h"
#include "programs.h"

#include <string>
#include <vector>

namespace menu {

namespace {

// What a choice does: start a program of the package, or a calculator.
constexpr int16_t kProbabilityCalculator = -1;
// Below 0, so that group_submenu can tell a calculator from a program code, which is above 0; 0
// stays free for buttons that start nothing.
constexpr int16_t kDeskCalculator = -2;

// Both arrays have nine slots, so a button number from 1 to 8 is the index itself. Slot 0 and the
// buttons that used() rejects hold an empty caption and action 0: the group of item 6 has four
// buttons, so its entries begin at slot 5.
struct Group {
    int item;                  // the main item
    int16_t count;             // 4, 6 or 7 (see show_radios)
    const char* captions[9];   // by button number
    int16_t initial;           // the main menu button
    int16_t action[9];         // by button number: a ProgramCode, a calculator, or 0
    const char* title;         // the mini explanation's caption after the label, or nullptr
    std::vector<const char*> explanation;  // headings start with a full-width digit or "２."
};

// Built on the first call and kept unchanged, so the address that group_submenu stores in current
// stays valid. In a new entry the count, the filled slots and the initial button must agree with
// used(), and a title makes button 8 the mini explanation instead of a choice.
const std::vector<Group>& groups()
{
    static const std::vector<Group> all = {
        {5, 6, {"", "２群間有意差検定", "一元配置分散分析", "二元配置分散分析", "２群間の多重比較", "多群間の多重比較",
                "メインメニュー", "", "ミニ解説"},
         6, {0, 4, 16, 17, 25, 18, 0, 0, 0}, " - 有意差検定",
         {"１．２群間の有意差検定", "　　２群の平均値や分布の差を検定する。対応", "　のある・ないデータ、正規分布する・しない",
          "　データに対応し、データはファイルまたは", "　キーボードから入力する。", "２．一元配置分散分析",
          "　　３群以上の差を検定する。群はグループ化", "　変数で分けるか、群ごとのデータファイルで", "　指定する。",
          "３．二元配置分散分析", "　　繰り返しのない二元配置の分散分析。対応", "　のある３群以上の比較にも利用できる。",
          "４．２群間の多重比較", "　　複数の変数を２群間で同時に比較する。", "　Hotelling のＴ２検定を含み、正規分布する",
          "　データのみを対象とする。", "５．多群間の多重比較", "　　繰り返し測定したデータの変数間の比較に",
          "　用いる。三つの方法から選択できる。"}},
        {6, 4, {"", "", "", "", "", "一次回帰式", "多項式", "ﾎｯｹｰｽﾃｨｯｸ回帰", "メインメニュー"},
         8, {0, 0, 0, 0, 0, 5, 21, 40, 0}, nullptr, {}},
        {7, 7, {"", "比率の検定", "共分散分析", "内的整合性検討", "確率Ｐ値の計算", "ＲＯＣ曲線", "卓上計算機",
                "メインメニュー", "ミニ解説"},
         7, {0, 6, 23, 26, kProbabilityCalculator, 28, kDeskCalculator, 0, 0}, " - 各種検定・分析",
         {"１．比率の検定", "　　２×２表、Ｍ×Ｎ表のカイ２乗検定、", "　McNemar 検定、Mantel-Haenszel 検定、",
          "　Fisher の直接確率をキーボード入力で計算", "２．共分散分析", "　　一般線形モデルにより共変量の影響を調整",
          "　して群間の差を検定する。", "３．内的整合性の検討", "　　Cronbach のα係数を求める。", "４．確率Ｐ値の計算",
          "　　ｔ値、Ｆ値、カイ２乗値と自由度からＰ値", "　を求め、小数点以下５桁まで表示する。", "５．ＲＯＣ曲線",
          "　　確定診断と検査データからＲＯＣ曲線を", "　描く。", "６．卓上計算機",
          "　　簡単な四則演算をする時に利用できる。"}},
        {8, 6, {"", "相関分析", "順位相関係数", "偏相関係数", "正準相関分析", "平面分布図", "メインメニュー", "",
                "ミニ解説"},
         6, {0, 7, 8, 22, 19, 39, 0, 0, 0}, " - 相関分析",
         {"１．相関分析", "　　12 変数までの単相関、偏相関、重相関を", "　求め、相関係数の臨界値も示す。２変数の",
          "　散布図を描く。", "２. 順位相関係数", "　　Spearman の順位相関係数を求める。図の", "　軸は自由に設定できる。",
          "３．偏相関係数", "　　３変数以上のデータファイル、またはキー", "　ボードから入力した相関行列から求める。",
          "４．正準相関分析", "　　４変数以上、７例以上のデータが必要。"}},
        {13, 4, {"", "", "", "", "", "主成分分析", "因子分析", "数量化Ⅲ類", "メインメニュー"},
         8, {0, 0, 0, 0, 0, 12, 13, 33, 0}, nullptr, {}},
        {14, 4, {"", "", "", "", "", "判別分析", "多重ﾛｼﾞｽﾃｨｸ分析", "ＢＭＤ解析", "メインメニュー"},
         8, {0, 0, 0, 0, 0, 14, 20, 37, 0}, nullptr, {}},
    };
    return all;
}

// Stays set after the submenu closes; it is null after group_submenu was given an item without a
// submenu.
const Group* current = nullptr;

// Tells which of the eight radio controls the group has, from state.radio_count. A count of 6
// skips button 7, because the mini explanation is at 8 in each group that has one.
bool used(int button)
{
    switch (state.radio_count) {
    case 4: return button >= 5;
    case 6: return button <= 6 || button == 8;
    default: return true;
    }
}

// Goes round the used buttons only, so b must be a used one: a count of 6 gives 5, 6, 8, 1, a
// count of 7 gives 6, 7, 8, 1, and a count of 4 gives 7, 8, 5.
int16_t next_button(int16_t b)
{
    if (state.radio_count == 4) return b == 8 ? 5 : b + 1;
    if (b == 8) return 1;
    return b == state.radio_count ? 8 : b + 1;
}

// The exact reverse of next_button: with a count of 6, button 1 leads to 8 and 8 to 6, so the
// hidden button 7 is not selected.
int16_t previous_button(int16_t b)
{
    if (state.radio_count == 4) return b == 5 ? 8 : b - 1;
    if (b == 1) return 8;
    return b == 8 ? state.radio_count : b - 1;
}

void submenu_panel()
{
    kova::Form& f = main_form();
    int top = state.radio_count == 4 ? 385 : 370;
    f.line(0, top, 646, top, 15);
    f.fill_box(0, top + 1, 646, top + 2, 0);
    f.fill_box(0, top + 2, 646, 457, 14);
    f.set_menu_enabled("DO1", false);
    // A code left over here would make submenu_loop close the new submenu on its first pass.
    PendingCodes& c = state.codes;
    c.exit = c.tools = c.help = c.show_results = 0;
}

// Only the package's own calculator counts as an installation file, so only its absence leads to
// installation_fallback.
void start_calculator(int16_t which)
{
    if (which == kProbabilityCalculator && !kova::file_exists("kovacalc.exe")) installation_fallback();
    const char* program = which == kProbabilityCalculator ? "kovacalc.exe" : "calc.exe";
    kova::start_or_report(program, "", 5, state.label);
}

// Leaves the submenu for an action that comes back to the main screen.
template <typename Action>
int16_t leave_for(Action action)
{
    // The radio buttons and the explanation window go before the action runs. The 0 returned
    // afterwards tells group_submenu that nothing is left to start.
    close_submenu();
    action();
    return 0;
}

}  // namespace

// Hiding needs the same state.radio_count as showing did; with another count some buttons would
// stay visible.
void show_radios(bool on)
{
    for (int b = 1; b <= 8; ++b)
        if (used(b)) main_form().control("RADIO" + std::to_string(b)).set_visible(on);
}

// Shows state.selection on the buttons. The result is true when the selection is the mini
// explanation button, which submenu_loop takes as a reason to stay open; each such call opens or
// closes the window.
bool set_radio_values()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    for (int b = 1; b <= 8; ++b)
        if (used(b)) f.control("RADIO" + std::to_string(b)).set_value(b == state.selection);
    f.set_pointer(kova::Pointer::Normal);
    if (current && current->title && state.selection == 8) return mini_explanation();
    return false;
}

// Works as a switch on state.explanation_open and returns true both ways. Opening needs a current
// group with a title, which set_radio_values checks first; closing does not use current.
bool mini_explanation()
{
    if (state.explanation_open) {
        kova::form("FORM3").set_keep_on_top(false);
        kova::unload_form("FORM3");
        state.explanation_open = false;
        return true;
    }
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    kova::Form& e = kova::form("FORM3");
    e.set_caption(state.label + current->title);
    e.color(0, 15);
    e.cls();
    for (const char* line : current->explanation) {
        bool heading = std::string(line).rfind("　", 0) != 0;
        e.color(heading ? 2 : 0, 15);
        e.print_line(line);
    }
    e.set_keep_on_top(true);
    e.show();
    state.explanation_open = true;
    // Keys keep reaching the menu.
    f.bring_to_front();
    f.set_pointer(kova::Pointer::Normal);
    return true;
}

void close_submenu()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    // The window is known to be open here, so this call can only close it.
    if (state.explanation_open) mini_explanation();
    show_radios(false);
    f.set_pointer(kova::Pointer::Normal);
}

// Runs one submenu from panel to program start. An item without a group, such as 1, returns before
// anything is drawn.
void group_submenu(int item)
{
    current = nullptr;
    for (const Group& g : groups())
        if (g.item == item) current = &g;
    if (!current) return;
    // Must come before the panel and the buttons, whose position and selection depend on the
    // count.
    state.radio_count = current->count;
    submenu_panel();
    show_radios(true);
    state.selection = current->initial;
    kova::Form& f = main_form();
    for (int b = 1; b <= 8; ++b) {
        if (!used(b)) continue;
        kova::Control r = f.control("RADIO" + std::to_string(b));
        r.set_font("ＭＳ Ｐゴシック", 12);
        r.set_caption(current->captions[b]);
    }
    set_radio_values();
    int16_t choice = submenu_loop();
    if (choice == 0) return;
    // The main menu button has action 0, so neither line below applies. For item 7, button 1 gives
    // 6 and launches that program, while button 4 gives -1 and starts kovacalc.exe.
    int16_t action = current->action[choice];
    if (action > 0) launch_program(action);
    if (action < 0) start_calculator(action);
}

// Waits for a click, a menu bar code or a key, in that order of precedence. Returns the chosen
// button, or 0 when the submenu was left for another action; the submenu is closed in both cases.
int16_t submenu_loop()
{
    PendingCodes& c = state.codes;
    while (true) {
        // Cleared on each pass, so that only a button event arriving from here on counts as a
        // click, not one from an earlier pass.
        state.radio_event = 0;
        std::string k = kova::inkey();
        if (state.radio_event) {
            if (set_radio_values()) continue;
            kova::pause(50);
            close_submenu();
            return state.selection;
        }
        // Each code is cleared before it is acted on, so that one menu choice is carried out once.
        if (int16_t e = c.exit) {
            c.exit = 0;
            close_submenu();
            if (e == 2) exit_with_initialization();
            exit_menu();
        }
        if (int16_t t = c.tools) {
            c.tools = 0;
            return leave_for([t] { run_tool(t); });
        }
        if (int16_t h = c.help) {
            c.help = 0;
            return leave_for([h] { help_document(h); });
        }
        if (c.show_results) {
            c.show_results = 0;
            return leave_for(show_results);
        }
        if (int16_t d = c.data_control) {
            c.data_control = 0;
            return leave_for([d] { data_control_setting(d); });
        }
        if (k.empty()) continue;
        if (k == "H" || k == "h") return leave_for([] { help_document(1); });
        if (k == "P" || k == "p") return leave_for(show_results);
        if (k == "E" || k == "e") {
            close_submenu();
            exit_menu();
        }
        // With the mini explanation button selected this returns 8, whose action is 0, so the
        // submenu closes and nothing starts.
        if (k == "D" || k == "d" || k == "\r") {
            close_submenu();
            return state.selection;
        }
        // These keys only move the selection, whereas a click chooses at once. The result of
        // set_radio_values is not needed, but moving onto the mini explanation button still opens
        // or closes the window.
        if (k == std::string(1, char(28)) || k == std::string(1, char(31))) {
            state.selection = next_button(state.selection);
            set_radio_values();
        } else if (k == std::string(1, char(29)) || k == std::string(1, char(30))) {
            state.selection = previous_button(state.selection);
            set_radio_values();
        }
    }
}

// The handlers only record the button and raise the flag; submenu_loop does the work after inkey.
// Each handler holds its own copy of b, since the loop variable is gone when it runs.
void bind_radio_buttons()
{
    for (int16_t b = 1; b <= 8; ++b)
        kova::on_event("RADIO" + std::to_string(b) + "_ON", [b] {
            state.selection = b;
            state.radio_event = 1;
        });
}

}  // namespace menu
