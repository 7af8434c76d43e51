// The analysis guide's screen, its command loop and its ways out: the
// suggested program, the program menu after the farewell picture, and the
// error exit.
#include "kovahint.h"

#include "clock.h"
#include "dialogs.h"
#include "examples.h"
#include "files.h"
#include "forms.h"
#include "kovavill.h"
#include "number_text.h"
#include "programs.h"
#include "runtime_error.h"
#include "text.h"
#include "work_files.h"

#include <cmath>
#include <exception>

namespace kovahint {

State state;

namespace {

// The text background: the colour the form is cleared with (black, as the
// menu's screen), so that text stands on the pictures and the white panel
// drawn under it: the instructions in yellow and the hint in white on black,
// the design in black or blue on the panel.
constexpr int kBack = 0;

const char* const kButtons[] = {"BUTTON1", "BUTTON2", "BUTTON3", "BUTTON4"};

kova::Form& guide_form() { return kova::form("MAINFORM"); }

void set_colour(int fg) { guide_form().color(fg, kBack); }

void print_at(int column, int row, const std::string& text)
{
    kova::Form& f = guide_form();
    f.locate(column, row);
    f.print(text);
}

// A bitmap file starts with "BM"; anything else cannot be the farewell
// picture.
bool is_bitmap(const char* file)
{
    std::string bytes = kova::read_file_bytes(file);
    return bytes.size() > 2 && bytes.compare(0, 2, "BM") == 0;
}

// The generator of the first example's draw: a 64-bit mixing step over the
// seed, into which clock values are mixed.
uint64_t next_random()
{
    uint64_t z = (state.seed += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

void mix_seed(int value)
{
    state.seed ^= static_cast<uint64_t>(value) * 0x2545f4914f6cdd1du;
    next_random();
}

// Chains to the program; when it is not installed or cannot be started,
// the guide ends.
[[noreturn]] void chain_or_end(const std::string& program)
{
    try {
        if (kova::file_exists(program)) kova::chain_program(program);
    } catch (const std::exception&) {
    }
    kova::end_program_now();
}

}  // namespace

void guide_start_up()
{
    char label[9] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    kovavill::labl(9, label);
    state.label = kova::from_sjis(std::string(label, 9));
    for (const char* file : {"kova.exe", "kovawaik.kvb", "kovahelp.pdf", "kovavill.kmp"})
        if (!kova::file_exists(file)) return;
    if (!is_bitmap("kovavill.kmp")) return;

    try {
        kova::Form& f = guide_form();
        for (int i = 0; i < 4; ++i) {
            kova::on_event(std::string(kButtons[i]) + "_ON", [i] { state.event_code = static_cast<int16_t>(i + 1); });
            f.control(kButtons[i]).set_font("ＭＳ Ｐゴシック", 12);
        }
        set_colour(0);
        f.cls();
        f.draw_picture("kovawaik.kvb", 0, 0);
        f.show();
        f.fill_box(15, 95, 625, 210, 15);
        show_guide_screen();
    } catch (const std::exception&) {
        guide_error_exit();
    }
    guide_loop();
}

void choose_random_example()
{
    do {
        kova::ClockTime t = kova::clock_now();
        mix_seed(t.second);
        mix_seed(t.minute * 100 + t.second);
        double r = static_cast<double>(next_random() >> 11) * 0x1.0p-53;
        state.k = static_cast<int16_t>(std::floor(29 * r + 0.5));
    } while (state.k < 1 || state.k > 29);
}

void show_guide_screen()
{
    set_colour(6);
    choose_random_example();
    print_at(7, 1, "研究デザインあるいは自分のデータが以下に示す例題のどれに該");
    print_at(7, 2, "当するのか確認し、下の＜ヒント＞ボタンをクリックして下さい");
    guide_form().control("BUTTON2").set_caption("ヒント");
    state.hint_shown = false;
    next_example();
}

void next_example()
{
    state.k = static_cast<int16_t>(state.k + 3);
    if (state.k > 29) state.k = static_cast<int16_t>(state.k - 29);
    set_example_texts();
    state.example_colour = 0;
    show_example();
}

void set_example_texts()
{
    if (state.k < 1 || state.k > kExampleCount) return;
    const GuideExample& e = kGuideExamples[state.k - 1];
    for (int i = 0; i < 5; ++i) state.design[i] = e.design[i] ? e.design[i] : "";
    for (int i = 0; i < 6; ++i) state.hint[i] = e.hint[i] ? e.hint[i] : "";
    state.program_code = e.program_code;
}

void show_example()
{
    set_colour(state.example_colour);
    for (int i = 0; i < 5; ++i)
        if (!state.design[i].empty()) print_at(4, 6 + i, state.design[i]);
    set_colour(0);
}

void clear_example_area()
{
    if (state.hint_shown) {
        guide_form().control("BUTTON2").set_caption("ヒント");
        state.hint_shown = false;
    }
    for (int row = 5; row <= 19; ++row) print_at(0, row, std::string(79, ' '));
}

void show_hint()
{
    guide_form().control("BUTTON2").set_caption("解析実行");
    state.hint_shown = true;
    state.example_colour = 1;
    show_example();
    set_colour(7);
    for (int i = 0; i < 6; ++i)
        if (!state.hint[i].empty()) print_at(10, 14 + i, state.hint[i]);
    set_colour(0);
}

void run_suggested_program()
{
    try {
        if (!kova::file_exists("kovavill.dll")) return;
        char name[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        kovavill::varj(state.program_code, 8, name);
        std::string program(name, 8);
        program.erase(program.find_last_not_of(' ') + 1);
        program += ".exe";
        // Started from the program menu, kova.kvb exists: the code goes
        // there; otherwise the guide hands back to the menu.
        if (!kova::file_exists(kova::work::kProgramCode)) return_to_menu();
        kova::delete_file(kova::work::kProgramCode);
        kova::TextFile out(kova::work::kProgramCode, kova::FileMode::Output);
        out.write_line(kova::print_form(static_cast<int>(state.program_code)));
        out.close();
        // A program that is not installed: kova.kvb keeps its code and the
        // installation check returns to the menu, as the menu does.
        chain_or_end(kova::file_exists(program) ? program : "kovachek.exe");
    } catch (const std::exception&) {
    }
    kova::end_program_now();
}

void open_guide_help()
{
    state.help_requested = true;
    try {
        kova::start_program("AcroRd32.exe", kova::native_path("kovahelp.pdf"), kova::kNormal, false);
    } catch (const kova::RunTimeError&) {
        // No reader: nothing is shown.
    }
}

void return_to_menu()
{
    kova::Form& f = guide_form();
    for (const char* b : kButtons) f.control(b).set_visible(false);
    f.cls();
    f.fill_box(0, 0, 639, 480, 0);
    f.draw_picture("kovavill.kmp", 203, 60);
    kova::pause(8 * state.k);
    chain_or_end("kova.exe");
}

void guide_error_exit()
{
    try {
        guide_form().fill_box(0, 0, 639, 457, 5);
        kova::message_box("システムエラーのためプログラムを中断します", kova::Buttons::Ok, kova::Icon::Stop, state.label);
    } catch (const std::exception&) {
    }
    chain_or_end("kova.exe");
}

namespace {

void guide_pass()
{
    state.event_code = 0;
    std::string k = kova::inkey();
    switch (state.event_code) {
    case 1: k = "a"; break;
    case 2: k = "w"; break;
    case 3: k = "e"; break;
    case 4: open_guide_help(); return;
    }
    if (k == "\x1b" || k == "e" || k == "E") return_to_menu();
    if (k == "a" || k == "A") {
        clear_example_area();
        next_example();
    } else if (k == "w" || k == "W") {
        if (state.hint_shown)
            run_suggested_program();
        else
            show_hint();
    }
}

}  // namespace

void guide_loop()
{
    for (;;) {
        try {
            guide_pass();
        } catch (const std::exception&) {
            if (!state.help_requested) guide_error_exit();
        }
    }
}

}  // namespace kovahint
