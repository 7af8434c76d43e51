/*
 * Draws the season's picture, prints a run-length coded star picture over it in eight colours,
 * then walks a fixed file list and shows each name as it is tested. start_splash drives this and
 * fills the shared state first: the run lengths must be loaded before draw_text_picture, and the
 * label before system_error can use it as a caption. A missing file at any stage ends in
 * hand_over, so start_splash returns only when nothing was found missing.
 */
#include "kovastat.h"

#include "clock.h"
#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "kovapask.h"
#include "kovavill.h"
#include "programs.h"
#include "text.h"

#include <filesystem>

namespace kovastat {

State state;

kova::Form& main_form() { return kova::form("MAINFORM"); }

namespace {

// The installed files in the order they are checked. The programs that the
// package does not deliver (kovacano, kovacorr, kovalife, kovanonp, kovanorm)
// are not listed: a complete installation passes the check.
const char* const kFiles[] = {
    "kova.exe",     "kovaancv.exe", "kovacalc.exe", "kovacase.exe", "kovacate.exe", "kovacomp.exe",
    "kovadata.exe", "kovadatc.exe", "kovadisc.exe", "kovadrum.wav", "kovaedit.exe", "kovafact.exe",
    "kovaglas.wav", "kovagood.wav", "kovagotm.wav", "kovachek.exe", "kovahelp.pdf", "kovahint.exe",
    "kovajobs.exe", "kovamltc.exe", "kovamlth.exe", "kovatevi.dll", "kovanmlf.exe", "kovapair.exe",
    "kovapart.exe", "kovaprof.exe", "kovarank.exe", "kovarocc.exe", "kovasexi.dll", "kovasimp.exe",
    "kovaspec.exe", "kovapask.dll", "kovastrg.exe", "kovasuut.exe", "kovatako.exe", "kovatcro.exe",
    "kovatest.exe", "kovaprin.exe", "kovavill.dll", "kovawait.kmp", "kovawait.kvb", "kovawelc.wav",
    "kovarulo.exe", "kova_dll.dll", "kovahyou.pdf", "kovachis.pdf", "kovachok.kvb", "kovajmap.kmp",
    "kovamove.exe", "kovaweib.exe", "kovaakim.dll", "kovavill.kmp", "kovadore.exe", "kovabrek.kmp",
    "kovatran.exe", "kovawaic.kvb", "kovawaik.kvb", "kovafigu.exe", "kovahock.exe", "kovaautu.kmp",
    "kovaspri.kmp", "kovasumm.kmp"};

constexpr int kPictureRow = 1;
constexpr int kLoadingRow = 23;
// The loading text is nine full-width characters of two columns each, so from column 1 it fills
// columns 1 to 18 and the name follows at 19.
constexpr int kNameColumn = 19;
// The longest names in kFiles have 12 characters, such as "kova_dll.dll".
constexpr int kNameWidth = 12;
constexpr int kBackground = 15;

// The name a file has in this installation ("kova.exe" is the program
// kova, "kovasexi.dll" the library kovasexi.so).
std::string installed_name(const char* file)
{
    return std::filesystem::path(kova::native_path(file)).filename().string();
}

}  // namespace

std::string seasonal_picture(int month)
{
    if (month >= 3 && month <= 5) return "kovaspri.kmp";
    if (month >= 6 && month <= 8) return "kovasumm.kmp";
    // Winter spans the turn of the year, hence the "or": 12, 1 and 2 match here, and 9 to 11 fall
    // through to the last return.
    if (month == 12 || month <= 2) return "kovaview.kmp";
    return "kovaautu.kmp";
}

void start_splash()
{
    if (!kova::file_exists("kovavill.dll")) hand_over();
    char label[9] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    kovavill::labl(9, label);
    // The buffer has no terminating zero, so the length is passed explicitly.
    state.label = kova::from_sjis(std::string(label, 9));
    if (!kova::file_exists("kovapask.dll")) hand_over();
    state.picture = seasonal_picture(kova::clock_now().month);
    // The picture is tested before it is drawn; kovaview.kmp is not in kFiles, so this is its only
    // check.
    if (!kova::file_exists(state.picture) || !kova::file_exists("kova.exe")) hand_over();

    kova::Form& f = main_form();
    f.draw_picture(state.picture, 0, 0);
    kovapask::kova(state.runs);
    kova::pause(100);
    f.show();
    draw_text_picture();
    if (!check_files()) hand_over();
}

void draw_text_picture()
{
    kova::Form& f = main_form();
    for (int pass = 0; pass <= 7; ++pass) {
        // Each pass starts again at the same row and so overprints the one before in the next
        // colour.
        f.locate(0, kPictureRow);
        f.color(pass, kBackground, 4);
        bool stars = false;
        for (int i = 1; i <= kRunLengths; ++i) {
            // A zero ends the line, and each line starts with a blank run: 3, 2, 0 prints three
            // blanks, two stars and a line end.
            if (state.runs[i] == 0) {
                f.print_line();
                stars = false;
                kova::pause(1);
                continue;
            }
            f.print(std::string(static_cast<size_t>(state.runs[i]), stars ? '*' : ' '));
            stars = !stars;
        }
        kova::pause(10);
    }
}

bool check_files()
{
    kova::Form& f = main_form();
    // Black on the white form (colour 7 would be white there).
    f.color(0, kBackground, 4);
    f.locate(1, kLoadingRow);
    f.print("ファイル読込み中…");
    for (const char* file : kFiles) {
        f.locate(kNameColumn, kLoadingRow);
        // Padded, so that a shorter name leaves nothing of the one before.
        f.print(kova::sjis_fit(installed_name(file), kNameWidth));
        kova::pause(3);
        // The name is printed before the test, so a missing file's name is the last one shown.
        if (!kova::file_exists(file)) return false;
    }
    return true;
}

void hand_over()
{
    if (kova::file_exists("kovachek.exe")) kova::chain_program("kovachek.exe", "kovastat");
    // Reached when the console is missing; a chain that throws gets to the same box through the
    // handler in main.
    system_error();
}

void system_error()
{
    kova::Form& f = main_form();
    f.cls(0);
    f.fill_box(0, 0, 647, 457, 5);
    kova::message_box("システムエラーのためプログラムを中断します", kova::Buttons::Ok, kova::Icon::Stop, state.label);
    kova::end_program_now();
}

}  // namespace kovastat
